#pragma once

// The options panel's "Usual Buffs" tile, opened as a player opens it, for the tests of the
// drop-down lists it holds.

#include <QQuickItem>
#include <QTest>

#include "ui_harness.h"

namespace orr::uitest {

// Opens the "Usual Buffs" tile of the page with a click on its header (brought into view first)
// unless it is open; whether it stands open.
inline bool openBuffsTile(PageUnderTest& page) {
    QQuickItem* tile = findItem(page.find("optionsPanel"), "buffs");
    if (tile == nullptr) {
        return false;
    }
    if (!tile->property("expanded").toBool()) {
        QQuickItem* header = findItem(tile, "tileHeader");
        page.reveal(header);
        const QRectF r = page.sceneRect(header);
        QTest::mouseClick(page.window.get(), Qt::LeftButton, {},
                          QPoint(int(r.right() - 40), int(r.center().y())));
        page.settle();
    }
    return tile->property("expanded").toBool();
}

} // namespace orr::uitest
