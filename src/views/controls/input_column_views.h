#pragma once

#include "state/my_home_page_state.h"
#include "views/base/page_context.h"
#include "views/base/view_record.h"

namespace orr {

// The input columns as the page draws them. Each column's record holds its rows as
// buildInputColumns keys them ("rows") and, beside them, the same rows split into the lists that
// the column's parts draw, each list of one kind, in the column's order, each row with a panel
// row's roles and "control", the kit control's record of a slider or a drop-down (whose items
// stand only there):
//   characterColumn: headerIcons (image) and headerNames (line) of the header, gaps, sliders;
//     the splash picture is the cell's background and drawn by the frame.
//   equipmentColumn: weaponCards and weaponSliders of the weapon's box, setCards, and pieces: a
//     list keyed by each piece's group ("piece:1" ... "piece:5") with the roles group, cards,
//     lines (name and fixed main stat), dropDowns, sliders and subStats.
// The record also holds headerBox, lightBox and cardEdge, the colours of the columns' boxes.
ViewRecord buildInputColumnsView(const MyHomePageState& state, const PageContext& context);

} // namespace orr
