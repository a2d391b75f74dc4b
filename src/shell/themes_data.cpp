#include "shell/themes_data.h"

namespace orr {

// Material palette swatches used by the themes: name, shades 50, 100, 200, .. 900.
// clang-format off
const std::array<ColourSwatch, 5> materialSwatches{{
    {"blue", {"#E3F2FD", "#BBDEFB", "#90CAF9", "#64B5F6", "#42A5F5", "#2196F3", "#1E88E5", "#1976D2", "#1565C0", "#0D47A1"}},
    {"red", {"#FFEBEE", "#FFCDD2", "#EF9A9A", "#E57373", "#EF5350", "#F44336", "#E53935", "#D32F2F", "#C62828", "#B71C1C"}},
    {"purple", {"#F3E5F5", "#E1BEE7", "#CE93D8", "#BA68C8", "#AB47BC", "#9C27B0", "#8E24AA", "#7B1FA2", "#6A1B9A", "#4A148C"}},
    {"brown", {"#EFEBE9", "#D7CCC8", "#BCAAA4", "#A1887F", "#8D6E63", "#795548", "#6D4C41", "#5D4037", "#4E342E", "#3E2723"}},
    {"green", {"#E8F5E9", "#C8E6C9", "#A5D6A7", "#81C784", "#66BB6A", "#4CAF50", "#43A047", "#388E3C", "#2E7D32", "#1B5E20"}},
}};

// Theme table: theme id -> primary swatch (characters of one element share a swatch).
const std::array<ThemeRow, themeCount> themeRows{{
    {0, "blue"},   // ganyu
    {1, "red"},    // yoimiya
    {2, "blue"},   // ayaka
    {3, "purple"}, // raiden
    {4, "red"},    // hutao
    {5, "blue"},   // eula
    {6, "brown"},  // itto
    {7, "green"},  // xiao
    {8, "brown"},  // zhongli
    {9, "purple"}, // yae
}};

// The default light theme is built from the blue swatch.
const std::string_view fallbackSwatchName = "blue";
// clang-format on

} // namespace orr
