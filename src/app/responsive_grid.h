#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace orr {

// The page grid of 12 units: lays its child items out in rows as the core grid layout says.
// Each child gives its current span in a property `span` (an int, 1 to 12) and its own height;
// the grid sets each child's x, y and width and takes the height of all its rows.
class ResponsiveGrid : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit ResponsiveGrid(QQuickItem* parent = nullptr);

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void updatePolish() override;

private slots:
    void relayout();

private:
    void watch(QQuickItem* child);
};

} // namespace orr
