#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "style/palette.h"
#include "views/base/view_fields.h"

namespace orr {

// What one card of the page shows, as a flat list of keyed rows in display order: the Options
// Panel, the input columns, the pickers and the piece editors build these (the stats and damage
// cards build trees of typed rows instead, views/cards/card_rows.h); the page draws them through
// one renderer per kind, and calc-probe's `page` step prints the same rows as they are, never
// formatted again.

enum class PanelRowKind {
    line,        // a line of text: texts [text], colours [text colour]
    gap,         // numbers [height]
    dropDown,    // texts [caption, shown text], items, current; numbers [each item's text
                 // size] where the items' sizes differ
    slider,      // texts [text, value label], colours [active, inactive],
                 // numbers [from, to, value, divisions]
    tile,        // an expansion tile's heading: texts [title] or [], expanded
    text,        // texts [text], colours [colour]
    chip,        // texts [label, tooltip], colours [selected, unselected], selected, handler,
                 // enabled
    numberField, // texts [caption, text], numbers [max digits]
    image,       // texts [picture] (empty when the table has none)
    card,        // a tappable card: texts [picture, caption] (either may be empty), handler
                 // (what a tap calls: "showSimpleDialogw", "pieceCardTap", ...)
    subStats,    // a piece's sub-stat card: texts [line, ...], handler (the editor it opens)
    pickerTile,  // a picker's tile: texts [name, picture]; field: the key its press applies
    editorRow,   // a piece editor's row: texts [row text, value text], colours [primary,
                 // light primary], numbers [from, to, thumb position], selected (its switch);
                 // field: the value field, count: the row number
};

// The kind's name as calc-probe prints it ("dropDown", "numberField").
std::string_view panelRowKindName(PanelRowKind kind);

// A drop-down's item (PanelItem: text, value) and one row of a panel (PanelRow), declared in
// panel_rows.def: the members and the roles the page reads them by come from that list.
#define ORR_VIEW_RECORD ORR_VIEW_STRUCT_BEGIN
#define ORR_VIEW_FIELD ORR_VIEW_STRUCT_FIELD
#define ORR_VIEW_RECORD_END ORR_VIEW_STRUCT_END
#include "views/rows/panel_rows.def"
#undef ORR_VIEW_RECORD
#undef ORR_VIEW_FIELD
#undef ORR_VIEW_RECORD_END

#define ORR_VIEW_RECORD ORR_VIEW_VISIT_BEGIN
#define ORR_VIEW_FIELD ORR_VIEW_VISIT_FIELD
#define ORR_VIEW_RECORD_END ORR_VIEW_VISIT_END
#include "views/rows/panel_rows.def"
#undef ORR_VIEW_RECORD
#undef ORR_VIEW_FIELD
#undef ORR_VIEW_RECORD_END

struct PanelView {
    std::string objectName; // "basicPanel", "optionsPanel", ...
    std::string title;      // translated
    // Where the title stands across the card: from the start edge, or centred (in a card whose
    // items are centred across it); and its line box as a multiple of its size (0: the font's).
    bool titleCentred = false;
    double titleLineHeight = 0;
    std::vector<PanelRow> rows;

    friend bool operator==(const PanelView&, const PanelView&) = default;
};

} // namespace orr
