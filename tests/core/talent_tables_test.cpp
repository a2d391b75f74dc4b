/*
 * Checks the talent tables of one shared ReferenceTables against the rules that produce them. Rows
 * map levels 1 to 15 to values, and lookup or entry find a row by its exact name, or a value by
 * name and level. Most rows come from a level-1 value times the factor of a named sequence over
 * 100, rounded to hundredths. Stated and off-sequence values are kept exactly as written, and rows
 * that share a level-1 value and sequence must agree. The data lists of sequences, sequence rows,
 * off-sequence values and shared values are also checked against the built tables, so a stale list
 * entry fails here.
 */
#include "state/lookup.h"
#include "state/reference_data.h"
#include "state/reference_tables.h"
#include "state/talent_scaling.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

namespace {

using orr::ReferenceTables;
using orr::TalentTable;
using Field = TalentTable ReferenceTables::*;

// A function-local static, built on first use and shared by every test here, so no test may change
// the tables. The language makes its first construction thread-safe.
const ReferenceTables& tables() {
    static const ReferenceTables built;
    return built;
}

// Applies the member pointer to the shared tables and asks entry for one value. Comparing the
// optional lets a missing row or level fail the check instead of crashing.
std::optional<double> at(Field table, const char* row, int64_t level) {
    return orr::entry(tables().*table, row, level);
}

// One value of a talent table: a row at a level, against the value worked out or stated.
struct TableValue {
    const char* name;
    Field table;
    const char* row;
    int64_t level;
    // Compared with exact equality, so it must be the very double the table holds, not a nearby
    // decimal.
    double expected;
};

// Each case is checked on its own and labelled with its name, so one wrong value does not hide the
// rest.
void expectValues(std::span<const TableValue> cases) {
    for (const auto& c : cases) {
        EXPECT_EQ(at(c.table, c.row, c.level), std::optional<double>{c.expected}) << c.name;
    }
}

// The first case shows the product must not be rounded as a double. round(286.36499999999995 ×
// 100) gives 28636, or 286.36, yet 286.37 is expected. The last case shows negative halves go away
// from zero.
TEST(TalentScaling, NearestTwoDecimalsWithHalvesAwayFromZero) {
    struct Case {
        const char* name;
        double level1;
        double factor;
        double expected;
    };
    const Case cases[] = {
        // 168.45 × 170 / 100 = 286.365 exactly; double arithmetic gives 286.36499999999995.
        {"exact half rounds up", 168.45, 170, 286.37},
        // 168.45 × 190 / 100 = 320.055.
        {"another exact half", 168.45, 190, 320.06},
        // 35.64 × 157.95 / 100 = 56.29338.
        {"below a half rounds down", 35.64, 157.95, 56.29},
        // 68.38 × 157.95 / 100 = 108.00621.
        {"a whole number plus a little", 68.38, 157.95, 108.01},
        // 63.93 × 145.35 / 100 = 92.922255.
        {"three decimals beyond", 63.93, 145.35, 92.92},
        // 132 × 237.5 / 100 = 313.5.
        {"one decimal", 132, 237.5, 313.5},
        {"factor 100 keeps the value", 45.49, 100, 45.49},
        {"negative half goes away from zero", -168.45, 170, -286.37},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(orr::scaledTalentValue(c.level1, c.factor), c.expected) << c.name;
    }
    // toHundredths must round rather than truncate. 0.29 × 100 is 28.999999999999996 in double
    // arithmetic, and 29 is expected.
    EXPECT_EQ(orr::toHundredths(35.64), 3564);
    EXPECT_EQ(orr::toHundredths(0.29), 29);
    EXPECT_EQ(orr::toHundredths(290.58), 29058);
}

// Row counts per table, whose sum must come to the 151 rows checked at the end. Each row must hold
// exactly levels 1 to 15, in that order.
TEST(TalentTables, RowCounts) {
    struct Case {
        const char* name;
        Field table;
        std::size_t rows;
    };
    const Case cases[] = {
        {"yoimiya", &ReferenceTables::yoimiyatalents, 14},
        {"ganyu", &ReferenceTables::ganyutalents, 16},
        {"ayaka", &ReferenceTables::ayakatalents, 12},
        {"raiden", &ReferenceTables::raidentalents, 25},
        {"hutao", &ReferenceTables::hutaotalents, 14},
        {"eula", &ReferenceTables::eulatalents, 17},
        {"itto", &ReferenceTables::ittotalents, 12},
        {"xiao", &ReferenceTables::xiaotalents, 12},
        {"zhongli", &ReferenceTables::zhonglitalents, 16},
        {"yae", &ReferenceTables::yaetalents, 13},
    };
    // The running total cross-checks the per-table counts: 14 + 16 + 12 + 25 + 14 + 17 + 12 + 12 +
    // 16 + 13 = 151.
    std::size_t total = 0;
    for (const auto& c : cases) {
        EXPECT_EQ((tables().*c.table).size(), c.rows) << c.name;
        total += (tables().*c.table).size();
        for (const auto& [name, row] : tables().*c.table) {
            // The key loop below assumes 15 entries, so a row of another length stops the test
            // here rather than giving a cascade of key mismatches.
            ASSERT_EQ(row.size(), 15u) << name;
            int64_t level = 1;
            // Keys must read 1, 2, … 15 in iteration order, so each row iterates in ascending
            // level with no gaps or repeats.
            for (const auto& [key, value] : row) {
                EXPECT_EQ(key, level++) << name;
            }
            // Levels just outside 1 to 15 must give no entry, so a lookup off either end reports
            // absence instead of a neighbouring level's value.
            EXPECT_EQ(orr::lookup(tables().*c.table, name, 0), nullptr) << name;
            EXPECT_EQ(orr::lookup(tables().*c.table, name, 16), nullptr) << name;
        }
    }
    EXPECT_EQ(total, 151u);
}

// Row names are matched exactly, within one table. Case, a single space, and the character's own
// table all decide whether a row is found.
TEST(TalentTables, RowsACharacterDoesNotHaveAreAbsent) {
    struct Case {
        const char* name;
        Field table;
        const char* row;
    };
    const Case cases[] = {
        {"itto has four hits", &ReferenceTables::ittotalents, "5hitDMG"},
        {"yae has three hits", &ReferenceTables::yaetalents, "4hitDMG"},
        {"yae has no fifth hit", &ReferenceTables::yaetalents, "5hitDMG"},
        {"yae has no sixth hit", &ReferenceTables::yaetalents, "6hitDMG"},
        {"yoimiya has no charged attack", &ReferenceTables::yoimiyatalents, "ChargedAttackDMG"},
        {"ganyu has no charged attack", &ReferenceTables::ganyutalents, "ChargedAttackDMG"},
        {"eula has no plain charged attack", &ReferenceTables::eulatalents, "ChargedAttackDMG"},
        {"itto has no plain charged attack", &ReferenceTables::ittotalents, "ChargedAttackDMG"},
        {"ayaka has no sixth hit", &ReferenceTables::ayakatalents, "6hitDMG"},
        {"no space after the colon", &ReferenceTables::ittotalents,
         "Masatsu Zetsugi: Akaushi Burst DMG"},
        {"none after this colon either", &ReferenceTables::ittotalents,
         "Royal Descent: Behold, Itto the Evil DEF2ATK"},
        {"lower case is exact", &ReferenceTables::raidentalents, "Transcendence"},
        {"lower case is exact too", &ReferenceTables::hutaotalents, "Paramita atk increase"},
        {"rows belong to one table", &ReferenceTables::ganyutalents, "Blood Blossom DMG"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(orr::lookup(tables().*c.table, c.row), nullptr) << c.name;
    }
    // The same names without the space after the colon are present. This shows the two misses
    // above come only from that space.
    EXPECT_NE(orr::lookup(tables().ittotalents, "Masatsu Zetsugi:Akaushi Burst DMG"), nullptr);
    EXPECT_NE(orr::lookup(tables().ittotalents, "Royal Descent:Behold, Itto the Evil DEF2ATK"),
              nullptr);
}

// Each expected value is the row's level-1 value times its sequence's factor at that level over
// 100, rounded to hundredths with halves away from zero. At level 1 the factor is 100, so the
// value is the one given.
TEST(TalentTables, ValuesScaledFromLevelOne) {
    const TableValue cases[] = {
        {"level 1 as given", &ReferenceTables::yoimiyatalents, "1hitDMG", 1, 35.64},
        // 35.64 × 229.55 / 100 = 81.81162.
        {"C at 15", &ReferenceTables::yoimiyatalents, "1hitDMG", 15, 81.81},
        // 128 × 160 / 100.
        {"B at 8", &ReferenceTables::ganyutalents, "Frostflake Arrow DMG", 8, 204.8},
        // 124 × 237.5 / 100 = 294.5.
        {"B at 15", &ReferenceTables::ganyutalents, "ChargedAimShootDMG", 15, 294.5},
        // 112.3 × 160 / 100 = 179.68.
        {"the cutting hit at 8", &ReferenceTables::ayakatalents,
         "Kamisato Art: Soumetsu(Cutting) DMG", 8, 179.68},
        // 168.45 × 170 / 100 = 286.365, an exact half.
        {"exact half at 9", &ReferenceTables::ayakatalents, "Kamisato Art: Soumetsu(Bloom) DMG", 9,
         286.37},
        // 168.45 × 190 / 100 = 320.055, an exact half.
        {"exact half at 11", &ReferenceTables::ayakatalents, "Kamisato Art: Soumetsu(Bloom) DMG",
         11, 320.06},
        // 45.73 × 211.63 / 100 = 96.778399: P leaves A after level 10.
        {"P at 11", &ReferenceTables::ayakatalents, "1hitDMG", 11, 96.78},
        // 31.73 × 213.66 / 100 = 67.794318.
        {"A at 11", &ReferenceTables::ganyutalents, "1hitDMG", 11, 67.79},
        // 303.27 × 201.8 / 100 = 611.99886.
        {"D at 15", &ReferenceTables::hutaotalents, "Spirit Soother DMG", 15, 612},
        // 135.96 × 113.64 / 100 = 154.504944.
        {"hu tao's charged attack at 3", &ReferenceTables::hutaotalents, "ChargedAttackDMG", 3,
         154.5},
        // 135.96 × 229.55 / 100 = 312.096 rounds to 312.10: the row keeps its sequence at 15,
        // whatever Raiden's burst-state charged attack holds there.
        {"hu tao's charged attack at 15", &ReferenceTables::hutaotalents, "ChargedAttackDMG", 15,
         312.1},
        // 57.6 × 160 / 100 = 92.16.
        {"itto's burst ATK share at 8", &ReferenceTables::ittotalents,
         "Royal Descent:Behold, Itto the Evil DEF2ATK", 8, 92.16},
        // 58.45 × 147.31 / 100 = 86.102695.
        {"xiao's burst bonus at 8", &ReferenceTables::xiaotalents, "Bane of All Evil DMG Bonus", 8,
         86.1},
        // 118.5 × 237.5 / 100 = 281.4375.
        {"sakura level 4 at 15", &ReferenceTables::yaetalents, "Sesshou Sakura LV4 DMG", 15,
         281.44},
        // 12.8 × 237.5 / 100 = 30.4.
        {"zhongli's shield share at 15", &ReferenceTables::zhonglitalents,
         "Additional Shield Absorption", 15, 30.4},
        {"saichimonji at 1", &ReferenceTables::ittotalents, "Saichimonji Slash DMG", 1, 90.47},
        {"final slash at 1", &ReferenceTables::ittotalents, "Arataki Kesagiri Final Slash DMG", 1,
         190.92},
        // 122 × 170 / 100, the level before Aurous Blaze leaves its sequence.
        {"aurous blaze at 9", &ReferenceTables::yoimiyatalents, "Aurous Blaze DMG", 9, 207.4},
    };
    // Values are compared exactly, so the rounding must land on the same double as the decimal
    // literal.
    expectValues(cases);
}

// Stated values differ from the computed rounding and win over it. For example, 108.00621 is
// stated as 108 rather than 108.01, and 92.922255 as 92.93 rather than 92.92. They must hold in
// every row with that level-1 value and sequence, such as the plunges of several characters.
TEST(TalentTables, StatedValuesHoldForEveryRowOfTheirLevelOneValueAndSequence) {
    const TableValue cases[] = {
        // 68.38 × 157.95 / 100 = 108.00621, stated as 108.
        {"yoimiya's second hit at 8", &ReferenceTables::yoimiyatalents, "2hitDMG", 8, 108},
        {"raiden's fifth hit at 7", &ReferenceTables::raidentalents, "5hitDMG", 7, 103.5},
        {"raiden's fifth hit at 9", &ReferenceTables::raidentalents, "5hitDMG", 9, 120.24},
        // 56.83 × 108.14 / 100 = 61.455962, stated as 61.45.
        {"yoimiya's plunge at 2", &ReferenceTables::yoimiyatalents, "PlungeDMG", 2, 61.45},
        {"ganyu's plunge at 2", &ReferenceTables::ganyutalents, "PlungeDMG", 2, 61.45},
        // 63.93 × 145.35 / 100 = 92.922255, stated as 92.93.
        {"raiden's plunge at 6", &ReferenceTables::raidentalents, "PlungeDMG", 6, 92.93},
        {"ayaka's plunge at 6", &ReferenceTables::ayakatalents, "PlungeDMG", 6, 92.93},
        {"zhongli's plunge at 6", &ReferenceTables::zhonglitalents, "PlungeDMG", 6, 92.93},
        {"burst-state plunge at 6", &ReferenceTables::raidentalents,
         "Secret Art: Musoushinsetsu PlungeDMG", 6, 92.93},
        // 63.93 × 225.58 / 100 = 144.213294, stated as 144.22.
        {"raiden's plunge at 12", &ReferenceTables::raidentalents, "PlungeDMG", 12, 144.22},
        {"zhongli's plunge at 12", &ReferenceTables::zhonglitalents, "PlungeDMG", 12, 144.22},
        {"raiden's plunge at 14", &ReferenceTables::raidentalents, "PlungeDMG", 14, 162.06},
    };
    // Exact comparison: a stated value that falls back to the computed one fails here.
    expectValues(cases);
}

// Single values that fit no rule but are kept as written, each compared exactly against its own
// table.
TEST(TalentTables, OddDataPointsAreKeptAsWritten) {
    const TableValue cases[] = {
        {"ayaka's fourth hit at 4", &ReferenceTables::ayakatalents, "4hitDMG", 4, 28.93},
        {"raiden's fifth hit at 8", &ReferenceTables::raidentalents, "5hitDMG", 8, 117.87},
        {"eula's third hit at 2", &ReferenceTables::eulatalents, "3hitDMG", 2, 61.74},
        {"xiao's charged attack at 15", &ReferenceTables::xiaotalents, "ChargedAttackDMG", 15,
         277.65},
        {"yae's plunge at 2", &ReferenceTables::yaetalents, "PlungeDMG", 2, 61.54},
        {"aurous blaze at 10", &ReferenceTables::yoimiyatalents, "Aurous Blaze DMG", 10, 219.36},
        {"bloom at 2", &ReferenceTables::ayakatalents, "Kamisato Art: Soumetsu(Bloom) DMG", 2,
         181.02},
        {"burst second hit at 8", &ReferenceTables::raidentalents,
         "Secret Art: Musoushinsetsu 2hitDMG", 8, 70.66},
        {"burst third hit at 12", &ReferenceTables::raidentalents,
         "Secret Art: Musoushinsetsu 3hitDMG", 12, 107.3},
        {"burst plunge at 12", &ReferenceTables::raidentalents,
         "Secret Art: Musoushinsetsu PlungeDMG", 12, 144.24},
        {"burst plunge at 14", &ReferenceTables::raidentalents,
         "Secret Art: Musoushinsetsu PlungeDMG", 14, 162.03},
        {"low-HP spirit soother at 12", &ReferenceTables::hutaotalents, "Spirit Soother Low HP DMG",
         12, 676.95},
        {"akaushi burst at 2", &ReferenceTables::ittotalents, "Masatsu Zetsugi:Akaushi Burst DMG",
         2, 330.27},
        {"sakura level 2 at 7", &ReferenceTables::yaetalents, "Sesshou Sakura LV2 DMG", 7, 113.79},
        {"tenko kenshin at 15", &ReferenceTables::yaetalents, "Tenko Kenshin DMG", 15, 617},
    };
    // Only the decimals are checked here; the noisy doubles follow.
    expectValues(cases);

    // The two burst-state charged-attack values keep their rounding noise bit for bit.
    const auto level2 =
        at(&ReferenceTables::raidentalents, "Secret Art: Musoushinsetsu ChargedAttackDMG", 2);
    const auto level15 =
        at(&ReferenceTables::raidentalents, "Secret Art: Musoushinsetsu ChargedAttackDMG", 15);
    // Both optionals must hold values before they are dereferenced below. A missing row stops the
    // test here.
    ASSERT_TRUE(level2 && level15);
    EXPECT_EQ(*level2, 145.23000000000002);
    EXPECT_NE(*level2, 145.23);
    EXPECT_EQ(*level15, 312.09000000000003);
    EXPECT_NE(*level15, 312.09);
    const auto fourthHit =
        at(&ReferenceTables::raidentalents, "Secret Art: Musoushinsetsu 4hitDMG", 1);
    ASSERT_TRUE(fourthHit);
    EXPECT_EQ(*fourthHit, 61.870000000000005);
    EXPECT_NE(*fourthHit, 61.87);
}

// Rows with no level-1 value and sequence, whose level values are listed in full. A value may even
// fall as the level rises, as resolve init does from 5.51 at 5 to 5.44 at 6.
TEST(TalentTables, RowsGivenInFull) {
    const TableValue cases[] = {
        {"teika at 1", &ReferenceTables::yoimiyatalents, "Teika Fire Dance Bonus", 1, 137.91},
        {"teika at 15", &ReferenceTables::yoimiyatalents, "Teika Fire Dance Bonus", 15, 176.5},
        {"transcendencebuff at 1", &ReferenceTables::raidentalents, "transcendencebuff", 1, 0.22},
        {"transcendencebuff at 8", &ReferenceTables::raidentalents, "transcendencebuff", 8, 0.29},
        {"resolve init at 5 is above level 6", &ReferenceTables::raidentalents,
         "Resolve Bonus Init", 5, 5.51},
        {"resolve init at 6", &ReferenceTables::raidentalents, "Resolve Bonus Init", 6, 5.44},
        {"resolve at 15", &ReferenceTables::raidentalents, "Resolve Bonus", 15, 1.72},
        {"energy restoration at 1", &ReferenceTables::raidentalents,
         "Musou Isshin Energy Restoration", 1, 1.6},
        {"energy restoration at 9", &ReferenceTables::raidentalents,
         "Musou Isshin Energy Restoration", 9, 2.4},
        {"paramita at 1", &ReferenceTables::hutaotalents, "paramita atk increase", 1, 3.84},
        {"paramita at 12", &ReferenceTables::hutaotalents, "paramita atk increase", 12, 6.85},
        {"shield base at 1", &ReferenceTables::zhonglitalents, "Shield Base Absorption", 1, 1232},
        {"shield base at 15", &ReferenceTables::zhonglitalents, "Shield Base Absorption", 15, 3893},
        {"planet befall at 4", &ReferenceTables::zhonglitalents, "Planet Befall DMG", 4, 542},
        {"planet befall at 15", &ReferenceTables::zhonglitalents, "Planet Befall DMG", 15, 1192.4},
        {"yae's charged attack at 1", &ReferenceTables::yaetalents, "ChargedAttackDMG", 1, 152.89},
        {"yae's charged attack at 2", &ReferenceTables::yaetalents, "ChargedAttackDMG", 2, 153.61},
        {"yae's charged attack at 15", &ReferenceTables::yaetalents, "ChargedAttackDMG", 15,
         339.38},
        {"burst fourth hit at 15", &ReferenceTables::raidentalents,
         "Secret Art: Musoushinsetsu 4hitDMG", 15, 142},
    };
    expectValues(cases);
    // transcendencebuff stays at 0.3 from level 9 through 15, after 0.29 at level 8.
    for (int64_t level = 9; level <= 15; ++level) {
        EXPECT_EQ(at(&ReferenceTables::raidentalents, "transcendencebuff", level),
                  std::optional<double>{0.3})
            << level;
    }
    // Energy restoration stays at 2.5 from level 10 through 15, after 2.4 at level 9.
    for (int64_t level = 10; level <= 15; ++level) {
        EXPECT_EQ(at(&ReferenceTables::raidentalents, "Musou Isshin Energy Restoration", level),
                  std::optional<double>{2.5})
            << level;
    }
}

// The one integer row: integerAt gives its value at levels 1 to 15 and nothing outside them.
TEST(TalentTables, IcetideResDecreaseHoldsIntegers) {
    const auto* row = orr::lookup(tables().eulatalents, "Icetide RES Decrease");
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->holdsIntegers());
    EXPECT_EQ(row->integerAt(1), std::optional<int64_t>{16});
    EXPECT_EQ(row->integerAt(9), std::optional<int64_t>{24});
    for (int64_t level = 10; level <= 15; ++level) {
        EXPECT_EQ(row->integerAt(level), std::optional<int64_t>{25}) << level;
    }
    EXPECT_EQ(row->integerAt(0), std::nullopt);
    EXPECT_EQ(row->integerAt(16), std::nullopt);
    // No other row holds integers, whole values or not.
    const auto* shield = orr::lookup(tables().zhonglitalents, "Shield Base Absorption");
    ASSERT_NE(shield, nullptr);
    EXPECT_FALSE(shield->holdsIntegers());
    EXPECT_EQ(shield->integerAt(1), std::nullopt);
}

// The row name is built from a number, as "LV" + 4 gives "Sesshou Sakura LV4 DMG". entry must find
// it whether passed a std::string or a string_view. The values match those checked in
// ValuesScaledFromLevelOne: 281.44 at 15 and 118.5 at 1.
TEST(TalentTables, SesshouSakuraRowIsFoundByItsBuiltName) {
    const int64_t yaesakuralv = 4;
    const std::string name = "Sesshou Sakura LV" + std::to_string(yaesakuralv) + " DMG";
    EXPECT_EQ(orr::entry(tables().yaetalents, name, 15), std::optional<double>{281.44});
    EXPECT_EQ(orr::entry(tables().yaetalents, std::string_view(name), 1),
              std::optional<double>{118.5});
}

// Rows that share a level-1 value and sequence must be equal at every level, except at the levels
// each pair lists. There they must differ: Yae's plunge at 2 is 61.54 against 61.45, and the
// burst-state plunge at 12 is 144.24 against 144.22.
TEST(TalentTables, RowsOfOneLevelOneValueAndSequenceAreEqual) {
    struct Pair {
        const char* name;
        Field tableA;
        const char* rowA;
        Field tableB;
        const char* rowB;
        std::set<int64_t> except;
    };
    using R = ReferenceTables;
    const Pair pairs[] = {
        {"ganyu's third and fourth hits",
         &R::ganyutalents,
         "3hitDMG",
         &R::ganyutalents,
         "4hitDMG",
         {}},
        {"aimed shots", &R::yoimiyatalents, "AimShootDMG", &R::ganyutalents, "AimShootDMG", {}},
        {"fully charged aimed shots",
         &R::yoimiyatalents,
         "ChargedAimShootDMG",
         &R::ganyutalents,
         "ChargedAimShootDMG",
         {}},
        {"bow plunges", &R::yoimiyatalents, "PlungeDMG", &R::ganyutalents, "PlungeDMG", {}},
        {"bow high plunges", &R::yoimiyatalents, "HPlungeDMG", &R::ganyutalents, "HPlungeDMG", {}},
        {"yae's plunge but level 2",
         &R::yaetalents,
         "PlungeDMG",
         &R::ganyutalents,
         "PlungeDMG",
         {2}},
        {"yae's low plunge", &R::yaetalents, "LPlungeDMG", &R::yoimiyatalents, "LPlungeDMG", {}},
        {"ayaka's and raiden's plunges",
         &R::ayakatalents,
         "PlungeDMG",
         &R::raidentalents,
         "PlungeDMG",
         {}},
        {"zhongli's and raiden's low plunges",
         &R::zhonglitalents,
         "LPlungeDMG",
         &R::raidentalents,
         "LPlungeDMG",
         {}},
        {"burst-state plunge but 12 and 14",
         &R::raidentalents,
         "Secret Art: Musoushinsetsu PlungeDMG",
         &R::raidentalents,
         "PlungeDMG",
         {12, 14}},
        {"burst-state low plunge",
         &R::raidentalents,
         "Secret Art: Musoushinsetsu LPlungeDMG",
         &R::ayakatalents,
         "LPlungeDMG",
         {}},
        {"burst-state high plunge",
         &R::raidentalents,
         "Secret Art: Musoushinsetsu HPlungeDMG",
         &R::zhonglitalents,
         "HPlungeDMG",
         {}},
        {"itto's and xiao's plunges",
         &R::ittotalents,
         "HPlungeDMG",
         &R::xiaotalents,
         "HPlungeDMG",
         {}},
        {"glacial illumination and spirit soother",
         &R::eulatalents,
         "Glacial Illumination DMG",
         &R::hutaotalents,
         "Spirit Soother DMG",
         {}},
        {"burst-state and hu tao's charged attacks but 2 and 15",
         &R::raidentalents,
         "Secret Art: Musoushinsetsu ChargedAttackDMG",
         &R::hutaotalents,
         "ChargedAttackDMG",
         {2, 15}},
    };
    for (const auto& p : pairs) {
        for (int64_t level = 1; level <= 15; ++level) {
            const auto a = orr::entry(tables().*p.tableA, p.rowA, level);
            const auto b = orr::entry(tables().*p.tableB, p.rowB, level);
            // Both rows must exist at every level, or the pair means nothing. A missing row stops
            // the test.
            ASSERT_TRUE(a && b) << p.name;
            // A listed exception must still differ, so an exception that no longer applies fails
            // instead of lingering unnoticed.
            if (p.except.count(level)) {
                EXPECT_NE(*a, *b) << p.name << " at " << level;
            } else {
                EXPECT_EQ(*a, *b) << p.name << " at " << level;
            }
        }
    }
}

TEST(TalentTables, SequenceRowsStayWithinTheirSequence) {
    // Every value of a row given by level-1 value and sequence has at most two decimals and lies
    // within 0.025 of level-1 value × factor / 100, except the values listed off the sequence.
    std::set<std::tuple<const TalentTable*, std::string, int64_t>> offSequence;
    for (const auto& off : orr::data::talentOffSequenceValues()) {
        offSequence.emplace(&(tables().*off.table), std::string(off.name), off.level);
    }
    for (const auto& row : orr::data::talentSequenceRows()) {
        // The sequence is found by name with a linear search; if names repeat, the last match
        // wins. No match leaves the pointer null and stops the test at the ASSERT below.
        const orr::data::TalentSequence* sequence = nullptr;
        for (const auto& s : orr::data::talentSequences()) {
            if (s.name == row.sequence) {
                sequence = &s;
            }
        }
        ASSERT_NE(sequence, nullptr) << row.name;
        for (int64_t level = 1; level <= 15; ++level) {
            const auto value = orr::entry(tables().*row.table, row.name, level);
            ASSERT_TRUE(value) << row.name << " " << level;
            if (offSequence.count({&(tables().*row.table), std::string(row.name), level})) {
                continue;
            }
            // factors is indexed from 0, so level 1 reads factors[0] and level 15 reads
            // factors[14].
            const double nominal = row.level1 * sequence->factors[level - 1] / 100;
            // Rounding alone moves a value at most 0.005, but stated values may sit further off:
            // 92.93 against 92.922255 is 0.0077 away. The bound is 0.025, and 1e-9 absorbs double
            // error at its edge.
            EXPECT_LE(std::abs(*value - nominal), 0.025 + 1e-9) << row.name << " " << level;
            // At most two decimals: the value times 100 must lie within 1e-6 of a whole number,
            // which still admits the representation error of a hundredth in double.
            EXPECT_NEAR(*value * 100, std::round(*value * 100), 1e-6) << row.name << " " << level;
        }
    }
}

TEST(TalentTables, EveryListedOffSequenceValueLandsInItsRow) {
    // A misspelt row name in the off-sequence list would silently change nothing.
    for (const auto& off : orr::data::talentOffSequenceValues()) {
        // Exact equality with the row's value at that level. A misspelt name or table makes entry
        // return nothing, so the mismatch shows here.
        EXPECT_EQ(orr::entry(tables().*off.table, off.name, off.level),
                  std::optional<double>{off.value})
            << off.name << " " << off.level;
    }
    // Each shared value must belong to at least one sequence row with the same level-1 value and
    // sequence, so a stale shared entry is caught.
    for (const auto& shared : orr::data::talentSharedValues()) {
        int rows = 0;
        for (const auto& row : orr::data::talentSequenceRows()) {
            // level1 values are compared as whole hundredths, so 35.64 becomes 3564 and doubles
            // that print alike compare equal.
            if (orr::toHundredths(row.level1) == orr::toHundredths(shared.level1) &&
                row.sequence == shared.sequence) {
                ++rows;
            }
        }
        EXPECT_GT(rows, 0) << shared.level1 << shared.sequence;
    }
}

} // namespace
