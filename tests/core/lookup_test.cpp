/*
 * Checks two read-only helpers over a name-to-level-to-value table: lookup yields a pointer or
 * nullptr, and entry yields the same value as an optional.
 */
#include "state/lookup.h"

#include <cstdint>
#include <map>
#include <string>

#include <gtest/gtest.h>

namespace {

using LevelTable = std::map<std::string, std::map<int64_t, int64_t>, std::less<>>;

// A missing level (85) and a missing name both give no result. The size checks at the end confirm
// that neither miss added an entry, as std::map's operator[] would.
TEST(Lookup, MissingKeysGiveNoEntryAndNeverInsert) {
    const LevelTable table{{"ganyu", {{1, 26}, {90, 335}}}};
    ASSERT_NE(orr::lookup(table, "ganyu", 90), nullptr);
    EXPECT_EQ(*orr::lookup(table, "ganyu", 90), 335);
    EXPECT_EQ(orr::lookup(table, "ganyu", 85), nullptr);
    EXPECT_EQ(orr::lookup(table, "nobody", 90), nullptr);
    EXPECT_EQ(orr::entry(table, "ganyu", 1), std::optional<int64_t>{26});
    EXPECT_EQ(orr::entry(table, "nobody", 1), std::nullopt);
    EXPECT_EQ(table.size(), 1u);
    EXPECT_EQ(table.at("ganyu").size(), 2u);
}

} // namespace
