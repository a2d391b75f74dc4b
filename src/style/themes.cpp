/*
 * Builds the light themes of the character theme ids from the theme rows, and reads a saved theme
 * id. The table and the fallback theme are each made once, on first use, as function-local
 * statics. themeFor sends any id outside 0..9 to the fallback.
 */
#include "style/themes.h"

#include <array>
#include <charconv>

namespace orr {

namespace {

// The chip colours of a light theme do not depend on the swatch: black at 12 % and 24 %.
constexpr Colour lightChipBackground{0, 0, 0, 0x1F};
constexpr Colour lightChipSelected{0, 0, 0, 0x3D};

// Primary and accent are both shade 500 of the row's swatch; the chip colours are the same for
// every swatch.
Theme lightThemeFrom(const ThemeRow& row, bool isFallback) {
    return Theme{row.swatchName,
                 palette(row.swatch, Shade::s500),
                 palette(row.swatch, Shade::s100),
                 palette(row.swatch, Shade::s700),
                 palette(row.swatch, Shade::s500),
                 lightChipBackground,
                 lightChipSelected,
                 isFallback};
}

const std::array<Theme, themeCount>& themes() {
    static const std::array<Theme, themeCount> table = [] {
        std::array<Theme, themeCount> built{};
        for (const auto& row : themeRows) {
            // Each theme is placed by its row's id, not by row order; an id no row names keeps a
            // default-built Theme.
            built[static_cast<std::size_t>(row.id)] = lightThemeFrom(row, false);
        }
        return built;
    }();
    return table;
}

} // namespace

bool isThemeId(std::int64_t id) {
    return id >= 0 && id < themeCount;
}

const Theme& themeFor(std::int64_t id) {
    return isThemeId(id) ? themes()[static_cast<std::size_t>(id)] : fallbackTheme();
}

const Theme& fallbackTheme() {
    static const Theme theme = lightThemeFrom(fallbackThemeRow, true);
    return theme;
}

int readSavedThemeId(const std::optional<std::string>& savedText) {
    if (!savedText) {
        return defaultThemeId;
    }
    const std::string& text = *savedText;
    std::int64_t value = 0;
    // "7" reads as 7, but "7x" stops before the end and "12" lies outside 0..9; both read as the
    // default, 0.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !isThemeId(value)) {
        return defaultThemeId;
    }
    return static_cast<int>(value);
}

} // namespace orr
