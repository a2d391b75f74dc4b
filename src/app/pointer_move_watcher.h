#pragma once

#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace orr {

class PressBursts;

// Whether the player has moved the mouse over the window while `watching`: false when watching
// begins and again at each key press, true once a mouse event reaches the window at another place
// than the last one that reached it.
//
// An open drop-down list highlights the item its pointer hovers, and Enter chooses the highlighted
// item. Qt Quick also sends a hover of its own to whatever item comes under a pointer that stands
// still (a list opening over it, opened by a key beside the box, or scrolling under it), with the
// pointer's same position, so the item under the pointer would be highlighted in place of the one
// the box shows. Such hovers never pass through the window's own events, so only those tell a
// real move; the list lets its items follow the pointer once this says it moved, as a desktop's
// drop-down does, and the keys lead again from a key press until the next move.
//
// The item itself draws nothing; declared inside an item, it watches that item's window.
class PointerMoveWatcher : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool watching READ watching WRITE setWatching NOTIFY watchingChanged)
    Q_PROPERTY(bool moved READ moved NOTIFY movedChanged)
public:
    explicit PointerMoveWatcher(QQuickItem* parent = nullptr);
    ~PointerMoveWatcher() override;

    bool watching() const { return watching_; }
    void setWatching(bool watching);
    bool moved() const { return moved_; }

signals:
    void watchingChanged();
    void movedChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void watchWindow(QQuickWindow* window);
    void listen();
    void setMoved(bool moved);

    QPointer<QQuickWindow> window_;
    QPointer<PressBursts> bursts_;
    // Where the last mouse event stood: the last the window received when watching began, then
    // each that reaches it; none before the first.
    std::optional<QPointF> lastAt_;
    bool watching_ = false;
    bool moved_ = false;
    // Whether the window's rule tells this watcher of its events: while watching, in a window.
    bool listening_ = false;
};

} // namespace orr
