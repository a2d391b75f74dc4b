/*
 * Flattens the page's cards into PageRow lists for the probe's `page` step. A private Reader walks
 * a card's node tree depth first and hands each node's row to the `read` overload for its type,
 * which appends one or more rows. While a tile is being read, its key and the heading mark are
 * stamped onto every row added. One `pagePanel` overload reads such a tree; the other copies an
 * already flat panel row for row and names its kind. `pagePanels` collects all cards in page
 * order: stats cards, then the Options Panel, then damage cards.
 */
#include "probe/probe_page_rows.h"

#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "probe/probe_options_rows.h"
#include "state/field_registry.h"
#include "views/page/page_controls.h"

namespace orr::probe {
namespace {

// Reads a card's tree out row by row; `tile` and `heading` mark the rows of the tile being read.
class Reader {
public:
    // The Reader keeps only references, so both the card and `out` must outlive it.
    explicit Reader(const CardView& card, std::vector<PageRow>& out) : card_(card), out_(out) {}

    void nodes(const std::vector<CardNode>& nodes) {
        for (const CardNode& node : nodes) {
            // std::visit calls the `read` overload that matches the node's row type, so each
            // alternative of the row variant needs an overload here.
            std::visit([this, &node](const auto& row) { read(node.key, row); }, node.row);
        }
    }

private:
    const CardView& card_;
    std::vector<PageRow>& out_;
    // Empty outside any tile; `add` copies it into each row's `tile`.
    std::string tile_;
    // True only while a tile's heading rows are read; otherwise unset, so other rows carry no
    // `heading` at all.
    std::optional<bool> heading_;

    // Returns a reference into `out_`, which stays valid only until the next `add`, because
    // emplace_back may reallocate; each caller finishes with a row before adding another.
    PageRow& add(std::string key, std::string_view kind) {
        PageRow& row = out_.emplace_back();
        row.key = std::move(key);
        row.kind = std::string(kind);
        row.tile = tile_;
        row.heading = heading_;
        return row;
    }

    void read(const std::string& key, const TextLine& line) {
        PageRow& row = add(key, "line");
        row.texts = {line.text};
        row.colours = {line.colour};
    }

    void read(const std::string& key, const Gap& gap) { add(key, "gap").numbers = {gap.height}; }

    void read(const std::string& key, const StatBreakdown& breakdown) {
        // A breakdown with an inset above zero gets its own "box" marker first; an inset of zero
        // adds none.
        if (breakdown.inset > 0) {
            add(key, "box");
        }
        // Marker keys come from the breakdown's name: a breakdown named "hp" gives "hp.legendRow"
        // and "hp.barRow".
        add(breakdown.name + ".legendRow", "legendRow");
        for (const LegendNode& node : breakdown.legend) {
            const LegendItem& item = *node.as<LegendItem>();
            PageRow& row = add(node.key, "legend");
            row.texts = {item.label, item.value};
            row.colours = {item.colour};
        }
        add(breakdown.name + ".barRow", "barRow");
        for (const SegmentNode& node : breakdown.segments) {
            const StatSegment& segment = *node.as<StatSegment>();
            PageRow& row = add(node.key, "segment");
            row.colours = {segment.colour};
            row.widths = {segment.width};
        }
    }

    void read(const std::string& key, const ColumnBox& box) {
        add(key, "columnBox");
        nodes(box.rows);
    }

    void read(const std::string& key, const Tile& tile) {
        add(key, "tile").expanded = tile.expanded;
        tile_ = key;
        // Heading rows are read first, with the mark set, and the mark is reset before the body
        // rows.
        heading_ = true;
        nodes(tile.headingRows);
        heading_.reset();
        nodes(tile.rows);
        // Cleared so that rows read after the tile are not stamped with its key.
        tile_.clear();
    }

    // The line's own key is not used; each resistance row takes its node's key.
    void read(const std::string&, const Resistances& line) {
        for (const ResistanceNode& node : line.rows) {
            const Resistance& resistance = *node.as<Resistance>();
            PageRow& row = add(node.key, "resistance");
            row.texts = {resistance.label, resistance.value};
            row.colours = {resistance.labelColour, resistance.valueColour};
        }
    }

