#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orr {

// The theme id is also the character selection: 0 ganyu .. 9 yae.
inline constexpr int themeCount = 10;
inline constexpr int defaultThemeId = 0;

// One colour swatch of the material palette: its primary colour and shades, as "#RRGGBB".
struct ColourSwatch {
    std::string_view name;
    std::array<std::string_view, 10> shades; // shades 50, 100, 200, .. 900

    // The colour of a shade (50, 100, 200, .. 900); empty for any other number.
    std::string_view shade(int shade) const;
    std::string_view primary() const { return shades[5]; } // shade 500
};

// A light material theme made from one primary swatch: the colours the page and its dialogs
// read. Colours are "#RRGGBB", or "#AARRGGBB" where they are translucent.
struct Theme {
    std::string_view swatch;
    std::string_view primary;        // shade 500
    std::string_view primaryLight;   // shade 100
    std::string_view primaryDark;    // shade 700
    std::string_view accent;         // a light theme from one swatch accents with that swatch
    std::string_view chipBackground; // unselected chip: black at 12 %
    std::string_view chipSelected;   // selected chip: black at 24 %
    bool isFallback;                 // the default light theme, for ids outside the table
};

// The palette swatch of that name, or nullptr.
const ColourSwatch* findSwatch(std::string_view name);

bool isThemeId(std::int64_t id);

// The theme of a theme id; the fallback theme for an id outside 0..9.
const Theme& themeFor(std::int64_t id);

// The default light theme, used for an id that the table lacks.
const Theme& fallbackTheme();

// Reads the saved "selectedThemeId". Nothing saved, a text that is not a whole integer, or an
// integer outside 0..9 reads as 0: such a value names no character, and keeping it would break
// every later rebuild, run after run.
int readSavedThemeId(const std::optional<std::string>& savedText);

} // namespace orr
