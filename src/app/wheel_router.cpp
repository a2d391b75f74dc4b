#include "app/wheel_router.h"

#include <QCoreApplication>
#include <QWheelEvent>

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

// The scrolling areas at or below `item` under the scene point `at`, in the order in which the
// window offers them a wheel event: the topmost first, each area after those nested in it. A
// clipping item hides what lies outside it; hidden and disabled items take nothing.
void collectAreas(QQuickItem* item, QPointF at, std::vector<QQuickItem*>& found) {
    if (!item->isVisible() || !item->isEnabled()) {
        return;
    }
    const bool under = item->contains(item->mapFromScene(at));
    if (item->clip() && !under) {
        return;
    }
    QList<QQuickItem*> children = item->childItems();
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        collectAreas(*child, at, found);
    }
    if (under && item->inherits("QQuickFlickable")) {
        found.push_back(item);
    }
}

// Hands the notch to the area as the window would hand it a turn of the wheel along the notch's
// axis; whether the area took it.
bool handOver(QQuickItem* area, const QWheelEvent& event, const Notch& notch) {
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
    handed.setTimestamp(event.timestamp());
    handed.setAccepted(false);
    QCoreApplication::sendEvent(area, &handed);
    return handed.isAccepted();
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

void WheelRouter::wheelEvent(QWheelEvent* event) {
    if (area_ == nullptr) {
        event->ignore();
        return;
    }
    if (event->phase() == Qt::ScrollBegin || event->phase() == Qt::ScrollEnd) {
        followScroll(event);
        return;
    }
    const std::optional<Notch> notch = notchOf(*event);
    if (!notch) {
        event->ignore();
        return;
    }
    std::vector<QQuickItem*> areas;
    collectAreas(area_, event->scenePosition(), areas);
    for (QQuickItem* candidate : areas) {
        if (movesAlong(candidate, *notch->axis) && roomFor(candidate, *notch) >= atEndWithin &&
            handOver(candidate, *event, *notch)) {
            break;
        }
    }
    // The notch is spent here even where nothing can move its way: Shift and the wheel over a
    // line at its end leave the column where it is.
    event->accept();
}

// Notes the areas under the pointer where a touchpad's scroll begins, and hands its end to each
// of them. The window hands the beginning to every area under the pointer (none takes a step of
// nothing), and each movement to the innermost area that takes it; an area that saw a movement
// counts itself pressed or dragged until the scroll's end reaches it, wherever the pointer then
// is.
void WheelRouter::followScroll(QWheelEvent* event) {
    if (event->phase() == Qt::ScrollBegin) {
        std::vector<QQuickItem*> areas;
        collectAreas(area_, event->scenePosition(), areas);
        scrolling_.clear();
        for (QQuickItem* area : areas) {
            scrolling_.append(area);
        }
        event->ignore();
        return;
    }
    if (scrolling_.isEmpty()) {
        event->ignore();
        return;
    }
    for (const QPointer<QQuickItem>& area : std::exchange(scrolling_, {})) {
        if (area == nullptr) {
            continue;
        }
        QWheelEvent end(area->mapFromScene(event->scenePosition()), event->globalPosition(),
                        event->pixelDelta(), event->angleDelta(), event->buttons(),
                        event->modifiers(), event->phase(), event->inverted(), event->source(),
                        event->pointingDevice());
        end.setTimestamp(event->timestamp());
        QCoreApplication::sendEvent(area, &end);
    }
    event->accept();
}

} // namespace orr
