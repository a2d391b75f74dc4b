#include "app/press_bursts.h"

#include <QByteArrayView>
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

// Whether `taker` asks for the other mouse buttons it takes itself: a mouse area or a pointer
// handler takes the left button alone unless it is told otherwise, and a text field takes the
// middle one to paste the system's selection. A control that takes every button (a chip, a tile's
// heading, a page or a popup's item) does so only to keep a press from what lies beneath it.
bool asksForOtherButtons(const QObject* taker) {
    return taker != nullptr &&
           (taker->inherits("QQuickMouseArea") || taker->inherits("QQuickPointerHandler") ||
            taker->inherits("QQuickTextInput") || taker->inherits("QQuickTextEdit"));
}

// The first of `item`'s pointer handlers that takes a press of `button`: an enabled one whose
// accepted buttons hold it (a handler that names none takes the left button).
QObject* handlerTaking(const QQuickItem* item, Qt::MouseButton button) {
    for (QObject* child : item->children()) {
        if (!child->inherits("QQuickPointerHandler") || !child->property("enabled").toBool()) {
            continue;
        }
        const QVariant accepted = child->property("acceptedButtons");
        const int buttons = accepted.isValid() ? accepted.toInt() : int(Qt::LeftButton);
        if ((buttons & int(button)) != 0) {
            return child;
        }
    }
    return nullptr;
}

// Whether `item` takes a press itself when its accepted buttons hold the press's button. A plain
// item takes none: it accepts them only for the pointer handlers it holds (a swipe's, a hover's),
// which take the buttons they name and pass on the rest (handlerTaking asks them). A QML type's
// class is the C++ class it is built on.
bool takesPressesItself(const QQuickItem* item) {
    const QMetaObject* type = item->metaObject();
    while (type != nullptr && QByteArrayView(type->className()).contains("_QML")) {
        type = type->superClass();
    }
    return type != &QQuickItem::staticMetaObject;
}

// What a press of `button` at `sceneAt` reaches first, an item or a pointer handler, as Qt Quick
// hands a press out, by these of its rules: among `item` and the items below it, only a visible
// and enabled item is reached; an item that clips reaches nothing of its children outside it; the
// children come before their item, the last drawn first (by z, then by their order); an item is
// reached where its `contains` holds (its shape or containment mask, where it has one); its
// pointer handlers come before it, each taking the buttons it names; the item itself takes a press
// when its accepted buttons hold the button and it is more than a plain item. The window's overlay
// passes on what none of its popups takes. Not copied: an item that filters its children's
// presses (a Flickable) sees the press before them; here the child is what is reached, which is
// where the press lands once the filter lets it by.
QObject* firstTaker(QQuickItem* item, QPointF sceneAt, Qt::MouseButton button,
                    const QQuickItem* overlay) {
    if (!item->isVisible() || !item->isEnabled()) {
        return nullptr;
    }
    const bool inside = item->contains(item->mapFromScene(sceneAt));
    if (!inside && item->clip()) {
        return nullptr;
    }
    QList<QQuickItem*> children = item->childItems();
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        if (QObject* taker = firstTaker(*child, sceneAt, button, overlay)) {
            return taker;
        }
    }
    if (!inside || item == overlay) {
        return nullptr;
    }
    if (QObject* handler = handlerTaking(item, button)) {
        return handler;
    }
    return item->acceptedMouseButtons().testFlag(button) && takesPressesItself(item) ? item
                                                                                     : nullptr;
}

