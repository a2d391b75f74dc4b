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

// A double click, or a double tap, outside an open layer of the window counts as one press
// outside it. The layers are the window's modal popups that close on a press outside them: a file
// dialog, the question asked over it, an open drop-down list (also the file dialog's filter
// list), a picker or an editor.
// - When the first click closed a layer (its press outside, or its release within, as on a
//   dialog's Cancel), the second press, its double-click event and its release reach nothing:
//   neither the page beneath nor a layer that shows again.
// - When the first click opened a layer (the button that opens a file dialog, Save asking the
//   question), the second press outside that layer, its double-click event and its release reach
//   nothing, and the layer stays open to be read.
// - A second press within a layer that showed at the first press acts as Qt has it (a row of a
//   file dialog's list opened by a double click), and so does every press after the interval.
//
// Whether a press is the second of a double click is decided at that press, by Qt's own rule:
// within QStyleHints::mouseDoubleClickInterval of the first press, with the same button and
// never more than mouseDoubleClickDistance away from it on either axis (a move farther between
// them ends it), as QGuiApplication tells a double click; a touch within the same interval and
// less than touchDoubleTapDistance away in a straight line, as Qt Quick tells a double tap. A
// third press begins anew. Only input from the window system counts: Qt makes no double click of
// events sent by the program itself. Nothing is held back, so every event reaches the window in
// the order it came, or not at all.
class DoubleClicksOutsideLayers : public QObject {
    Q_OBJECT
public:
    // Applies the rule to `window` from now on; once for each window, however often it is called.
    static void watch(QQuickWindow* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit DoubleClicksOutsideLayers(QQuickWindow* window);

    // A layer that showed: the popup, the item that draws it, and whether it stood open then
    // (its opening and closing transitions ended): one that closes shows on until its closing
    // transition has ended.
    struct Layer {
        QPointer<QObject> popup;
        QPointer<QQuickItem> item;
        bool opened = false;
    };
    // A press of the player's: when and where it came, with which button (none for a touch), and
    // the layers that showed when it came.
    struct Press {
        quint64 timestamp = 0;
        QPointF globalAt;
        Qt::MouseButton button = Qt::NoButton;
        bool touch = false;
        QList<Layer> layers;
    };

    // The layers of the window that show now.
    QList<Layer> openLayers() const;
    // Whether `second` is the second press of a double click that began with `first`.
    static bool pairs(const Press& first, const Press& second);
    // Whether the second press of a double click, at `sceneAt`, is to reach nothing.
    static bool actsOnNothing(const Press& first, const Press& second, QPointF sceneAt);
    // Takes a press in: true when it, and what follows of its gesture, is to reach nothing.
    bool pressed(Press press, QPointF sceneAt);

    QPointer<QQuickWindow> window_;
    // The press that may begin a double click; none after a double click and after a move
    // farther than the double-click distance.
    std::optional<Press> first_;
    // The button whose double-click event and release reach nothing; none when no mouse press
    // was kept from the window.
    Qt::MouseButton swallowedButton_ = Qt::NoButton;
    // While the touches of a double tap's second tap reach nothing.
    bool swallowingTouch_ = false;
};

} // namespace orr
