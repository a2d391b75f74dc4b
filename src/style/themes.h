#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "style/palette.h"

namespace orr {

// The theme id is also the character selection: 0 ganyu .. 9 yae.
inline constexpr int themeCount = 10;
inline constexpr int defaultThemeId = 0;

// A light material theme made from one primary swatch of the material palette: the colours
// the page and its dialogs read.
struct Theme {
    std::string_view swatch; // the swatch's name: "blue", "red", ...
    Colour primary;          // shade 500
    Colour primaryLight;     // shade 100
    Colour primaryDark;      // shade 700
    Colour accent;           // a light theme from one swatch accents with that swatch
    Colour chipBackground;   // unselected chip: black at 12 %
    Colour chipSelected;     // selected chip: black at 24 %
    bool isFallback;         // the default light theme, for ids outside the table
};

bool isThemeId(std::int64_t id);

// The theme of a theme id; the fallback theme for an id outside 0..9.
const Theme& themeFor(std::int64_t id);

// The default light theme, used for an id that the table lacks.
const Theme& fallbackTheme();

// Reads the saved "selectedThemeId". Nothing saved, a text that is not a whole integer, or an
// integer outside 0..9 reads as 0: such a value names no character, and keeping it would break
// every later rebuild, run after run.
int readSavedThemeId(const std::optional<std::string>& savedText);

// The theme table (themes_data.cpp): the swatch of each theme id, and the fallback's.
struct ThemeRow {
    int id;
    Swatch swatch;
    std::string_view swatchName;
};

extern const std::span<const ThemeRow> themeRows;
extern const ThemeRow fallbackThemeRow;

} // namespace orr
