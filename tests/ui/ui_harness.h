#pragma once

// What every UI test shares, set up once: the application with the Material style, preferences
// and a home with its Documents folder kept in temporary folders, the page's QML module, a
// record of every message Qt or QML prints (a test that leaves one behind fails), screenshots,
// and the page as the tests drive it (the bridge with test services, the page inside a window).
//
// A test case derives from UiTest and ends its file with ORR_UI_TEST_MAIN(TheTestCase).

#include <QGuiApplication>
#include <QImage>
#include <QObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QTest>

#include <functional>
#include <memory>
#include <string>

#include "app/page_bridge.h"
#include "services/translations.h"

namespace orr::uitest {

// Every message of Qt or QML above the debug and info levels since the last test began.
QStringList& messages();

// The base of every UI test case: each test function starts with no message recorded and fails
// when it leaves one behind.
class UiTest : public QObject {
    Q_OBJECT
protected:
    // Runs before each test function, after the record of messages is cleared.
    virtual void beforeEach() {}

private slots:
    void initTestCase();
    void init();
    void cleanup();
};

// Runs the test functions of `test` within the one application of the process.
int run(QObject& test, int argc, char* argv[]);

// The application of a test process: made before the test case, gone after it.
class Session {
public:
    Session(int& argc, char* argv[]);
    ~Session();

private:
    struct State;
    std::unique_ptr<State> state;
};

// Waits until no image of the window is still loading: a picture loaded off the user-interface
// thread is drawn blank until it is ready. False if one still is after `timeoutMs`.
bool waitForImages(QQuickWindow& window, int timeoutMs = 5000);

// Brings everything that moves in the window to rest, so that a picture of it is the same on
// every run however loaded the machine: the bars' glides and Qt Quick's animations (a dialog's
// entry and dimming, a drawer's slide, a scroll bar that fades) are moved to their ends in
// animation time, unless an AnimationClock stands (then the test holds the time it looks at),
// and what runs on the wall clock is waited for: the animations of the style (the ripple and
// highlight of a pressed, hovered or focused control) until a frame asks for no next one, and a
// tooltip's delay until it shows.
// A warning, which fails the test, if the window is still moving after a generous time.
bool waitForRest(QQuickWindow& window);

// A grab of the window once it is at rest (waitForRest) and every image of it is ready, every
// item drawn afresh: what the window shows, the same on every run.
QImage grabAtRest(QQuickWindow& window);

// Saves a grab of the window as NAME.png into $ORR_UI_SHOTS (the build's shots/ under ctest),
// once the window is at rest and every image of it is ready (a warning, which fails the test,
// if not).
void shoot(QQuickWindow& window, const QString& name);

// The first item among `item` and the items drawn below it that `matches`, depth first.
QQuickItem* findItem(QQuickItem* item, const std::function<bool(const QQuickItem*)>& matches);
// An item by objectName among `item` and the items drawn below it.
QQuickItem* findItem(QQuickItem* item, const QString& name);
// Every item drawn below `item` (not `item` itself) that `matches`, in the order of the item
// tree; none below no item.
QList<QQuickItem*> findItems(QQuickItem* item,
                             const std::function<bool(const QQuickItem*)>& matches);
// The texts of `item` and the text items drawn below it, visible or not, in the order of the item
// tree; none for no item.
QStringList textsBelow(QQuickItem* item);

// One turn of the mouse wheel over `at` in the window, as the window receives it from a
// mouse (`angleDelta` in eighths of a degree: (0, -120) is one notch towards the player),
// `afterMs` milliseconds after the turn before it (a scrolling area takes the time between
// notches into its speed): half a second unless the test asks otherwise, 0 for a notch in the
// same millisecond, as a wheel spun fast or a remote desktop sends several.
void wheel(QQuickWindow& window, QPointF at, QPoint angleDelta,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier, int afterMs = 500);

// One step of a two-finger scroll on a touchpad over `at`, as the window receives it from a
// touchpad that reports pixels (the system makes it from the fingers' movement): `pixelDelta`
// (both axes at once, as fingers move), in the scroll's `phase` (Qt::ScrollBegin, ScrollUpdate
// for each movement, ScrollEnd), a frame after the step before it.
void touchpadScroll(QQuickWindow& window, QPointF at, QPoint pixelDelta, Qt::ScrollPhase phase);

// What a popup, dialog or other control holds (its `contentItem`); none for no object.
QQuickItem* contentOf(const QObject* control);

// A translation table from the application's resources.
TranslationTable readTable(const QString& tag);

// The services of the page with what a test needs to watch.
struct TestServices {
    TranslationTable table = readTable("en");
    std::function<void(const MyHomePageState&, ViewRecord&)> extendView;
    QString language = "en";
    int64_t themeId = 0;
    QStringList openedUrls;
    // Everything the page wrote to its console.
    std::string console;

    PageServices make();
};

// The calculator page in an application window, 1280 x 1000 unless the test asks otherwise.
extern const char* const pageWindowQml;

// One page in one window, made fresh for a test.
struct PageUnderTest {
    TestServices services;
    std::unique_ptr<PageBridge> bridge;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;

    // Starts the page in a window made from `qml` (the calculator page by default).
    bool start(int width = 1280, int height = 1000, const char* qml = pageWindowQml);

    // Lets pending rebuilds and layouts run and a frame be drawn: waits for frames (not for a
    // time) until one has been laid out after the call and no rebuild is pending. False when no
    // frame comes within a generous time.
    bool settle();
    // Waits until the window has laid out one more frame (its polish, where pending rebuilds and
    // layouts run). False when none comes within a generous time.
    bool nextFrame();

    // An item by objectName, among the QML objects and the items drawn in the window (delegates
    // of lists and the contents of popups included).
    template <class T = QQuickItem> T* find(const QString& name) const {
        if (T* found = window->findChild<T*>(name)) {
            return found;
        }
        return qobject_cast<T*>(findItem(window->contentItem(), name));
    }

    // A popup or dialog of the page by objectName (popups are QML objects, not items).
    QObject* popup(const QString& name) const { return window->findChild<QObject*>(name); }

    // Whether `item` is one of the items of the window now. Only addresses are compared, so a
    // pointer to an item that has gone since it was found is never followed.
    bool holds(const QQuickItem* item) const;

    // The item's rectangle in the window, and a click at its centre. An item that is no longer
    // in the window (destroyed, or on its way out) fails the test instead of being touched.
    QRectF sceneRect(const QQuickItem* item) const;
    QPoint centre(const QQuickItem* item) const { return sceneRect(item).center().toPoint(); }
    void click(const QQuickItem* item) const;
    void shoot(const QString& name) const { uitest::shoot(*window, name); }

    // Brings the item named `card` into view and clicks it, as a player does to open `popup`;
    // whether the popup then stands open.
    bool openThrough(const QString& card, const QObject* popup);

    // Scrolls every area that holds `item`, innermost first, down or across until the item
    // stands in view (10 from its edge where the area reaches that far), then settles.
    void reveal(const QQuickItem* item);

    ~PageUnderTest();
};

// Opens every tile of the page, as a player does by tapping each closed heading until none is
// left (a tile may hold tiles of its own): the damage cards' tiles make their rows when they
// first open, so only then does the page hold every entry it can show. The number of tiles
// opened.
int openEveryTile(PageUnderTest& page);

} // namespace orr::uitest

#define ORR_UI_TEST_MAIN(TestCase)                                                                 \
    int main(int argc, char* argv[]) {                                                             \
        orr::uitest::Session session(argc, argv);                                                  \
        TestCase test;                                                                             \
        return orr::uitest::run(test, argc, argv);                                                 \
    }
