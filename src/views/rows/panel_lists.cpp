/*
 * Converts panels and their rows into the view's keyed lists and records, moving row contents out
 * of the panels. Row kinds become their names, and item lists become keyed record lists or no
 * value when empty.
 */
#include "views/rows/panel_lists.h"

namespace orr {

ViewValue toViewValue(PanelRowKind kind) {
    return std::string(panelRowKindName(kind));
}

ViewValue toViewValue(std::vector<PanelItem> items) {
    if (items.empty()) {
        return ViewNone{};
    }
    // Items are keyed by position as text: "0", "1", and so on.
    ViewList list = recordList<PanelItem>();
    list.rows.reserve(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        addRecordRow(list, std::to_string(i), std::move(items[i]));
    }
    return list;
}

ViewList panelRowsList(PanelView&& panel) {
    ViewList list = recordList<PanelRow>();
    list.rows.reserve(panel.rows.size());
    for (PanelRow& row : panel.rows) {
        // The key is copied before the row is moved into the list, since a moved-from string's
        // value is unspecified.
        std::string key = row.key;
        addRecordRow(list, std::move(key), std::move(row));
    }
    return list;
}

ViewRecord panelsRecord(std::vector<PanelView>&& panels) {
    ViewRecord record;
    record.fields.reserve(panels.size());
    for (PanelView& panel : panels) {
        std::string name = panel.objectName;
        record.set(name, panelRowsList(std::move(panel)));
    }
    return record;
}

ViewRecord panelRecord(PanelView&& panel) {
    ViewRecord record;
    // Copied out first because panelRowsList takes the panel and may move its contents out.
    std::string objectName = panel.objectName;
    std::string title = panel.title;
    record.set("objectName", std::move(objectName))
        .set("title", std::move(title))
        .set("rows", panelRowsList(std::move(panel)));
    return record;
}

ViewList panelsList(std::vector<PanelView>&& panels, ViewList (*rows)(PanelView&&)) {
    ViewList list(
        std::vector<std::string>{"objectName", "title", "titleCentred", "titleLineHeight", "rows"});
    list.rows.reserve(panels.size());
    for (PanelView& panel : panels) {
        // Every field is read from the panel before rows takes it, since rows may move its
        // contents out.
        std::string key = panel.objectName;
        std::string objectName = panel.objectName;
        std::string title = panel.title;
        const bool centred = panel.titleCentred;
        const double lineHeight = panel.titleLineHeight;
        addRow(
            list, std::move(key),
            {std::move(objectName), std::move(title), centred, lineHeight, rows(std::move(panel))});
    }
    return list;
}

ViewList panelRowsList(const PanelView& panel) {
    // The const form copies the panel and hands the copy to the moving form.
    return panelRowsList(PanelView(panel));
}

} // namespace orr
