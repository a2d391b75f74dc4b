/*
 * Looks weapons up in the catalogue and rebuilds the per-level stat tables from a weapon's curves.
 * applyWeaponTables first resets every table, then fills base ATK and the weapon's one secondary
 * table through realTable. The integer Elemental Mastery table is filled separately. The
 * constructor runs it once, so new tables start with a catalogued weapon's values.
 */
#include "rules/weapon_catalogue.h"

namespace orr {

namespace {

// The real-valued table that `table` names; nullptr for the one integer table, weaponEMmap.
WeaponRealTable* realTable(WeaponLevelTables& tables, WeaponStatTable table) {
    // Every enumerator except weaponEMmap returns its own map; a new real-valued enumerator
    // without a case here would return nullptr and be filled as the integer table.
    switch (table) {
    case WeaponStatTable::weaponatkpercentmap:
        return &tables.weaponatkpercentmap;
    case WeaponStatTable::weapondefpercentmap:
        return &tables.weapondefpercentmap;
    case WeaponStatTable::weaponERpercentmap:
        return &tables.weaponERpercentmap;
    case WeaponStatTable::weaponPhysicalDMGpercentmap:
        return &tables.weaponPhysicalDMGpercentmap;
    case WeaponStatTable::weaponPyroDMGpercentmap:
        return &tables.weaponPyroDMGpercentmap;
    case WeaponStatTable::weaponHydroDMGpercentmap:
        return &tables.weaponHydroDMGpercentmap;
    case WeaponStatTable::weaponCryoDMGpercentmap:
        return &tables.weaponCryoDMGpercentmap;
    case WeaponStatTable::weaponElectroDMGpercentmap:
        return &tables.weaponElectroDMGpercentmap;
    case WeaponStatTable::weaponAnemoDMGpercentmap:
        return &tables.weaponAnemoDMGpercentmap;
    case WeaponStatTable::weaponGeoDMGpercentmap:
        return &tables.weaponGeoDMGpercentmap;
    case WeaponStatTable::weaponHPpercentmap:
        return &tables.weaponHPpercentmap;
    case WeaponStatTable::weaponCRmap:
        return &tables.weaponCRmap;
    case WeaponStatTable::weaponCDmap:
        return &tables.weaponCDmap;
    case WeaponStatTable::weaponEMmap:
        break;
    }
    return nullptr;
}

} // namespace

// A linear scan that compares keys exactly; the first matching entry wins.
const WeaponEntry* findWeapon(std::string_view key) {
    for (const WeaponEntry& entry : weaponCatalogue()) {
        if (entry.key == key) {
            return &entry;
        }
    }
    return nullptr;
}

void applyWeaponTables(WeaponLevelTables& tables, std::string_view key) {
    // Every level maps to 0 first, so that the base ATK lookup always finds an entry, also
    // for a custom weapon.
    tables.weaponatkmap.clear();
    for (const int64_t level : weaponLevels) {
        tables.weaponatkmap.emplace(level, 0);
    }
    // These are cleared before the lookup, so an unknown key leaves every secondary table empty
    // rather than holding the previous weapon's values.
    tables.weaponatkpercentmap.clear();
    tables.weapondefpercentmap.clear();
    tables.weaponERpercentmap.clear();
    tables.weaponPhysicalDMGpercentmap.clear();
    tables.weaponPyroDMGpercentmap.clear();
    tables.weaponHydroDMGpercentmap.clear();
    tables.weaponCryoDMGpercentmap.clear();
    tables.weaponElectroDMGpercentmap.clear();
    tables.weaponAnemoDMGpercentmap.clear();
    tables.weaponGeoDMGpercentmap.clear();
    tables.weaponHPpercentmap.clear();
    tables.weaponCRmap.clear();
    tables.weaponCDmap.clear();
    tables.weaponEMmap.clear();

    const WeaponEntry* entry = findWeapon(key);
    if (entry == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < weaponLevels.size(); ++i) {
        const int64_t level = weaponLevels[i];
        // Index i picks the same level in both curves, so position 0 is level 1 and position 18 is
        // level 90; this overwrites the 0 set above.
        tables.weaponatkmap.insert_or_assign(level, (*entry->atk)[i]);
        const double value = (*entry->secondary)[i];
        // The maps were just cleared, so emplace always inserts.
        if (WeaponRealTable* table = realTable(tables, entry->table)) {
            table->emplace(level, value);
        } else {
            // The Elemental Mastery curve holds whole numbers only.
            tables.weaponEMmap.emplace(level, static_cast<int64_t>(value));
        }
    }
}

// New tables start filled with the "amos" curves.
WeaponLevelTables::WeaponLevelTables() {
    applyWeaponTables(*this, "amos");
}

} // namespace orr
