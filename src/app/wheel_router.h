#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

class QWheelEvent;

namespace orr {

// Hands each notch of the mouse wheel over `area` (a scrolling area and the ones nested in it)
// to the innermost scrolling area under the pointer that can still move that way, then to the
// next one out: a damage line passes the wheel on to its column, and a column at its end to the
// page, so every line of every column comes into the window without the pointer moving. Shift
// with the wheel moves sideways, as on the desktop: the innermost area that can move across
// takes it (a damage line, a legend row), and nothing moves up or down.
//
// Laid over `area` (and under whatever lies above it: popups, the page's floating button), it
// takes every turn of a wheel along one axis, without a scroll phase, and moves the chosen area
// by the area's own wheel scrolling. Everything else (a turn along both axes at once, presses,
// hovering) passes through it as if it were not there, and so does a touchpad's scroll in
// phases, but for its end: that goes to every area the scroll began over, wherever in the window
// the pointer then is.
//
// While a drop-down's list or a menu stands open, the wheel outside it moves nothing, as on the
// desktop: the list stays beside the box it belongs to.
//
// Qt's own hand-over stops short: a scrolling area moves by whole pixels under the wheel, so one
// whose end lies between two pixels (a column whose lines are 16.5 high) comes to rest within a
// pixel of it, still counts itself as able to move, and takes every further notch without
// moving. Here an area within a pixel of its end counts as at its end. A scrolling area also
// drops a notch that comes in the same millisecond as the one before it (it takes its speed
// from the time between them), and Qt then hands it outwards: a fast-spun wheel would move the
// page while the column under the pointer still had far to go. Here a notch stays with the area
// that has room for it. And Qt hands a scroll's end only to the innermost area under the
// pointer, so a column dragged by fingers moving down over a line that scrolls sideways, or
// left by the pointer for the app bar, would go on being dragged after the fingers left.
class WheelRouter : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* area READ area WRITE setArea NOTIFY areaChanged)
public:
    explicit WheelRouter(QQuickItem* parent = nullptr);

    QQuickItem* area() const { return area_; }
    void setArea(QQuickItem* area);

signals:
    void areaChanged();

protected:
    void wheelEvent(QWheelEvent* event) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void routeNotch(QWheelEvent* event);
    void beginScroll(QWheelEvent* event);
    void endScroll(const QWheelEvent& event);
    bool listOpen() const;

    QPointer<QQuickItem> area_;
    // The window the router lies in, whose every wheel event it watches for a scroll's end.
    QPointer<QQuickWindow> window_;
    // The areas under the pointer when a touchpad's scroll began, which its end goes to.
    QList<QPointer<QQuickItem>> scrolling_;
    // Whether the wheel event the window is delivering is a scroll's end that has already gone
    // to every area the scroll began over.
    bool endHanded_ = false;
    // When the last notch was handed on, by the window's clock (0: none yet).
    ulong lastNotchAt_ = 0;
};

} // namespace orr
