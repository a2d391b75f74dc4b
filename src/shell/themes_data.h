/*
 * Declares the palette swatches, the id-to-swatch rows and the fallback swatch name that
 * themes.cpp builds its themes from.
 */
#pragma once

#include "shell/themes.h"

#include <array>
#include <string_view>

namespace orr {

struct ThemeRow {
    int id;
    std::string_view swatch;
};

extern const std::array<ColourSwatch, 5> materialSwatches;
extern const std::array<ThemeRow, themeCount> themeRows;
extern const std::string_view fallbackSwatchName;

} // namespace orr
