/*
 * Checks that the palette's swatch, shade, accent and opacity helpers give exact colours by
 * turning each one into text with colourText and comparing it with an expected "#AARRGGBB" string.
 * All cases live in one table, and each row's name is printed when its comparison fails.
 */
#include "style/palette.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using orr::AccentShade;
using orr::AccentSwatch;
using orr::Shade;
using orr::Swatch;

// One table entry: the name reported on failure, the colour under test, and the text colourText
// must give for it, with the alpha byte first.
struct ColourRow {
    std::string name;
    orr::Colour colour;
    std::string text;
};

TEST(Palette, ShadesTheFrameAndPanelsUse) {
    // White at 0.8 opacity shows how alpha is derived: 0.8 × 255 = 204 = 0xCC, so "#CCFFFFFF"
    // differs from opaque white only in its first byte.
    const std::vector<ColourRow> rows{
        {"red is shade 500", orr::palette(Swatch::red), "#FFF44336"},
        {"red 50 (damage column)", orr::palette(Swatch::red, Shade::s50), "#FFFFEBEE"},
        {"red 300 (manual adjustments)", orr::palette(Swatch::red, Shade::s300), "#FFE57373"},
        {"yellow 50 (stats column)", orr::palette(Swatch::yellow, Shade::s50), "#FFFFFDE7"},
        {"yellow 700", orr::palette(Swatch::yellow, Shade::s700), "#FFFBC02D"},
        {"light green 50 (equipment column)", orr::palette(Swatch::lightGreen, Shade::s50),
         "#FFF1F8E9"},
        {"green 50, lightest shade", orr::palette(Swatch::green, Shade::s50), "#FFE8F5E9"},
        {"green 900, darkest shade", orr::palette(Swatch::green, Shade::s900), "#FF1B5E20"},
        {"grey 50 (tools column)", orr::palette(Swatch::grey, Shade::s50), "#FFFAFAFA"},
        {"grey 200 (inactive scale track)", orr::palette(Swatch::grey, Shade::s200), "#FFEEEEEE"},
        {"grey 400 (drawer sections)", orr::palette(Swatch::grey, Shade::s400), "#FFBDBDBD"},
        {"grey (active scale track)", orr::palette(Swatch::grey), "#FF9E9E9E"},
        {"blue grey 700", orr::palette(Swatch::blueGrey, Shade::s700), "#FF455A64"},
        {"light blue 600", orr::palette(Swatch::lightBlue, Shade::s600), "#FF039BE5"},
        {"deep orange 900", orr::palette(Swatch::deepOrange, Shade::s900), "#FFBF360C"},
        {"teal accent is A200", orr::accent(AccentSwatch::teal), "#FF64FFDA"},
        {"light blue accent", orr::accent(AccentSwatch::lightBlue), "#FF40C4FF"},
        {"amber A700", orr::accent(AccentSwatch::amber, AccentShade::a700), "#FFFFAB00"},
        {"white at 80 % (panel card)", orr::withOpacity(orr::white, 0.8), "#CCFFFFFF"},
        {"black", orr::black, "#FF000000"},
    };
    // EXPECT_EQ keeps going after a mismatch, so one run reports every wrong colour, each tagged
    // with its row name.
    for (const auto& row : rows) {
        EXPECT_EQ(orr::colourText(row.colour), row.text) << row.name;
    }
}

} // namespace
