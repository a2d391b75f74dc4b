#include "app/pointer_move_watcher.h"

#include <QEvent>
#include <QMouseEvent>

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
    emit watchingChanged();
}

void PointerMoveWatcher::itemChange(ItemChange change, const ItemChangeData& data) {
    if (change == ItemSceneChange) {
        watchWindow(data.window);
    }
    QQuickItem::itemChange(change, data);
}

// The window's events are seen before the window hands them to its items: a move that reaches an
// item has already been told apart from the hovers Qt Quick sends of its own.
void PointerMoveWatcher::watchWindow(QQuickWindow* window) {
    if (window == window_) {
        return;
    }
    if (window_ != nullptr) {
        window_->removeEventFilter(this);
    }
    window_ = window;
    lastAt_.reset();
    if (window_ != nullptr) {
        window_->installEventFilter(this);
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
        if (watching_ && lastAt_ != at) {
            setMoved(true);
        }
        lastAt_ = at;
        break;
    }
    case QEvent::KeyPress:
        if (watching_) {
            setMoved(false);
        }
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
