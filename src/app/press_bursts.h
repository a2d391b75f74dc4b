#pragma once

#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>

#include <optional>

class QEvent;
class QMouseEvent;
class QPointingDevice;
class QQuickItem;
class QQuickWindow;

namespace orr {

// Which presses act in the window, for every layer of it, in one place: only the main button, or
// a tap, acts on a control; and a burst of clicks or taps is one gesture, wherever its presses
// land: what its first click opened or closed is all it does.
//
// A layer is any modal popup that shows in the window, whatever closes it: a file dialog, the
// question asked over it, an open drop-down list (the file dialog's filter list too), a picker, a
// piece editor, the analysis dialog, the selection menu, the drawer.
//
// A press of another button than the left one (the right, the middle, a side button) acts on no
// control, as on a desktop: a chip, a tile's heading, a picture, a stats box, an editor's row,
// arrow or check box, a drawer's entry, a button or a list's row never sees it. It reaches only
// an item that asks for that button itself: a mouse area or a pointer handler that names it among
// its buttons (a selectable text's area, whose right click opens its menu) or a text field (where
// the system has a selection to paste, a middle click pastes it), when that is the first item
// under the press that takes the button. A control beneath such an area that takes a press the
// area lets by is let go of it before its release, so that it does not act either; a left press
// while that button is held takes the pointer as any left press does, and keeps its click. Outside
// the layer on top that closes on a press outside it, such a press closes it as the left button's
// does. It takes nothing from a burst: it neither begins, ends nor joins one.
//
// A burst is a run of presses of the left button (or of taps), each within
// QStyleHints::mouseDoubleClickInterval of the one before it and within mouseDoubleClickDistance
// of the burst's first press on each axis (a tap: less than touchDoubleTapDistance away in a
// straight line), as Qt tells a double click or a double tap; a move farther than that from the
// first press ends it, and a third or fourth press within it belongs to it. When the layers that
// show at a later press of the burst are not those that showed at its first press (a press or
// release of the burst opened one, or closed one, or a key or a timer did in between), that press
// acts on nothing: neither it, nor the double-click event Qt makes of it, nor its moves and its
// release, nor the rest of the burst, reach the page, the layer that opened or a layer beneath. A
// burst among layers that stay as they were acts as Qt has it: a double click on a file dialog's
// row opens it, an editor's arrow steps once a click, a chip toggles twice.
//
// A mouse press that a burst keeps from the window, once the pointer moves farther from it than
// QStyleHints::startDragDistance on either axis, is handed to the window then, where and when it
// came, and the moves after it: it moves a slider or scrolls a list as any drag does. It still
// makes no click: released on what acts on a click (a button, a chip, a tile's heading, a list's
// row, a picture, a picker's tile), it acts on nothing, as it would have undragged, for what holds
// it is let go of it before its release. Released within that distance, it acts on nothing.
//
// A layer that closes is gone at once, as a desktop's list is: its fade-out is dropped, so a press
// right after it closed reaches what lies beneath (unless that press belongs to the burst that
// closed it). A press outside the layer on top that closes on such a press (a list, a dialog)
// closes it here, before the press goes on, and acts on nothing else, dragged or not: a layer gone
// at once could no longer keep that press from a control of a layer beneath it.
//
// Only input from the window system counts, as only that makes a double click in Qt; events sent
// by the program itself pass. Nothing is reordered: every event reaches the window in the order it
// came, or not at all, and a press kept from a burst comes, when dragged, before the move that
// took it beyond the distance.
class PressBursts : public QObject {
    Q_OBJECT
public:
    // Applies the rule to `window` from now on; once for each window, however often it is called.
    static void watch(QQuickWindow* window);
    // The rule of `window`, applied from now on if it was not; none for no window.
    static PressBursts* of(QQuickWindow* window);

    // Where the last mouse event the window received stood in it (a press, move, release or
    // double click); none before its first.
    std::optional<QPointF> lastMouseAt() const { return lastMouseAt_; }

signals:
    // A mouse event that reaches the window, at `sceneAt`: what the window's items are told of
    // the pointer, before they are.
    void mouseAt(QPointF sceneAt);
    // A key pressed in the window, before its items have it.
    void keyPressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit PressBursts(QQuickWindow* window);

