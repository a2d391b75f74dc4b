#pragma once

// What opens a layer (a drop-down's list, a menu, a picker, the drawer) and where a press lands
// beside it, for the tests that press outside an open layer: an item found by a path of
// objectNames, and whether a point of the window lies outside the layer.

#include <QObject>
#include <QPoint>
#include <QQuickItem>
#include <QRectF>
#include <QString>
#include <QStringList>

#include "ui_harness.h"

namespace orr::uitest {

// An item by a path of objectNames, each found below the one before it; none where one is
// missing. A name that ends with '*' stands for the first visible item whose name begins with
// what comes before the '*' (a picker's first tile: "pickerTile:*").
inline QQuickItem* itemByPath(const PageUnderTest& page, const QStringList& path) {
    QQuickItem* item = nullptr;
    for (const QString& name : path) {
        if (name.endsWith('*')) {
            const QString prefix = name.chopped(1);
            item = findItem(item == nullptr ? page.window->contentItem() : item,
                            [&](const QQuickItem* at) {
                                return at->objectName().startsWith(prefix) && at->isVisible();
                            });
        } else {
            item = item == nullptr ? page.find(name) : findItem(item, name);
        }
        if (item == nullptr) {
            return nullptr;
        }
    }
    return item;
}

// What the popup `layer` draws in the window's overlay: its frame, around its content. A press
// inside it is the layer's own.
inline QQuickItem* layerItemOf(const QObject* layer) {
    const auto* content = layer->property("contentItem").value<QQuickItem*>();
    return content == nullptr ? nullptr : content->parentItem();
}

// Why a press at `at` would not land beside the open `layer` (named `what` in the message): it
// lands on the layer, or outside the window. Empty when it lands beside the layer, in the window.
inline QString notBeside(const PageUnderTest& page, const QObject* layer, const QString& what,
                         QPoint at) {
    const QString point = QString("(%1, %2)").arg(at.x()).arg(at.y());
    const QQuickItem* drawn = layerItemOf(layer);
    if (drawn == nullptr) {
        return QString("%1 draws nothing to press beside").arg(what);
    }
    const QRectF r = page.sceneRect(drawn);
    if (r.contains(at)) {
        return QString("the press at %1 would land on %2, drawn at (%3, %4) %5 x %6")
            .arg(point, what)
            .arg(r.x())
            .arg(r.y())
            .arg(r.width())
            .arg(r.height());
    }
    if (!page.window->contentItem()->contains(at)) {
        return QString("the press at %1 would land outside the window, %2 x %3")
            .arg(point)
            .arg(page.window->width())
            .arg(page.window->height());
    }
    return {};
}

} // namespace orr::uitest
