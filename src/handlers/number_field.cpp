/*
 * Turns a number field's edited text into the digits it keeps, and that text into the integer it
 * stores.
 */
#include "handlers/number_field.h"

#include <charconv>

namespace orr {

std::string filterNumberText(std::string_view previous, std::string_view edited, int maxDigits) {
    std::string digits;
    for (const char c : edited) {
        if (c >= '0' && c <= '9') {
            digits.push_back(c);
        }
    }
    // A negative limit counts as 0. With limit 3: previous "123" and edited "1234" returns "123";
    // previous "12" and edited "12345" returns "123".
    const auto limit = static_cast<size_t>(maxDigits < 0 ? 0 : maxDigits);
    if (digits.size() > limit) {
        if (previous.size() == limit) {
            return std::string(previous);
        }
        digits.resize(limit);
    }
    return digits;
}

int64_t readNumberText(std::string_view text) {
    int64_t value = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    // The first-character check refuses a sign that from_chars would accept ("-5"); overflow or
    // trailing text also gives 0.
    if (begin == end || *begin < '0' || *begin > '9') {
        return 0;
    }
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc{} || ptr != end) {
        return 0;
    }
    return value;
}

} // namespace orr
