#pragma once

#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>

#include <optional>

class QEvent;
class QQuickItem;
class QQuickWindow;

namespace orr {

// A burst of clicks or taps is one gesture, wherever its presses land: what its first click
// opened or closed is all it does. The rule for every layer of the window, in one place.
//
// A layer is any modal popup that shows in the window, whatever closes it: a file dialog, the
// question asked over it, an open drop-down list (the file dialog's filter list too), a picker, a
// piece editor, the analysis dialog, the selection menu, the drawer.
//
// A burst is a run of presses of one button (or of taps), each within
// QStyleHints::mouseDoubleClickInterval of the one before it and within mouseDoubleClickDistance
// of the burst's first press on each axis (a tap: less than touchDoubleTapDistance away in a
// straight line), as Qt tells a double click or a double tap; a move farther than that from the
// first press ends it, and a third or fourth press within it belongs to it. When the layers that
// show at a later press of the burst are not those that showed at its first press (a press or
// release of the burst opened one, or closed one), that press acts on nothing: neither it, nor
// the double-click event Qt makes of it, nor its moves and its release, nor the rest of the
// burst, reach the page, the layer that opened or a layer beneath. A burst among layers that stay
// as they were acts as Qt has it: a double click on a file dialog's row opens it, an editor's
// arrow steps once a click, a chip toggles twice.
//
// A layer that closes is gone at once, as a desktop's list is: its fade-out is dropped, so a press
// right after it closed reaches what lies beneath (unless that press belongs to the burst that
// closed it). A press outside the layer on top that closes on such a press (a list, a dialog)
// closes it here, before the press goes on, and acts on nothing else: a layer gone at once could
// no longer keep that press from a control of a layer beneath it.
//
// Only input from the window system counts, as only that makes a double click in Qt; events sent
// by the program itself pass. Nothing is held back: every event reaches the window in the order it
// came, or not at all.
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
    // Whether `event` is to reach nothing, taking in the presses and moves it tells of.
    bool reachesNothing(QEvent* event);
    // Takes a press in at `sceneAt`: true when it, and what follows of it, is to reach nothing.
    bool pressed(const Press& press, QPointF sceneAt);

    QPointer<QQuickWindow> window_;
    QPointer<QQuickItem> overlay_;
    // None before the first press and once a move has ended the burst.
    std::optional<Burst> burst_;
    // The button whose double-click event, moves and release reach nothing; none when the mouse
    // press under way reached the window.
    Qt::MouseButton swallowedButton_ = Qt::NoButton;
    // While the touches of a tap that reaches nothing come.
    bool swallowingTouch_ = false;
    std::optional<QPointF> lastMouseAt_;
};

} // namespace orr
