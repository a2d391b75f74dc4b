#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "style/palette.h"
#include "views/base/view_fields.h"
#include "views/base/view_nodes.h"

namespace orr {

// What the input columns, the pickers and the piece editors show: typed rows, nested as their
// builders nest them, each a record of one of the kinds of column_rows.def, in lists of nodes
// (view_nodes.h) that the page draws through nodeList().

// The kinds of row (ColumnPicture, ColumnLine, ColumnGap, ColumnSliderRow, ColumnCard,
// MainStatChoice, ColumnDropDown, ColumnSubStats, PieceParts, PickerTile, EditorLine) and the
// records that hold them (CharacterColumnView, EquipmentColumnView, PickerView,
// PieceEditorView), declared in column_rows.def.
#define ORR_VIEW_RECORD_LIST "views/controls/column_rows.def"
#include "views/base/view_record_list.h"

} // namespace orr
