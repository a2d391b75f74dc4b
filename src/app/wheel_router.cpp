#include "app/wheel_router.h"

#include <QCoreApplication>
#include <QWheelEvent>
#include <QtQml/qqmllist.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace orr {

namespace {

// What a scrolling area (a Flickable) says of one axis, by its properties' names, and the flag
// of its direction that lets it move along the axis.
struct Axis {
    const char* position;
    const char* contentSize;
    const char* origin;
    const char* startMargin;
    const char* endMargin;
    int directionFlag;
};

constexpr Axis across{"contentX", "contentWidth", "originX", "leftMargin", "rightMargin", 0x1};
constexpr Axis down{"contentY", "contentHeight", "originY", "topMargin", "bottomMargin", 0x2};

// Flickable.AutoFlickDirection and Flickable.AutoFlickIfNeeded.
constexpr int autoDirection = 0x0;
constexpr int directionIfNeeded = 0xc;

// An area closer to its end than this stands at it: the wheel moves an area by whole pixels.
constexpr double atEndWithin = 1.0;

// One notch: along which axis, by how much (eighths of a degree, as the window gives it; a
// negative one moves the content's position forward, down or to the right).
struct Notch {
    const Axis* axis;
    int delta;
    bool sideways; // a vertical turn with Shift held, which moves across
};

std::optional<Notch> notchOf(const QWheelEvent& event) {
    if (event.phase() != Qt::NoScrollPhase) {
        return std::nullopt;
    }
    const QPoint angle = event.angleDelta();
    if (angle.x() != 0 && angle.y() != 0) {
        return std::nullopt;
    }
    if (angle.y() != 0) {
        if (event.modifiers().testFlag(Qt::ShiftModifier)) {
            return Notch{&across, angle.y(), true};
        }
        return Notch{&down, angle.y(), false};
    }
    if (angle.x() != 0) {
        return Notch{&across, angle.x(), false};
    }
    return std::nullopt;
}

double read(const QQuickItem* area, const char* name) {
    return area->property(name).toDouble();
}

double sizeAlong(const QQuickItem* area, const Axis& axis) {
    return &axis == &across ? area->width() : area->height();
}

// Whether the area moves along the axis at all: interactive, and its direction allows it (by
// the Flickable's own rule for its direction).
bool movesAlong(const QQuickItem* area, const Axis& axis) {
    if (!area->property("interactive").toBool()) {
        return false;
    }
    const int direction = area->property("flickableDirection").toInt();
    const double content = read(area, axis.contentSize);
    const double size = sizeAlong(area, axis);
    if ((direction & directionIfNeeded) != 0 && content > size) {
        return true;
    }
    if (direction == autoDirection) {
        return std::floor(std::abs(content - size)) != 0;
    }
    return (direction & axis.directionFlag) != 0;
}

// How far the area's content can still move the notch's way.
double roomFor(const QQuickItem* area, const Notch& notch) {
    const Axis& axis = *notch.axis;
    const double position = read(area, axis.position);
    const double origin = read(area, axis.origin);
    const double start = origin - read(area, axis.startMargin);
    const double content = std::max(0.0, read(area, axis.contentSize));
    const double end =
        std::max(start, origin + content + read(area, axis.endMargin) - sizeAlong(area, axis));
    return notch.delta < 0 ? end - position : position - start;
}

// Whether the item is placed in its parent by its position alone: not scaled, turned or
// transformed, so a point of the parent's is one of its own less its position.
bool placedByPosition(QQuickItem* item) {
    if (item->scale() != 1.0 || item->rotation() != 0.0) {
        return false;
    }
    QQmlListProperty<QQuickTransform> transforms = item->transform();
    return transforms.count == nullptr || transforms.count(&transforms) == 0;
}

// The scrolling areas at or below `item` under the scene point `at` (`local` in the item's own
// coordinates), in the order in which the window offers them a wheel event: the topmost first,
// each area after those nested in it. A clipping item hides what lies outside it; hidden and
// disabled items take nothing. Children are met in the order they are drawn in, which their
// list holds already unless one is raised or lowered (its z); only then is it sorted.
void collectAreas(QQuickItem* item, QPointF at, QPointF local, std::vector<QQuickItem*>& found) {
    if (!item->isVisible() || !item->isEnabled()) {
        return;
    }
    const bool under = item->contains(local);
    if (item->clip() && !under) {
        return;
    }
    // A copy of the list shares its items until it is sorted.
    QList<QQuickItem*> drawn = item->childItems();
    const auto below = [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); };
    if (!std::is_sorted(drawn.cbegin(), drawn.cend(), below)) {
        std::stable_sort(drawn.begin(), drawn.end(), below);
    }
    for (auto child = drawn.crbegin(); child != drawn.crend(); ++child) {
        const QPointF inChild =
            placedByPosition(*child) ? local - (*child)->position() : (*child)->mapFromScene(at);
        collectAreas(*child, at, inChild, found);
    }
    if (under && item->inherits("QQuickFlickable")) {
        found.push_back(item);
    }
}

