/*
 * Checks the party buff tables held by ReferenceTables. It tests which level keys each table
 * covers, the exact values at low, middle and top levels, and where three tables level off. Every
 * test reads one shared instance through tables(). It uses orr::lookup to confirm that keys
 * outside the range are absent and orr::entry to read values, then works a few buff figures by
 * hand from those values.
 */
#include "state/lookup.h"
#include "state/reference_tables.h"

#include <cstdint>
#include <optional>

#include <gtest/gtest.h>

namespace {

// Built on first call as a function-local static, so all tests share one instance and the tables
// are constructed only once.
const orr::ReferenceTables& tables() {
    static const orr::ReferenceTables built;
    return built;
}

// Proves the keys are exactly 1..last. With ordered unique keys, a size of last, a smallest key of
// 1 and a largest key of last leave no gap: 15 keys running from 1 to 15 must be 1, 2, …, 15. The
// two lookups then show that both neighbours outside the range are absent.
template <class Table> void expectKeys(const Table& table, int64_t last, const char* name) {
    // ASSERT, so an empty or short table returns from the helper before begin() and rbegin() are
    // dereferenced.
    ASSERT_EQ(table.size(), static_cast<std::size_t>(last)) << name;
    EXPECT_EQ(table.begin()->first, 1) << name;
    EXPECT_EQ(table.rbegin()->first, last) << name;
    EXPECT_EQ(orr::lookup(table, 0), nullptr) << name;
    EXPECT_EQ(orr::lookup(table, last + 1), nullptr) << name;
}

TEST(PartyBuffTables, LevelTablesHoldLevelsOneToFifteen) {
    const auto& t = tables();
    expectKeys(t.raideneburstbonusmap, 15, "raideneburstbonusmap");
    expectKeys(t.bennetqatkmap, 15, "bennetqatkmap");
    expectKeys(t.kujoeatkmap, 15, "kujoeatkmap");
    expectKeys(t.gorouedefmap, 15, "gorouedefmap");
    expectKeys(t.shenheequillmap, 15, "shenheequillmap");
    expectKeys(t.shenheqresmap, 15, "shenheqresmap");
    expectKeys(t.yunjinqdmgmap, 15, "yunjinqdmgmap");
    expectKeys(t.monaqdmgmap, 15, "monaqdmgmap");
    // The passive table is keyed by a count from 1 to 4 rather than by level, as the case names
    // below show.
    expectKeys(t.yunjinpassivemap, 4, "yunjinpassivemap");
}

TEST(PartyBuffTables, ValuesAtBothEndsAndTheDefaults) {
    const auto& t = tables();
    struct Case {
        const char* name;
        std::optional<double> got;
        double expected;
    };
    const Case cases[] = {
        {"raiden at 1", orr::entry(t.raideneburstbonusmap, 1), 0.22},
        {"raiden at 8", orr::entry(t.raideneburstbonusmap, 8), 0.29},
        {"bennet at 1", orr::entry(t.bennetqatkmap, 1), 56.0},
        {"bennet at 8", orr::entry(t.bennetqatkmap, 8), 89.6},
        {"bennet at 15", orr::entry(t.bennetqatkmap, 15), 133.0},
        {"kujo at 1", orr::entry(t.kujoeatkmap, 1), 42.96},
        {"kujo at 8", orr::entry(t.kujoeatkmap, 8), 68.74},
        {"kujo at 15", orr::entry(t.kujoeatkmap, 15), 102.03},
        {"shenhe quill at 1", orr::entry(t.shenheequillmap, 1), 45.66},
        {"shenhe quill at 8", orr::entry(t.shenheequillmap, 8), 73.05},
        {"shenhe quill at 15", orr::entry(t.shenheequillmap, 15), 108.43},
        {"yun jin at 1", orr::entry(t.yunjinqdmgmap, 1), 32.16},
        {"yun jin at 8", orr::entry(t.yunjinqdmgmap, 8), 51.46},
        {"yun jin at 15", orr::entry(t.yunjinqdmgmap, 15), 76.38},
        {"yun jin passive, 1 type", orr::entry(t.yunjinpassivemap, 1), 2.5},
        {"yun jin passive, 3 types", orr::entry(t.yunjinpassivemap, 3), 7.5},
        {"yun jin passive, 4 types is 11.5", orr::entry(t.yunjinpassivemap, 4), 11.5},
    };
    for (const auto& c : cases) {
        // Both sides are optionals, so a missing key fails the comparison instead of being
        // dereferenced; the doubles must match the literals exactly, with no tolerance.
        EXPECT_EQ(c.got, std::optional<double>{c.expected}) << c.name;
    }
    // These three tables hold whole numbers, so they are compared as optional<int64_t>.
    EXPECT_EQ(orr::entry(t.gorouedefmap, 1), std::optional<int64_t>{206});
    EXPECT_EQ(orr::entry(t.gorouedefmap, 8), std::optional<int64_t>{330});
    EXPECT_EQ(orr::entry(t.gorouedefmap, 15), std::optional<int64_t>{490});
    EXPECT_EQ(orr::entry(t.monaqdmgmap, 1), std::optional<int64_t>{42});
    EXPECT_EQ(orr::entry(t.monaqdmgmap, 8), std::optional<int64_t>{56});
    EXPECT_EQ(orr::entry(t.shenheqresmap, 1), std::optional<int64_t>{6});
    EXPECT_EQ(orr::entry(t.shenheqresmap, 8), std::optional<int64_t>{13});

    // Default buffs worked by hand: Bennet 500 × 89.6 / 100 = 448 ATK; Yun Jin with three
    // element types 2000 × (51.46 + 7.5) / 100 = 1179.2, with four 2000 × (51.46 + 11.5) / 100
    // = 1259.2.
    EXPECT_DOUBLE_EQ(500 * *orr::entry(t.bennetqatkmap, 8) / 100, 448.0);
    // These entries are dereferenced directly, so the lines rely on levels 8, 3 and 4 being
    // present, which the key test checks.
    EXPECT_DOUBLE_EQ(2000 * (*orr::entry(t.yunjinqdmgmap, 8) + *orr::entry(t.yunjinpassivemap, 3)) /
                         100,
                     1179.2);
    EXPECT_DOUBLE_EQ(2000 * (*orr::entry(t.yunjinqdmgmap, 8) + *orr::entry(t.yunjinpassivemap, 4)) /
                         100,
                     1259.2);
}

TEST(PartyBuffTables, ThreeTablesStopGrowing) {
    const auto& t = tables();
    for (int64_t level = 9; level <= 15; ++level) {
        EXPECT_EQ(orr::entry(t.raideneburstbonusmap, level), std::optional<double>{0.3}) << level;
    }
    for (int64_t level = 10; level <= 15; ++level) {
        EXPECT_EQ(orr::entry(t.shenheqresmap, level), std::optional<int64_t>{15}) << level;
        EXPECT_EQ(orr::entry(t.monaqdmgmap, level), std::optional<int64_t>{60}) << level;
    }
    // Level 9 still sits below the plateau, which pins the start of the plateau at exactly level
    // 10 for these two tables.
    EXPECT_EQ(orr::entry(t.shenheqresmap, 9), std::optional<int64_t>{14});
    EXPECT_EQ(orr::entry(t.monaqdmgmap, 9), std::optional<int64_t>{58});
    // 24 % burst bonus for a character of burst energy 80 at Raiden skill level 9.
    EXPECT_DOUBLE_EQ(80 * *orr::entry(t.raideneburstbonusmap, 9), 24.0);
}

} // namespace
