#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "style/palette.h"
#include "views/base/view_fields.h"
#include "views/base/view_nodes.h"
#include "views/controls/control_views.h"

namespace orr {

// What the input columns, the pickers and the piece editors show: typed rows, nested as their
// builders nest them, each a record of one of the kinds of column_rows.def, in lists of nodes
// (view_nodes.h) that the page draws through nodeList().

// A piece editor's row: its slider, captioned with the row's text ("ATK%:12.3") on the sub-stat's
// value field; the row's switch (`selected`); and the key that its checkbox, arrows, slider and
// tap hand back ("subStat:stat3atkpercent", editorRowKey). Its arrows take the slider's colours.
struct EditorLine : SliderRow {
    static constexpr std::string_view rowKind = "editorRow";
    bool selected = false;
    std::string key;

    friend bool operator==(const EditorLine&, const EditorLine&) = default;
};
template <class Rec, class Visit>
requires std::is_same_v<std::remove_cvref_t<Rec>, EditorLine>
void visitViewFields(Rec&& record, Visit&& visit) {
    using Slider = std::conditional_t<std::is_const_v<std::remove_reference_t<Rec>>,
                                      const SliderRow&, SliderRow&>;
    visitViewFields(static_cast<Slider>(record), visit);
    visit("selected", record.selected);
    visit("key", record.key);
}

// The kinds of row (ColumnPicture, ColumnLine, ColumnGap, ColumnCard, ColumnSubStats,
// PieceParts, PickerTile) and the records that hold them (CharacterColumnView,
// EquipmentColumnView, PickerView, PieceEditorView), declared in column_rows.def; the sliders and
// the main-stat drop-downs are the page's SliderRow and DropDownRow (control_records.def).
#define ORR_VIEW_RECORD_LIST "views/controls/column_rows.def"
#include "views/base/view_record_list.h"

} // namespace orr
