#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orr {

// What a number field keeps of an edit: the characters 0 to 9 of `edited` (others typed or
// pasted are dropped), at most `maxDigits` of them. An edit that would go past the limit while
// the field already holds `maxDigits` digits is refused (the previous text stays); otherwise the
// digits are cut to the limit.
std::string filterNumberText(std::string_view previous, std::string_view edited, int maxDigits);

// The number a number field stores: its text read as a decimal integer (leading zeros allowed),
// 0 when the text is empty or does not read as one.
int64_t readNumberText(std::string_view text);

} // namespace orr
