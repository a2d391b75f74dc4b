/*
 * Builds the ten light themes and the fallback theme from the palette swatches, maps theme ids to
 * them, and parses a saved theme id. Each theme takes shades 500, 100 and 700 of its swatch plus
 * fixed chip colours. The id table and the fallback theme are each built once, on first use, in
 * function-local statics. themeFor and readSavedThemeId both check ids with isThemeId, so an id
 * outside 0..9 never indexes the table.
 */
#include "shell/themes.h"

#include "shell/themes_data.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace orr {

namespace {

// The chip colours of a light theme do not depend on the swatch.
constexpr std::string_view lightChipBackground = "#1F000000";
constexpr std::string_view lightChipSelected = "#3D000000";

// A swatch name missing from materialSwatches throws std::logic_error. This runs inside the static
// initialisers of themes() and fallbackTheme(), so the throw reaches whichever themeFor or
// fallbackTheme call first builds that table.
Theme lightThemeFrom(std::string_view swatchName, bool isFallback) {
    const ColourSwatch* swatch = findSwatch(swatchName);
    if (swatch == nullptr) {
        throw std::logic_error("theme swatch missing from the palette");
    }
    return Theme{swatch->name,      swatch->primary(),   swatch->shade(100), swatch->shade(700),
                 swatch->primary(), lightChipBackground, lightChipSelected,  isFallback};
}

const std::array<Theme, themeCount>& themes() {
    // Each row writes the slot named by its own id, not its position. Row ids must therefore lie
    // in 0..themeCount-1, and a slot that no row names keeps a value-initialised Theme.
    static const std::array<Theme, themeCount> table = [] {
        std::array<Theme, themeCount> built{};
        for (const auto& row : themeRows) {
            built[static_cast<std::size_t>(row.id)] = lightThemeFrom(row.swatch, false);
        }
        return built;
    }();
    return table;
}

} // namespace

// 50 maps to index 0, and each multiple of 100 from 100 to 900 maps to index shade/100, so 700
// gives shades[7]; 150 or 1000 gives an empty view.
std::string_view ColourSwatch::shade(int shade) const {
    if (shade == 50) {
        return shades[0];
    }
    if (shade % 100 == 0 && shade >= 100 && shade <= 900) {
        return shades[static_cast<std::size_t>(shade / 100)];
    }
    return {};
}

const ColourSwatch* findSwatch(std::string_view name) {
    const auto it = std::find_if(materialSwatches.begin(), materialSwatches.end(),
                                 [name](const ColourSwatch& s) { return s.name == name; });
    return it == materialSwatches.end() ? nullptr : &*it;
}

// Takes std::int64_t so that a parsed value too wide for int is range-checked before
// readSavedThemeId narrows it.
bool isThemeId(std::int64_t id) {
    return id >= 0 && id < themeCount;
}

const Theme& themeFor(std::int64_t id) {
    return isThemeId(id) ? themes()[static_cast<std::size_t>(id)] : fallbackTheme();
}

const Theme& fallbackTheme() {
    static const Theme theme = lightThemeFrom(fallbackSwatchName, true);
    return theme;
}

// from_chars must consume the whole text. "3" reads as 3, while "3x", " 3" and "12" all read as 0.
// "-1" parses, then fails isThemeId.
int readSavedThemeId(const std::optional<std::string>& savedText) {
    if (!savedText) {
        return defaultThemeId;
    }
    const std::string& text = *savedText;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !isThemeId(value)) {
        return defaultThemeId;
    }
    return static_cast<int>(value);
}

} // namespace orr
