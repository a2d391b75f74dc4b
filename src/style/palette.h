#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orr {

// A colour as the page draws it: red, green, blue and opacity, 0 to 255 each.
struct Colour {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;

    friend bool operator==(const Colour&, const Colour&) = default;
};

// The material palette's swatches.
enum class Swatch {
    red,
    pink,
    purple,
    deepPurple,
    indigo,
    blue,
    lightBlue,
    cyan,
    teal,
    green,
    lightGreen,
    lime,
    yellow,
    amber,
    orange,
    deepOrange,
    brown,
    grey,
    blueGrey,
};

// The swatches that have accent shades (brown, grey and blue grey have none).
enum class AccentSwatch {
    red,
    pink,
    purple,
    deepPurple,
    indigo,
    blue,
    lightBlue,
    cyan,
    teal,
    green,
    lightGreen,
    lime,
    yellow,
    amber,
    orange,
    deepOrange,
};

enum class Shade { s50, s100, s200, s300, s400, s500, s600, s700, s800, s900 };
enum class AccentShade { a100, a200, a400, a700 };

// A swatch's shade; a bare swatch name means shade 500, its primary colour.
Colour palette(Swatch swatch, Shade shade = Shade::s500);

// An accent swatch's shade; a bare accent name means its primary accent, A200.
Colour accent(AccentSwatch swatch, AccentShade shade = AccentShade::a200);

inline constexpr Colour black{0, 0, 0, 255};
inline constexpr Colour white{255, 255, 255, 255};

// The colour with its opacity replaced (0.0 to 1.0, rounded to the nearest step of 255).
Colour withOpacity(Colour colour, double opacity);

// "#AARRGGBB", the form QML reads.
std::string colourText(Colour colour);

} // namespace orr
