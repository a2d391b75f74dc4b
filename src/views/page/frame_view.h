#pragma once

#include <cstdint>
#include <optional>

#include "state/my_home_page_state.h"
#include "state/text_lookup.h"
#include "views/base/page_context.h"
#include "views/base/view_record.h"
#include "views/controls/control_views.h"
#include "views/page/responsive_grid.h"

namespace orr {

// The height of the page's columns: the window height less 200 when that exceeds 800, else 800.
double pageHeightFor(double windowHeight);

// The five cells of the page grid, in order.
inline constexpr CellSpans columnCellSpans{12, 12, 12, 3, 3}; // character, equipment, stats, damage
inline constexpr CellSpans toolsCellSpans{12, 12, 12, 6, 6};

// The height of the equipment, stats and damage columns: `pageheight` when the window is wider
// than 1200; none (as tall as their content) otherwise.
std::optional<double> tallColumnHeight(double windowWidth, double pageheight);

// Adds what the tools column's scale sliders store to `index`, by the keys they hand back.
void addToolControls(ControlIndex& index);

// The page's frame: app bar, drawer, grid cells, tools column, bottom bar and floating button.
ViewRecord buildFrameView(const MyHomePageState& state, const PageContext& context);

} // namespace orr
