/*
 * Checks the nineteen main-stat tables of ReferenceTables, each keyed first by star rating and
 * then by piece level, through orr::lookup and orr::entry. One ReferenceTables is built once and
 * shared through tables(). Each entry of allTables holds a pointer-to-member of either the double
 * or the int64_t table type, so one template check can walk both kinds. The tests check each
 * table's shape (two star rows of six levels each), single values, one equality between two
 * tables, and that keys outside the tables find nothing.
 */
#include "state/lookup.h"
#include "state/reference_tables.h"

#include <cstdint>
#include <optional>

#include <gtest/gtest.h>

namespace {

using orr::ReferenceTables;
using RealTable = orr::NumberTable<orr::NumberTable<double>> ReferenceTables::*;
using WholeTable = orr::NumberTable<orr::NumberTable<int64_t>> ReferenceTables::*;

// The function-local static builds the tables on the first call only, and every test in this file
// then reads that one const object.
const ReferenceTables& tables() {
    static const ReferenceTables built;
    return built;
}

// Each entry sets exactly one of real and whole. EachHoldsTwoStarsBySixLevels takes the whole
// branch whenever real is null, so the whole pointer must be set in that case.
struct Named {
    const char* name;
    RealTable real;
    WholeTable whole;
};

// The 19 tables: 5 of whole numbers, 14 of percentages.
const Named allTables[] = {
    {"flowerhpmap", nullptr, &ReferenceTables::flowerhpmap},
    {"plumeatkmap", nullptr, &ReferenceTables::plumeatkmap},
    {"sandsHPpercentmap", &ReferenceTables::sandsHPpercentmap, nullptr},
    {"sandsatkpercentmap", &ReferenceTables::sandsatkpercentmap, nullptr},
    {"sandsdefpercentmap", &ReferenceTables::sandsdefpercentmap, nullptr},
    {"sandsERpercentmap", &ReferenceTables::sandsERpercentmap, nullptr},
    {"sandsEMmap", nullptr, &ReferenceTables::sandsEMmap},
    {"gobletHPpercentmap", &ReferenceTables::gobletHPpercentmap, nullptr},
    {"gobletatkpercentmap", &ReferenceTables::gobletatkpercentmap, nullptr},
    {"gobletdefpercentmap", &ReferenceTables::gobletdefpercentmap, nullptr},
    {"gobletEMmap", nullptr, &ReferenceTables::gobletEMmap},
    {"gobletPhysicalDMGpercentmap", &ReferenceTables::gobletPhysicalDMGpercentmap, nullptr},
    {"gobletelementDMGpercentmap", &ReferenceTables::gobletelementDMGpercentmap, nullptr},
    {"circletHPpercentmap", &ReferenceTables::circletHPpercentmap, nullptr},
    {"circletatkpercentmap", &ReferenceTables::circletatkpercentmap, nullptr},
    {"circletdefpercentmap", &ReferenceTables::circletdefpercentmap, nullptr},
    {"circletEMmap", nullptr, &ReferenceTables::circletEMmap},
    {"circletCRmap", &ReferenceTables::circletCRmap, nullptr},
    {"circletCDmap", &ReferenceTables::circletCDmap, nullptr},
};

// These are the six levels every star row must hold, with 20 as the top level.
const int64_t pieceLevels[] = {1, 4, 8, 12, 16, 20};

// The template uses only size(), lookup and entry, so it serves both value types. An ASSERT
// failure returns from this helper only, and the caller goes on to the next table.
template <class Table>
void expectTwelveEntriesAndFlatTopAtFourStars(const Table& table, const char* name) {
    // With the loop over stars 4 and 5 below, this leaves room for exactly those two star keys and
    // no third.
    ASSERT_EQ(table.size(), 2u) << name;
    for (const int64_t star : {4, 5}) {
        const auto* row = orr::lookup(table, star);
        ASSERT_NE(row, nullptr) << name << " " << star;
        // A size of six, together with all six pieceLevels being found, means each row holds
        // exactly those levels.
        EXPECT_EQ(row->size(), 6u) << name;
        for (const int64_t level : pieceLevels) {
            EXPECT_NE(orr::lookup(*row, level), nullptr) << name << " " << star << " " << level;
        }
    }
    // A 4-star piece at level 20 gives its level-16 value.
    EXPECT_EQ(orr::entry(table, 4, 20), orr::entry(table, 4, 16)) << name;
    // 5-star rows must still rise from 16 to 20, so the flat top is checked as a 4-star trait
    // only.
    EXPECT_NE(orr::entry(table, 5, 20), orr::entry(table, 5, 16)) << name;
}

TEST(ArtifactMainStatTables, EachHoldsTwoStarsBySixLevels) {
    // This catches an entry being dropped from, or added to, the list without notice.
    EXPECT_EQ(std::size(allTables), 19u);
    for (const auto& t : allTables) {
        if (t.real != nullptr) {
            expectTwelveEntriesAndFlatTopAtFourStars(tables().*t.real, t.name);
        } else {
            expectTwelveEntriesAndFlatTopAtFourStars(tables().*t.whole, t.name);
        }
    }
}

TEST(ArtifactMainStatTables, ValuesByStarAndLevel) {
    struct RealCase {
        const char* name;
        RealTable table;
        int64_t star, level;
        double value;
    };
    // Each expected value is compared with exact equality against an engaged optional. Both the
    // entry's presence and its exact double value are therefore checked.
    const RealCase realCases[] = {
        {"default sands ATK %", &ReferenceTables::sandsatkpercentmap, 5, 20, 46.6},
        {"default goblet elemental %", &ReferenceTables::gobletelementDMGpercentmap, 5, 20, 46.6},
        {"default circlet CRIT DMG", &ReferenceTables::circletCDmap, 5, 20, 62.2},
        {"4-star circlet CRIT DMG at 20", &ReferenceTables::circletCDmap, 4, 20, 46.4},
        {"5-star sands HP % at 1", &ReferenceTables::sandsHPpercentmap, 5, 1, 9.0},
        {"5-star sands ER at 1", &ReferenceTables::sandsERpercentmap, 5, 1, 10.0},
        {"5-star sands ER at 16", &ReferenceTables::sandsERpercentmap, 5, 16, 43.0},
        {"5-star circlet CRIT DMG at 12", &ReferenceTables::circletCDmap, 5, 12, 41.0},
        {"4-star circlet CRIT Rate at 4", &ReferenceTables::circletCRmap, 4, 4, 9.0},
        {"5-star goblet Physical at 20", &ReferenceTables::gobletPhysicalDMGpercentmap, 5, 20,
         58.3},
        {"4-star goblet DEF % at 1", &ReferenceTables::gobletdefpercentmap, 4, 1, 10.1},
        {"4-star circlet HP % at 8", &ReferenceTables::circletHPpercentmap, 4, 8, 20.6},
        {"5-star circlet CRIT Rate at 20", &ReferenceTables::circletCRmap, 5, 20, 31.1},
        {"4-star sands ER at 20", &ReferenceTables::sandsERpercentmap, 4, 20, 38.7},
    };
    for (const auto& c : realCases) {
        EXPECT_EQ(orr::entry(tables().*c.table, c.star, c.level), std::optional<double>{c.value})
            << c.name;
    }
    struct WholeCase {
        const char* name;
        WholeTable table;
        int64_t star, level;
        int64_t value;
    };
    // The whole-number tables are compared as int64_t, so no rounding comes into these checks.
    const WholeCase wholeCases[] = {
        {"default flower", &ReferenceTables::flowerhpmap, 5, 20, 4780},
        {"default plume", &ReferenceTables::plumeatkmap, 5, 20, 311},
        {"4-star flower at 20", &ReferenceTables::flowerhpmap, 4, 20, 3571},
        {"4-star plume at 20", &ReferenceTables::plumeatkmap, 4, 20, 232},
        {"4-star goblet EM at 8", &ReferenceTables::gobletEMmap, 4, 8, 82},
        {"4-star circlet EM at 8", &ReferenceTables::circletEMmap, 4, 8, 82},
        {"5-star sands EM at 20", &ReferenceTables::sandsEMmap, 5, 20, 187},
        {"4-star flower at 1", &ReferenceTables::flowerhpmap, 4, 1, 828},
        {"5-star plume at 1", &ReferenceTables::plumeatkmap, 5, 1, 60},
    };
    for (const auto& c : wholeCases) {
        EXPECT_EQ(orr::entry(tables().*c.table, c.star, c.level), std::optional<int64_t>{c.value})
            << c.name;
    }
}

// Level 20 is left out here. The 4-star value at 20 equals the 4-star value at 16, which equals
// the 5-star ATK % at 16, and that differs from the 5-star ATK % at 20.
TEST(ArtifactMainStatTables, FourStarEnergyRechargeRepeatsFiveStarAtkPercentUpToLevelSixteen) {
    for (const int64_t level : {1, 4, 8, 12, 16}) {
        EXPECT_EQ(orr::entry(tables().sandsERpercentmap, 4, level),
                  orr::entry(tables().sandsatkpercentmap, 5, level))
            << level;
    }
}

// The two-key lookup returns null when either key is absent. Stars 3 and 6 are absent, and so are
// levels 19 and 0, which fall between or below the six level keys.
TEST(ArtifactMainStatTables, StarsAndLevelsOutsideTheKeysFindNothing) {
    EXPECT_EQ(orr::lookup(tables().flowerhpmap, 3, 20), nullptr);
    EXPECT_EQ(orr::lookup(tables().flowerhpmap, 6, 20), nullptr);
    EXPECT_EQ(orr::lookup(tables().circletCDmap, 5, 19), nullptr);
    EXPECT_EQ(orr::lookup(tables().circletCDmap, 5, 0), nullptr);
    // The missed lookups leave the table at two rows, so lookup does not add the keys it fails to
    // find.
    EXPECT_EQ(tables().flowerhpmap.size(), 2u);
}

} // namespace
