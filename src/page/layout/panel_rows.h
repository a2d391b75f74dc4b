#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "style/palette.h"

namespace orr {

// What one card of the page shows, as a flat list of keyed rows in display order. Every panel
// view-model (stats, options, damage, input columns) builds these; the page draws them through
// one renderer per kind, and calc-probe's `page` step prints the same rows as they are, never
// formatted again.

enum class PanelRowKind {
    line,        // a line of text: texts [text], colours [text colour]
    box,         // marker: a breakdown's scrolling box starts
    legendRow,   // marker: the legend items follow
    barRow,      // marker: the bar segments follow
    legend,      // texts [label, value], colours [square]
    segment,     // colours [bar], widths [w]
    gap,         // numbers [height]
    dropDown,    // texts [caption, shown text], items, current; numbers [each item's text
                 // size] where the items' sizes differ
    resistance,  // texts [label, value], colours [label, value]
    slider,      // texts [text, value label], colours [active, inactive],
                 // numbers [from, to, value, divisions]
    damage,      // texts [title, "Non-Crit:", nc, "Expectation:", exp, "Crit:", c],
                 // colours [title, nc, exp, crit], widths [nc, exp, crit]
    tile,        // an expansion tile's heading: texts [title] or [], expanded
    hpBar,       // colours [c], widths [w]
    bar,         // colours [c], widths [w]
    labelledBar, // texts [label], colours [bar], widths [w]
    value,       // texts ["DMG:", value], colours [black, value colour]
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

// The kind's name as calc-probe prints it ("legendRow", "numberField").
std::string_view panelRowKindName(PanelRowKind kind);

// One item of a drop-down: its text as shown and the integer it stores.
struct PanelItem {
    std::string text;
    int64_t value = 0;

    friend bool operator==(const PanelItem&, const PanelItem&) = default;
};

struct PanelRow {
    std::string key; // unique within its panel
    PanelRowKind kind = PanelRowKind::line;
    std::vector<std::string> texts;
    std::vector<Colour> colours;
    std::vector<double> widths;
    std::vector<double> numbers;
    std::vector<PanelItem> items;   // drop-downs only
    std::optional<int64_t> current; // drop-downs: index of the shown item, -1 for none
    std::optional<bool> selected;   // chips
    std::optional<bool> enabled;    // chips
    std::optional<bool> heading;    // rows that head an expansion tile
    std::optional<bool> expanded;   // tiles: the initial open state
    std::string handler;            // chips: "switch", "toggling", "setting", "displayOnly",
                                    // "empty"; empty when not a chip
    std::string tile;               // the key of the tile the row sits in; empty for none
    std::string group;              // the wrapping row or unit the row shares; empty for none
    // What a control stores into (not printed by the probe): the bound field and, for stack
    // chips, the count.
    std::string field;
    int64_t count = 0;

    friend bool operator==(const PanelRow&, const PanelRow&) = default;
};

struct PanelView {
    std::string objectName; // "basicPanel", "optionsPanel", ...
    std::string title;      // translated
    std::vector<PanelRow> rows;

    friend bool operator==(const PanelView&, const PanelView&) = default;
};

} // namespace orr
