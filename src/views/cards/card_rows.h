#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "style/palette.h"
#include "views/base/view_fields.h"
#include "views/base/view_nodes.h"
#include "views/base/view_record.h"
#include "views/controls/control_views.h"
#include "views/elements/bar_elements.h"

namespace orr {

// What a card of the stats and damage columns shows: a tree of typed rows, nested as the card's
// builder nests it (a tile with its heading rows and its rows, a breakdown with its legend items
// and its segments, a box with the rest of its card), each row a record of one of the kinds of
// card_rows.def and bar_records.def. Keys are unique within their card.

struct CardNode;
struct LegendNode;
struct SegmentNode;
struct ResistanceNode;

// The kinds of row (TextLine, Gap, StatBreakdown, ColumnBox, Tile, Resistance, Resistances,
// ValueLine), declared in card_rows.def; a slider is the page's SliderRow and a drop-down its
// DropDownRow (views/controls/control_records.def): the enemy cards' sliders move freely,
// without divisions.
#define ORR_VIEW_RECORD_LIST "views/cards/card_rows.def"
#include "views/base/view_record_list.h"

// A breakdown's legend items and segments, and a line's resistances.
struct LegendNode : ViewNode<LegendItem> {
    using ViewNode::ViewNode;
};
struct SegmentNode : ViewNode<StatSegment> {
    using ViewNode::ViewNode;
};
struct ResistanceNode : ViewNode<Resistance> {
    using ViewNode::ViewNode;
};

// A row of a card. A bar alone (StatSegment) is an HP bar or a reaction's bar.
struct CardNode : ViewNode<TextLine, Gap, StatBreakdown, ColumnBox, Tile, Resistances, DropDownRow,
                           SliderRow, DamageEntry, StatSegment, LabelledBar, ValueLine> {
    using ViewNode::ViewNode;
};

// The inner spacing of a breakdown's own box.
inline constexpr double breakdownBoxInset = 10;

// One card: its objectName ("basicPanel"), its translated title, where the title stands across
// the card (from the start edge, or centred in a card whose items are centred across it) and its
// line box as a multiple of its size (0: the font's), and its rows.
struct CardView {
    std::string objectName;
    std::string title;
    bool titleCentred = false;
    double titleLineHeight = 0;
    std::vector<CardNode> rows;

    friend bool operator==(const CardView&, const CardView&) = default;
};

// Cards that come and go, as a list keyed by objectName with the roles objectName, title,
// titleCentred, titleLineHeight and rows (the card's rows as node lists, view_nodes.h, each row
// named "<objectName>/<key>"), in the order given.
ViewList cardsList(std::vector<CardView>&& cards);

} // namespace orr
