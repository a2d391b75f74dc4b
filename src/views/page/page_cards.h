#pragma once

#include <vector>

#include "state/my_home_page_state.h"
#include "views/base/page_context.h"
#include "views/rows/panel_rows.h"

namespace orr {

// Every card the page shows after a rebuild, in page order: the stats column's cards from the
// "Basic Panel" down to the "Options Panel", then the damage column's; a card that is absent is
// not listed. Only reads the state.
std::vector<PanelView> buildPagePanels(const MyHomePageState& state, const PageContext& context);

} // namespace orr
