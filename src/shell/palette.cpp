/*
 * Converts between Colour and #AARRGGBB text, and sets a colour's alpha from a fraction.
 */
#include "shell/palette.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace orr {

Colour withOpacity(Colour colour, double opacity) {
    // The opacity is clamped to 0..1 and rounded to the nearest step, so 0.5 gives lround(127.5) =
    // 128.
    colour.a = static_cast<uint8_t>(std::lround(std::clamp(opacity, 0.0, 1.0) * 255.0));
    return colour;
}

std::string colourText(Colour colour) {
    char text[10];
    // Nine characters and the terminator fill the ten-byte buffer, with alpha written first.
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", colour.a, colour.r, colour.g, colour.b);
    return text;
}

std::optional<Colour> parseColourText(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
        return std::nullopt;
    }
    uint32_t value = 0;
    for (const char c : text.substr(1)) {
        uint32_t digit = 0;
        if (c >= '0' && c <= '9') {
            digit = static_cast<uint32_t>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            digit = static_cast<uint32_t>(c - 'a' + 10);
        } else if (c >= 'A' && c <= 'F') {
            digit = static_cast<uint32_t>(c - 'A' + 10);
        } else {
            return std::nullopt;
        }
        // Eight digits fill all 32 bits, while six leave the top byte at zero.
        value = value * 16 + digit;
    }
    const auto byte = [value](int shift) { return static_cast<uint8_t>((value >> shift) & 0xFF); };
    // Seven characters mean #RRGGBB and give an opaque colour; nine put alpha in the top byte, so
    // #80FF0000 gives a=128, r=255.
    const uint8_t alpha = text.size() == 9 ? byte(24) : 255;
    return Colour{byte(16), byte(8), byte(0), alpha};
}

} // namespace orr
