#pragma once

#include <span>
#include <string>
#include <string_view>

namespace orr {

// How wide a text of UTF-8 bytes is drawn, in columns as a terminal counts them: a Chinese,
// Japanese or Korean character (East Asian wide or full-width) takes two, a mark that combines
// with the character before it (the voicing mark of a decomposed kana, an accent) none, any other
// character one. A byte that begins no well-formed character counts as a character of one column
// on its own, as the page draws it as one replacement sign.
int textColumns(std::string_view text);

// `text` whole when it takes at most `columns` columns; otherwise its beginning and its end
// joined by "…" (one column), in at most `columns` columns: the beginning takes the larger half of
// the columns beside "…" and the end the smaller, each as many whole characters as fit, and a
// combining mark is never kept without the character it follows.
std::string middleShortened(std::string_view text, int columns);

// Characters `first` to `last` (code points) are drawn `columns` columns wide.
struct ColumnRange {
    char32_t first;
    char32_t last;
    int columns;
};

// Every character drawn other than one column wide, in code point order.
std::span<const ColumnRange> columnRanges();

} // namespace orr