std::vector<QQuickItem*> areasUnder(QQuickItem* area, QPointF at) {
    std::vector<QQuickItem*> found;
    collectAreas(area, at, area->mapFromScene(at), found);
    return found;
}

// Hands the notch to the area as the window would hand it a turn of the wheel along the notch's
// axis, at the time `time`.
void handOver(QQuickItem* area, const QWheelEvent& event, const Notch& notch, ulong time) {
    const bool alongX = notch.axis == &across;
    const QPoint angle = alongX ? QPoint(notch.delta, 0) : QPoint(0, notch.delta);
    QPoint pixels = event.pixelDelta();
    Qt::KeyboardModifiers modifiers = event.modifiers();
    if (notch.sideways) {
        pixels = QPoint(pixels.y(), 0);
        modifiers.setFlag(Qt::ShiftModifier, false);
    }
    QWheelEvent handed(area->mapFromScene(event.scenePosition()), event.globalPosition(), pixels,
                       angle, event.buttons(), modifiers, event.phase(), event.inverted(),
                       event.source(), event.pointingDevice());
    handed.setTimestamp(time);
    handed.setAccepted(false);
    QCoreApplication::sendEvent(area, &handed);
}

// A clock further back than this from the last notch has been set back (another device's):
// its notches are handed at their own times again.
constexpr ulong clockSetBackBeyond = 1000;

// Whether `popup` is a list that stands beside what opened it until the player chooses or
// closes it: a drop-down's list or a menu.
bool isOpenList(const QObject* popup) {
    if (popup == nullptr || !popup->inherits("QQuickPopup")) {
        return false;
    }
    if (popup->inherits("QQuickMenu")) {
        return true;
    }
    const auto* owner = popup->property("parent").value<QQuickItem*>();
    return owner != nullptr && owner->inherits("QQuickComboBox");
}

} // namespace

WheelRouter::WheelRouter(QQuickItem* parent) : QQuickItem(parent) {}

void WheelRouter::setArea(QQuickItem* area) {
    if (area_ == area) {
        return;
    }
    area_ = area;
    emit areaChanged();
}

void WheelRouter::itemChange(ItemChange change, const ItemChangeData& value) {
    if (change == ItemSceneChange) {
        if (window_ != nullptr) {
            window_->removeEventFilter(this);
        }
        window_ = value.window;
        if (window_ != nullptr) {
            window_->installEventFilter(this);
        }
    }
    QQuickItem::itemChange(change, value);
}

// Every wheel event of the window passes here before the window delivers it: a scroll's end
// goes to every area the scroll began over, wherever the pointer is (over the app bar it would
// reach none of them).
bool WheelRouter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Wheel) {
        const auto* wheel = static_cast<const QWheelEvent*>(event);
        endHanded_ = wheel->phase() == Qt::ScrollEnd && !scrolling_.isEmpty();
        if (endHanded_) {
            endScroll(*wheel);
        }
    }
    return QQuickItem::eventFilter(watched, event);
}

