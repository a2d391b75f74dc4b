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
#define ORR_VIEW_RECORD ORR_VIEW_STRUCT_BEGIN
#define ORR_VIEW_ROW ORR_VIEW_STRUCT_ROW
#define ORR_VIEW_FIELD ORR_VIEW_STRUCT_FIELD
#define ORR_VIEW_RECORD_END ORR_VIEW_STRUCT_END
#include "views/controls/column_rows.def"
#undef ORR_VIEW_RECORD
#undef ORR_VIEW_ROW
#undef ORR_VIEW_FIELD
#undef ORR_VIEW_RECORD_END

#define ORR_VIEW_RECORD ORR_VIEW_VISIT_BEGIN
#define ORR_VIEW_ROW ORR_VIEW_VISIT_ROW
#define ORR_VIEW_FIELD ORR_VIEW_VISIT_FIELD
#define ORR_VIEW_RECORD_END ORR_VIEW_VISIT_END
#include "views/controls/column_rows.def"
#undef ORR_VIEW_RECORD
#undef ORR_VIEW_ROW
#undef ORR_VIEW_FIELD
#undef ORR_VIEW_RECORD_END

} // namespace orr
