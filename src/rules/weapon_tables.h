#pragma once

namespace orr {

// The weapon level tables of the chosen weapon (weapon level -> value). Replaced by
// weaponstatcontrol whenever a weapon is applied.
struct WeaponLevelTables {};

} // namespace orr
