/*
 * Holds the material palette as compile-time tables and returns one shade of a swatch or accent
 * swatch by indexing them. Each table row is one swatch, in the enumerator order of Swatch or
 * AccentSwatch. Each column is one shade, in the order of Shade or AccentShade. A lookup is
 * therefore two array indexes with no search. The tables are filled through rgb(), and
 * static_asserts tie their row counts to the enums.
 */
#include "style/palette.h"

#include <array>

namespace orr {

namespace {

// Splits a packed 0xRRGGBB value into channels. The cast to uint8_t keeps only the low eight bits
// after each shift, so 0xAABBCC gives red 0xAA, green 0xBB and blue 0xCC. Opacity is always full
// (255), since the tables carry no opacity.
constexpr Colour rgb(uint32_t v) {
    return Colour{static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8),
                  static_cast<uint8_t>(v), 255};
}

using Shades = std::array<Colour, 10>;
using Accents = std::array<Colour, 4>;

// clang-format off
// The material palette: shades 50, 100, 200 ... 900 of each swatch, in the order of Swatch.
constexpr auto swatchTable = std::to_array<Shades>({
    {rgb(0xFFEBEE), rgb(0xFFCDD2), rgb(0xEF9A9A), rgb(0xE57373), rgb(0xEF5350), rgb(0xF44336), rgb(0xE53935), rgb(0xD32F2F), rgb(0xC62828), rgb(0xB71C1C)},
    {rgb(0xFCE4EC), rgb(0xF8BBD0), rgb(0xF48FB1), rgb(0xF06292), rgb(0xEC407A), rgb(0xE91E63), rgb(0xD81B60), rgb(0xC2185B), rgb(0xAD1457), rgb(0x880E4F)},
    {rgb(0xF3E5F5), rgb(0xE1BEE7), rgb(0xCE93D8), rgb(0xBA68C8), rgb(0xAB47BC), rgb(0x9C27B0), rgb(0x8E24AA), rgb(0x7B1FA2), rgb(0x6A1B9A), rgb(0x4A148C)},
    {rgb(0xEDE7F6), rgb(0xD1C4E9), rgb(0xB39DDB), rgb(0x9575CD), rgb(0x7E57C2), rgb(0x673AB7), rgb(0x5E35B1), rgb(0x512DA8), rgb(0x4527A0), rgb(0x311B92)},
    {rgb(0xE8EAF6), rgb(0xC5CAE9), rgb(0x9FA8DA), rgb(0x7986CB), rgb(0x5C6BC0), rgb(0x3F51B5), rgb(0x3949AB), rgb(0x303F9F), rgb(0x283593), rgb(0x1A237E)},
    {rgb(0xE3F2FD), rgb(0xBBDEFB), rgb(0x90CAF9), rgb(0x64B5F6), rgb(0x42A5F5), rgb(0x2196F3), rgb(0x1E88E5), rgb(0x1976D2), rgb(0x1565C0), rgb(0x0D47A1)},
    {rgb(0xE1F5FE), rgb(0xB3E5FC), rgb(0x81D4FA), rgb(0x4FC3F7), rgb(0x29B6F6), rgb(0x03A9F4), rgb(0x039BE5), rgb(0x0288D1), rgb(0x0277BD), rgb(0x01579B)},
    {rgb(0xE0F7FA), rgb(0xB2EBF2), rgb(0x80DEEA), rgb(0x4DD0E1), rgb(0x26C6DA), rgb(0x00BCD4), rgb(0x00ACC1), rgb(0x0097A7), rgb(0x00838F), rgb(0x006064)},
    {rgb(0xE0F2F1), rgb(0xB2DFDB), rgb(0x80CBC4), rgb(0x4DB6AC), rgb(0x26A69A), rgb(0x009688), rgb(0x00897B), rgb(0x00796B), rgb(0x00695C), rgb(0x004D40)},
    {rgb(0xE8F5E9), rgb(0xC8E6C9), rgb(0xA5D6A7), rgb(0x81C784), rgb(0x66BB6A), rgb(0x4CAF50), rgb(0x43A047), rgb(0x388E3C), rgb(0x2E7D32), rgb(0x1B5E20)},
    {rgb(0xF1F8E9), rgb(0xDCEDC8), rgb(0xC5E1A5), rgb(0xAED581), rgb(0x9CCC65), rgb(0x8BC34A), rgb(0x7CB342), rgb(0x689F38), rgb(0x558B2F), rgb(0x33691E)},
    {rgb(0xF9FBE7), rgb(0xF0F4C3), rgb(0xE6EE9C), rgb(0xDCE775), rgb(0xD4E157), rgb(0xCDDC39), rgb(0xC0CA33), rgb(0xAFB42B), rgb(0x9E9D24), rgb(0x827717)},
    {rgb(0xFFFDE7), rgb(0xFFF9C4), rgb(0xFFF59D), rgb(0xFFF176), rgb(0xFFEE58), rgb(0xFFEB3B), rgb(0xFDD835), rgb(0xFBC02D), rgb(0xF9A825), rgb(0xF57F17)},
    {rgb(0xFFF8E1), rgb(0xFFECB3), rgb(0xFFE082), rgb(0xFFD54F), rgb(0xFFCA28), rgb(0xFFC107), rgb(0xFFB300), rgb(0xFFA000), rgb(0xFF8F00), rgb(0xFF6F00)},
    {rgb(0xFFF3E0), rgb(0xFFE0B2), rgb(0xFFCC80), rgb(0xFFB74D), rgb(0xFFA726), rgb(0xFF9800), rgb(0xFB8C00), rgb(0xF57C00), rgb(0xEF6C00), rgb(0xE65100)},
    {rgb(0xFBE9E7), rgb(0xFFCCBC), rgb(0xFFAB91), rgb(0xFF8A65), rgb(0xFF7043), rgb(0xFF5722), rgb(0xF4511E), rgb(0xE64A19), rgb(0xD84315), rgb(0xBF360C)},
    {rgb(0xEFEBE9), rgb(0xD7CCC8), rgb(0xBCAAA4), rgb(0xA1887F), rgb(0x8D6E63), rgb(0x795548), rgb(0x6D4C41), rgb(0x5D4037), rgb(0x4E342E), rgb(0x3E2723)},
    {rgb(0xFAFAFA), rgb(0xF5F5F5), rgb(0xEEEEEE), rgb(0xE0E0E0), rgb(0xBDBDBD), rgb(0x9E9E9E), rgb(0x757575), rgb(0x616161), rgb(0x424242), rgb(0x212121)},
    {rgb(0xECEFF1), rgb(0xCFD8DC), rgb(0xB0BEC5), rgb(0x90A4AE), rgb(0x78909C), rgb(0x607D8B), rgb(0x546E7A), rgb(0x455A64), rgb(0x37474F), rgb(0x263238)},
});

// Accent shades A100, A200, A400, A700 of each accent swatch, in the order of AccentSwatch.
constexpr auto accentTable = std::to_array<Accents>({
    {rgb(0xFF8A80), rgb(0xFF5252), rgb(0xFF1744), rgb(0xD50000)},
    {rgb(0xFF80AB), rgb(0xFF4081), rgb(0xF50057), rgb(0xC51162)},
    {rgb(0xEA80FC), rgb(0xE040FB), rgb(0xD500F9), rgb(0xAA00FF)},
    {rgb(0xB388FF), rgb(0x7C4DFF), rgb(0x651FFF), rgb(0x6200EA)},
    {rgb(0x8C9EFF), rgb(0x536DFE), rgb(0x3D5AFE), rgb(0x304FFE)},
    {rgb(0x82B1FF), rgb(0x448AFF), rgb(0x2979FF), rgb(0x2962FF)},
    {rgb(0x80D8FF), rgb(0x40C4FF), rgb(0x00B0FF), rgb(0x0091EA)},
    {rgb(0x84FFFF), rgb(0x18FFFF), rgb(0x00E5FF), rgb(0x00B8D4)},
    {rgb(0xA7FFEB), rgb(0x64FFDA), rgb(0x1DE9B6), rgb(0x00BFA5)},
    {rgb(0xB9F6CA), rgb(0x69F0AE), rgb(0x00E676), rgb(0x00C853)},
    {rgb(0xCCFF90), rgb(0xB2FF59), rgb(0x76FF03), rgb(0x64DD17)},
    {rgb(0xF4FF81), rgb(0xEEFF41), rgb(0xC6FF00), rgb(0xAEEA00)},
    {rgb(0xFFFF8D), rgb(0xFFFF00), rgb(0xFFEA00), rgb(0xFFD600)},
    {rgb(0xFFE57F), rgb(0xFFD740), rgb(0xFFC400), rgb(0xFFAB00)},
    {rgb(0xFFD180), rgb(0xFFAB40), rgb(0xFF9100), rgb(0xFF6D00)},
    {rgb(0xFF9E80), rgb(0xFF6E40), rgb(0xFF3D00), rgb(0xDD2C00)},
});
// clang-format on

// palette() and accent() index the tables by swatch: one row for each.
static_assert(swatchTable.size() == static_cast<size_t>(Swatch::blueGrey) + 1);
// Together with the assert above, this holds only if the enumerators run from 0 without gaps and
// the named one is last. Adding a swatch to an enum without adding a table row then fails to
// compile, instead of reading past the table.
static_assert(accentTable.size() == static_cast<size_t>(AccentSwatch::deepOrange) + 1);

} // namespace

// The swatch picks the row and the shade the column. Shade's ten enumerators s50 to s900 are 0 to
// 9, matching the ten columns, so Shade::s700 reads column 7. Both arguments must be named
// enumerators: a value cast from any other integer has no row or column.
Colour palette(Swatch swatch, Shade shade) {
    return swatchTable[static_cast<size_t>(swatch)][static_cast<size_t>(shade)];
}

// AccentShade a100, a200, a400 and a700 are columns 0 to 3, so the default A200 reads column 1.
// Rows follow AccentSwatch, which has sixteen swatches, not Swatch.
Colour accent(AccentSwatch swatch, AccentShade shade) {
    return accentTable[static_cast<size_t>(swatch)][static_cast<size_t>(shade)];
}

} // namespace orr
