#pragma once

#include <cstdint>

namespace orr {

struct MyHomePageState;

// Recomputes every derived value of the state from its inputs, in the fixed step order:
// character switch, prelude, stat totals, bonus groups, element bonuses, enemy resistances,
// talent multipliers, reactions, generic attacks, the current character's attacks with the
// normal-attack totals between them, and the weapons' extra hits. `themeId` is the selected
// character (0 to 9). Changes the state in place; a value that no step sets in this rebuild
// keeps what it held.
void rebuild(MyHomePageState& s, int64_t themeId);

} // namespace orr
