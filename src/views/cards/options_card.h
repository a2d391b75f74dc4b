#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "state/my_home_page_state.h"
#include "style/palette.h"
#include "views/base/page_context.h"
#include "views/base/view_fields.h"
#include "views/base/view_nodes.h"
#include "views/base/view_record.h"
#include "views/controls/control_views.h"

namespace orr {

struct OptionGroup;

// The Options Panel ("optionsPanel"), the last card of the stats column: the tiles
// "Character", "Weapon", "Artifact", "Usual Buffs" and "Manual Adjusts", each a tree of its
// items as the page draws them: items alone in the tile's column, wrapping rows of items
// ("flow"), units kept together inside a wrapping row (the manual "box") and blocks (a column of
// wrapping rows inside a wrapping row: the artifact blocks 30, 32 and 34), as the panel's tables
// declare them (options_tables.h, OptionGroup).
//
// Keys: tiles `character`, `weapon`, `artifact`, `buffs`, `manual`; items `<tile>.<id>`, id
// the bound field for the Character, Usual Buffs and Manual controls (a second chip on the
// same field adds ":2"), the chip's name for Weapon (A1 ... K7), the item number for Artifact
// (1 ... 34a), `enlightenedOne`, `conqueror`, `dissolution`, `dominance`,
// `enlightenedBlessing` for the Character chips bound to no field; headings
// `<tile>.heading` (Character `talents`, `constellation`; Usual Buffs `resonance`,
// `characterBuffs`); stack chips `<tile>.<field>:<count>`; gaps `<tile>.gap.<k>`, counted
// from 1 within the tile; containers `<tile>.<group>` (`artifact.bonus/30`, `manual.1/box`).
// A control's key is what it hands back; what that key stores comes from the same tables
// (addOptionControls).

struct OptionNode;

// The kinds of row (OptionTile, OptionFlow, OptionUnit, OptionBlock, OptionHeading,
// OptionChipRow, OptionNumberField, OptionGap), declared in option_rows.def; the sliders and
// drop-downs are the page's SliderRow and DropDownRow (views/controls/control_records.def).
#define ORR_VIEW_RECORD_LIST "views/cards/option_rows.def"
#include "views/base/view_record_list.h"

// A slider whose text and slider wrap onto two lines, centred, when they do not fit on one: a
// slider row of a kind of its own.
struct OptionWrappingSlider : SliderRow {
    static constexpr std::string_view rowKind = "wrappingSlider";
};
template <class Visit> void visitViewFields(OptionWrappingSlider& record, Visit&& visit) {
    visitViewFields(static_cast<SliderRow&>(record), std::forward<Visit>(visit));
}
template <class Visit> void visitViewFields(const OptionWrappingSlider& record, Visit&& visit) {
    visitViewFields(static_cast<const SliderRow&>(record), std::forward<Visit>(visit));
}

// A row of the panel.
struct OptionNode
    : ViewNode<OptionTile, OptionFlow, OptionUnit, OptionBlock, OptionHeading, OptionChipRow,
               SliderRow, OptionWrappingSlider, OptionNumberField, DropDownRow, OptionGap> {
    using ViewNode::ViewNode;
};

struct OptionsPanelView {
    std::string objectName; // "optionsPanel"
    std::string title;      // translated
    std::vector<OptionNode> tiles;

    friend bool operator==(const OptionsPanelView&, const OptionsPanelView&) = default;
};

OptionsPanelView buildOptionsPanel(const MyHomePageState& state, const PageContext& context);

// Puts `item` into a tile's parts inside the containers its group declares, outermost first:
// into the last part of a level when that is the container, else into a new one after it. A
// group that comes back after another at its level is a fault of the tables and throws
// std::logic_error.
void placeOptionItem(std::vector<OptionNode>& tileParts, std::string_view tile,
                     const OptionGroup& group, OptionNode item);

// The panel's record for the page: objectName, title and tiles, the tree as node lists
// (view_nodes.h), each row named by its key.
ViewRecord optionsPanelRecord(OptionsPanelView&& panel);

// Adds what every control of the panel stores (each of every table's rows, shown now or not) to
// `index`, by the keys the panel's rows carry.
void addOptionControls(ControlIndex& index);

} // namespace orr
