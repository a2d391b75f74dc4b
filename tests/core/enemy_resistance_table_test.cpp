/*
 * Checks the enemy resistance table that ReferenceTables builds, and the drop-down list that
 * enemyTypes returns. The table must hold ids 1 to 82, each with eight element entries in a fixed
 * order, and sampled ids must carry the listed values, including negatives, values above 100 and
 * 999 for the immune cases. The list must name every id exactly once, in its own non-numeric
 * order. Lookups with an unknown id or element key must find nothing. All tests share one table
 * that is built on first use.
 */
#include "state/lookup.h"
#include "state/reference_tables.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include <gtest/gtest.h>

namespace {

// The function-local static is constructed on the first call and reused by every later test in the
// file.
const orr::ReferenceTables& tables() {
    static const orr::ReferenceTables built;
    return built;
}

// This order is both the order each record must iterate in and the column order of Case::values.
const char* const elements[] = {"physical", "pyro",  "hydro", "dendro",
                                "electro",  "anemo", "cryo",  "geo"};

TEST(EnemyResistanceTable, HoldsEightyTwoTypesOfEightElements) {
    const auto& table = tables().enemyresmap;
    ASSERT_EQ(table.size(), 82u);
    // Map keys are unique, so 82 integer keys running from 1 to 82 must be exactly 1…82 with no
    // gaps.
    EXPECT_EQ(table.begin()->first, 1);
    EXPECT_EQ(table.rbegin()->first, 82);
    for (const auto& [id, record] : table) {
        ASSERT_EQ(record.size(), 8u) << id;
        int i = 0;
        // The record has to iterate in exactly this order; holding the same eight keys in a
        // different order fails.
        for (const auto& [element, value] : record) {
            EXPECT_EQ(element, elements[i++]) << id;
        }
    }
}

TEST(EnemyResistanceTable, ResistancesOfTypes) {
    struct Case {
        const char* name;
        int64_t id;
        int64_t values[8]; // physical, pyro, hydro, dendro, electro, anemo, cryo, geo
    };
    const Case cases[] = {
        {"Hilichurl resists all by 10", 1, {10, 10, 10, 10, 10, 10, 10, 10}},
        {"Pyro Slime is immune to pyro", 5, {10, 999, 10, 10, 10, 10, 10, 10}},
        {"Perpetual Mechanical Array(Stunned)", 59, {20, -40, -40, -40, -40, -40, -40, -40}},
        {"Fatui Skirmisher(Shielded)", 25, {80, 110, 110, 110, 110, 110, 110, 110}},
        {"Andrius is immune to anemo and cryo", 4, {10, 10, 10, 10, 10, 999, 999, 10}},
        {"Ruin Grader", 74, {70, 10, 10, 10, 10, 10, 10, 10}},
        {"Stonehide Lawachurl", 18, {50, 10, 10, 10, 10, 10, 10, 70}},
        {"Electro Whopperflower", 38, {35, 35, 35, 35, 75, 35, 35, 35}},
        {"Cryo Regisvine", 34, {130, 110, 110, 110, 110, 110, 170, 110}},
        {"Electro Cicin", 44, {-50, 10, 10, 10, 50, 10, 10, 10}},
        {"The Great Snowboar King", 48, {50, 10, 10, 10, 10, 10, 30, 10}},
        {"Rhodeia of Loch", 52, {15, 10, 999, 10, 10, 10, 10, 10}},
        {"Hydro Mimic Boar", 66, {15, -40, 999, 15, 15, 15, 15, 15}},
        {"Hydro Mimic Raptor", 73, {15, 15, 999, 15, -40, 15, 15, 15}},
        {"Mutant Electro Slime", 82, {10, 10, 10, 10, 999, 10, 10, 10}},
        {"Large Dendro Slime", 77, {10, 10, 10, 999, 10, 10, 10, 10}},
    };
    for (const auto& c : cases) {
        for (int i = 0; i < 8; ++i) {
            // The expected value is an engaged optional, so an entry that is missing fails as well
            // as one with a wrong value.
            EXPECT_EQ(orr::entry(tables().enemyresmap, c.id, elements[i]),
                      std::optional<int64_t>{c.values[i]})
                << c.name << " " << elements[i];
        }
    }
}

TEST(EnemyResistanceTable, DropDownOrderListsEveryIdOnce) {
    const auto list = orr::enemyTypes();
    ASSERT_EQ(list.size(), 82u);
    // The drop-down order is not numeric: 74 comes third, 75 seventh, and the list ends with 73.
    const int64_t first[] = {1, 2, 74, 3, 4, 5, 75};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(list[i].id, first[i]) << i;
    }
    EXPECT_EQ(list.back().id, 73);
    EXPECT_EQ(list.back().name, "Hydro Mimic Raptor");
    EXPECT_EQ(list.front().name, "Hilichurl");
    EXPECT_EQ(list[4].name, "Andrius, Dominator of Wolves");
    std::set<int64_t> ids;
    for (const auto& type : list) {
        ids.insert(type.id);
        EXPECT_NE(orr::lookup(tables().enemyresmap, type.id), nullptr) << type.id;
    }
    // 82 distinct ids in a list of 82 means no id repeats, and the lookup in the loop shows each
    // one exists in the table.
    EXPECT_EQ(ids.size(), 82u);
}

TEST(EnemyResistanceTable, UnknownIdsAndElementsFindNothing) {
    // 0 and 83 lie just outside the id range. Element keys are case-sensitive, so "Pyro" finds
    // nothing although "pyro" exists. A valid element under an unknown id also finds nothing.
    EXPECT_EQ(orr::lookup(tables().enemyresmap, 0), nullptr);
    EXPECT_EQ(orr::lookup(tables().enemyresmap, 83), nullptr);
    EXPECT_EQ(orr::lookup(tables().enemyresmap, 1, "Pyro"), nullptr);
    EXPECT_EQ(orr::lookup(tables().enemyresmap, 1, "quantum"), nullptr);
    EXPECT_EQ(orr::lookup(tables().enemyresmap, 99, "pyro"), nullptr);
}

} // namespace
