#pragma once

#include <cstdint>

namespace orr {

// The value at one talent level of a row given by its level-1 value and a scaling-sequence
// factor (percent of the level-1 value): the two-decimal number nearest to
// level1 × factor / 100, an exact half going away from zero. Both inputs have at most two
// decimals, so the product is worked in integer hundredths and is exact; double arithmetic
// would round some exact halves (286.365) the wrong way.
double scaledTalentValue(double level1, double factorPercent);

// A number with at most two decimals as a whole count of hundredths (35.64 -> 3564).
int64_t toHundredths(double value);

} // namespace orr
