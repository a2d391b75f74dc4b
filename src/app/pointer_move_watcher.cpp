#include "app/pointer_move_watcher.h"

#include <QEvent>
#include <QMouseEvent>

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
    if (window_ != nullptr && listening_) {
        window_->removeEventFilter(this);
        listening_ = false;
    }
    window_ = window;
    // The window's rule for bursts of presses keeps where its last mouse event stood, for every
    // watcher in it: each reads that only while it watches.
    PressBursts::watch(window_);
    listen();
}

// The window's events are seen before the window hands them to its items: a move that reaches an
// item has already been told apart from the hovers Qt Quick sends of its own. Only while watching:
// a window holds a watcher for each of its drop-downs, and one list at most is open.
void PointerMoveWatcher::listen() {
    const bool listen = watching_ && window_ != nullptr;
    if (listen == listening_) {
        return;
    }
    listening_ = listen;
    if (listen) {
        lastAt_ = PressBursts::lastMouseAt(window_);
        window_->installEventFilter(this);
    } else {
        window_->removeEventFilter(this);
    }
}

bool PointerMoveWatcher::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        const QPointF at = static_cast<QMouseEvent*>(event)->scenePosition();
        // A window may repeat a mouse event where the pointer already stood (after a press, or
        // when the system regrabs it): that is no move.
        if (lastAt_ != at) {
            setMoved(true);
        }
        lastAt_ = at;
        break;
    }
    case QEvent::KeyPress:
        setMoved(false);
        break;
    default:
        break;
    }
    return false;
}

void PointerMoveWatcher::setMoved(bool moved) {
    if (moved != moved_) {
        moved_ = moved;
        emit movedChanged();
    }
}

} // namespace orr
