/*
 * Checks the theme table that maps character ids 0 to 9 onto colour themes, the single fallback
 * theme for every other id, and how a saved theme id text is read back. Colours are compared
 * through hex, which turns the library's "#AARRGGBB" text into "#RRGGBB" and fails the test if a
 * colour is not fully opaque.
 */
#include "style/themes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace {

// Material palette values: shade 500 (primary), 100 (light) and 700 (dark) of each swatch.
struct SwatchColours {
    const char* swatch;
    const char* primary;
    const char* light;
    const char* dark;
};
// Several characters share each swatch in the first test's table, and blue is also the primary
// colour expected of the fallback theme.
constexpr SwatchColours blue{"blue", "#2196F3", "#BBDEFB", "#1976D2"};
constexpr SwatchColours red{"red", "#F44336", "#FFCDD2", "#D32F2F"};
constexpr SwatchColours purple{"purple", "#9C27B0", "#E1BEE7", "#7B1FA2"};
constexpr SwatchColours brown{"brown", "#795548", "#D7CCC8", "#5D4037"};
constexpr SwatchColours green{"green", "#4CAF50", "#C8E6C9", "#388E3C"};

// An opaque colour as "#RRGGBB".
std::string hex(const orr::Colour& colour) {
    // substr(3) drops the "#" and the two alpha digits, so "#FF2196F3" becomes "#2196F3".
    const std::string text = orr::colourText(colour); // "#AARRGGBB"
    // Any alpha other than FF is a failure here, because the returned six-digit form would hide
    // it.
    EXPECT_EQ(text.substr(0, 3), "#FF");
    return "#" + text.substr(3);
}

// Besides the swatch's three shades, each theme must use its primary shade as the accent, share
// the same two chip colours, and not be marked as the fallback.
TEST(Themes, EachCharacterHasTheLightThemeOfItsSwatch) {
    const struct {
        const char* character;
        int id;
        SwatchColours colours;
    } rows[] = {
        {"ganyu", 0, blue},    {"yoimiya", 1, red}, {"ayaka", 2, blue}, {"raiden", 3, purple},
        {"hutao", 4, red},     {"eula", 5, blue},   {"itto", 6, brown}, {"xiao", 7, green},
        {"zhongli", 8, brown}, {"yae", 9, purple},
    };
    for (const auto& row : rows) {
        const auto& theme = orr::themeFor(row.id);
        // Streaming the character name labels each failure, so a wrong row in the table is named
        // in the output.
        EXPECT_EQ(theme.swatch, row.colours.swatch) << row.character;
        EXPECT_EQ(hex(theme.primary), row.colours.primary) << row.character;
        EXPECT_EQ(hex(theme.primaryLight), row.colours.light) << row.character;
        EXPECT_EQ(hex(theme.primaryDark), row.colours.dark) << row.character;
        EXPECT_EQ(hex(theme.accent), row.colours.primary) << row.character;
        EXPECT_EQ(orr::colourText(theme.chipBackground), "#1F000000") << row.character;
        EXPECT_EQ(orr::colourText(theme.chipSelected), "#3D000000") << row.character;
        EXPECT_FALSE(theme.isFallback) << row.character;
    }
}

// A negative id, the first id past the table, a larger one and the largest 64-bit id must all
// resolve to the same object; comparing addresses shows that themeFor hands back a reference to
// one shared fallback.
TEST(Themes, IdsOutsideTheTableGetTheDefaultLightTheme) {
    const std::int64_t ids[] = {-1, 10, 42, std::numeric_limits<std::int64_t>::max()};
    for (const std::int64_t id : ids) {
        const auto& theme = orr::themeFor(id);
        EXPECT_TRUE(theme.isFallback) << id;
        EXPECT_EQ(hex(theme.primary), blue.primary) << id;
        EXPECT_EQ(&theme, &orr::fallbackTheme()) << id;
    }
    // The bounds of isThemeId match the ten rows: 0 and 9 are inside, while -1 and 10 are outside.
    EXPECT_FALSE(orr::isThemeId(10));
    EXPECT_TRUE(orr::isThemeId(9));
    EXPECT_TRUE(orr::isThemeId(0));
    EXPECT_FALSE(orr::isThemeId(-1));
}

// Only an exact decimal integer from 0 to 9 is kept; a sign, a space, a fraction, trailing text,
// an overflowing number or an empty text all give 0, which is also the result when nothing was
// saved.
TEST(SavedThemeId, OnlyAnIntegerFromZeroToNineIsKept) {
    const struct {
        const char* name;
        std::optional<std::string> saved;
        int expected;
    } cases[] = {
        {"nothing saved", std::nullopt, 0},
        {"zero", "0", 0},
        {"xiao", "7", 7},
        {"yae", "9", 9},
        {"ten names no character", "10", 0},
        {"negative", "-1", 0},
        {"huge", "99999999999999999999999", 0},
        {"real number", "7.0", 0},
        {"word", "xiao", 0},
        {"trailing text", "7a", 0},
        {"leading space", " 7", 0},
        {"empty", "", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(orr::readSavedThemeId(c.saved), c.expected) << c.name;
    }
}

} // namespace
