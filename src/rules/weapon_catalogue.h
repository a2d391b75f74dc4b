#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "state/weapon_tables.h"

namespace orr {

// The weapon levels that the weapon level slider produces; every filled weapon table holds
// exactly these keys.
inline constexpr auto weaponLevels = std::to_array<int64_t>(
    {1, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90});
// A weapon has nineteen levels.
static_assert(weaponLevels.size() == 19);

// A weapon's value at each of the weapon levels, in the order of `weaponLevels`.
using BaseAtkCurve = std::array<int64_t, weaponLevels.size()>;
// Percent values; the Elemental Mastery curve holds whole numbers.
using SecondaryCurve = std::array<double, weaponLevels.size()>;

// The one secondary table that a catalogued weapon fills.
enum class WeaponStatTable {
    weaponatkpercentmap,
    weapondefpercentmap,
    weaponERpercentmap,
    weaponPhysicalDMGpercentmap,
    weaponPyroDMGpercentmap,
    weaponHydroDMGpercentmap,
    weaponCryoDMGpercentmap,
    weaponElectroDMGpercentmap,
    weaponAnemoDMGpercentmap,
    weaponGeoDMGpercentmap,
    weaponHPpercentmap,
    weaponCRmap,
    weaponCDmap,
    weaponEMmap,
};

// One weapon of the catalogue: its key, its weapon type ("bow", "sword", "claymore",
// "polearm", "catalyst"), its base ATK curve and its secondary stat.
struct WeaponEntry {
    std::string_view key;
    std::string_view type;
    const BaseAtkCurve* atk;
    WeaponStatTable table;
    const SecondaryCurve* secondary;
};

// The 39 catalogued weapons. A weapon-type key names that type's custom weapon, which is
// no entry here.
std::span<const WeaponEntry> weaponCatalogue();

// The entry whose key equals `key` exactly (case-sensitive), or nullptr for a custom weapon
// or any other text.
const WeaponEntry* findWeapon(std::string_view key);

// Replaces every weapon level table by the ones of weapon `key`: its base ATK curve (0 at
// every level for a key that is no catalogued weapon) and its one secondary table; the
// other secondary tables are left empty.
void applyWeaponTables(WeaponLevelTables& tables, std::string_view key);

} // namespace orr
