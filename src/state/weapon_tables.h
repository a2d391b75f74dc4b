#pragma once

#include <cstdint>
#include <map>

namespace orr {

// Weapon level (1, 5, 10, ..., 90) -> base ATK or Elemental Mastery.
using WeaponIntTable = std::map<int64_t, int64_t>;
// Weapon level -> a percent value (10.8 means 10.8 %).
using WeaponRealTable = std::map<int64_t, double>;

// The weapon level tables of the chosen weapon (weapon level -> value). Replaced by
// weaponstatcontrol whenever a weapon is applied. A new record holds the tables of "amos",
// the weapon it starts with.
struct WeaponLevelTables {
    WeaponLevelTables();

    WeaponIntTable weaponatkmap;
    WeaponRealTable weaponatkpercentmap;
    WeaponRealTable weapondefpercentmap;
    WeaponRealTable weaponERpercentmap;
    WeaponRealTable weaponPhysicalDMGpercentmap;
    WeaponRealTable weaponPyroDMGpercentmap;
    WeaponRealTable weaponHydroDMGpercentmap;
    WeaponRealTable weaponCryoDMGpercentmap;
    WeaponRealTable weaponElectroDMGpercentmap;
    WeaponRealTable weaponAnemoDMGpercentmap;
    WeaponRealTable weaponGeoDMGpercentmap;
    WeaponRealTable weaponHPpercentmap;
    WeaponRealTable weaponCRmap;
    WeaponRealTable weaponCDmap;
    WeaponIntTable weaponEMmap;
};

} // namespace orr
