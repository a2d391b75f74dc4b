#pragma once

#include <vector>

#include "page/layout/page_frame_view.h"
#include "page/layout/view_parts.h"
#include "page/layout/view_record.h"
#include "state/my_home_page_state.h"

namespace orr {

// The parts of the page's view: "kit" (the colours and shared texts of the page's components; it
// reads the theme only) and "frame" (app bar, drawer, grid, tools column, bottom bar, floating
// button).
std::vector<ViewPart> pageViewParts();

// Everything the page shows after one rebuild: every part of pageViewParts(), built now.
ViewRecord buildPageView(const MyHomePageState& state, const PageContext& context);

// The colour of a pressed button whose colour is `colour`: its brightness divided by 1.2, so
// every channel is divided by 1.2 and rounded; hue, saturation and opacity stay.
Colour pressedShade(Colour colour);

} // namespace orr
