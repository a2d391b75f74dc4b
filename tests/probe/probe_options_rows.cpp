/*
 * Flattens the Options Panel's tile tree into the keyed rows that calc-probe's page step prints.
 * Each top-level tile becomes a tile row, followed depth first by rows for its parts in reading
 * order. Flows, units and blocks add no row of their own but lend their key as the group of the
 * rows beneath them. A row whose key has a bound control also names the stored field and, where
 * the registries know them, its range, digit limit or chip handler.
 */
#include "probe/probe_options_rows.h"

#include <string>

#include "handlers/slider_ranges.h"
#include "state/field_registry.h"
#include "views/cards/options_tables.h"
#include "views/controls/control_views.h"

namespace orr {

namespace {

// What every control of the Options Panel stores, by its row's key.
const ControlIndex& optionControls() {
    // Built on first use and kept for the process, so every call shares one index.
    static const ControlIndex index = [] {
        ControlIndex made;
        addOptionControls(made);
        return made;
    }();
    return index;
}

// Appends to the panel it was given, which must outlive it; the state is only read for slider
// values and ranges.
class FlatRows {
public:
    FlatRows(PanelView& panel, const MyHomePageState& state) : panel_(panel), state_(state) {}

    void tile(const OptionNode& node) {
        const OptionTile& tile = *node.as<OptionTile>();
        PanelRow row;
        row.key = node.key;
        row.kind = PanelRowKind::tile;
        row.texts = {tile.title};
        row.expanded = tile.expanded;
        // The tile's row is pushed before its parts are walked, so it precedes them; its parts
        // start with no group.
        panel_.rows.push_back(std::move(row));
        parts(tile.parts, node.key, {});
    }

private:
    void parts(const std::vector<OptionNode>& nodes, const std::string& tile,
               const std::string& group) {
        for (const OptionNode& node : nodes) {
            // Each node's row variant picks the matching add overload below.
            std::visit([&](const auto& record) { add(node.key, record, tile, group); }, node.row);
        }
    }

    PanelRow& start(const std::string& key, PanelRowKind kind, const std::string& tile,
                    const std::string& group) {
        // The returned reference stays valid only until the next row is added, so each caller
        // finishes with it first.
        PanelRow& row = panel_.rows.emplace_back();
        row.key = key;
        row.kind = kind;
        row.tile = tile;
        row.group = group;
        return row;
    }

    const ControlBinding* binding(const std::string& key) const {
        return optionControls().find(key);
    }

    // A tile met among parts adds no row, and its parts are not walked.
    void add(const std::string&, const OptionTile&, const std::string&, const std::string&) {}
    // A container replaces the group with its own key for everything inside it and keeps the tile.
    void add(const std::string& key, const OptionFlow& flow, const std::string& tile,
             const std::string&) {
        parts(flow.parts, tile, key);
    }
    void add(const std::string& key, const OptionUnit& unit, const std::string& tile,
             const std::string&) {
        parts(unit.parts, tile, key);
    }
    void add(const std::string& key, const OptionBlock& block, const std::string& tile,
             const std::string&) {
        parts(block.parts, tile, key);
    }

    void add(const std::string& key, const OptionHeading& heading, const std::string& tile,
             const std::string& group) {
        PanelRow& row = start(key, PanelRowKind::text, tile, group);
        row.texts = {heading.heading};
        row.colours = {heading.colour};
    }

    void add(const std::string& key, const OptionChipRow& chip, const std::string& tile,
             const std::string& group) {
        PanelRow& row = start(key, PanelRowKind::chip, tile, group);
        row.texts = {chip.text, chip.tooltip};
        row.colours = {chip.selectedColour, chip.backgroundColour};
        row.selected = chip.selected;
        if (const ControlBinding* stores = binding(key)) {
            const ChipBinding& bound = stores->chip;
            row.handler = std::string(chipKindName(bound.family));
            row.enabled = chipFamilyEnabled(bound.family);
            // The field named is the flag when the binding has one, otherwise the plain field.
            row.field =
                std::string(bound.flag != nullptr ? fieldName(bound.flag) : fieldName(bound.field));
            row.count = bound.count;
        }
    }

    void add(const std::string& key, const SliderRow& slider, const std::string& tile,
             const std::string& group) {
        PanelRow& row = start(key, PanelRowKind::slider, tile, group);
        row.texts = {slider.caption, slider.valueText};
        row.colours = {slider.activeColour, slider.inactiveColour};
        if (const ControlBinding* stores = binding(key)) {
            const std::string_view field = fieldName(stores->field);
            if (const SliderRange* range = sliderRangeFor(stores->field, state_)) {
                // For example, a range 0 to 10 in 10 divisions with the field at 3 gives numbers
                // 0, 10, 3, 10; with no range the row keeps no numbers but still names its field.
                row.numbers = {static_cast<double>(range->min), static_cast<double>(range->max),
                               static_cast<double>(state_.*(stores->field)),
                               static_cast<double>(range->divisions)};
            }
            row.field = std::string(field);
        }
    }
    void add(const std::string& key, const OptionWrappingSlider& slider, const std::string& tile,
             const std::string& group) {
        // A wrapping slider is shown through its slider base, as a slider row.
        add(key, static_cast<const SliderRow&>(slider), tile, group);
    }

    void add(const std::string& key, const OptionNumberField& number, const std::string& tile,
             const std::string& group) {
        PanelRow& row = start(key, PanelRowKind::numberField, tile, group);
        row.texts = {number.caption, number.text};
        if (const ControlBinding* stores = binding(key)) {
            // The digit limit is listed only when the field is registered as a number field.
            if (const NumberFieldBinding* field = findNumberField(stores->field)) {
                row.numbers = {static_cast<double>(field->maxDigits)};
            }
            row.field = std::string(fieldName(stores->field));
        }
    }

    void add(const std::string& key, const DropDownRow& drop, const std::string& tile,
             const std::string& group) {
        PanelRow& row = start(key, PanelRowKind::dropDown, tile, group);
        // An index outside the items, such as -1, or 3 with three items, shows an empty text,
        // while current keeps the index as given.
        const bool shown =
            drop.currentIndex >= 0 && drop.currentIndex < static_cast<int64_t>(drop.items.size());
        row.texts = {drop.caption,
                     shown ? drop.items[static_cast<size_t>(drop.currentIndex)].text : ""};
        for (const DropDownItem& item : drop.items) {
            row.items.push_back(PanelItem{item.text, item.value});
        }
        row.current = drop.currentIndex;
        if (const ControlBinding* stores = binding(key)) {
            row.field = std::string(fieldName(stores->field));
        }
    }

    void add(const std::string& key, const OptionGap& gap, const std::string& tile,
             const std::string& group) {
        PanelRow& row = start(key, PanelRowKind::gap, tile, group);
        row.numbers = {gap.height};
    }

    PanelView& panel_;
    const MyHomePageState& state_;
};

} // namespace

// Only the object name and title are copied; titleCentred and titleLineHeight stay at their
// defaults.
PanelView optionsPanelRows(const OptionsPanelView& panel, const MyHomePageState& state) {
    PanelView flat;
    flat.objectName = panel.objectName;
    flat.title = panel.title;
    FlatRows rows(flat, state);
    for (const OptionNode& tile : panel.tiles) {
        rows.tile(tile);
    }
    return flat;
}

} // namespace orr
