#pragma once

#include <span>
#include <vector>

namespace orr {

// The page grid: 12 units per row; the screen class follows the window width.
inline constexpr int gridUnits = 12;

enum class ScreenClass { extraSmall, small, medium, large, extraLarge };

// Below 576 extra small, below 768 small, below 992 medium, below 1200 large, else extra large.
ScreenClass screenClassFor(double width);

// How many units a cell takes on each screen class.
struct CellSpans {
    int extraSmall = gridUnits;
    int small = gridUnits;
    int medium = gridUnits;
    int large = gridUnits;
    int extraLarge = gridUnits;
};

int spanFor(const CellSpans& spans, ScreenClass screen);

// A cell's place in the grid.
struct CellRect {
    int row = 0;
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

struct GridLayout {
    std::vector<CellRect> cells;
    double height = 0;
};

// Lays cells out in order: a cell that does not fit into what is left of the current row
// starts a new row, and the rest of a row stays empty. A cell's width is its share of the
// grid's width in proportion to its span; its height is its own (`heights`, one per cell), it
// stands at the top of its row, and a row is as high as its highest cell.
GridLayout layoutGrid(double width, std::span<const int> spans, std::span<const double> heights);

} // namespace orr
