#pragma once

namespace orr {

// The built-in game data of the calculator (character data, images, artifact main stats,
// enemy resistances, party buffs, talents). Filled once by the constructor; never changed.
struct ReferenceTables {};

} // namespace orr
