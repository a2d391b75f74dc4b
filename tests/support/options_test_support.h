#pragma once

// What the Options Panel tests share: the page that builds the panel after each rebuild, the
// lookup that marks every translated piece, a character's state and its panel (as the flat rows
// calc-probe prints), finding rows by key, and the tap that hands a chip's key to the page's
// controls as the page does.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/rebuild.h"
#include "handlers/page_handlers.h"
#include "probe/probe_options_rows.h"
#include "state/field_registry.h"
#include "state/my_home_page_state.h"
#include "views/cards/options_card.h"
#include "views/cards/options_tables.h"
#include "views/page/page_controls.h"

namespace orr::optionstest {

// Every translated piece shows as "<key>", so a label tells which of its pieces were looked up.
inline std::string bracketed(std::string_view key) {
    return "<" + std::string(key) + ">";
}

// The panel's tree as the page shows it for `state` under the theme `themeId`, pieces bracketed.
inline OptionsPanelView optionsTree(const MyHomePageState& state, int64_t themeId) {
    PageContext context;
    context.tr = bracketed;
    context.themeId = themeId;
    context.windowWidth = 1280;
    context.windowHeight = 1000;
    return buildOptionsPanel(state, context);
}

// The same panel as its flat rows.
inline PanelView optionsPanel(const MyHomePageState& state, int64_t themeId) {
    return optionsPanelRows(optionsTree(state, themeId), state);
}

// The member of the field named `name` when it holds a T, else nullptr.
template <class T> T MyHomePageState::*memberNamed(std::string_view name) {
    const FieldInfo* info = findField(name);
    const auto* member =
        info == nullptr ? nullptr : std::get_if<T MyHomePageState::*>(&info->member);
    return member == nullptr ? nullptr : *member;
}

// Whether a switch chip of the panel's tables stores into the flag named `name`.
inline bool isSwitchChipFlag(std::string_view name) {
    for (const SwitchField flag : switchChipFlags()) {
        if (fieldName(flag) == name) {
            return true;
        }
    }
    return false;
}

// A state of `character`, as it stands before any rebuild.
inline MyHomePageState stateOf(const std::string& character) {
    MyHomePageState state;
    state.currentcharacter = character;
    return state;
}

// The theme of the state's character.
inline int64_t themeOf(const MyHomePageState& state) {
    return state.characterinfo.at(state.currentcharacter).color;
}

// The panel for `state` under its character's theme, pieces bracketed.
inline PanelView panelOf(const MyHomePageState& state) {
    return optionsPanel(state, themeOf(state));
}

// The row of that key, or nullptr (reported).
inline const PanelRow* findRow(const PanelView& panel, std::string_view key) {
    for (const PanelRow& row : panel.rows) {
        if (row.key == key) {
            return &row;
        }
    }
    ADD_FAILURE() << "no row " << key;
    return nullptr;
}

inline bool hasRow(const PanelView& panel, std::string_view key) {
    for (const PanelRow& row : panel.rows) {
        if (row.key == key) {
            return true;
        }
    }
    return false;
}

// The items of one tile (its own heading row excluded), in display order.
inline std::vector<PanelRow> tileItems(const PanelView& panel, std::string_view tile) {
    std::vector<PanelRow> items;
    for (const PanelRow& row : panel.rows) {
        if (row.tile == tile) {
            items.push_back(row);
        }
    }
    return items;
}

inline std::vector<std::string> keysOf(const std::vector<PanelRow>& rows) {
    std::vector<std::string> keys;
    for (const PanelRow& row : rows) {
        keys.push_back(row.key);
    }
    return keys;
}

// Items as (key, label) pairs, in display order.
using Labels = std::vector<std::pair<std::string, std::string>>;

// The chips of one tile as (key, label) pairs, in display order.
inline std::vector<std::pair<std::string, std::string>> chipLabels(const PanelView& panel,
                                                                   std::string_view tile) {
    std::vector<std::pair<std::string, std::string>> chips;
    for (const PanelRow& row : tileItems(panel, tile)) {
        if (row.kind == PanelRowKind::chip) {
            chips.emplace_back(row.key, row.texts.at(0));
        }
    }
    return chips;
}

// A tap on a chip, handed to the page's controls the way the page forwards it: its key and the
// opposite of what it shows.
inline HandlerEffect tapChip(MyHomePageState& state, const PanelRow& chip) {
    return orr::tapChip(state, chip.key, !chip.selected.value_or(false));
}

// The page of one character: a rebuild (engine and panel) whenever a handler asks for one.
class OptionsPage {
public:
    explicit OptionsPage(std::string_view character) {
        state.currentcharacter = std::string(character);
        themeId = state.characterinfo.at(state.currentcharacter).color;
        show();
    }

    void show() {
        rebuild(state, themeId);
        tree = optionsTree(state, themeId);
        panel = optionsPanelRows(tree, state);
        ++rebuilds;
    }

    const PanelRow& row(std::string_view key) const {
        static const PanelRow none;
        const PanelRow* found = findRow(panel, key);
        return found == nullptr ? none : *found;
    }

    bool selected(std::string_view key) const { return row(key).selected.value_or(false); }

    // Taps the chip as shown now; rebuilds when its handler asks for it.
    HandlerEffect tap(std::string_view key) {
        const PanelRow chip = row(key);
        const HandlerEffect effect = tapChip(state, chip);
        if (effect == HandlerEffect::Rebuild) {
            show();
        }
        return effect;
    }

    MyHomePageState state;
    int64_t themeId = 0;
    OptionsPanelView tree; // as the page draws it
    PanelView panel;       // as calc-probe prints it
    int rebuilds = 0;
};

} // namespace orr::optionstest
