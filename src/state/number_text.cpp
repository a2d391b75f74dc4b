#include "state/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

namespace orr {
namespace {

// Decimal exponents (of the leading digit) written without exponent form: 1e-6 up to 1e20.
constexpr int kSmallestPlainExponent = -6;
constexpr int kLargestPlainExponent = 20;

// The fractional digits of a double's exact value never exceed this (the smallest
// subnormal is 2^-1074).
constexpr int kMaxExactFractionDigits = 1074;

std::string nonFiniteText(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    return value < 0 ? "-Infinity" : "Infinity";
}

} // namespace

std::string plainText(double value) {
    if (!std::isfinite(value)) {
        return nonFiniteText(value);
    }
    if (value == 0) {
        return std::signbit(value) ? "-0.0" : "0.0";
    }

    // Shortest round-trip digits, in the form d[.ddd]e[+-]x.
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view text(buffer, result.ptr);

    const bool negative = text.front() == '-';
    const std::size_t ePos = text.find('e');
    std::string digits;
    for (const char c : text.substr(negative ? 1 : 0, ePos - (negative ? 1 : 0))) {
        if (c != '.') {
            digits += c;
        }
    }
    int exponent = 0;
    std::string_view exponentText = text.substr(ePos + 1);
    if (exponentText.front() == '+') {
        exponentText.remove_prefix(1);
    }
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

    std::string out = negative ? "-" : "";
    if (exponent < kSmallestPlainExponent || exponent > kLargestPlainExponent) {
        out += digits.front();
        if (digits.size() > 1) {
            out += '.';
            out.append(digits, 1);
        }
        out += exponent < 0 ? "e-" : "e+";
        out += std::to_string(std::abs(exponent));
        return out;
    }
    if (exponent < 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out += digits;
        return out;
    }
    const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= integerDigits) {
        out += digits;
        out.append(integerDigits - digits.size(), '0');
        out += ".0";
    } else {
        out.append(digits, 0, integerDigits);
        out += '.';
        out.append(digits, integerDigits);
    }
    return out;
}

std::string plainText(std::int64_t value) {
    return std::to_string(value);
}

std::string fixedText(double value, int decimals) {
    if (!std::isfinite(value)) {
        return nonFiniteText(value);
    }
    decimals = std::clamp(decimals, 0, kMaxExactFractionDigits);

    // Write the exact value of the double: with at least as many fractional digits as it
    // has bits after the binary point, to_chars has nothing left to round. The rounding to
    // `decimals` happens below on those exact digits, so a tie is seen as a tie and is
    // rounded once, away from zero.
    int binaryExponent = 0;
    std::frexp(value, &binaryExponent);
    const int exactDigits = std::clamp(53 - binaryExponent, 0, kMaxExactFractionDigits);
    const int precision = std::max(decimals + 1, exactDigits);

    std::string text(static_cast<std::size_t>(precision) + 400, '\0');
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value,
                                      std::chars_format::fixed, precision);
    text.resize(static_cast<std::size_t>(result.ptr - text.data()));

    const bool negative = text.front() == '-';
    const std::size_t point = text.find('.');
    const std::size_t firstDigit = negative ? 1 : 0;
    const bool roundUp = text[point + 1 + static_cast<std::size_t>(decimals)] >= '5';

    // Keep the integer digits and `decimals` fractional digits, without the point.
    std::string digits = text.substr(firstDigit, point - firstDigit);
    digits.append(text, point + 1, static_cast<std::size_t>(decimals));
    if (roundUp) {
        auto it = digits.rbegin();
        for (; it != digits.rend() && *it == '9'; ++it) {
            *it = '0';
        }
        if (it == digits.rend()) {
            digits.insert(digits.begin(), '1');
        } else {
            ++*it;
        }
    }

    std::string out = negative ? "-" : "";
    const std::size_t integerDigits = digits.size() - static_cast<std::size_t>(decimals);
    out.append(digits, 0, integerDigits);
    if (decimals > 0) {
        out += '.';
        out.append(digits, integerDigits);
    }
    return out;
}

double roundToDecimals(double value, int decimals) {
    if (!std::isfinite(value)) {
        return value;
    }
    const std::string text = fixedText(value, decimals);
    double rounded = 0;
    std::from_chars(text.data(), text.data() + text.size(), rounded);
    return rounded;
}

double roundToOneDecimal(double value) {
    return roundToDecimals(value, 1);
}

std::string roundedText(double value, int decimals) {
    return plainText(roundToDecimals(value, decimals));
}

} // namespace orr
