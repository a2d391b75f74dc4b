/*
 * Lays out this item's visible children in rows of a unit grid, using the core layoutGrid
 * function. Adding or removing a child, and changes to a child's height, visibility or span, all
 * schedule a polish. So does a change in the grid's own width. updatePolish then collects each
 * visible child's span and height, sets each child's position and width from the computed cells,
 * and takes the total row height as the grid's implicit height.
 */
#include "app/responsive_grid.h"

#include <QMetaProperty>

#include <vector>

#include "views/page/responsive_grid.h"

namespace orr {

ResponsiveGrid::ResponsiveGrid(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents, false);
}

void ResponsiveGrid::watch(QQuickItem* child) {
    connect(child, &QQuickItem::heightChanged, this, &ResponsiveGrid::relayout);
    connect(child, &QQuickItem::visibleChanged, this, &ResponsiveGrid::relayout);
    const QMetaObject* meta = child->metaObject();
    const int index = meta->indexOfProperty("span");
    // The span property may be declared in QML rather than C++, so its notify signal is looked up
    // and connected by meta-method.
    if (index >= 0 && meta->property(index).hasNotifySignal()) {
        const QMetaMethod relayoutSlot =
            metaObject()->method(metaObject()->indexOfSlot("relayout()"));
        connect(child, meta->property(index).notifySignal(), this, relayoutSlot);
    }
}

void ResponsiveGrid::relayout() {
    // polish() merges many changes in one frame into a single updatePolish call.
    polish();
}

void ResponsiveGrid::itemChange(ItemChange change, const ItemChangeData& value) {
    if (change == ItemChildAddedChange && value.item != nullptr) {
        watch(value.item);
        polish();
    } else if (change == ItemChildRemovedChange) {
        polish();
    }
    QQuickItem::itemChange(change, value);
}

void ResponsiveGrid::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Only width affects the columns; the grid's height comes from the layout itself.
    if (newGeometry.width() != oldGeometry.width()) {
        polish();
    }
}

void ResponsiveGrid::updatePolish() {
    std::vector<QQuickItem*> cells;
    std::vector<int> spans;
    std::vector<double> heights;
    for (QQuickItem* child : childItems()) {
        if (!child->isVisible()) {
            continue;
        }
        const QVariant span = child->property("span");
        cells.push_back(child);
        // A child with no span property takes the full row of gridUnits.
        spans.push_back(span.isValid() ? span.toInt() : gridUnits);
        heights.push_back(child->height());
    }
    // layout.cells is indexed in the same order as spans, so cells[i] belongs to cells[i] here.
    const GridLayout layout = layoutGrid(width(), spans, heights);
    for (size_t i = 0; i < cells.size(); ++i) {
        const CellRect& rect = layout.cells[i];
        cells[i]->setPosition(QPointF(rect.x, rect.y));
        cells[i]->setWidth(rect.width);
    }
    setImplicitHeight(layout.height);
}

} // namespace orr
