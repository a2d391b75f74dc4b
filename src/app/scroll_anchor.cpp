#include "app/scroll_anchor.h"

#include <QEvent>
#include <QHash>
#include <QPointingDevice>
#include <QQuickWindow>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/shown_in_window.h"

namespace orr {

namespace {

// Positions closer than this are one: what a layout's sums leave over is no move.
constexpr qreal samePlace = 1e-6;

qreal read(const QQuickItem* area, const char* name) {
    return area->property(name).toReal();
}

QRectF ownRect(const QQuickItem* item) {
    return {0, 0, item->width(), item->height()};
}

// Whether `item` is a scrolling area that can move down: a Flickable whose content is taller
// than it.
bool scrollsDown(const QQuickItem* item) {
    return item->inherits("QQuickFlickable") && read(item, "contentHeight") > item->height();
}

// How far the area's content can be scrolled: from its start to its end.
struct Range {
    qreal start;
    qreal end;
};

Range rangeOf(const QQuickItem* area) {
    const qreal origin = read(area, "originY");
    const qreal start = origin - read(area, "topMargin");
    const qreal end = origin + std::max<qreal>(0, read(area, "contentHeight")) +
                      read(area, "bottomMargin") - area->height();
    return {start, std::max(start, end)};
}

// The window's overlay (where popups are drawn), if it has one.
QQuickItem* overlayOf(const QQuickWindow* window) {
    const QList<QQuickItem*> top = window->contentItem()->childItems();
    const auto found = std::find_if(top.cbegin(), top.cend(), [](const QQuickItem* item) {
        return item->inherits("QQuickOverlay");
    });
    return found != top.cend() ? *found : nullptr;
}

// The anchors of one window, held in one pass after each frame's layout, before the scene is
// synchronised, on the GUI thread; and the control the player last acted on, which every anchor
// of the window takes where it can.
class WindowAnchors : public QObject {
public:
    explicit WindowAnchors(QQuickWindow* window) : QObject(window), window_(window) {
        connect(window, &QQuickWindow::afterAnimating, this, &WindowAnchors::run,
                Qt::DirectConnection);
        window->installEventFilter(this);
        all().insert(window, this);
    }

    ~WindowAnchors() override { all().remove(window_); }

    static WindowAnchors* find(QQuickWindow* window) { return all().value(window); }

    static WindowAnchors* of(QQuickWindow* window) {
        WindowAnchors* anchors = find(window);
        return anchors != nullptr ? anchors : new WindowAnchors(window);
    }

    void add(ScrollAnchor* anchor) {
        members_.push_back(anchor);
        anchor->takeAnchor(actedOn_);
    }

    void remove(ScrollAnchor* anchor) {
        members_.erase(std::remove(members_.begin(), members_.end(), anchor), members_.end());
    }

    QQuickItem* actedOn() const { return actedOn_; }

protected:
    // A key of the player's, before the window delivers it: the control that holds the keyboard
    // becomes the one every area holds where it shows it. And a press or a touch: the device it
    // comes from is watched for the control that takes it. Both are taken while the page still
    // stands as the player saw it: what the control does is laid out in a later frame.
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::TouchBegin:
            watchDevice(static_cast<const QPointerEvent*>(event)->pointingDevice());
            break;
        case QEvent::KeyPress:
            actOn(window_->activeFocusItem());
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Follows which item of the window takes the presses of `device`, once for each device.
    void watchDevice(const QPointingDevice* device) {
        if (device == nullptr || devices_.contains(device)) {
            return;
        }
        devices_.append(device);
        connect(device, &QPointingDevice::grabChanged, this, &WindowAnchors::grabbed);
        connect(device, &QObject::destroyed, this, [this, device] { devices_.removeAll(device); });
    }

    // The item that takes a press whole (a chip, a slider, a box, a picture, a text's selection
    // area; a pointer handler's item) is the control the player acted on. The items that only
    // watch the press (the swipe detector's) do not count.
    void grabbed(QObject* grabber, QPointingDevice::GrabTransition transition,
                 const QPointerEvent* event, const QEventPoint& point) {
        if (transition != QPointingDevice::GrabExclusive || event == nullptr ||
            point.state() != QEventPoint::Pressed) {
            return;
        }
        auto* item = qobject_cast<QQuickItem*>(grabber);
        if (item == nullptr && grabber != nullptr) {
            item = grabber->property("parent").value<QQuickItem*>();
        }
        if (item != nullptr && item->window() == window_) {
            actOn(item);
        }
    }

    // The player acted on `item`: unless it lies in a popup (which keeps the control that opened
    // it), every area takes it as its anchor where it shows it, or else its first item in view.
    void actOn(QQuickItem* item) {
        const QQuickItem* overlay = overlayOf(window_);
        if (item != nullptr && overlay != nullptr &&
            (item == overlay || overlay->isAncestorOf(item))) {
            return;
        }
        actedOn_ = item;
        for (ScrollAnchor* anchor : members_) {
            anchor->takeAnchor(item);
        }
    }

