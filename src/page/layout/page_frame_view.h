#pragma once

#include <cstdint>

#include "page/layout/responsive_grid.h"
#include "page/layout/view_record.h"
#include "state/my_home_page_state.h"
#include "state/text_lookup.h"

namespace orr {

// What a rebuild of the page reads besides the state.
struct PageContext {
    TextLookup tr;
    double windowWidth = 0;
    double windowHeight = 0;
    int64_t themeId = 0;
    std::string makerWebPage; // deployment setting, also a translation key
    // The tag of the language `tr` reads ("en", "zh-Hans", "ja-JP"); empty when unknown, and
    // then no part of the view is taken as unchanged (view_parts.h).
    std::string language;
};

// The height of the page's columns: the window height less 200 when that exceeds 800, else 800.
double pageHeightFor(double windowHeight);

// The five cells of the page grid, in order.
inline constexpr CellSpans columnCellSpans{12, 12, 12, 3, 3}; // character, equipment, stats, damage
inline constexpr CellSpans toolsCellSpans{12, 12, 12, 6, 6};

// The height of the equipment, stats and damage columns: `pageheight` when the window is wider
// than 1200, else their content's (reported as a negative number).
double tallColumnHeight(double windowWidth, double pageheight);

// The page's frame: app bar, drawer, grid cells, tools column, bottom bar and floating button.
ViewRecord buildFrameView(const MyHomePageState& state, const PageContext& context);

} // namespace orr
