#pragma once

#include <concepts>
#include <cstdint>
#include <string>

namespace orr {

// Number text: the one place that turns numbers into the texts the calculator shows.
//
// Non-finite reals read "NaN", "Infinity" and "-Infinity" in every form. Negative zero keeps
// its sign ("-0.0"), as does a negative value that rounds to zero ("-0.0" for -0.04 with one
// decimal): every text reads back as the double it stands for, sign included.

// Plain number text of a real: the shortest decimal text that reads back as the same double,
// always with a digit after the point (0.0, 100.0, 12.25, 145.23000000000002); from 1e21 up
// and below 1e-6 in magnitude, exponent form with the shortest digits (1e+21, 1.5e-7).
std::string plainText(double value);

// Plain number text of an integer: its decimal digits (0, 1794, -3).
std::string plainText(std::int64_t value);

// Other integer types (int, unsigned, ...) read as the 64-bit integer; bool is no number.
template <class T>
concept OtherInteger = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, std::int64_t>;

template <OtherInteger T> std::string plainText(T value) {
    return plainText(static_cast<std::int64_t>(value));
}

// Fixed number text: the value with exactly `decimals` digits after the point (none and no
// point for 0), the exact double rounded to the nearest, an exact tie away from zero:
// 2.25 -> "2.3", 0.35 (a little below 0.35) -> "0.3", 62.5 with 0 decimals -> "63".
// A negative `decimals` counts as 0.
std::string fixedText(double value, int decimals);

// The fixed number text read back as a double: the value rounded to `decimals` places.
double roundToDecimals(double value, int decimals);

// Rounding to one decimal place: 12.26 -> 12.3, 0.04 -> 0.0, 34.7 + 0.1 -> 34.8.
double roundToOneDecimal(double value);

// Rounded number text: the fixed number text read back and given as plain number text
// (1.5 * 123.4 with one decimal -> "185.1", 225 -> "225.0", 12.50 with two -> "12.5").
std::string roundedText(double value, int decimals);

} // namespace orr
