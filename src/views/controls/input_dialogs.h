#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "state/my_home_page_state.h"
#include "views/base/page_context.h"
#include "views/base/view_record.h"
#include "views/controls/column_rows.h"
#include "views/controls/control_views.h"

namespace orr {

// What the dialogs of the input columns show, built from the state as it stands.

// The weapon picker ("weaponPicker", titled "Select Weapon:") and the two 2-set pickers
// ("setPicker:A", "setPicker:B", titled "Select Artifact 2-Set A:" and "... B:"). One tile per
// entry in the picker's order, keyed "pickerTile:<key>": its translated name, its picture and
// the weapon or set key that its press applies (`choice`). Weapon tiles are 400 x 150 with a
// picture of 140 and a name 200 wide; set tiles 400 x 110 with a picture of 100 and a name 282
// wide.
enum class Picker { weapon, setA, setB };

PickerView buildPickerView(const MyHomePageState& state, const PageContext& context, Picker picker);

// The picker's objectName: "weaponPicker", "setPicker:A", "setPicker:B".
std::string_view pickerName(Picker picker);

// The three pickers, in the order weapon, A, B.
std::vector<PickerView> buildPickers(const MyHomePageState& state, const PageContext& context);

// The editor of piece N ("pieceEditor:N", titled "Set artifact stats:"): rows editorRow:1 to
// editorRow:10 (EditorLine), each the slider on the row's value field (sliderRow: from 0 to the
// row's maximum, the thumb at the value or the nearer end for a value outside that range) in the
// theme's primary and light primary colours, captioned with the row's text ("ATK%:12.3"); its
// switch; the key its controls hand back (editorRowKey).
PieceEditorView buildPieceEditor(const MyHomePageState& state, const PageContext& context,
                                 int64_t piece);

// The key that the controls of row `row` (1 to 10) of piece N's editor hand back: "subStat:" and
// the row's value field ("subStat:stat3atkpercent"); empty for no such row.
std::string editorRowKey(int64_t piece, int64_t row);

// Adds every editor row's key and its piece and row to `index`.
void addEditorControls(ControlIndex& index);

// The five editors, pieces 1 to 5: rebuilt with the page, so an open editor and the page behind
// it show the same values after every change.
std::vector<PieceEditorView> buildPieceEditors(const MyHomePageState& state,
                                               const PageContext& context);

// The editors as the page draws them: a list keyed by objectName with the roles objectName,
// title and rows (the editor's rows' list, rows named by their keys), in the order given.
ViewList pieceEditorsList(std::vector<PieceEditorView>&& editors);

} // namespace orr
