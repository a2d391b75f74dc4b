#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "style/palette.h"
#include "views/base/view_fields.h"
#include "views/base/view_record.h"

namespace orr {

// Flat rows: a card as a list of keyed rows in reading order, each row of a kind whose texts,
// colours and numbers mean what the kind says. The page draws none of them (its cards are trees
// of typed rows); calc-probe's `page` step prints the Options Panel read out as them
// (probe_options_rows.h) and the tests read it so.

enum class PanelRowKind {
    line,        // a line of text: texts [text], colours [text colour]
    gap,         // numbers [height]
    dropDown,    // texts [caption, shown text], items, current
    slider,      // texts [text, value label], colours [active, inactive],
                 // numbers [from, to, value, divisions]
    tile,        // an expansion tile's heading: texts [title], expanded
    text,        // texts [text], colours [colour]
    chip,        // texts [label, tooltip], colours [selected, unselected], selected, handler,
                 // enabled
    numberField, // texts [caption, text], numbers [max digits]
};

// The kind's name as calc-probe prints it ("dropDown", "numberField").
inline std::string_view panelRowKindName(PanelRowKind kind) {
    switch (kind) {
    case PanelRowKind::line:
        return "line";
    case PanelRowKind::gap:
        return "gap";
    case PanelRowKind::dropDown:
        return "dropDown";
    case PanelRowKind::slider:
        return "slider";
    case PanelRowKind::tile:
        return "tile";
    case PanelRowKind::text:
        return "text";
    case PanelRowKind::chip:
        return "chip";
    case PanelRowKind::numberField:
        return "numberField";
    }
    return "line";
}

// A drop-down's item (PanelItem: text, value) and one row of a panel (PanelRow), declared in
// panel_rows.def: the members and the roles a list reads them by come from that list.
#define ORR_VIEW_RECORD_LIST "probe/panel_rows.def"
#include "views/base/view_record_list.h"

struct PanelView {
    std::string objectName; // "optionsPanel", ...
    std::string title;      // translated
    // Where the title stands across the card: from the start edge, or centred (in a card whose
    // items are centred across it); and its line box as a multiple of its size (0: the font's).
    bool titleCentred = false;
    double titleLineHeight = 0;
    std::vector<PanelRow> rows;

    friend bool operator==(const PanelView&, const PanelView&) = default;
};

// The values of a panel row's own types: a kind as its name; items as a list with the roles
// text and value, keyed by position, and no items as no value.
inline ViewValue toViewValue(PanelRowKind kind) {
    return std::string(panelRowKindName(kind));
}

inline ViewValue toViewValue(std::vector<PanelItem> items) {
    if (items.empty()) {
        return ViewNone{};
    }
    ViewList list = recordList<PanelItem>();
    list.rows.reserve(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        addRecordRow(list, std::to_string(i), std::move(items[i]));
    }
    return list;
}

// A panel as one keyed row per PanelRow, keyed by the row's key, with one role per field of
// panel_rows.def (key, kind, texts, colours, widths, numbers, items, current, selected, enabled,
// heading, expanded, handler, tile, group, field, count); an optional the row leaves empty is no
// value. The rvalue form moves the rows' texts and lists instead of copying them.
inline ViewList panelRowsList(PanelView&& panel) {
    ViewList list = recordList<PanelRow>();
    list.rows.reserve(panel.rows.size());
    for (PanelRow& row : panel.rows) {
        std::string key = row.key;
        addRecordRow(list, std::move(key), std::move(row));
    }
    return list;
}

inline ViewList panelRowsList(const PanelView& panel) {
    return panelRowsList(PanelView(panel));
}

} // namespace orr
