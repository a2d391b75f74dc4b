/*
 * Replaces a colour's opacity and writes a colour as text, opacity first.
 */
#include "style/palette.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace orr {

Colour withOpacity(Colour colour, double opacity) {
    colour.a = static_cast<uint8_t>(std::lround(std::clamp(opacity, 0.0, 1.0) * 255.0));
    return colour;
}

std::string colourText(Colour colour) {
    // Ten bytes hold '#', two hex digits for each of four channels, and the terminating null.
    char text[10];
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", colour.a, colour.r, colour.g, colour.b);
    return text;
}

} // namespace orr
