#include "style/themes.h"

namespace orr {

// Theme table: theme id -> primary swatch (characters of one element share a swatch).
const std::array<ThemeRow, themeCount> themeRows{{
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
}};

// The default light theme is built from the blue swatch.
const ThemeRow fallbackThemeRow{-1, Swatch::blue, "blue"};

} // namespace orr
