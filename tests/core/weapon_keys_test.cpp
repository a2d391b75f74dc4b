/*
 * Checks that each weapon key and weapon type the engine compares against has a catalogue entry,
 * so a misspelling fails here and not silently in play.
 */
#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "rules/weapon_catalogue.h"
#include "rules/weapon_keys.h"

namespace orr {
namespace {

// A misspelt key would make its passive never count, without any other sign.
TEST(WeaponKeys, EveryKeyTheEngineComparesIsCatalogued) {
    // Holds twenty-one keys; findWeapon returns null for any key with no catalogue entry.
    const std::string_view keys[] = {
        weapon_key::brokenpines, weapon_key::theCatch,     weapon_key::crescentpike,
        weapon_key::dragonspine, weapon_key::hamayumi,     weapon_key::homa,
        weapon_key::kagura,      weapon_key::lostprayer,   weapon_key::memoryofdust,
        weapon_key::polarstar,   weapon_key::redhorn,      weapon_key::sealord,
        weapon_key::serpent,     weapon_key::skywardatlas, weapon_key::skywardpride,
        weapon_key::snowtomb,    weapon_key::unforged,     weapon_key::vortex,
        weapon_key::whitetassel, weapon_key::widsith,      weapon_key::wolf,
    };
    for (const std::string_view key : keys) {
        EXPECT_NE(findWeapon(key), nullptr) << key;
    }
}

TEST(WeaponKeys, EveryTypeTheEngineComparesIsACatalogueType) {
    // Collects the distinct types over the whole catalogue, so each wanted type takes one set
    // lookup.
    std::set<std::string_view> types;
    for (const WeaponEntry& weapon : weaponCatalogue()) {
        types.insert(weapon.type);
    }
    for (const std::string_view type : {weapon_type::bow, weapon_type::catalyst}) {
        EXPECT_TRUE(types.count(type)) << type;
    }
}

} // namespace
} // namespace orr
