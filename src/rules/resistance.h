#pragma once

#include <cstdint>

namespace orr {

// The damage multiplier that an enemy resistance (whole percent, after every reduction)
// gives. 999 marks an immune element and, like everything from 800 up, gives 0.
double enemyresvtores(int64_t res);

} // namespace orr
