/*
 * Declares a theme row (id, swatch, swatch name) and the row tables built from them.
 */
#pragma once

#include "style/themes.h"

#include <array>
#include <string_view>

namespace orr {

struct ThemeRow {
    int id;
    Swatch swatch;
    std::string_view swatchName;
};

extern const std::array<ThemeRow, themeCount> themeRows;
extern const ThemeRow fallbackThemeRow;

} // namespace orr
