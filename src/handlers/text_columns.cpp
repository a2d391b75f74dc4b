#include "handlers/text_columns.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace orr {

namespace {

constexpr std::string_view kEllipsis = "…";

// One character of a text: where its bytes stand and how many columns it takes.
struct Character {
    std::size_t at;
    std::size_t length;
    int columns;
};

int columnsOfCharacter(char32_t code) {
    const auto ranges = columnRanges();
    const auto after = std::upper_bound(
        ranges.begin(), ranges.end(), code,
        [](char32_t value, const ColumnRange& range) { return value < range.first; });
    if (after != ranges.begin() && code <= std::prev(after)->last) {
        return std::prev(after)->columns;
    }
    return 1;
}

// The well-formed character at the start of `bytes` (its length, and its code point in `code`),
// or 0 when none begins there: a stray or missing continuation byte, an overlong form, a
// surrogate or a code point beyond U+10FFFF.
std::size_t decoded(std::string_view bytes, char32_t& code) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    std::size_t length = 0;
    char32_t least = 0;
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        least = 0x80;
        code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        least = 0x800;
        code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        least = 0x10000;
        code = lead & 0x07;
    } else {
        return 0;
    }
    if (bytes.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(bytes[i]);
        if ((next & 0xC0) != 0x80) {
            return 0;
        }
        code = (code << 6) | (next & 0x3F);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return 0;
    }
    return length;
}

std::vector<Character> charactersOf(std::string_view text) {
    std::vector<Character> characters;
    std::size_t at = 0;
    while (at < text.size()) {
        char32_t code = 0;
        const std::size_t length = decoded(text.substr(at), code);
        if (length == 0) {
            characters.push_back({at, 1, 1});
            ++at;
            continue;
        }
        characters.push_back({at, length, columnsOfCharacter(code)});
        at += length;
    }
    return characters;
}

int columnsOf(const std::vector<Character>& characters) {
    int columns = 0;
    for (const Character& c : characters) {
        columns += c.columns;
    }
    return columns;
}

} // namespace

int textColumns(std::string_view text) {
    return columnsOf(charactersOf(text));
}

std::string middleShortened(std::string_view text, int columns) {
    const std::vector<Character> characters = charactersOf(text);
    if (columnsOf(characters) <= columns) {
        return std::string(text);
    }
    const int beside = std::max(columns - 1, 0);
    const int endRoom = beside / 2;
    const int beginningRoom = beside - endRoom;

    // The beginning: whole characters while they fit, with the marks that follow the last.
    std::size_t beginningEnd = 0;
    for (int used = 0; beginningEnd < characters.size() &&
                       used + characters[beginningEnd].columns <= beginningRoom;
         ++beginningEnd) {
        used += characters[beginningEnd].columns;
    }
    // The end: whole characters from the last backwards while they fit, less any marks at its
    // start, whose character did not fit.
    std::size_t endStart = characters.size();
    for (int used = 0;
         endStart > beginningEnd && used + characters[endStart - 1].columns <= endRoom;
         --endStart) {
        used += characters[endStart - 1].columns;
    }
    while (endStart < characters.size() && characters[endStart].columns == 0) {
        ++endStart;
    }

    const std::size_t cut =
        beginningEnd < characters.size() ? characters[beginningEnd].at : text.size();
    const std::size_t resume = endStart < characters.size() ? characters[endStart].at : text.size();
    std::string shortened(text.substr(0, cut));
    shortened += kEllipsis;
    shortened += text.substr(resume);
    return shortened;
}

} // namespace orr