    // A drop-down's field, as a slider's, is what its key stores.
    void read(const std::string& key, const DropDownRow& drop) {
        PageRow& row = add(key, "dropDown");
        // The binding is looked up under "objectName/key", for example card "stats" and key
        // "level" give "stats/level". When no binding is found, `field` stays empty.
        if (const ControlBinding* stores = findPageControl(card_.objectName + "/" + key)) {
            row.field = std::string(fieldName(stores->field));
        }
        // Guards the index: with 3 items, a currentIndex of -1 or 3 shows "" as the item's text,
        // while `current` still records the raw index.
        const bool shows =
            drop.currentIndex >= 0 && static_cast<size_t>(drop.currentIndex) < drop.items.size();
        row.texts = {drop.caption,
                     shows ? drop.items[static_cast<size_t>(drop.currentIndex)].text : ""};
        for (const DropDownItem& item : drop.items) {
            row.items.push_back(PanelItem{item.text, item.value});
        }
        row.current = drop.currentIndex;
    }

    // A slider's field is what its key stores, found as the page finds it.
    void read(const std::string& key, const SliderRow& slider) {
        PageRow& row = add(key, "slider");
        if (const ControlBinding* stores = findPageControl(card_.objectName + "/" + key)) {
            row.field = std::string(fieldName(stores->field));
        }
        row.texts = {slider.caption, slider.valueText};
        row.colours = {slider.activeColour, slider.inactiveColour};
        row.numbers = {slider.from, slider.to, slider.position, slider.divisions};
    }

    void read(const std::string& key, const DamageEntry& entry) {
        PageRow& row = add(key, "damage");
        row.texts = {entry.title,        entry.nonCritLabel, entry.nonCritText, entry.expectedLabel,
                     entry.expectedText, entry.critLabel,    entry.critText};
        row.colours = {entry.titleColour, entry.nonCritColour, entry.expectedColour,
                       entry.critColour};
        row.widths = {entry.nonCritWidth, entry.expectedWidth, entry.critWidth};
    }

    // A bar alone: the reaction card's bars were printed as "bar", the HP bars of the other
    // cards as "hpBar".
    void read(const std::string& key, const StatSegment& bar) {
        PageRow& row = add(key, card_.objectName == "reactionDamagePanel" ? "bar" : "hpBar");
        row.colours = {bar.colour};
        row.widths = {bar.width};
    }

    void read(const std::string& key, const LabelledBar& bar) {
        PageRow& row = add(key, "labelledBar");
        row.texts = {bar.label};
        row.colours = {bar.colour};
        row.widths = {bar.width};
    }

    void read(const std::string& key, const ValueLine& value) {
        PageRow& row = add(key, "value");
        row.texts = {value.caption, value.value};
        row.colours = {value.captionColour, value.valueColour};
    }
};

} // namespace

PagePanel pagePanel(const CardView& card) {
    // The title's placement is copied but never printed.
    PagePanel panel{card.objectName, card.title, card.titleCentred, card.titleLineHeight, {}};
    Reader(card, panel.rows).nodes(card.rows);
    return panel;
}

PagePanel pagePanel(const PanelView& source) {
    PagePanel panel{
        source.objectName, source.title, source.titleCentred, source.titleLineHeight, {}};
    panel.rows.reserve(source.rows.size());
    for (const PanelRow& row : source.rows) {
        // Positional aggregate initialisation, so these values must follow PageRow's member order
        // exactly. `field` and `count` are carried over even though they are not printed.
        panel.rows.push_back(PageRow{row.key, std::string(panelRowKindName(row.kind)), row.texts,
                                     row.colours, row.widths, row.numbers, row.items, row.current,
                                     row.selected, row.enabled, row.handler, row.tile, row.heading,
                                     row.expanded, row.group, row.field, row.count});
    }
    return panel;
}

std::vector<PagePanel> pagePanels(const PageCards& cards, const MyHomePageState& state) {
    std::vector<PagePanel> panels;
    for (const CardView& card : cards.stats) {
        panels.push_back(pagePanel(card));
    }
    // Unlike the cards, the Options Panel's rows need `state`, because its sliders' values are
    // read from there.
    panels.push_back(pagePanel(optionsPanelRows(cards.options, state)));
    for (const CardView& card : cards.damage) {
        panels.push_back(pagePanel(card));
    }
    return panels;
}

} // namespace orr::probe
