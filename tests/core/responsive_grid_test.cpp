/*
 * Tests the page's responsive grid. screenClassFor maps a width to a screen class, spanFor picks a
 * cell's span for that class, and layoutGrid places cells from spans and heights into rows. The
 * tests trace the page's five cells on both sides of the large breakpoint, plus a small case where
 * a row overflows.
 */
#include "views/page/responsive_grid.h"

#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using orr::ScreenClass;

// Each class is checked at its lower and upper width, so an off-by-one in any breakpoint
// comparison fails.
TEST(ResponsiveGrid, ScreenClassBreakpoints) {
    const std::vector<std::pair<double, ScreenClass>> rows{
        {320, ScreenClass::extraSmall},  {575, ScreenClass::extraSmall},
        {576, ScreenClass::small},       {767, ScreenClass::small},
        {768, ScreenClass::medium},      {991, ScreenClass::medium},
        {992, ScreenClass::large},       {1199, ScreenClass::large},
        {1200, ScreenClass::extraLarge}, {1920, ScreenClass::extraLarge}};
    for (const auto& [width, screen] : rows) {
        EXPECT_EQ(orr::screenClassFor(width), screen) << width;
    }
}

// The five cells of the page: four columns 12/12/12/3/3 and the tools column 12/12/12/6/6.
std::vector<int> pageSpans(double width) {
    const orr::CellSpans column{12, 12, 12, 3, 3};
    const orr::CellSpans tools{12, 12, 12, 6, 6};
    const ScreenClass screen = orr::screenClassFor(width);
    return {orr::spanFor(column, screen), orr::spanFor(column, screen),
            orr::spanFor(column, screen), orr::spanFor(column, screen),
            orr::spanFor(tools, screen)};
}

TEST(ResponsiveGrid, BelowLargeEveryCellStacksAtFullWidth) {
    const std::array<double, 5> heights{800, 500, 900, 700, 120};
    // At 991, just below large, every span is 12, so each cell fills a row alone: x is 0, width is
    // the full 991, and y is the running sum of the heights above it.
    const auto grid = orr::layoutGrid(991, pageSpans(991), heights);
    ASSERT_EQ(grid.cells.size(), 5u);
    double y = 0;
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(grid.cells[i].row, static_cast<int>(i));
        EXPECT_DOUBLE_EQ(grid.cells[i].x, 0);
        EXPECT_DOUBLE_EQ(grid.cells[i].width, 991);
        EXPECT_DOUBLE_EQ(grid.cells[i].y, y);
        y += heights[i];
    }
    EXPECT_DOUBLE_EQ(grid.height, 800 + 500 + 900 + 700 + 120);
}

TEST(ResponsiveGrid, FromLargeFourColumnsThenToolsInTheLeftHalf) {
    struct Row {
        double width;
        double column; // width / 4
    };
    // The column width is width / 4 because span 3 of 12 is a quarter. The tools cell has span 6,
    // so it starts a second row at half width.
    for (const Row row : {Row{992, 248}, Row{1200, 300}, Row{1280, 320}}) {
        SCOPED_TRACE(row.width);
        const std::array<double, 5> heights{800, 500, 900, 700, 120};
        const auto grid = orr::layoutGrid(row.width, pageSpans(row.width), heights);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(grid.cells[i].row, 0);
            EXPECT_DOUBLE_EQ(grid.cells[i].x, row.column * static_cast<double>(i));
            EXPECT_DOUBLE_EQ(grid.cells[i].y, 0);
            EXPECT_DOUBLE_EQ(grid.cells[i].width, row.column);
        }
        EXPECT_EQ(grid.cells[4].row, 1);
        EXPECT_DOUBLE_EQ(grid.cells[4].x, 0);
        EXPECT_DOUBLE_EQ(grid.cells[4].y, 900); // below the highest cell of the first row
        EXPECT_DOUBLE_EQ(grid.cells[4].width, row.width / 2);
        EXPECT_DOUBLE_EQ(grid.height, 1020);
    }
}

TEST(ResponsiveGrid, ACellThatDoesNotFitStartsANewRow) {
    const std::array<int, 3> spans{5, 5, 4};
    const std::array<double, 3> heights{10, 20, 30};
    // At width 120 one span unit is 10. Spans 5 and 5 fill 10 of 12, and span 4 would reach 14, so
    // it wraps to row 1 at y 20, the taller of 10 and 20. The grid height is 20 + 30 = 50.
    const auto grid = orr::layoutGrid(120, spans, heights);
    EXPECT_EQ(grid.cells[1].row, 0);
    EXPECT_DOUBLE_EQ(grid.cells[1].x, 50);
    EXPECT_EQ(grid.cells[2].row, 1);
    EXPECT_DOUBLE_EQ(grid.cells[2].x, 0);
    EXPECT_DOUBLE_EQ(grid.cells[2].y, 20);
    EXPECT_DOUBLE_EQ(grid.cells[2].width, 40);
    EXPECT_DOUBLE_EQ(grid.height, 50);
}

} // namespace
