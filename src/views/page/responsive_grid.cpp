/*
 * Maps a window width to a screen class, picks a cell's span for that class, and lays cells out
 * row by row in a 12-unit grid.
 */
#include "views/page/responsive_grid.h"

#include <algorithm>

namespace orr {

ScreenClass screenClassFor(double width) {
    if (width < 576) {
        return ScreenClass::extraSmall;
    }
    if (width < 768) {
        return ScreenClass::small;
    }
    if (width < 992) {
        return ScreenClass::medium;
    }
    if (width < 1200) {
        return ScreenClass::large;
    }
    return ScreenClass::extraLarge;
}

int spanFor(const CellSpans& spans, ScreenClass screen) {
    switch (screen) {
    case ScreenClass::extraSmall:
        return spans.extraSmall;
    case ScreenClass::small:
        return spans.small;
    case ScreenClass::medium:
        return spans.medium;
    case ScreenClass::large:
        return spans.large;
    case ScreenClass::extraLarge:
        return spans.extraLarge;
    }
    // Reached only for a value outside the enum, which then takes the full row.
    return gridUnits;
}

GridLayout layoutGrid(double width, std::span<const int> spans, std::span<const double> heights) {
    GridLayout layout;
    const double unit = width / gridUnits;
    int row = 0;
    int used = 0;
    double rowTop = 0;
    double rowHeight = 0;
    for (size_t i = 0; i < spans.size(); ++i) {
        // Clamping to 0..12 means an oversized span fills exactly one row; a missing height counts
        // as 0.
        const int span = std::clamp(spans[i], 0, gridUnits);
        const double height = i < heights.size() ? heights[i] : 0.0;
        // At width 1200 (unit 100) with spans 12,12,12,3,3, the first three cells each take a row,
        // and the two 3-unit cells share row 3 at x 0 and 300.
        if (used + span > gridUnits) {
            ++row;
            used = 0;
            rowTop += rowHeight;
            rowHeight = 0;
        }
        layout.cells.push_back(CellRect{row, unit * used, rowTop, unit * span, height});
        used += span;
        rowHeight = std::max(rowHeight, height);
    }
    // With no cells this is 0.
    layout.height = rowTop + rowHeight;
    return layout;
}

} // namespace orr
