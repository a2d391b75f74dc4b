#pragma once

// The page's thirteen drop-downs, for the tests that open their lists as a player does: where
// each is, the field it stores into, and what its open list shows.

#include <QMetaObject>
#include <QQuickItem>

#include <algorithm>
#include <cstdint>
#include <variant>

#include "state/field_registry.h"
#include "ui_harness.h"

namespace orr::uitest {

// A drop-down of the page: the item that holds it, the drop-down's own name inside it (empty:
// the item is the drop-down), and the field it stores into.
struct PageDropDown {
    const char* holder;
    const char* control;
    const char* field;
};

// All thirteen: the enemy card's, the three main stats', the nine of the "Usual Buffs" tile.
inline constexpr PageDropDown pageDropDowns[] = {
    {"enemyResistancePanel/enemytype", "dropDown", "enemytype"},
    {"dropDown:artifact3mainstatcat", "dropDown", "artifact3mainstatcat"},
    {"dropDown:artifact4mainstatcat", "dropDown", "artifact4mainstatcat"},
    {"dropDown:artifact5mainstatcat", "dropDown", "artifact5mainstatcat"},
    {"buffs.bennetqlv", "optionDropDown", "bennetqlv"},
    {"buffs.kujoelv", "optionDropDown", "kujoelv"},
    {"buffs.monaqlv", "optionDropDown", "monaqlv"},
    {"buffs.raidenelv", "optionDropDown", "raidenelv"},
    {"buffs.gorouelv", "optionDropDown", "gorouelv"},
    {"buffs.yunjinqlv", "optionDropDown", "yunjinqlv"},
    {"buffs.yunjinpartynum", "optionDropDown", "yunjinpartynum"},
    {"buffs.shenheelv", "optionDropDown", "shenheelv"},
    {"buffs.shenheqlv", "optionDropDown", "shenheqlv"},
};

inline QQuickItem* dropDownOf(const PageUnderTest& page, const PageDropDown& drop) {
    QQuickItem* holder = page.find(drop.holder);
    if (holder == nullptr || *drop.control == '\0') {
        return holder;
    }
    return findItem(holder, drop.control);
}

inline QObject* popupOf(const QQuickItem* dropDown) {
    return dropDown->property("popup").value<QObject*>();
}

// The open list (the popup's ListView).
inline QQuickItem* listOf(const QQuickItem* dropDown) {
    return popupOf(dropDown)->property("contentItem").value<QQuickItem*>();
}

// The item of the open `list` drawn at `at` in the window; none where none is.
inline QQuickItem* listItemAt(const PageUnderTest& page, QQuickItem* list, QPointF at) {
    return findItem(list, [&](const QQuickItem* item) {
        return item->objectName().startsWith("dropDownItem:") && item->isVisible() &&
               page.sceneRect(item).contains(at);
    });
}

// The texts of the open `list`'s items drawn highlighted: the one the keys and Enter act on.
inline QStringList highlightedIn(QQuickItem* list) {
    QStringList texts;
    for (const QQuickItem* item : findItems(list, [](const QQuickItem* at) {
             return at->objectName().startsWith("dropDownItem:") &&
                    at->property("highlighted").toBool();
         })) {
        texts.append(item->property("text").toString());
    }
    return texts;
}

// The integer the field holds.
inline int64_t storedIn(const PageUnderTest& page, const char* field) {
    const FieldInfo* info = findField(field);
    return std::get<int64_t>(readField(page.bridge->state(), *info));
}

// Scrolls every area that holds `item`, innermost first, so that the item's middle stands three
// rows of a list (48 px each) above the area's foot (where the area reaches that far), then
// settles: a list opened from it on its first or second item has room below for the two rows
// after the item's own, which a list shows whole with it over the box, and no room for the rest;
// it is shortened at the window's foot.
inline void toFoot(PageUnderTest& page, const QQuickItem* item) {
    for (QQuickItem* at = item->parentItem(); at != nullptr; at = at->parentItem()) {
        if (!at->inherits("QQuickFlickable")) {
            continue;
        }
        auto* content = at->property("contentItem").value<QQuickItem*>();
        const QRectF r = item->mapRectToItem(content, QRectF(0, 0, item->width(), item->height()));
        const double room = at->property("contentHeight").toDouble() - at->height();
        at->setProperty("contentY", std::clamp(r.center().y() + 3 * 48 - at->height(), 0.0,
                                               std::max(0.0, room)));
    }
    page.settle();
}

// Makes the drop-down show its item at `index`, as a choice from its list does.
inline void showItem(PageUnderTest& page, QQuickItem* dropDown, int index) {
    QVariant value;
    QMetaObject::invokeMethod(dropDown, "valueAt", Q_RETURN_ARG(QVariant, value),
                              Q_ARG(int, index));
    QMetaObject::invokeMethod(dropDown, "chosen", Q_ARG(int, value.toInt()));
    page.settle();
}

} // namespace orr::uitest
