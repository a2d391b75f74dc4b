/*
 * Watches the mouse events of the items inside, through the child filter, and the presses that
 * fall on the watcher itself, and hands each to watch. watch keeps one press at a time (pressed_
 * and its scene point pressedAt_) and emits tapped when a left release ends that press within the
 * drag distance. A move past that distance or an ungrab drops the press.
 */
#include "app/tap_watcher.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>

#include <cmath>

namespace orr {

TapWatcher::TapWatcher(QQuickItem* parent) : QQuickItem(parent) {
    // The filter lets the watcher see the children's events before they get them.
    setFiltersChildMouseEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
}

bool TapWatcher::childMouseEventFilter(QQuickItem*, QEvent* event) {
    watch(event);
    // False: the child still takes the event, so it scrolls and selects as usual.
    return false;
}

// A press on the watcher itself (where no item inside takes it).
void TapWatcher::mousePressEvent(QMouseEvent* event) {
    watch(event);
    // Accepting makes the watcher the grabber, so this press's moves and release reach it.
    event->accept();
}

void TapWatcher::mouseMoveEvent(QMouseEvent* event) {
    watch(event);
}

void TapWatcher::mouseReleaseEvent(QMouseEvent* event) {
    watch(event);
}

void TapWatcher::mouseUngrabEvent() {
    pressed_ = false;
}

void TapWatcher::watch(QEvent* event) {
    // A child lost its grab (another item took the press): no tap.
    if (event->type() == QEvent::UngrabMouse) {
        pressed_ = false;
        return;
    }
    if (!event->isSinglePointEvent()) {
        return;
    }
    const auto* pointer = static_cast<const QSinglePointEvent*>(event);
    if (pointer->points().isEmpty()) {
        return;
    }
    const QPointF at = pointer->points().first().scenePosition();
    const double distance = QGuiApplication::styleHints()->startDragDistance();
    // Measured from the held press's point: with a drag distance of 10, a press at (100,50) and a
    // release at (108,55) make a tap.
    const bool moved = std::abs(at.x() - pressedAt_.x()) > distance ||
                       std::abs(at.y() - pressedAt_.y()) > distance;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // A second delivery of the same press (to another item inside) starts nothing new.
        if (pointer->button() == Qt::LeftButton && !(pressed_ && !moved)) {
            pressed_ = true;
            pressedAt_ = at;
        }
        break;
    case QEvent::MouseMove:
        if (pressed_ && moved) {
            pressed_ = false;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (pressed_ && pointer->button() == Qt::LeftButton) {
            pressed_ = false;
            if (!moved) {
                emit tapped();
            }
        }
        break;
    default:
        break;
    }
}

} // namespace orr
