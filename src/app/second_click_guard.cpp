#include "app/second_click_guard.h"

#include <QEvent>
#include <QMouseEvent>

namespace orr {

SecondClickGuard::SecondClickGuard(QQuickItem* parent) : QQuickItem(parent) {}

SecondClickGuard::~SecondClickGuard() {
    watchWindow(nullptr);
}

void SecondClickGuard::setList(QQuickItem* list) {
    if (list != list_) {
        list_ = list;
        emit listChanged();
    }
}

void SecondClickGuard::setMoved(bool moved) {
    if (moved != moved_) {
        moved_ = moved;
        emit movedChanged();
    }
}

void SecondClickGuard::itemChange(ItemChange change, const ItemChangeData& data) {
    if (change == ItemSceneChange) {
        watchWindow(data.window);
    }
    QQuickItem::itemChange(change, data);
}

// The window's events are seen before the window hands them to its items, so the second press's
// release never reaches the item it pressed.
void SecondClickGuard::watchWindow(QQuickWindow* window) {
    if (window == window_) {
        return;
    }
    if (window_ != nullptr) {
        window_->removeEventFilter(this);
    }
    window_ = window;
    releaseKept_ = false;
    if (window_ != nullptr) {
        window_->installEventFilter(this);
    }
}

bool SecondClickGuard::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        releaseKept_ = false;
        return false;
    case QEvent::MouseButtonDblClick: {
        // Qt sends the double click after the second press has reached its item: that item holds
        // the press. Letting it go tells the item the press ended without a click.
        auto* click = static_cast<QMouseEvent*>(event);
        const QEventPoint& point = click->point(0);
        auto* pressed = qobject_cast<QQuickItem*>(click->exclusiveGrabber(point));
        if (moved_ || list_ == nullptr || !list_->isVisible() || pressed == nullptr ||
            (pressed != list_ && !list_->isAncestorOf(pressed))) {
            return false;
        }
        click->setExclusiveGrabber(point, nullptr);
        releaseKept_ = true;
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (releaseKept_) {
            releaseKept_ = false;
            return true;
        }
        return false;
    default:
        return false;
    }
}

} // namespace orr
