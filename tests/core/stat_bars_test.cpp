/*
 * Checks the widths, texts and colours that BarElements and the free width functions give stat and
 * damage bars. Plain stat bars divide by 7 and HP bars by 75, and both are scaled by the stat
 * scale over 10. Percent bars double the value whatever the scales. Damage bars divide by 50 and
 * are scaled by the damage scale over 10. Labels are built by the key function passed to
 * BarElements, which here brackets each key.
 */
#include "views/elements/bar_elements.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using orr::BarElements;
using orr::Colour;

// Wraps a key in angle brackets, so expected labels show which key was looked up; "Crit" gives
// "<Crit>".
std::string bracketed(std::string_view key) {
    return "<" + std::string(key) + ">";
}

const Colour red = orr::palette(orr::Swatch::red);

struct WidthRow {
    std::string name;
    int64_t statscale;
    int64_t dmgscale;
    double plain2000;   // ATK 2000: 2000 / 7 x s / 10
    double hp15000;     // HP 15000: 15000 / 75 x s / 10
    double percent46_6; // 46.6 %: 46.6 x 2, whatever the scales
    double damage10000; // 10000 / 50 x d / 10
};

TEST(StatBars, WidthsWithBothScales) {
    const std::vector<WidthRow> rows{
        {"defaults", 10, 10, 285.71428571428572, 200.0, 93.2, 200.0},
        {"stat scale 1 shrinks plain and HP to a tenth", 1, 10, 28.571428571428573, 20.0, 93.2,
         200.0},
        {"dmg scale 5 halves the damage bars only", 10, 5, 285.71428571428572, 200.0, 93.2, 100.0},
        {"both at 1", 1, 1, 28.571428571428573, 20.0, 93.2, 20.0},
    };
    // Second row as a worked case: 2000 / 7 x 1 / 10 is about 28.57 and 15000 / 75 x 1 / 10 = 20,
    // while the damage width stays 10000 / 50 x 10 / 10 = 200.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const BarElements bars(row.statscale, row.dmgscale, bracketed);
        EXPECT_NEAR(bars.buildstatbar(red, 2000).width, row.plain2000, 1e-9);
        EXPECT_NEAR(bars.buildstatbarhp(red, 15000).width, row.hp15000, 1e-9);
        EXPECT_NEAR(bars.buildstatbarpercent(red, 46.6).width, row.percent46_6, 1e-9);
        // The bar with a stat name follows the damage scale, as do all three widths of the crit
        // entry. Those three are equal here only because the three values are all 10000.
        EXPECT_NEAR(bars.buildstatbarwithstat("Shield", red, 10000).width, row.damage10000, 1e-9);
        const auto entry =
            bars.builddamagebarwithcrit(red, "hit", red, red, red, 10000, 10000, 10000);
        EXPECT_NEAR(entry.nonCritWidth, row.damage10000, 1e-9);
        EXPECT_NEAR(entry.expectedWidth, row.damage10000, 1e-9);
        EXPECT_NEAR(entry.critWidth, row.damage10000, 1e-9);
    }
}

TEST(StatBars, TheFixedDivisors) {
    EXPECT_DOUBLE_EQ(orr::statbarWidth(700, 10), 100.0);
    EXPECT_DOUBLE_EQ(orr::statbarWidth(700, 5), 50.0);
    EXPECT_DOUBLE_EQ(orr::statbarhpWidth(7500, 10), 100.0);
    EXPECT_DOUBLE_EQ(orr::statbarpercentWidth(50), 100.0);
    EXPECT_NEAR(orr::statbarWidth(100, 10), 14.285714285714286, 1e-12); // real division
    EXPECT_DOUBLE_EQ(orr::statbarpercentWidth(20), 40.0);               // an integer value
    EXPECT_DOUBLE_EQ(orr::damagebarWidth(0, 10), 0.0);
}

TEST(StatBars, DamageEntryTextsAndLabels) {
    const BarElements bars(10, 10, bracketed);
    const Colour g5 = orr::palette(orr::Swatch::grey, orr::Shade::s500);
    const Colour g7 = orr::palette(orr::Swatch::grey, orr::Shade::s700);
    const Colour g9 = orr::palette(orr::Swatch::grey, orr::Shade::s900);
    // Texts are rounded to one decimal: 98.76 gives "98.8", 12 gives "12.0" and 0.04 gives "0.0".
    // Labels are the bracketed keys followed by a colon.
    const auto entry =
        bars.builddamagebarwithcrit(orr::black, "1-Hit", g5, g7, g9, 98.76, 12, 0.04);
    EXPECT_EQ(entry.title, "1-Hit");
    EXPECT_EQ(entry.nonCritLabel, "<Non-Crit>:");
    EXPECT_EQ(entry.expectedLabel, "<Expectation>:");
    EXPECT_EQ(entry.critLabel, "<Crit>:");
    EXPECT_EQ(entry.nonCritText, "98.8");
    EXPECT_EQ(entry.expectedText, "12.0");
    EXPECT_EQ(entry.critText, "0.0");
    EXPECT_EQ(entry.nonCritColour, g5);
    EXPECT_EQ(entry.expectedColour, g7);
    EXPECT_EQ(entry.critColour, g9);
    // A non-critical value above the critical one keeps its own (longer) width.
    EXPECT_GT(entry.nonCritWidth, entry.critWidth);
    // All-zero input still gives a "0.0" text and a zero width rather than an empty entry.
    const auto zero = bars.builddamagebarwithcrit(orr::black, "z", g5, g7, g9, 0, 0, 0);
    EXPECT_EQ(zero.critText, "0.0");
    EXPECT_DOUBLE_EQ(zero.critWidth, 0.0);
}

TEST(StatBars, LegendItemKeepsWhatItIsGiven) {
    const BarElements bars(10, 10, bracketed);
    // The label is not passed through the key function, and the value text is not reformatted.
    const auto item = bars.buildStatRow(red, "a1%(5.8)", "41.2");
    EXPECT_EQ(item.label, "a1%(5.8)");
    EXPECT_EQ(item.value, "41.2");
    EXPECT_EQ(item.colour, red);
}

} // namespace
