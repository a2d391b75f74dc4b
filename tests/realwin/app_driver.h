#pragma once

// The application under a real window, as a real-window test drives it: orrcalc started on the
// test's X server (the xcb platform) with a fresh home of its own, driven with real X events
// (xdotool moves and clicks the pointer, turns the wheel and presses keys), watched through the
// observer loaded into it (where each item is drawn and what it shows) and through pictures of
// the screen.

#include <QByteArray>
#include <QImage>
#include <QJsonObject>
#include <QLocalSocket>
#include <QMap>
#include <QPoint>
#include <QProcess>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <optional>
#include <vector>

namespace orr::realwin {

// One item of the window as the observer reports it; rectangles are on the screen.
struct SeenItem {
    QString name;
    // The objectNames of its named ancestors ("/Main/page/..."), popups named by their own.
    QString path;
    QString type;
    QString text;
    QRectF rect;
    // The part of `rect` that its ancestors' clips and the window leave visible.
    QRectF shown;
    // Shown and drawn with some opacity: a popup fading out still shows.
    bool visible = false;
    // How opaque it is drawn: its own opacity times its ancestors' (its popup's, fading in or
    // out).
    double opacity = 1;
    bool focus = false;
    // Whether it takes input: a greyed button does not.
    bool enabled = true;
    // A tooltip (its popup's item): what hovering shows.
    bool toolTip = false;
    std::optional<bool> checked;
    // An option chip's mark: whether the state holds its option on.
    std::optional<bool> selected;
    // A button's or a list row's mark (the highlighted row of a list).
    std::optional<bool> highlighted;
    // A scrolling area's position and the height of what it scrolls.
    std::optional<double> contentY;
    std::optional<double> contentHeight;
};

// What the window showed at one moment.
struct Sight {
    std::vector<SeenItem> items;
    QRectF window;
    // Whether the observer answered; without an answer (orrcalc has ended, or gave none in time)
    // the sight holds nothing, and the driver's failure() says why.
    bool answered = false;

    // The first visible item named `name`; none when no such item is visible.
    const SeenItem* find(const QString& name) const;
    // The first visible item for which `matches` holds.
    const SeenItem* find(const std::function<bool(const SeenItem&)>& matches) const;
    // The first item for which `matches` holds, visible or not (the page hides what scrolling
    // has taken out of view).
    const SeenItem* findAny(const std::function<bool(const SeenItem&)>& matches) const;
    // Whether a popup (dialog) of that name, or Qt's own file dialog for "fileDialog", shows.
    bool shows(const QString& popup) const;
    // The rectangle of Qt's own file dialog while it shows.
    std::optional<QRectF> fileDialog() const;
    // Whether a tooltip shows, fading in or out included.
    bool showsToolTip() const;
    // The item that has the keyboard, if any (the innermost one).
    const SeenItem* focused() const;
};

// Every file and folder under a folder: relative path -> bytes (a folder as "<folder>").
using Tree = QMap<QString, QByteArray>;

class AppDriver {
public:
    AppDriver();
    ~AppDriver();

    // The home the application gets, fresh for each driver (Documents made).
    QString home() const { return home_.path(); }
    // Writes `bytes` to `relative` in the home, making its folders.
    void putFile(const QString& relative, const QByteArray& bytes);
    // Every file and folder of the home, but the application's own preferences and the caches
    // Qt keeps there (compiled QML and shaders, written whenever Qt first needs them).
    Tree homeTree() const;

    // Starts orrcalc and waits until its window shows the page at rest. False, with the reason in
    // `failure()`, when it does not within a generous time.
    bool start();
    // Why the last start, look or wait for rest failed.
    const QString& failure() const { return failure_; }

    // What the window shows now.
    Sight look();
    // Waits until `holds` is true of what the window shows; false after `timeoutMs`, or at once
    // when orrcalc has ended.
    bool waitFor(const std::function<bool(const Sight&)>& holds, int timeoutMs = 20000);
    // Waits until what the page's items show (pageLines) stays the same for three looks in a row
    // after a first, each a few frames after the last; the sight at rest. None when the page
    // still changes after `timeoutMs` (then `failure()` says what differed between the last two
    // looks) or when a look gets no answer.
    [[nodiscard]] std::optional<Sight> waitForRest(int timeoutMs = 20000);

    // Real X events.
    void moveTo(QPoint at);
    void click(QPoint at, int button = 1);
    // Two clicks of the left button `delayMs` apart, as a player's double click.
    void doubleClick(QPoint at, int delayMs = 100);
    // One click of a timed run: where it clicks, how long after the click before it (the first:
    // after the keys of the run, or at once), and with which button (1 the left, 2 the middle, 3
    // the right).
    struct TimedClick {
        QPoint at;
        int afterMs = 0;
        int button = 1;
    };
    // `keys` pressed, then left clicks at their places and times, all in one go: a player's
    // double or triple click with the small jitter of a hand, two clicks some time apart, or a
    // click a moment after a key. The pointer moves to each click's place just before it.
    void timedClicks(const std::vector<TimedClick>& clicks, const QStringList& keys = {});
    // The clicks of a timed run, then, `afterMs` after the last, a press of the left button at
    // `from` dragged to `to` in `steps` moves 16 ms apart and released there, all in one go.
    void clicksThenDrag(const std::vector<TimedClick>& clicks, QPoint from, int afterMs, QPoint to,
                        int steps = 10);
    // `count` clicks of wheel button `button` (4 away from the player, 5 towards) at once.
    void wheel(QPoint at, int button, int count = 1);
    // Gives the application's window the size `size`, as a player's drag of its corner does, and
    // waits until the page is at rest in it. False, with the reason in `failure()`, when not.
    bool resize(QSize size);
    void key(const QStringList& keys);
    void type(const QString& text);

    // Holds orrcalc still while `act` runs, then lets it go on: the X events `act` makes wait in
    // its queue and reach it together, as after a moment in which it was busy.
    void whileHeld(const std::function<void()>& act);

    // A picture of the window as the screen shows it, also saved into $ORR_REALWIN_SHOTS when
    // that is set, as NAME_ROW.png (ROW: the data row being run, if any).
    QImage shoot(const QString& name);

    // What the application wrote to its standard output and error so far.
    QByteArray output() const { return output_; }
    QByteArray errors() const { return errors_; }

private:
    bool query(QJsonObject& answer);
    // Why the observer gave no answer: orrcalc has ended (how), or `running` while it runs.
    QString noAnswer(const QString& running);

    QTemporaryDir home_;
    QTemporaryDir runtime_;
    QProcess app_;
    QLocalSocket observer_;
    QByteArray output_;
    QByteArray errors_;
    QString failure_;
};

// The text of the page's items as one line each (type, name, text, rectangle, opacity where it
// is less than whole, checked, selected, scrolled position), visible ones only, for comparing the
// page before and after: what differs between two such lists, and between two trees of the home
// (what the first holds and the second misses, what both hold with other bytes, what only the
// second holds).
QStringList pageLines(const Sight& sight);
QString firstDifferences(const QStringList& before, const QStringList& after, int count = 6);
QString treeDifferences(const Tree& before, const Tree& after);

// Where on the screen to act on an item: the centre of its visible part.
QPoint centreOf(const SeenItem& item);

} // namespace orr::realwin
