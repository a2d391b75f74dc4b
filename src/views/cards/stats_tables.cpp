/*
 * Turns card figures into text and picks palette shades. A Figure holds a whole or a real number;
 * value() widens either to double, and figureText writes it as plain text or rounded to one or no
 * decimals.
 */
#include "views/cards/stats_tables.h"

#include "state/number_text.h"

namespace orr {

double Figure::value() const {
    if (const auto* whole = std::get_if<int64_t>(&number)) {
        return static_cast<double>(*whole);
    }
    return std::get<double>(number);
}

std::string figureText(const Figure& figure, Format format) {
    switch (format) {
    case Format::plain:
        // Whole figures take the integer text path, so 80 stays "80" under plain.
        if (const auto* whole = std::get_if<int64_t>(&figure.number)) {
            return plainText(*whole);
        }
        return plainText(std::get<double>(figure.number));
    case Format::dec1:
        return fixedText(figure.value(), 1);
    case Format::dec0:
        return fixedText(figure.value(), 0);
    }
    return {};
}

Colour source::shade(Swatch swatch, int number) {
    // Maps by hundreds: 400 and 450 both give index 4, and anything below 100 gives 0.
    const int index = number < 100 ? 0 : number / 100;
    return palette(swatch, static_cast<Shade>(index));
}

} // namespace orr
