#pragma once

#include <cstdint>
#include <vector>

#include "state/my_home_page_state.h"
#include "views/base/page_context.h"
#include "views/rows/panel_rows.h"

namespace orr {

// What the dialogs of the input columns show, built from the state as it stands.

// The weapon picker ("weaponPicker", titled "Select Weapon:") and the two 2-set pickers
// ("setPicker:A", "setPicker:B", titled "Select Artifact 2-Set A:" and "... B:"). One row per
// tile in the picker's order, key "pickerTile:<key>", kind pickerTile: texts [translated name,
// picture], field the weapon or set key that its press applies.
enum class Picker { weapon, setA, setB };

PanelView buildPickerView(const MyHomePageState& state, const PageContext& context, Picker picker);

// The three pickers, in the order weapon, A, B.
std::vector<PanelView> buildPickers(const MyHomePageState& state, const PageContext& context);

// The editor of piece N ("pieceEditor:N", titled "Set artifact stats:"): rows editorRow:1 to
// editorRow:10, kind editorRow: texts [row text ("ATK%:12.3"), value text ("12.3")], colours
// [primary, light primary], numbers [0, maximum, thumb position] (the value, or the nearer end
// of the slider for a value outside its range), selected its switch, field the value field,
// count the row number.
PanelView buildPieceEditor(const MyHomePageState& state, const PageContext& context, int64_t piece);

// The five editors, pieces 1 to 5: rebuilt with the page, so an open editor and the page behind
// it show the same values after every change.
std::vector<PanelView> buildPieceEditors(const MyHomePageState& state, const PageContext& context);

} // namespace orr
