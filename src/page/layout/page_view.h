#pragma once

#include "page/layout/page_frame_view.h"
#include "page/layout/view_record.h"
#include "state/my_home_page_state.h"

namespace orr {

// Everything the page shows after one rebuild, by part: "frame" (app bar, drawer, grid,
// tools column, bottom bar, floating button).
ViewRecord buildPageView(const MyHomePageState& state, const PageContext& context);

} // namespace orr
