/*
 * Walks the five tiles' tables in display order and turns each item into what the page's control
 * index stores. The same walk also gathers the switch chips' flags. forEachOptionItem is the one
 * traversal that addOptionControls and switchChipFlags share, so both see the tables in the same
 * order. Each key is the tile, a dot and the item's id, and a stack chip adds its count. These
 * match the keys the panel's rows carry.
 */
#include <algorithm>
#include <vector>

#include "handlers/handler_bindings.h"
#include "state/field_registry.h"
#include "state/number_text.h"
#include "views/cards/options_card.h"
#include "views/cards/options_tables.h"

// What the Options Panel's controls store, read from the panel's tables: the keys by which the
// page's bridge finds a control's binding, and the flags of the switch chips.

namespace orr {

namespace {

// Every item of every tile's table, with its tile's key, in the tiles' order.
template <class Visit> void forEachOptionItem(Visit visit) {
    for (const CharacterOptionRow& row : characterOptionRows()) {
        visit(characterTile, row.item);
    }
    for (const WeaponOptionRow& row : weaponOptionRows()) {
        visit(weaponTile, row.item);
    }
    for (const ArtifactOptionRow& row : artifactOptionRows()) {
        visit(artifactTile, row.item);
    }
    for (const BuffOptionRow& row : usualBuffRows()) {
        visit(buffsTile, row.item);
    }
    for (const OptionItem& item : manualAdjustRows()) {
        visit(manualTile, item);
    }
}

// The stack chips' row on the item's field and their family; no counts for a field that no row
// of stack chips edits.
std::pair<std::span<const int64_t>, ChipKind> stackChips(const OptionItem& item) {
    // Toggling rows are looked up before setting rows, so a field that both kinds edit gets the
    // toggling family.
    if (const StackChipRow* row = findTogglingStackRow(item.field)) {
        return {row->counts, ChipKind::toggling};
    }
    if (const StackChipRow* row = findSettingStackRow(item.field)) {
        return {row->counts, ChipKind::setting};
    }
    // The empty span makes addItem add no key at all for this item.
    return {{}, ChipKind::empty};
}

void addItem(ControlIndex& index, std::string_view tile, const OptionItem& item) {
    switch (item.kind) {
    case OptionKind::chip: {
        ControlBinding binding;
        binding.chip.family = item.family;
        // Only switching chips carry their flag into the binding; display-only and empty chips get
        // nullptr even when the table set a flag.
        binding.chip.flag = item.family == ChipKind::switching ? item.flag : nullptr;
        index.add(optionItemKey(tile, item), binding);
        break;
    }
    case OptionKind::stackRow: {
        const auto [counts, family] = stackChips(item);
        // One binding per count, each with its own key. For example, counts 1, 2, 3 in tile
        // "buffs" give "buffs.<field name>:1", ":2" and ":3". The id is the field's name because
        // stackRow sets no id.
        for (const int64_t count : counts) {
            ControlBinding binding;
            binding.chip = ChipBinding{family, nullptr, item.field, count};
            index.add(stackChipItemKey(tile, item, count), binding);
        }
        break;
    }
    case OptionKind::slider:
    case OptionKind::wrappingSlider:
        index.add(optionItemKey(tile, item), ControlBinding{ControlKind::slider, {}, item.field});
        break;
    case OptionKind::numberField:
        index.add(optionItemKey(tile, item),
                  ControlBinding{ControlKind::numberField, {}, item.field});
        break;
    case OptionKind::dropDown:
        index.add(optionItemKey(tile, item), ControlBinding{ControlKind::dropDown, {}, item.field});
        break;
    // Headings and gaps bind nothing and get no key.
    case OptionKind::text:
    case OptionKind::gap:
        break;
    }
}

} // namespace

std::string_view optionItemId(const OptionItem& item) {
    // An explicit id wins. Otherwise a switch chip is named by its flag and any other item by its
    // field.
    if (!item.id.empty()) {
        return item.id;
    }
    return item.flag != nullptr ? fieldName(item.flag) : fieldName(item.field);
}

std::string optionItemKey(std::string_view tile, const OptionItem& item) {
    std::string key;
    const std::string_view id = optionItemId(item);
    // Room for the tile, the dot and the id, so the appends below need no reallocation.
    key.reserve(tile.size() + 1 + id.size());
    key.append(tile).append(".").append(id);
    return key;
}

std::string stackChipItemKey(std::string_view tile, const OptionItem& item, int64_t count) {
    return optionItemKey(tile, item) + ":" + plainText(count);
}

void addOptionControls(ControlIndex& index) {
    forEachOptionItem(
        [&index](std::string_view tile, const OptionItem& item) { addItem(index, tile, item); });
}

std::span<const SwitchField> switchChipFlags() {
    // Built once, on the first call; the language makes that static initialisation run only once
    // even with concurrent callers.
    static const std::vector<SwitchField> flags = [] {
        std::vector<SwitchField> found;
        forEachOptionItem([&found](std::string_view, const OptionItem& item) {
            if (item.kind == OptionKind::chip && item.family == ChipKind::switching &&
                std::find(found.begin(), found.end(), item.flag) == found.end()) {
                found.push_back(item.flag);
            }
        });
        return found;
    }();
    return flags;
}

} // namespace orr
