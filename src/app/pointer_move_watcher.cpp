#include "app/pointer_move_watcher.h"

#include "app/press_bursts.h"

namespace orr {

PointerMoveWatcher::PointerMoveWatcher(QQuickItem* parent) : QQuickItem(parent) {}

PointerMoveWatcher::~PointerMoveWatcher() {
    watchWindow(nullptr);
}

void PointerMoveWatcher::setWatching(bool watching) {
    if (watching == watching_) {
        return;
    }
    watching_ = watching;
    setMoved(false);
    listen();
    emit watchingChanged();
}

void PointerMoveWatcher::itemChange(ItemChange change, const ItemChangeData& data) {
    if (change == ItemSceneChange) {
        watchWindow(data.window);
    }
    QQuickItem::itemChange(change, data);
}

void PointerMoveWatcher::watchWindow(QQuickWindow* window) {
    if (window == window_) {
        return;
    }
    if (bursts_ != nullptr) {
        disconnect(bursts_, nullptr, this, nullptr);
        listening_ = false;
    }
    window_ = window;
    bursts_ = PressBursts::of(window);
    listen();
}

// The window's rule for bursts of presses tells of its mouse events and key presses before the
// window hands them to its items: a move that reaches an item has already been told apart from
// the hovers Qt Quick sends of its own. Listened to only while watching: a window holds a watcher
// for each of its drop-downs, and one list at most is open.
void PointerMoveWatcher::listen() {
    const bool listen = watching_ && bursts_ != nullptr;
    if (listen == listening_) {
        return;
    }
    listening_ = listen;
    if (!listen) {
        disconnect(bursts_, nullptr, this, nullptr);
        return;
    }
    lastAt_ = bursts_->lastMouseAt();
    connect(bursts_, &PressBursts::mouseAt, this, [this](QPointF at) {
        // A window may repeat a mouse event where the pointer already stood (after a press, or
        // when the system regrabs it): that is no move.
        if (lastAt_ != at) {
            setMoved(true);
        }
        lastAt_ = at;
    });
    connect(bursts_, &PressBursts::keyPressed, this, [this] { setMoved(false); });
}

void PointerMoveWatcher::setMoved(bool moved) {
    if (moved != moved_) {
        moved_ = moved;
        emit movedChanged();
    }
}

} // namespace orr
