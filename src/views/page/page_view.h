#pragma once

#include <vector>

#include "state/my_home_page_state.h"
#include "views/base/page_context.h"
#include "views/base/view_record.h"
#include "views/page/view_parts.h"

namespace orr {

// The parts of the page's view: "kit" (the colours and shared texts of the page's components; it
// reads the theme only), "frame" (app bar, drawer, grid, tools column, bottom bar, floating
// button), "statsPanels" (the stats column's cards above the Options Panel, a list keyed by
// objectName with the roles objectName, title, titleCentred, titleLineHeight and rows, each
// card's tree of typed rows; cards/card_rows.h), "optionsPanel" (a record: objectName, title,
// tiles; options_card.h), "damagePanels" (the damage column's cards, a list like statsPanels),
// "inputColumns" (records characterColumn and equipmentColumn of lists of typed rows;
// controls/input_column_views.h), "pickers" (records weaponPicker, setPickerA, setPickerB:
// objectName, title, tiles) and "pieceEditors" (a list keyed "pieceEditor:1" to "pieceEditor:5"
// with the roles objectName, title and rows; controls/input_dialogs.h).
std::vector<ViewPart> pageViewParts();

// Everything the page shows after one rebuild: every part of pageViewParts(), built now.
ViewRecord buildPageView(const MyHomePageState& state, const PageContext& context);

// The colour of a pressed button whose colour is `colour`: its brightness divided by 1.2, so
// every channel is divided by 1.2 and rounded; hue, saturation and opacity stay.
Colour pressedShade(Colour colour);

} // namespace orr