    void run() {
        bool moved = false;
        // By index: an area moved here can make or remove others (the columns' contents).
        for (size_t i = 0; i < members_.size(); ++i) {
            moved = members_[i]->hold() || moved;
        }
        // The items that draw only while they show were placed before the areas moved back:
        // placed again now, for this frame.
        if (moved) {
            ShownInWindow::decideNow(window_);
        }
    }

    static QHash<QQuickWindow*, WindowAnchors*>& all() {
        static QHash<QQuickWindow*, WindowAnchors*> anchors;
        return anchors;
    }

    QQuickWindow* window_;
    std::vector<ScrollAnchor*> members_;
    QPointer<QQuickItem> actedOn_;
    QList<const QPointingDevice*> devices_;
};

} // namespace

ScrollAnchor::ScrollAnchor(QObject* parent) : QObject(parent) {}

ScrollAnchor::~ScrollAnchor() {
    leave();
}

void ScrollAnchor::setArea(QQuickItem* area) {
    if (area == area_) {
        return;
    }
    area_ = area;
    if (complete_) {
        watchArea();
        follow(area != nullptr ? area->window() : nullptr);
        if (WindowAnchors* anchors = window_.isNull() ? nullptr : WindowAnchors::find(window_)) {
            takeAnchor(anchors->actedOn());
        }
    }
    emit areaChanged();
}

void ScrollAnchor::componentComplete() {
    complete_ = true;
    if (area_.isNull()) {
        area_ = qobject_cast<QQuickItem*>(parent());
    }
    watchArea();
    follow(area_ != nullptr ? area_->window() : nullptr);
}

void ScrollAnchor::watchArea() {
    for (const QMetaObject::Connection& c : std::as_const(areaWatch_)) {
        disconnect(c);
    }
    areaWatch_.clear();
    if (area_.isNull()) {
        return;
    }
    const QMetaObject* type = area_->metaObject();
    const QMetaObject* own = metaObject();
    const QMetaMethod mark = own->method(own->indexOfSlot("markMoved()"));
    for (const char* signal : {"contentYChanged()", "contentHeightChanged()", "originYChanged()"}) {
        const int index = type->indexOfSignal(signal);
        if (index >= 0) {
            areaWatch_.append(connect(area_, type->method(index), this, mark));
        }
    }
    const int ended = type->indexOfSignal("movementEnded()");
    if (ended >= 0) {
        areaWatch_.append(connect(area_, type->method(ended), this,
                                  own->method(own->indexOfSlot("movementEnded()"))));
    }
    areaWatch_.append(connect(area_, &QQuickItem::heightChanged, this, &ScrollAnchor::markMoved));
    areaWatch_.append(connect(area_, &QQuickItem::visibleChanged, this, &ScrollAnchor::markMoved));
    areaWatch_.append(connect(area_, &QQuickItem::windowChanged, this, &ScrollAnchor::follow));
}

void ScrollAnchor::follow(QQuickWindow* window) {
    if (window == window_) {
        return;
    }
    leave();
    window_ = window;
    if (window != nullptr) {
        WindowAnchors::of(window)->add(this);
    }
}

void ScrollAnchor::leave() {
    if (!window_.isNull()) {
        if (WindowAnchors* anchors = WindowAnchors::find(window_)) {
            anchors->remove(this);
        }
    }
    window_ = nullptr;
}

qreal ScrollAnchor::anchorPlace() const {
    const auto* content = area_->property("contentItem").value<QQuickItem*>();
    return anchor_->mapToItem(content, QPointF()).y();
}

void ScrollAnchor::setAnchor(QQuickItem* anchor) {
    for (const QMetaObject::Connection& c : std::as_const(anchorWatch_)) {
        disconnect(c);
    }
    anchorWatch_.clear();
    anchor_ = anchor;
    moved_ = false;
    if (!area_.isNull()) {
        contentY_ = read(area_, "contentY");
        contentHeight_ = read(area_, "contentHeight");
    }
    if (anchor != nullptr) {
        place_ = anchorPlace();
        // The anchor's place in the content follows from its own position and its ancestors' up
        // to the content, and their scales.
        const auto* content = area_->property("contentItem").value<QQuickItem*>();
        for (QQuickItem* item = anchor; item != nullptr && item != content;
             item = item->parentItem()) {
            anchorWatch_.append(
                connect(item, &QQuickItem::yChanged, this, &ScrollAnchor::markMoved));
            anchorWatch_.append(
                connect(item, &QQuickItem::parentChanged, this, &ScrollAnchor::markMoved));
            anchorWatch_.append(
                connect(item, &QQuickItem::visibleChanged, this, &ScrollAnchor::markMoved));
            anchorWatch_.append(
                connect(item, &QQuickItem::scaleChanged, this, &ScrollAnchor::markMoved));
        }
        anchorWatch_.append(connect(anchor, &QObject::destroyed, this, &ScrollAnchor::markMoved));
    }
}

void ScrollAnchor::takeAnchor(QQuickItem* actedOn) {
    auto* content = area_.isNull() ? nullptr : area_->property("contentItem").value<QQuickItem*>();
    if (content == nullptr || !area_->isVisible() || area_->height() <= 0) {
        setAnchor(nullptr);
        return;
    }
    // The control acted on, or the area nested here that scrolls it.
    if (actedOn != nullptr && content->isAncestorOf(actedOn)) {
        QQuickItem* standIn = actedOn;
        for (QQuickItem* up = actedOn->parentItem(); up != nullptr && up != content;
             up = up->parentItem()) {
            if (scrollsDown(up)) {
                standIn = up;
            }
        }
        if (standIn->isVisible() && standIn->height() > 0 &&
            spanIn(standIn).cuts(0, area_->height())) {
            setAnchor(standIn);
            return;
        }
    }
    if (read(area_, "contentY") <= rangeOf(area_).start + samePlace) {
        setAnchor(nullptr);
        return;
    }
    QQuickItem* whole = wholeInView(content).item;
    setAnchor(whole != nullptr ? whole : firstCut(content));
}

ScrollAnchor::Span ScrollAnchor::spanIn(const QQuickItem* item) const {
    const QRectF r = item->mapRectToItem(area_, ownRect(item));
    return {r.top(), r.bottom()};
}

ScrollAnchor::Found ScrollAnchor::wholeInView(QQuickItem* parent) const {
    const qreal bottom = area_->height();
    Found best;
    const QList<QQuickItem*> children = parent->childItems();
    for (QQuickItem* child : children) {
        if (!child->isVisible() || child->height() <= 0) {
            continue;
        }
        const Span span = spanIn(child);
        if (!span.cuts(0, bottom)) {
            continue;
        }
        Found found{child, span.top};
        if (!span.within(0, bottom)) {
            found = scrollsDown(child) ? Found{} : wholeInView(child);
        }
        if (found.item != nullptr && (best.item == nullptr || found.top < best.top)) {
            best = found;
        }
    }
    return best;
}

QQuickItem* ScrollAnchor::firstCut(QQuickItem* parent) const {
    const qreal bottom = area_->height();
    const QList<QQuickItem*> children = parent->childItems();
    for (QQuickItem* child : children) {
        if (child->isVisible() && child->height() > 0 && spanIn(child).cuts(0, bottom)) {
            QQuickItem* inner = scrollsDown(child) ? nullptr : firstCut(child);
            return inner != nullptr ? inner : child;
        }
    }
    return nullptr;
}

void ScrollAnchor::movementEnded() {
    WindowAnchors* anchors = window_.isNull() ? nullptr : WindowAnchors::find(window_);
    takeAnchor(anchors != nullptr ? anchors->actedOn() : nullptr);
}

bool ScrollAnchor::hold() {
    if (!moved_ || area_.isNull()) {
        return false;
    }
    moved_ = false;
    WindowAnchors* anchors = window_.isNull() ? nullptr : WindowAnchors::find(window_);
    QQuickItem* actedOn = anchors != nullptr ? anchors->actedOn() : nullptr;
    const auto* content = area_->property("contentItem").value<QQuickItem*>();
    const qreal contentY = read(area_, "contentY");
    const qreal contentHeight = read(area_, "contentHeight");
    // The player's drag or flick moves the area: the anchor is taken afresh once it stops.
    if (area_->property("moving").toBool()) {
        moved_ = true;
        return false;
    }
    const bool anchored = anchor_ != nullptr && content != nullptr && anchor_->isVisible() &&
                          content->isAncestorOf(anchor_);
    // The area's position changed since it was last held: by the area itself, which brings a
    // position past its end back when its content shrinks (held from where it stood then), or
    // by the player (the wheel, a scroll bar, the keys), whose position stands.
    qreal from = contentY;
    bool playerMoved = false;
    if (std::abs(contentY - contentY_) > samePlace) {
        const Range range = rangeOf(area_);
        const bool broughtBack = std::abs(contentHeight - contentHeight_) > samePlace &&
                                 (std::abs(contentY - range.end) <= samePlace ||
                                  std::abs(contentY - range.start) <= samePlace);
        if (broughtBack) {
            from = contentY_;
        } else {
            playerMoved = true;
        }
    }
    bool movedArea = false;
    if (anchored) {
        const qreal shift = anchorPlace() - place_;
        const qreal wanted = from + shift;
        if (std::abs(wanted - contentY) > samePlace) {
            const Range range = rangeOf(area_);
            const qreal held = std::clamp(wanted, range.start, range.end);
            if (std::abs(held - contentY) > samePlace) {
                area_->setProperty("contentY", held);
                movedArea = true;
            }
        }
    }
    if (!anchored || playerMoved) {
        takeAnchor(actedOn);
    } else {
        place_ = anchorPlace();
        contentY_ = read(area_, "contentY");
        contentHeight_ = read(area_, "contentHeight");
    }
    moved_ = false;
    return movedArea;
}

} // namespace orr
