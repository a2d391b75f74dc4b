#pragma once

#include <cstdint>
#include <string_view>

namespace orr {

struct MyHomePageState;

// The damage multiplier that an enemy resistance (whole percent, after every reduction)
// gives. 999 marks an immune element and, like everything from 800 up, gives 0.
double enemyresvtores(int64_t res);

// Whether a resistance from the enemy table marks an element the enemy is immune to (999).
bool isImmuneResistance(int64_t tableResistance);

// Whether the current enemy type is immune to `element` (an element key: "cryo", ...): its
// table value, before any reduction, is 999. An enemy type without a row is immune to nothing.
bool enemyImmuneTo(const MyHomePageState& s, std::string_view element);

} // namespace orr
