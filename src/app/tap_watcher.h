#pragma once

#include <QPointF>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QEvent;

namespace orr {

// An item that reports a tap anywhere over it, also where the items inside it take the press:
// it watches their presses, moves and releases without taking any, so a damage entry in a
// tile's heading still scrolls sideways and keeps its text selectable, while a tap on it opens
// or closes the tile. A tap is a left press and its release with no move beyond the platform's
// drag distance in between, and no other item taking the press away.
class TapWatcher : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit TapWatcher(QQuickItem* parent = nullptr);

signals:
    void tapped();

protected:
    bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;

private:
    void watch(QEvent* event);

    bool pressed_ = false;
    QPointF pressedAt_;
};

} // namespace orr
