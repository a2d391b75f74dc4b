/*
 * Checks orr::enemyresvtores, which maps an enemy resistance value to a damage multiplier, against
 * hand-worked values on both sides of each band edge, then repeats the key edges as strict
 * comparisons.
 */
#include "rules/resistance.h"

#include <cstdint>

#include <gtest/gtest.h>

namespace {

// Both sides of every band boundary (0, 76, 800), worked by hand:
//   res < 0:        1 - res/2/100         -20 -> 1 + 0.1 = 1.1
//   0 <= res < 76:  1 - res/100            75 -> 0.25
//   76 <= res < 800: 1 / (4*res/100 + 1)   76 -> 1/4.04, 799 -> 1/(31.96 + 1) = 1/32.96
//   res >= 800:     0
TEST(Resistance, MultiplierOnBothSidesOfEachBand) {
    struct Row {
        const char* name;
        int64_t res;
        double multiplier;
    };
    const Row rows[] = {
        {"negative raises by half", -20, 1.1},
        {"just below zero", -1, 1.005},
        {"deep negative", -200, 2.0},
        {"zero", 0, 1.0},
        {"ten", 10, 0.9},
        {"last of the linear band", 75, 0.25},
        {"first of the reciprocal band", 76, 1.0 / 4.04},
        {"one hundred", 100, 0.2},
        {"last before immunity", 799, 1.0 / 32.96},
        {"immune from 800", 800, 0.0},
        {"immune marker", 999, 0.0},
    };
    for (const Row& row : rows) {
        EXPECT_DOUBLE_EQ(orr::enemyresvtores(row.res), row.multiplier) << row.name;
    }
    // Exact and ordered checks: 76 must already fall below the linear band's last value of 0.25,
    // and immunity must give exactly zero rather than something merely close to it.
    EXPECT_LT(orr::enemyresvtores(76), 0.25);
    EXPECT_EQ(orr::enemyresvtores(800), 0.0);
    EXPECT_EQ(orr::enemyresvtores(999), 0.0);
}

} // namespace