// Whether `grabber`, holding a press at its release, acts on a click there: a button (a chip, a
// tile's heading, a list's row, an editor's arrow or check box), a mouse area that no drag of its
// own moves (a picture, a picker's tile, an editor's row), a tap handler. What follows a drag
// (a slider, a scrolling area that took the press over, a selection) does not.
bool actsOnAClick(const QObject* grabber) {
    if (grabber == nullptr) {
        return false;
    }
    if (grabber->inherits("QQuickAbstractButton") || grabber->inherits("QQuickTapHandler")) {
        return true;
    }
    if (!grabber->inherits("QQuickMouseArea")) {
        return false;
    }
    const auto* drag = grabber->property("drag").value<QObject*>();
    return drag == nullptr || !drag->property("active").toBool();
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

void PressBursts::close(QObject* layer) {
    const bool dialog = layer->metaObject()->indexOfMethod("reject()") >= 0;
    QMetaObject::invokeMethod(layer, dialog ? "reject" : "close");
}

PressBursts::Fate PressBursts::pressed(const Press& press, QPointF sceneAt) {
    QList<QPointer<QObject>> layers = shownLayers();
    if (burst_.has_value() && continues(*burst_, press)) {
        burst_->lastAt = press.timestamp;
        // A layer opened or closed since the burst began: by its own presses or releases, or by
        // what came between them (Escape, F4 or Enter, the save dialog's timer, a press of another
        // button outside a layer). Whatever did, the rest of the burst acts on nothing.
        if (layers != burst_->layers) {
            burst_->actsOnNothing = true;
        }
        if (burst_->actsOnNothing) {
            return Fate::keptByItsBurst;
        }
    } else {
        burst_ = Burst{press, press.timestamp, std::move(layers), false};
    }
    // A press outside the layer on top that closes on such a press closes it and acts on nothing
    // else, as a modal layer has it. It is closed here, before the press goes on: gone at once,
    // the layer could no longer keep the press from a layer beneath it.
    if (QObject* layer = layerClosedByAPressAt(sceneAt)) {
        close(layer);
        return Fate::closedALayer;
    }
    return Fate::acts;
}

bool PressBursts::otherButtonPressed(const QMouseEvent& press) {
    const QPointF sceneAt = press.scenePosition();
    if (QObject* layer = layerClosedByAPressAt(sceneAt)) {
        close(layer);
        return true;
    }
    if (!asksForOtherButtons(
            firstTaker(window_->contentItem(), sceneAt, press.button(), overlay_))) {
        return true;
    }
    otherButtonsLetThrough_.setFlag(press.button());
    readTheTaker_ = true;
    return false;
}

bool PressBursts::dragsTheKeptPress(QPointF globalAt, Qt::MouseButtons held) const {
    if (!kept_.has_value() || !held.testFlag(kept_->button)) {
        return false;
    }
    const double distance = QGuiApplication::styleHints()->startDragDistance();
    const QPointF apart = globalAt - kept_->globalAt;
    return std::abs(apart.x()) > distance || std::abs(apart.y()) > distance;
}

void PressBursts::handOnTheKeptPress(Qt::MouseButtons held) {
    const KeptPress press = *kept_;
    kept_.reset();
    swallowed_.setFlag(press.button, false);
    if (press.device == nullptr || window_ == nullptr) {
        return;
    }
    // Sent by the program, it passes this filter as the press of a drag that it is.
    QMouseEvent event(QEvent::MouseButtonPress, press.sceneAt, press.sceneAt, press.globalAt,
                      press.button, held | press.button, press.modifiers, press.device);
    event.setTimestamp(press.timestamp);
    QCoreApplication::sendEvent(window_, &event);
    // Marked once the press is in: a press that comes clears the mark of its button.
    handedOn_.setFlag(press.button);
}

bool PressBursts::letGoOfAClick(QMouseEvent& release) {
    const QEventPoint& point = release.point(0);
    bool letGo = false;
    for (QObject* handler : release.passiveGrabbers(point)) {
        if (actsOnAClick(handler)) {
            release.removePassiveGrabber(point, handler);
            letGo = true;
        }
    }
    if (actsOnAClick(release.exclusiveGrabber(point))) {
        release.setExclusiveGrabber(point, nullptr);
        letGo = true;
    }
    // What follows the drag and holds the press still has its release.
    return letGo && release.exclusiveGrabber(point) == nullptr;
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
    const QEvent::Type type = event->type();
    if (readTheTaker_ && (type == QEvent::MouseMove || type == QEvent::MouseButtonPress ||
                          type == QEvent::MouseButtonRelease)) {
        // The press let through has been delivered: what took it holds the pointer now.
        auto* mouse = static_cast<QMouseEvent*>(event);
        letThroughTaker_ = mouse->exclusiveGrabber(mouse->point(0));
        readTheTaker_ = false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        if (madeOfATouch(*mouse)) {
            return swallowingTouch_;
        }
        // What the press of this button before left swallowing, or kept, ends here, whether or
        // not its release came.
        const Qt::MouseButton button = mouse->button();
        swallowed_.setFlag(button, false);
        otherButtonsLetThrough_.setFlag(button, false);
        handedOn_.setFlag(button, false);
        if (kept_.has_value() && kept_->button == button) {
            kept_.reset();
        }
        if (!event->spontaneous()) {
            return false;
        }
        bool nothing = false;
        if (button != Qt::LeftButton) {
            nothing = otherButtonPressed(*mouse);
        } else {
            const Fate fate = pressed({mouse->timestamp(), mouse->globalPosition(), button, false},
                                      mouse->scenePosition());
            nothing = fate != Fate::acts;
            if (fate == Fate::keptByItsBurst) {
                kept_ = KeptPress{button,
                                  mouse->timestamp(),
                                  mouse->scenePosition(),
                                  mouse->globalPosition(),
                                  mouse->modifiers(),
                                  mouse->pointingDevice()};
            }
        }
        if (nothing) {
            swallowed_.setFlag(button);
            event->accept();
        }
        return nothing;
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        if (madeOfATouch(*mouse)) {
            return swallowingTouch_;
        }
        if (movedAway(mouse->globalPosition(), false)) {
            burst_.reset();
        }
        const Qt::MouseButtons held = mouse->buttons();
        if (event->spontaneous() && dragsTheKeptPress(mouse->globalPosition(), held)) {
            handOnTheKeptPress(held);
            return false;
        }
        if (held != Qt::NoButton && (held & ~swallowed_) == Qt::NoButton) {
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
        return swallowed_.testFlag(mouse->button());
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (madeOfATouch(*mouse)) {
            return swallowingTouch_;
        }
        const Qt::MouseButton button = mouse->button();
        if (kept_.has_value() && kept_->button == button) {
            kept_.reset();
        }
        if (swallowed_.testFlag(button)) {
            swallowed_.setFlag(button, false);
            return true;
        }
        if (handedOn_.testFlag(button)) {
            handedOn_.setFlag(button, false);
            // A kept press handed on as a drag moved what follows a drag; released on what acts
            // on a click, it acts on nothing, as it would have undragged.
            return letGoOfAClick(*mouse);
        }
        if (otherButtonsLetThrough_.testFlag(button)) {
            otherButtonsLetThrough_.setFlag(button, false);
            // A mouse area let the press by to a control beneath it: the control lets it go, as
            // a press taken from it, and does not act.
            const QEventPoint& point = mouse->point(0);
            QObject* grabber = mouse->exclusiveGrabber(point);
            // A press of the left button since took the pointer: its release is its own.
            if (grabber != nullptr && grabber == letThroughTaker_ &&
                !asksForOtherButtons(grabber)) {
                mouse->setExclusiveGrabber(point, nullptr);
                // A handler that took the press passively still has its release.
                return mouse->passiveGrabbers(point).isEmpty();
            }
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
                                   point.scenePosition()) != Fate::acts;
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
