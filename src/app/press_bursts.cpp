#include "app/press_bursts.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStyleHints>
#include <QTouchEvent>

#include <algorithm>
#include <cmath>

namespace orr {

namespace {

// The popup that `item`, a child of the window's overlay, draws (its item or its dimmer), if it is
// a layer: a modal popup.
QObject* layerDrawnBy(const QQuickItem* item) {
    QObject* popup = item->parent();
    if (popup == nullptr || !popup->inherits("QQuickPopup") || !popup->property("modal").toBool()) {
        return nullptr;
    }
    return popup;
}

// A mouse event that the window system made of a touch: the touch's own events decide for it.
bool madeOfATouch(const QMouseEvent& mouse) {
    return mouse.source() != Qt::MouseEventNotSynthesized ||
           mouse.pointingDevice()->type() == QInputDevice::DeviceType::TouchScreen;
}

} // namespace

void PressBursts::watch(QQuickWindow* window) {
    if (window != nullptr &&
        window->findChild<PressBursts*>(QString(), Qt::FindDirectChildrenOnly) == nullptr) {
        new PressBursts(window);
    }
}

PressBursts* PressBursts::of(QQuickWindow* window) {
    watch(window);
    return window == nullptr
               ? nullptr
               : window->findChild<PressBursts*>(QString(), Qt::FindDirectChildrenOnly);
}

PressBursts::PressBursts(QQuickWindow* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
    // The overlay is made with the first popup; a layer's fade-out is dropped as it shows, before
    // anything can close it.
    // The content item is held apart from the window: while the window is destroyed, its items go
    // before it, and the window no longer knows them.
    const QPointer<QQuickItem> content = window->contentItem();
    const auto findOverlay = [this, content] {
        if (overlay_ != nullptr || content == nullptr) {
            return;
        }
        for (QQuickItem* top : content->childItems()) {
            if (top->inherits("QQuickOverlay")) {
                overlay_ = top;
                connect(top, &QQuickItem::childrenChanged, this, &PressBursts::closeLayersAtOnce);
                disconnect(content, &QQuickItem::childrenChanged, this, nullptr);
                closeLayersAtOnce();
                return;
            }
        }
    };
    connect(content, &QQuickItem::childrenChanged, this, findOverlay);
    findOverlay();
}

QList<QPointer<QObject>> PressBursts::shownLayers() {
    QList<QPointer<QObject>> layers;
    if (overlay_ == nullptr) {
        return layers;
    }
    closeLayersAtOnce();
    // A popup that shows is drawn in the window's overlay, whatever item declared it (the list of
    // a drop-down in a list's row is no child object of the window).
    for (const QQuickItem* item : overlay_->childItems()) {
        QObject* popup = layerDrawnBy(item);
        if (popup != nullptr && item->isVisible() && !layers.contains(popup)) {
            layers.append(popup);
        }
    }
    return layers;
}

void PressBursts::closeLayersAtOnce() {
    if (overlay_ == nullptr) {
        return;
    }
    for (const QQuickItem* item : overlay_->childItems()) {
        QObject* popup = layerDrawnBy(item);
        if (popup == nullptr) {
            continue;
        }
        const QMetaObject* type = popup->metaObject();
        const QMetaProperty exit = type->property(type->indexOfProperty("exit"));
        if (exit.isValid() && exit.read(popup).value<QObject*>() != nullptr) {
            exit.write(popup, QVariant(exit.metaType(), nullptr));
        }
    }
}

bool PressBursts::continues(const Burst& burst, const Press& press) {
    const auto interval = quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    if (burst.first.touch != press.touch || burst.first.button != press.button ||
        press.timestamp < burst.lastAt || press.timestamp - burst.lastAt >= interval) {
        return false;
    }
    const QPointF apart = press.globalAt - burst.first.globalAt;
    if (press.touch) {
        const double distance = QGuiApplication::styleHints()->touchDoubleTapDistance();
        return apart.x() * apart.x() + apart.y() * apart.y() < distance * distance;
    }
    const double distance = QGuiApplication::styleHints()->mouseDoubleClickDistance();
    return std::abs(apart.x()) <= distance && std::abs(apart.y()) <= distance;
}

bool PressBursts::movedAway(QPointF globalAt, bool touch) const {
    if (!burst_.has_value() || burst_->first.touch != touch) {
        return false;
    }
    const QPointF apart = globalAt - burst_->first.globalAt;
    if (touch) {
        const double distance = QGuiApplication::styleHints()->touchDoubleTapDistance();
        return apart.x() * apart.x() + apart.y() * apart.y() >= distance * distance;
    }
    const double distance = QGuiApplication::styleHints()->mouseDoubleClickDistance();
    return std::abs(apart.x()) > distance || std::abs(apart.y()) > distance;
}

QObject* PressBursts::layerClosedByAPressAt(QPointF sceneAt) const {
    if (overlay_ == nullptr) {
        return nullptr;
    }
    // The layer on top: the last drawn of those that show.
    const QQuickItem* top = nullptr;
    for (const QQuickItem* item : overlay_->childItems()) {
        QObject* popup = layerDrawnBy(item);
        if (popup != nullptr && item->inherits("QQuickPopupItem") && item->isVisible() &&
            (top == nullptr || item->z() >= top->z())) {
            top = item;
        }
    }
    if (top == nullptr || top->contains(top->mapFromScene(sceneAt))) {
        return nullptr;
    }
    QObject* popup = top->parent();
    const QMetaObject* type = popup->metaObject();
    const QMetaEnum policy = type->property(type->indexOfProperty("closePolicy")).enumerator();
    const int closePolicy = popup->property("closePolicy").toInt();
    return (closePolicy & policy.keyToValue("CloseOnPressOutside")) != 0 ? popup : nullptr;
}

bool PressBursts::pressed(const Press& press, QPointF sceneAt) {
    QList<QPointer<QObject>> layers = shownLayers();
    if (burst_.has_value() && continues(*burst_, press)) {
        burst_->lastAt = press.timestamp;
        // A layer opened or closed since the burst began: by its own presses and releases, the
        // only input that came in between.
        if (layers != burst_->layers) {
            burst_->actsOnNothing = true;
        }
        if (burst_->actsOnNothing) {
            return true;
        }
    } else {
        burst_ = Burst{press, press.timestamp, std::move(layers), false};
    }
    // A press outside the layer on top that closes on such a press closes it and acts on nothing
    // else, as a modal layer has it. It is closed here, before the press goes on: gone at once,
    // the layer could no longer keep the press from a layer beneath it.
    if (QObject* layer = layerClosedByAPressAt(sceneAt)) {
        const bool dialog = layer->metaObject()->indexOfMethod("reject()") >= 0;
        QMetaObject::invokeMethod(layer, dialog ? "reject" : "close");
        return true;
    }
    return false;
}

bool PressBursts::eventFilter(QObject*, QEvent* event) {
    const bool nothing = reachesNothing(event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        lastMouseAt_ = static_cast<const QMouseEvent*>(event)->scenePosition();
        if (!nothing) {
            emit mouseAt(*lastMouseAt_);
        }
        break;
    case QEvent::KeyPress:
        emit keyPressed();
        break;
    default:
        break;
    }
    return nothing;
}

bool PressBursts::reachesNothing(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        if (madeOfATouch(*mouse)) {
            return swallowingTouch_;
        }
        // What the press before left swallowing ends here, whether or not its release came.
        swallowedButton_ = Qt::NoButton;
        if (!event->spontaneous()) {
            return false;
        }
        if (pressed({mouse->timestamp(), mouse->globalPosition(), mouse->button(), false},
                    mouse->scenePosition())) {
            swallowedButton_ = mouse->button();
            event->accept();
            return true;
        }
        return false;
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        if (madeOfATouch(*mouse)) {
            return swallowingTouch_;
        }
        if (movedAway(mouse->globalPosition(), false)) {
            burst_.reset();
        }
        if (swallowedButton_ != Qt::NoButton && (mouse->buttons() & swallowedButton_) != 0) {
            return true;
        }
        // The hand's jitter between the presses of a burst that opened or closed a layer: it
        // moves no highlight in what opened either.
        const auto interval = quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval());
        return burst_.has_value() && !burst_->first.touch && mouse->timestamp() >= burst_->lastAt &&
               mouse->timestamp() - burst_->lastAt < interval && shownLayers() != burst_->layers;
    }
    case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        if (madeOfATouch(*mouse)) {
            return swallowingTouch_;
        }
        return swallowedButton_ != Qt::NoButton && mouse->button() == swallowedButton_;
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        if (madeOfATouch(*mouse)) {
            return swallowingTouch_;
        }
        if (swallowedButton_ != Qt::NoButton && mouse->button() == swallowedButton_) {
            swallowedButton_ = Qt::NoButton;
            return true;
        }
        return false;
    }
    case QEvent::TouchBegin: {
        const auto* touch = static_cast<const QTouchEvent*>(event);
        swallowingTouch_ = false;
        if (!event->spontaneous() || touch->points().isEmpty()) {
            return false;
        }
        const QEventPoint& point = touch->points().first();
        swallowingTouch_ = pressed({touch->timestamp(), point.globalPosition(), Qt::NoButton, true},
                                   point.scenePosition());
        if (swallowingTouch_) {
            // Taken, so that Qt makes no mouse press of it either.
            event->accept();
        }
        return swallowingTouch_;
    }
    case QEvent::TouchUpdate: {
        const auto* touch = static_cast<const QTouchEvent*>(event);
        if (!touch->points().isEmpty() &&
            movedAway(touch->points().first().globalPosition(), true)) {
            burst_.reset();
        }
        if (swallowingTouch_) {
            event->accept();
        }
        return swallowingTouch_;
    }
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: {
        const bool swallowing = swallowingTouch_;
        swallowingTouch_ = false;
        if (swallowing) {
            event->accept();
        }
        return swallowing;
    }
    default:
        return false;
    }
}

} // namespace orr