    // A press of the player's: when and where it came, with which button (none for a tap).
    struct Press {
        quint64 timestamp = 0;
        QPointF globalAt;
        Qt::MouseButton button = Qt::NoButton;
        bool touch = false;
    };
    // What becomes of a press of the left button or a tap.
    enum class Fate {
        acts,
        // It belongs to a burst that found the layers changed: it makes no click; dragged, it
        // moves what follows a drag.
        keptByItsBurst,
        // It closed the layer on top: it acts on nothing, dragged or not.
        closedALayer,
    };
    // A mouse press kept from the window by its burst, handed to it if it is dragged.
    struct KeptPress {
        Qt::MouseButton button = Qt::NoButton;
        quint64 timestamp = 0;
        QPointF sceneAt;
        QPointF globalAt;
        Qt::KeyboardModifiers modifiers;
        QPointer<const QPointingDevice> device;
    };
    // The burst under way: its first press, its last press's time, the layers that showed at its
    // first press, and whether a later press found them changed (the rest of it acts on nothing).
    struct Burst {
        Press first;
        quint64 lastAt = 0;
        QList<QPointer<QObject>> layers;
        bool actsOnNothing = false;
    };

    // The layers of the window that show now, each once.
    QList<QPointer<QObject>> shownLayers();
    // Drops the fade-out of every layer in the window's overlay, so that one that closes is gone
    // at once.
    void closeLayersAtOnce();
    // Whether `press` continues `burst`.
    static bool continues(const Burst& burst, const Press& press);
    // Whether a move to `globalAt` is farther from the burst's first press than a burst allows.
    bool movedAway(QPointF globalAt, bool touch) const;
    // The layer on top, when a press at `sceneAt` lands outside it and it closes on such a press.
    QObject* layerClosedByAPressAt(QPointF sceneAt) const;
    // Closes `layer` as a press outside it does.
    static void close(QObject* layer);
    // Whether `event` is to reach nothing, taking in the presses and moves it tells of.
    bool reachesNothing(QEvent* event);
    // Takes a press of the left button or a tap in at `sceneAt`: what becomes of it, and of what
    // follows of it.
    Fate pressed(const Press& press, QPointF sceneAt);
    // Takes a press of another button in: true when it, and what follows of it, is to reach
    // nothing.
    bool otherButtonPressed(const QMouseEvent& press);
    // Whether a kept press, dragged to `globalAt` with `held` buttons down, is now a drag.
    bool dragsTheKeptPress(QPointF globalAt, Qt::MouseButtons held) const;
    // Hands the kept press to the window, where and when it came, with `held` buttons down.
    void handOnTheKeptPress(Qt::MouseButtons held);
    // Lets what acts on a click, holding the press that `release` ends, go of it unreleased:
    // true when something let go, and the release is to reach nothing.
    static bool letGoOfAClick(QMouseEvent& release);

    QPointer<QQuickWindow> window_;
    QPointer<QQuickItem> overlay_;
    // None before the first press and once a move has ended the burst.
    std::optional<Burst> burst_;
    // The buttons whose double-click events, moves and releases reach nothing: their last presses
    // did not reach the window.
    Qt::MouseButtons swallowed_;
    // The other buttons whose presses reached the window, until their releases.
    Qt::MouseButtons otherButtonsLetThrough_;
    // What took the last press of another button let through, read at the next event; whether
    // it is still to be read.
    QPointer<QObject> letThroughTaker_;
    bool readTheTaker_ = false;
    // The press of a burst kept from the window while it may still become a drag.
    std::optional<KeptPress> kept_;
    // The buttons whose kept presses were handed on as drags, until their releases.
    Qt::MouseButtons handedOn_;
    // While the touches of a tap that reaches nothing come.
    bool swallowingTouch_ = false;
    std::optional<QPointF> lastMouseAt_;
};

} // namespace orr
