#pragma once

#include <cstdint>
#include <vector>

#include "state/my_home_page_state.h"
#include "views/base/page_context.h"
#include "views/base/view_record.h"
#include "views/controls/column_rows.h"

namespace orr {

// What the dialogs of the input columns show, built from the state as it stands.

// The weapon picker ("weaponPicker", titled "Select Weapon:") and the two 2-set pickers
// ("setPicker:A", "setPicker:B", titled "Select Artifact 2-Set A:" and "... B:"). One tile per
// entry in the picker's order, keyed "pickerTile:<key>": its translated name, its picture and
// the weapon or set key that its press applies (`choice`).
enum class Picker { weapon, setA, setB };

PickerView buildPickerView(const MyHomePageState& state, const PageContext& context, Picker picker);

// The three pickers, in the order weapon, A, B.
std::vector<PickerView> buildPickers(const MyHomePageState& state, const PageContext& context);

// The editor of piece N ("pieceEditor:N", titled "Set artifact stats:"): rows editorRow:1 to
// editorRow:10 (EditorLine): its text ("ATK%:12.3") and value text ("12.3"), its slider from 0
// to the row's maximum with the thumb at the value (or the nearer end of the slider for a value
// outside its range), its switch, the theme's primary and light primary colours, the row's
// number and its value field.
PieceEditorView buildPieceEditor(const MyHomePageState& state, const PageContext& context,
                                 int64_t piece);

// The five editors, pieces 1 to 5: rebuilt with the page, so an open editor and the page behind
// it show the same values after every change.
std::vector<PieceEditorView> buildPieceEditors(const MyHomePageState& state,
                                               const PageContext& context);

// The editors as the page draws them: a list keyed by objectName with the roles objectName,
// title and rows (the editor's rows' list, rows named by their keys), in the order given.
ViewList pieceEditorsList(std::vector<PieceEditorView>&& editors);

} // namespace orr
