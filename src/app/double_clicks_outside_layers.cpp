/*
 * An event filter on a Qt Quick window. It records each press from the window system, whether
 * mouse or touch, together with the modal popups that close on a press outside and were showing at
 * that moment. When a press pairs with the one before it as a double click, the two records are
 * compared to decide whether the second press is kept from the window. A kept mouse press also
 * keeps the double-click event that follows and the release of the same button. A kept touch keeps
 * every touch event until that touch ends or is cancelled.
 */
#include "app/double_clicks_outside_layers.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStyleHints>
#include <QTouchEvent>

#include <algorithm>
#include <cmath>

namespace orr {

namespace {

// Whether `popup` (a Qt Quick Popup) is a layer: modal, and closed by a press outside it.
bool isLayer(const QObject* popup) {
    // A popup that is not modal is never a layer, whatever its close policy says.
    if (!popup->property("modal").toBool()) {
        return false;
    }
    const QMetaObject* type = popup->metaObject();
    // The flag's value is looked up through the property's own enumerator, not written here as a
    // number. A policy that holds CloseOnPressOutside among other flags still counts as a layer.
    const QMetaEnum policy = type->property(type->indexOfProperty("closePolicy")).enumerator();
    const int closePolicy = popup->property("closePolicy").toInt();
    return (closePolicy & policy.keyToValue("CloseOnPressOutside")) != 0;
}

} // namespace

void DoubleClicksOutsideLayers::watch(QQuickWindow* window) {
    // The filter is a direct child of the window, so a second call for the same window finds it
    // and makes none. Because the window is its parent, the filter goes when the window does.
    if (window != nullptr && window->findChild<DoubleClicksOutsideLayers*>(
                                 QString(), Qt::FindDirectChildrenOnly) == nullptr) {
        new DoubleClicksOutsideLayers(window);
    }
}

DoubleClicksOutsideLayers::DoubleClicksOutsideLayers(QQuickWindow* window)
    : QObject(window), window_(window) {
    window->installEventFilter(this);
}

QList<DoubleClicksOutsideLayers::Layer> DoubleClicksOutsideLayers::openLayers() const {
    QList<Layer> layers;
    // window_ is a QPointer, so it turns null once the window is destroyed. After that no layers
    // are reported.
    if (window_ == nullptr) {
        return layers;
    }
    // A popup that shows is drawn by its item in the window's overlay, whatever item declared it
    // (a list of a drop-down in a list's row is no child object of the window).
    for (const QQuickItem* top : window_->contentItem()->childItems()) {
        if (!top->inherits("QQuickOverlay")) {
            continue;
        }
        for (QQuickItem* item : top->childItems()) {
            // The drawn item's QObject parent is the popup that owns it. Whether the popup stands
            // fully open is recorded now, so that a later press can tell that it has started
            // closing.
            QObject* popup = item->parent();
            if (popup != nullptr && popup->inherits("QQuickPopup") && item->isVisible() &&
                isLayer(popup)) {
                layers.append({popup, item, popup->property("opened").toBool()});
            }
        }
    }
    return layers;
}

bool DoubleClicksOutsideLayers::pairs(const Press& first, const Press& second) {
    const auto interval = quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    // Timestamps are compared in milliseconds. With an interval of 400 and a first press at 1000,
    // a second press at 1399 pairs and one at 1400 does not. A second press stamped earlier than
    // the first never pairs.
    if (first.touch != second.touch || second.timestamp - first.timestamp >= interval ||
        second.timestamp < first.timestamp) {
        return false;
    }
    const QPointF apart = second.globalAt - first.globalAt;
    if (second.touch) {
        const double distance = QGuiApplication::styleHints()->touchDoubleTapDistance();
        // Touch uses the straight-line distance, compared squared. With a distance of 10, taps 6
        // and 8 apart give 100, which is not below 100, so they do not pair.
        return apart.x() * apart.x() + apart.y() * apart.y() < distance * distance;
    }
    const double distance = QGuiApplication::styleHints()->mouseDoubleClickDistance();
    // The mouse checks each axis on its own, and equal counts as close enough. With a distance of
    // 8, presses 6 and 8 apart pair if the button is the same.
    return first.button == second.button && std::abs(apart.x()) <= distance &&
           std::abs(apart.y()) <= distance;
}

bool DoubleClicksOutsideLayers::actsOnNothing(const Press& first, const Press& second,
                                              QPointF sceneAt) {
    const auto shownAt = [](const Press& press, const QObject* popup) {
        return std::find_if(press.layers.begin(), press.layers.end(),
                            [&](const Layer& layer) { return layer.popup == popup; });
    };
    // A layer that stood open at the first press and has gone since, or is on its way out: the
    // first click closed it.
    const bool closed =
        std::any_of(first.layers.begin(), first.layers.end(), [&](const Layer& layer) {
            const auto now = shownAt(second, layer.popup);
            // A null popup means the popup object has been destroyed since the first press.
            return layer.popup == nullptr || now == second.layers.end() ||
                   (layer.opened && !now->opened);
        });
    // A layer that the first click opened, and the second press lands outside it.
    const bool outsideAnOpened =
        std::any_of(second.layers.begin(), second.layers.end(), [&](const Layer& layer) {
            // Only a layer absent from the first press's list counts here. Its drawn rectangle is
            // mapped to scene coordinates before it is tested against the press.
            return layer.popup != nullptr && shownAt(first, layer.popup) == first.layers.end() &&
                   layer.item != nullptr &&
                   !layer.item->mapRectToScene(layer.item->boundingRect()).contains(sceneAt);
        });
    return closed || outsideAnOpened;
}

bool DoubleClicksOutsideLayers::pressed(Press press, QPointF sceneAt) {
    press.layers = openLayers();
    if (first_.has_value() && pairs(*first_, press)) {
        // A double click: the next press begins anew, as Qt counts them.
        const bool nothing = actsOnNothing(*first_, press, sceneAt);
        first_.reset();
        return nothing;
    }
    // A press that does not pair becomes the possible first press of a new double click.
    first_ = std::move(press);
    return false;
}

bool DoubleClicksOutsideLayers::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        // Presses the program sends itself pass through untouched and start no double click.
        if (!event->spontaneous()) {
            return false;
        }
        Press press;
        press.timestamp = mouse->timestamp();
        press.globalAt = mouse->globalPosition();
        press.button = mouse->button();
        if (pressed(std::move(press), mouse->scenePosition())) {
            // The button is remembered so that its double-click event and its release can be kept
            // later.
            swallowedButton_ = mouse->button();
            event->accept();
            return true;
        }
        return false;
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        // Only a mouse press is dropped on a move. A touch's movement is never tracked here.
        if (first_.has_value() && !first_->touch) {
            const QPointF apart = mouse->globalPosition() - first_->globalAt;
            const double distance = QGuiApplication::styleHints()->mouseDoubleClickDistance();
            if (std::abs(apart.x()) > distance || std::abs(apart.y()) > distance) {
                first_.reset();
            }
        }
        return false;
    }
    case QEvent::MouseButtonDblClick:
        // While a press is being kept, any double-click event is kept too, whatever its button.
        return swallowedButton_ != Qt::NoButton;
    case QEvent::MouseButtonRelease:
        if (swallowedButton_ != Qt::NoButton &&
            static_cast<const QMouseEvent*>(event)->button() == swallowedButton_) {
            swallowedButton_ = Qt::NoButton;
            return true;
        }
        return false;
    case QEvent::TouchBegin: {
        const auto* touch = static_cast<const QTouchEvent*>(event);
        // Only the first touch point is taken as the press.
        if (!event->spontaneous() || touch->points().isEmpty()) {
            return false;
        }
        const QEventPoint& point = touch->points().first();
        Press press;
        press.timestamp = touch->timestamp();
        press.globalAt = point.globalPosition();
        press.touch = true;
        swallowingTouch_ = pressed(std::move(press), point.scenePosition());
        if (swallowingTouch_) {
            // Taken, so that Qt makes no mouse press of it either.
            event->accept();
        }
        return swallowingTouch_;
    }
    case QEvent::TouchUpdate:
        if (swallowingTouch_) {
            event->accept();
        }
        return swallowingTouch_;
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: {
        // The flag is cleared before returning, so the next touch starts unkept unless it pairs
        // again.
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