void WheelRouter::wheelEvent(QWheelEvent* event) {
    if (event->phase() == Qt::ScrollEnd) {
        // Spent where the window's filter handed it on already, so no area ends twice.
        event->setAccepted(std::exchange(endHanded_, false));
        return;
    }
    if (area_ == nullptr) {
        event->ignore();
        return;
    }
    if (listOpen()) {
        // Outside an open list the wheel moves nothing, so the list never floats away from its
        // box. A scroll begun now takes no area with it, so its end has none to reach.
        event->accept();
        return;
    }
    if (event->phase() == Qt::ScrollBegin) {
        beginScroll(event);
        return;
    }
    routeNotch(event);
}

void WheelRouter::routeNotch(QWheelEvent* event) {
    const std::optional<Notch> notch = notchOf(*event);
    if (!notch) {
        event->ignore();
        return;
    }
    // Qt's scrolling area drops a notch that comes no later than the one before it: several in
    // one millisecond (a wheel spun fast, a remote desktop's burst) are handed a millisecond
    // apart, the least time it can tell, so each moves the area.
    ulong time = event->timestamp();
    if (time != 0) {
        if (time <= lastNotchAt_ && lastNotchAt_ - time < clockSetBackBeyond) {
            time = lastNotchAt_ + 1;
        }
        lastNotchAt_ = time;
    }
    for (QQuickItem* candidate : areasUnder(area_, event->scenePosition())) {
        if (movesAlong(candidate, *notch->axis) && roomFor(candidate, *notch) >= atEndWithin) {
            // The notch stays with the area that has room for it, taken or not: handed outwards
            // it would move the page from under a column that can still move.
            handOver(candidate, *event, *notch, time);
            break;
        }
    }
    // The notch is spent here even where nothing can move its way: Shift and the wheel over a
    // line at its end leave the column where it is.
    event->accept();
}

// Notes the areas under the pointer where a touchpad's scroll begins, to hand its end to each of
// them. The window hands the beginning to every area under the pointer (none takes a step of
// nothing), and each movement to the innermost area that takes it; an area that saw the
// beginning counts itself pressed or dragged until the scroll's end reaches it, wherever the
// pointer then is.
void WheelRouter::beginScroll(QWheelEvent* event) {
    scrolling_.clear();
    for (QQuickItem* area : areasUnder(area_, event->scenePosition())) {
        scrolling_.append(area);
    }
    event->ignore();
}

void WheelRouter::endScroll(const QWheelEvent& event) {
    for (const QPointer<QQuickItem>& area : std::exchange(scrolling_, {})) {
        if (area == nullptr) {
            continue;
        }
        QWheelEvent end(area->mapFromScene(event.scenePosition()), event.globalPosition(),
                        event.pixelDelta(), event.angleDelta(), event.buttons(), event.modifiers(),
                        event.phase(), event.inverted(), event.source(), event.pointingDevice());
        end.setTimestamp(event.timestamp());
        QCoreApplication::sendEvent(area, &end);
    }
}

// Whether a drop-down's list or a menu stands open in the window. Open popups lie in the
// window's overlay, each as its own item (the popup's); the overlay holds few.
bool WheelRouter::listOpen() const {
    if (window_ == nullptr) {
        return false;
    }
    const QList<QQuickItem*> layers = window_->contentItem()->childItems();
    for (const QQuickItem* layer : layers) {
        if (!layer->inherits("QQuickOverlay")) {
            continue;
        }
        const QList<QQuickItem*> shown = layer->childItems();
        if (std::any_of(shown.cbegin(), shown.cend(), [](const QQuickItem* item) {
                return item->isVisible() && isOpenList(item->parent());
            })) {
            return true;
        }
    }
    return false;
}

} // namespace orr
