#include "style/themes.h"

#include <array>

namespace orr {

namespace {

// Theme table: theme id -> primary swatch (characters of one element share a swatch).
constexpr auto rows = std::to_array<ThemeRow>({
    {0, Swatch::blue, "blue"},     // ganyu
    {1, Swatch::red, "red"},       // yoimiya
    {2, Swatch::blue, "blue"},     // ayaka
    {3, Swatch::purple, "purple"}, // raiden
    {4, Swatch::red, "red"},       // hutao
    {5, Swatch::blue, "blue"},     // eula
    {6, Swatch::brown, "brown"},   // itto
    {7, Swatch::green, "green"},   // xiao
    {8, Swatch::brown, "brown"},   // zhongli
    {9, Swatch::purple, "purple"}, // yae
});
// One theme for each character.
static_assert(rows.size() == themeCount);

} // namespace

const std::span<const ThemeRow> themeRows{rows};

// The default light theme is built from the blue swatch.
const ThemeRow fallbackThemeRow{-1, Swatch::blue, "blue"};

} // namespace orr
