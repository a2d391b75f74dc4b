#include "ui_harness.h"

#include <QAbstractEventDispatcher>
#include <QDir>
#include <QFile>
#include <QMetaEnum>
#include <QQmlComponent>
#include <QQuickStyle>
#include <QSettings>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <vector>

#include "animation_clock.h"
#include "engine/rebuild.h"
#include "shell/shell.h"

Q_IMPORT_QML_PLUGIN(Orr_PagePlugin)

namespace orr::uitest {

namespace {

QtMessageHandler qtTestHandler = nullptr;

// Keeps the message and hands it on, so that it also shows in the test's output.
void recordMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtDebugMsg && type != QtInfoMsg) {
        messages().append(text);
    }
    if (qtTestHandler != nullptr) {
        qtTestHandler(type, context, text);
    }
}

} // namespace

QStringList& messages() {
    static QStringList list;
    return list;
}

void UiTest::initTestCase() {
    // The test library installs its own handler when the run begins; this one goes on top.
    qtTestHandler = qInstallMessageHandler(recordMessage);
}

void UiTest::init() {
    messages().clear();
    beforeEach();
}

void UiTest::cleanup() {
    QVERIFY2(messages().isEmpty(), qPrintable(messages().join('\n')));
}

struct Session::State {
    QGuiApplication app;
    QTemporaryDir settingsDir;
    QTemporaryDir homeDir;

    State(int& argc, char* argv[]) : app(argc, argv) {}
};

Session::Session(int& argc, char* argv[]) : state(std::make_unique<State>(argc, argv)) {
    QQuickStyle::setStyle("Material");
    setApplicationIdentity();
    // No test reads or writes the preferences of the person running it.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, state->settingsDir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, state->settingsDir.path());
    // Nor the files in their home: the file dialogs start in a Documents folder of a home of its
    // own, which the desktop's folder settings do not move.
    const QString home = state->homeDir.path();
    qputenv("HOME", QFile::encodeName(home));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + "/.config"));
    QDir(home).mkpath("Documents");
    // A text field's cursor is drawn steadily, not blinking on the wall clock, so that a picture
    // of a field being typed into is the same however long the test took to get there.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
}

Session::~Session() = default;

int run(QObject& test, int argc, char* argv[]) {
    return QTest::qExec(&test, argc, argv);
}

namespace {

// The images among `item` and the items below it that are still loading.
QStringList loadingImages(const QQuickItem* item) {
    QStringList loading;
    if (item->inherits("QQuickImageBase")) {
        const QMetaObject* type = item->metaObject();
        const QMetaEnum status = type->enumerator(type->indexOfEnumerator("Status"));
        if (item->property("status").toInt() == status.keyToValue("Loading")) {
            loading.append(item->property("source").toString());
        }
    }
    for (const QQuickItem* child : item->childItems()) {
        loading.append(loadingImages(child));
    }
    return loading;
}

} // namespace

bool waitForImages(QQuickWindow& window, int timeoutMs) {
    const bool ready =
        QTest::qWaitFor([&] { return loadingImages(window.contentItem()).isEmpty(); }, timeoutMs);
    if (!ready) {
        qWarning().noquote() << "images still loading:"
                             << loadingImages(window.contentItem()).join(", ");
    }
    return ready;
}

namespace {

// The longest that anything of the page or the style goes on moving in animation time once it
// has started: a scroll bar stays 2450 ms after it was last used and then fades out in 250 ms
// (a bar glides for 500 ms, a dialog comes in within 220 ms, the drawer within 200 ms).
constexpr int longestAnimationMs = 3000;

// Whether the window has asked for a frame that it has not drawn yet. It asks through a timer
// of its own (Qt's update request), after any change of the scene and, while an animation of the
// scene graph runs, after each frame.
bool framePending(QQuickWindow& window) {
    return !QAbstractEventDispatcher::instance()->registeredTimers(&window).isEmpty();
}

// Whether a tooltip of the window waits on the wall clock to show (its delay after the pointer
// came to rest on a control) or to hide. The attached tooltips share one, made by the engine.
bool toolTipPending(QQuickWindow& window) {
    QList<QObject*> objects = window.findChildren<QObject*>();
    if (QQmlEngine* engine = qmlEngine(&window)) {
        objects += engine->findChildren<QObject*>(Qt::FindDirectChildrenOnly);
    }
    const auto* dispatcher = QAbstractEventDispatcher::instance();
    return std::any_of(objects.begin(), objects.end(), [dispatcher](QObject* object) {
        return object->inherits("QQuickToolTip") && !dispatcher->registeredTimers(object).isEmpty();
    });
}

} // namespace

