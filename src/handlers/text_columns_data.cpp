#include <array>

#include "handlers/text_columns.h"

namespace orr {

namespace {

// The characters drawn other than one column wide, in code point order: the combining marks
// (none) and the East Asian wide and full-width characters (two).
constexpr auto columnTable = std::to_array<ColumnRange>({
    {0x0300, 0x036F, 0},   // combining diacritical marks
    {0x1100, 0x115F, 2},   // Hangul leading consonants
    {0x1AB0, 0x1AFF, 0},   // combining diacritical marks, extended
    {0x1DC0, 0x1DFF, 0},   // combining diacritical marks, supplement
    {0x200B, 0x200F, 0},   // zero-width space, joiners, direction marks
    {0x20D0, 0x20FF, 0},   // combining marks for symbols
    {0x2E80, 0x303E, 2},   // CJK radicals, ideographic description, CJK symbols, punctuation
    {0x3041, 0x3098, 2},   // hiragana
    {0x3099, 0x309A, 0},   // combining kana voicing marks
    {0x309B, 0x33FF, 2},   // kana, bopomofo, Hangul letters, kanbun, CJK compatibility
    {0x3400, 0x4DBF, 2},   // CJK unified ideographs, extension A
    {0x4E00, 0x9FFF, 2},   // CJK unified ideographs
    {0xA000, 0xA4CF, 2},   // Yi
    {0xAC00, 0xD7A3, 2},   // Hangul syllables
    {0xF900, 0xFAFF, 2},   // CJK compatibility ideographs
    {0xFE00, 0xFE0F, 0},   // variation selectors
    {0xFE10, 0xFE19, 2},   // vertical forms
    {0xFE20, 0xFE2F, 0},   // combining half marks
    {0xFE30, 0xFE6F, 2},   // CJK compatibility forms, small form variants
    {0xFF00, 0xFF60, 2},   // full-width forms
    {0xFFE0, 0xFFE6, 2},   // full-width signs
    {0x1F300, 0x1F64F, 2}, // pictographs, emoticons
    {0x1F900, 0x1F9FF, 2}, // supplemental pictographs
    {0x20000, 0x2FFFD, 2}, // CJK unified ideographs, extensions B to F, compatibility supplement
    {0x30000, 0x3FFFD, 2}, // CJK unified ideographs, extensions G and H
    {0xE0100, 0xE01EF, 0}, // variation selectors, supplement
});

} // namespace

std::span<const ColumnRange> columnRanges() {
    return columnTable;
}

} // namespace orr
