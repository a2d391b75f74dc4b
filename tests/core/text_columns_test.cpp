/*
 * Checks how many terminal columns a UTF-8 text takes, how middleShortened cuts text to a column
 * count, and that the width table is ordered. East Asian wide characters and emoticons count two
 * columns and combining marks none. Each byte that forms no valid character counts one, as the
 * three-column surrogate and the four-column value beyond U+10FFFF show.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "handlers/text_columns.h"

namespace orr {
namespace {

// A mixed text sums its characters: "甘雨.txt" is 2 + 2 + 4 = 8 columns.
TEST(TextColumns, CountsTheColumnsEachCharacterIsDrawnIn) {
    const struct {
        const char* name;
        std::string text;
        int columns;
    } cases[] = {
        {"nothing", "", 0},
        {"Latin letters, one each", "ganyu.txt", 9},
        {"a Chinese character, two", "一", 2},
        {"Chinese characters and a Latin extension", "甘雨.txt", 8},
        {"a kana and its combining voicing mark", "カ\u3099", 2},
        {"an accented letter, precomposed", "é", 1},
        {"an accented letter, decomposed", "e\u0301", 1},
        {"a half-width katakana, one", "ｱ", 1},
        {"a full-width letter, two", "Ａ", 2},
        {"an emoticon, two", "\U0001F600", 2},
        {"a byte that begins no character", "\xff", 1},
        {"a stray continuation byte", "\x80", 1},
        {"a character cut short, one column a byte", "\xe4\xb8", 2},
        {"a character cut short before a letter",
         "a\xe4\xb8"
         "b",
         4},
        {"an overlong slash", "\xc0\xaf", 2},
        {"a surrogate", "\xed\xa0\x80", 3},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80", 4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(textColumns(c.text), c.columns) << c.name;
    }
}

// A text that fits comes back whole. Otherwise the ellipsis takes one column and the rest is
// split, with the beginning taking the larger half. With 10 columns, 9 remain, giving "abcde" then
// "wxyz". With 1 column only the ellipsis is left.
TEST(TextColumns, MiddleShortenedKeepsWholeCharactersAtBothEnds) {
    const struct {
        const char* name;
        std::string text;
        int columns;
        std::string shown;
    } cases[] = {
        {"a text that fits stays whole", "abc", 9, "abc"},
        {"exactly the columns stays whole", "abcdefghi", 9, "abcdefghi"},
        {"one column over: four and four beside the ellipsis", "abcdefghij", 9, "abcd…ghij"},
        {"an odd number beside the ellipsis: the beginning takes the larger half",
         "abcdefghijklmnopqrstuvwxyz", 10, "abcde…wxyz"},
        {"wide characters, two columns each", "一二三四五六七八", 9, "一二…七八"},
        {"a wide character that does not fit is left out whole", "ab一二三四五六", 10, "ab一…五六"},
        {"a voicing mark stays with its kana at both ends",
         "カ\u3099カ\u3099カ\u3099カ\u3099カ\u3099", 9, "カ\u3099カ\u3099…カ\u3099カ\u3099"},
        {"a mark is kept with its letter at the beginning", "abcd\u0301efghijk", 9,
         "abcd\u0301…hijk"},
        {"a mark is kept with its letter at the end", "abcdefg\u0301hij", 9, "abcd…g\u0301hij"},
        {"a mark whose letter is cut off goes with it", "abcdef\u0301ghij", 9, "abcd…ghij"},
        {"two-byte characters are never split", "ééééééééééé", 9, "éééé…éééé"},
        {"bytes of no character are kept one by one",
         "\xff"
         "abcdefghi\xfe",
         9,
         "\xff"
         "abc…ghi\xfe"},
        {"no room beside the ellipsis", "abc", 1, "…"},
    };
    // Wide characters and marks stay whole. With 10 columns, "ab一" fills 4 of the 5 columns before
    // the ellipsis, because the next wide character would need 6.
    for (const auto& c : cases) {
        EXPECT_EQ(middleShortened(c.text, c.columns), c.shown) << c.name;
    }
}

// Ranges must be ascending and non-overlapping, each starting after the last one ends. No range
// may state a width of 1. On failure, std::hex prints the range's first code point in hexadecimal.
TEST(TextColumns, WidthTableIsInOrderWithoutOverlaps) {
    std::uint32_t after = 0;
    for (const ColumnRange& range : columnRanges()) {
        const auto first = static_cast<std::uint32_t>(range.first);
        EXPECT_LE(first, static_cast<std::uint32_t>(range.last)) << std::hex << first;
        EXPECT_GE(first, after) << std::hex << first;
        EXPECT_NE(range.columns, 1) << std::hex << first;
        after = static_cast<std::uint32_t>(range.last) + 1;
    }
}

} // namespace
} // namespace orr