bool waitForRest(QQuickWindow& window) {
    int frames = 0;
    QObject watch;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &watch, [&frames] { ++frames; });
    // A frame at rest may still start something: the pointer that now lies over a control that
    // has come to rest under it highlights it. So until a round draws nothing.
    for (int round = 0; round < 10; ++round) {
        if (AnimationClock::standing() == nullptr) {
            AnimationClock clock;
            if (!clock.running()) {
                qWarning() << "animation time does not move";
                return false;
            }
            clock.pass(longestAnimationMs);
        }
        const int drawn = frames;
        if (!QTest::qWaitFor([&window] { return !framePending(window) && !toolTipPending(window); },
                             10000)) {
            break;
        }
        if (frames == drawn) {
            return true;
        }
    }
    qWarning() << "the window is still moving";
    return false;
}

QImage grabAtRest(QQuickWindow& window) {
    waitForImages(window);
    waitForRest(window);
    // The software renderer keeps what it worked out for each node (its opacity among others)
    // and repaints from that: after a fade, a node can keep the opacity of a step before the
    // last (its text a level lighter on one run than on another). A change of the opacity of
    // the whole scene makes it work out every node again; the grab then draws them all.
    QQuickItem* root = window.contentItem();
    const qreal opacity = root->opacity();
    root->setOpacity(opacity / 2);
    static_cast<void>(window.grabWindow());
    root->setOpacity(opacity);
    return window.grabWindow();
}

void shoot(QQuickWindow& window, const QString& name) {
    const QImage picture = grabAtRest(window);
    const QString dir = qEnvironmentVariable("ORR_UI_SHOTS", QDir::tempPath() + "/shots");
    QDir().mkpath(dir);
    picture.save(dir + "/" + name + ".png");
}

QQuickItem* findItem(QQuickItem* item, const std::function<bool(const QQuickItem*)>& matches) {
    if (item == nullptr || matches(item)) {
        return item;
    }
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = findItem(child, matches)) {
            return found;
        }
    }
    return nullptr;
}

QQuickItem* findItem(QQuickItem* item, const QString& name) {
    return findItem(
        item, [&name](const QQuickItem* candidate) { return candidate->objectName() == name; });
}

QList<QQuickItem*> findItems(QQuickItem* item,
                             const std::function<bool(const QQuickItem*)>& matches) {
    QList<QQuickItem*> found;
    if (item == nullptr) {
        return found;
    }
    for (QQuickItem* child : item->childItems()) {
        if (matches(child)) {
            found.append(child);
        }
        found.append(findItems(child, matches));
    }
    return found;
}

namespace {

// The time of the next wheel event, `after` milliseconds after the one before it: a scrolling
// area takes its speed from the time between them.
ulong nextWheelTime(ulong after) {
    static ulong timestamp = 0;
    timestamp += after;
    return timestamp;
}

} // namespace

void wheel(QQuickWindow& window, QPointF at, QPoint angleDelta, Qt::KeyboardModifiers modifiers,
           int afterMs) {
    QWheelEvent turn(at, window.mapToGlobal(at), QPoint(), angleDelta, Qt::NoButton, modifiers,
                     Qt::NoScrollPhase, false);
    turn.setTimestamp(nextWheelTime(static_cast<ulong>(afterMs)));
    QGuiApplication::sendEvent(&window, &turn);
}

void touchpadScroll(QQuickWindow& window, QPointF at, QPoint pixelDelta, Qt::ScrollPhase phase) {
    QWheelEvent step(at, window.mapToGlobal(at), pixelDelta, pixelDelta, Qt::NoButton,
                     Qt::NoModifier, phase, false, Qt::MouseEventSynthesizedBySystem);
    step.setTimestamp(nextWheelTime(16));
    QGuiApplication::sendEvent(&window, &step);
}

QQuickItem* contentOf(const QObject* control) {
    return control != nullptr ? control->property("contentItem").value<QQuickItem*>() : nullptr;
}

QStringList textsBelow(QQuickItem* item) {
    QStringList texts;
    if (item == nullptr) {
        return texts;
    }
    if (item->inherits("QQuickText")) {
        texts.append(item->property("text").toString());
    }
    for (QQuickItem* child : item->childItems()) {
        texts.append(textsBelow(child));
    }
    return texts;
}

TranslationTable readTable(const QString& tag) {
    QFile file(QStringLiteral(":/langs/%1.json").arg(tag));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return TranslationTable::fromJson(file.readAll().toStdString());
}

PageServices TestServices::make() {
    PageServices s;
    s.translate = [this](std::string_view key) { return table.lookup(key); };
    s.themeId = [this] { return themeId; };
    s.setThemeId = [this](int64_t id) { themeId = id; };
    s.setLanguage = [this](const QString& tag) {
        language = tag;
        table = readTable(tag);
    };
    s.language = [this] { return language.toStdString(); };
    s.openUrl = [this](const QString& url) { openedUrls.append(url); };
    s.makerWebPage = "https://example.org/orrcalc";
    s.recompute = rebuild;
    s.extendView = extendView;
    s.console = [this](std::string_view text) { console += text; };
    return s;
}

const char* const pageWindowQml = R"(
import QtQuick
import QtQuick.Controls
import Orr.Page

ApplicationWindow {
    width: 1280
    height: 1000
    visible: true
    CalculatorPage {
        anchors.fill: parent
    }
}
)";

bool PageUnderTest::start(int width, int height, const char* qml) {
    bridge = std::make_unique<PageBridge>(services.make());
    engine = std::make_unique<QQmlEngine>();
    bridge->attach(*engine);
    QQmlComponent component(engine.get());
    component.setData(qml, QUrl("qrc:/tests/ui/TestWindow.qml"));
    QObject* root = component.create();
    if (root == nullptr) {
        qWarning().noquote() << component.errorString();
        return false;
    }
    window.reset(qobject_cast<QQuickWindow*>(root));
    window->resize(width, height);
    bridge->attachWindow(window.get());
    return QTest::qWaitForWindowExposed(window.get()) && settle();
}

bool PageUnderTest::nextFrame() {
    // The window's polish runs once per frame, the page's pending rebuild first, and the
    // window says so right after it.
    bool polished = false;
    QObject watch;
    QObject::connect(window.get(), &QQuickWindow::afterAnimating, &watch,
                     [&polished] { polished = true; });
    window->update();
    return QTest::qWaitFor([&polished] { return polished; }, 30000);
}

bool PageUnderTest::settle() {
    // The first frame may have been laid out before the caller's last change; the second is laid
    // out after it. A rebuild asked for while a frame was laid out runs in the next one.
    for (int frame = 0; frame < 2 || bridge->rebuildPending(); ++frame) {
        if (frame == 20 || !nextFrame()) {
            return false;
        }
    }
    return true;
}

bool PageUnderTest::holds(const QQuickItem* item) const {
    // From the window's root, so that the popups' overlay is searched too.
    const QQuickItem* root = window->contentItem();
    while (root->parentItem() != nullptr) {
        root = root->parentItem();
    }
    std::vector<const QQuickItem*> pending{root};
    while (!pending.empty()) {
        const QQuickItem* at = pending.back();
        pending.pop_back();
        if (at == item) {
            return true;
        }
        const auto children = at->childItems();
        pending.insert(pending.end(), children.begin(), children.end());
    }
    return false;
}

QRectF PageUnderTest::sceneRect(const QQuickItem* item) const {
    if (item == nullptr || !holds(item)) {
        QTest::qFail("the item is no longer in the window", __FILE__, __LINE__);
        return {};
    }
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

void PageUnderTest::reveal(const QQuickItem* item) {
    for (QQuickItem* at = item->parentItem(); at != nullptr; at = at->parentItem()) {
        if (!at->inherits("QQuickFlickable")) {
            continue;
        }
        auto* content = at->property("contentItem").value<QQuickItem*>();
        const QRectF r = item->mapRectToItem(content, QRectF(0, 0, item->width(), item->height()));
        const double top = at->property("contentY").toDouble();
        const double left = at->property("contentX").toDouble();
        if (r.top() < top || r.bottom() > top + at->height()) {
            const double room = at->property("contentHeight").toDouble() - at->height();
            at->setProperty("contentY", std::clamp(r.top() - 10, 0.0, std::max(0.0, room)));
        }
        if (r.left() < left || r.right() > left + at->width()) {
            const double room = at->property("contentWidth").toDouble() - at->width();
            at->setProperty("contentX", std::clamp(r.left() - 10, 0.0, std::max(0.0, room)));
        }
    }
    settle();
}

bool PageUnderTest::openThrough(const QString& card, const QObject* popup) {
    QQuickItem* item = find(card);
    if (item == nullptr || popup == nullptr) {
        return false;
    }
    reveal(item);
    click(item);
    return QTest::qWaitFor([&] { return popup->property("opened").toBool(); });
}

void PageUnderTest::click(const QQuickItem* item) const {
    if (item == nullptr || !holds(item)) {
        QTest::qFail("the item to click is no longer in the window", __FILE__, __LINE__);
        return;
    }
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, centre(item));
}

PageUnderTest::~PageUnderTest() {
    window.reset();
    engine.reset();
    bridge.reset();
}

namespace {

// The tiles at or below `item` that are closed.
void collectClosedTiles(QQuickItem* item, QList<QQuickItem*>& found) {
    const QString type = QString::fromLatin1(item->metaObject()->className());
    if ((type.startsWith("DamageTile_QML") || type.startsWith("ExpansionTile_QML")) &&
        !item->property("expanded").toBool()) {
        found.append(item);
    }
    for (QQuickItem* child : item->childItems()) {
        collectClosedTiles(child, found);
    }
}

} // namespace

int openEveryTile(PageUnderTest& page) {
    int opened = 0;
    for (;;) {
        QList<QQuickItem*> closed;
        collectClosedTiles(page.window->contentItem(), closed);
        if (closed.isEmpty()) {
            return opened;
        }
        for (QQuickItem* tile : closed) {
            tile->setProperty("expanded", true);
        }
        opened += static_cast<int>(closed.size());
        page.settle();
    }
}

} // namespace orr::uitest
