/*
 * Checks the weapon catalogue, the key lookup and applyWeaponTables, which fills a
 * WeaponLevelTables with a weapon's base ATK curve and one secondary-stat curve. secondarySizes
 * names all fourteen secondary tables so that tests can see which are filled, and realEntry reads
 * one real-valued table at a level. Each test uses fresh tables. A default-constructed
 * WeaponLevelTables already holds the amos curves, so a test that applies nothing sees amos. Type
 * names, wrong-case keys and empty keys give zero base ATK at all 19 levels and leave every
 * secondary table empty.
 */
#include "rules/weapon_catalogue.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "state/lookup.h"

namespace {

using orr::WeaponLevelTables;

// Every secondary table with its name, for checks that must see all fourteen.
std::map<std::string, std::size_t> secondarySizes(const WeaponLevelTables& t) {
    // A std::map iterates in name order, not in this order. A secondary table left out of this
    // list is invisible to every "exactly one filled" and "all empty" check.
    return {{"weaponatkpercentmap", t.weaponatkpercentmap.size()},
            {"weapondefpercentmap", t.weapondefpercentmap.size()},
            {"weaponERpercentmap", t.weaponERpercentmap.size()},
            {"weaponPhysicalDMGpercentmap", t.weaponPhysicalDMGpercentmap.size()},
            {"weaponPyroDMGpercentmap", t.weaponPyroDMGpercentmap.size()},
            {"weaponHydroDMGpercentmap", t.weaponHydroDMGpercentmap.size()},
            {"weaponCryoDMGpercentmap", t.weaponCryoDMGpercentmap.size()},
            {"weaponElectroDMGpercentmap", t.weaponElectroDMGpercentmap.size()},
            {"weaponAnemoDMGpercentmap", t.weaponAnemoDMGpercentmap.size()},
            {"weaponGeoDMGpercentmap", t.weaponGeoDMGpercentmap.size()},
            {"weaponHPpercentmap", t.weaponHPpercentmap.size()},
            {"weaponCRmap", t.weaponCRmap.size()},
            {"weaponCDmap", t.weaponCDmap.size()},
            {"weaponEMmap", t.weaponEMmap.size()}};
}

// The real value of the named secondary table at `level`, or nullopt.
std::optional<double> realEntry(const WeaponLevelTables& t, const std::string& table,
                                int64_t level) {
    // Only six real-valued tables are reachable here. map::at throws std::out_of_range for any
    // other name, so a row naming, for example, weapondefpercentmap fails with an exception rather
    // than a mismatch.
    const std::map<std::string, const orr::WeaponRealTable*> tables{
        {"weaponatkpercentmap", &t.weaponatkpercentmap},
        {"weaponERpercentmap", &t.weaponERpercentmap},
        {"weaponPhysicalDMGpercentmap", &t.weaponPhysicalDMGpercentmap},
        {"weaponHPpercentmap", &t.weaponHPpercentmap},
        {"weaponCRmap", &t.weaponCRmap},
        {"weaponCDmap", &t.weaponCDmap}};
    // The comparison against a double at the call site holds only when the optional is engaged and
    // the stored value equals the literal exactly, so catalogue values must be stored as written.
    return orr::entry(*tables.at(table), level);
}

// The per-type counts sum to 39 entries, and the key set also has 39 members, so together the two
// checks rule out duplicate keys.
TEST(WeaponCatalogue, HoldsThirtyNineWeaponsByType) {
    std::map<std::string, int> byType;
    std::set<std::string> keys;
    for (const orr::WeaponEntry& weapon : orr::weaponCatalogue()) {
        ++byType[std::string(weapon.type)];
        keys.emplace(weapon.key);
    }
    EXPECT_EQ(keys.size(), 39u);
    EXPECT_EQ(byType,
              (std::map<std::string, int>{
                  {"bow", 7}, {"sword", 6}, {"claymore", 8}, {"polearm", 13}, {"catalyst", 5}}));
    for (const char* type : {"bow", "sword", "claymore", "polearm", "catalyst"}) {
        // Type names are not catalogue keys, which is what lets them act as custom weapons
        // elsewhere.
        EXPECT_EQ(orr::findWeapon(type), nullptr) << type;
    }
    // Each character's default weapon is catalogued.
    for (const char* key :
         {"amos", "thunderingpulse", "mistsplitterreforged", "engulfinglightning", "homa",
          "brokenpines", "redhorn", "primordialjadewingedspear", "kagura"}) {
        EXPECT_NE(orr::findWeapon(key), nullptr) << key;
    }
}

// Base ATK and secondary stat read off the catalogue's curves, at both ends of the level
// range and at the levels where a weapon's own copy of a shared curve differs.
TEST(WeaponCatalogue, AppliedTablesHoldTheWeaponsCurves) {
    // table must be one of the six names realEntry maps, and value is compared exactly.
    struct Row {
        const char* name;
        const char* weapon;
        int64_t level;
        int64_t atk;
        const char* table;
        double value;
    };
    // Pairs of weapons that share a curve differ at a few levels. At level 55, prototypecrescent
    // has base ATK 306 and rust has 309. At level 75, their ATK % is 35.7 and 35.9. At level 1,
    // deathmatch has CRIT Rate 9.0 and blackclifflongsword has CRIT DMG 8.0. The blacktassel rows
    // check its HP % steps: 18.0, 20.1 and 22.2 at levels 20, 25 and 30.
    const Row rows[] = {
        {"amos at 1", "amos", 1, 46, "weaponatkpercentmap", 10.8},
        {"amos at 90", "amos", 90, 608, "weaponatkpercentmap", 49.6},
        {"skywardharp at 1", "skywardharp", 1, 48, "weaponCRmap", 4.8},
        {"skywardharp at 90", "skywardharp", 90, 674, "weaponCRmap", 22.1},
        {"brokenpines at 1", "brokenpines", 1, 49, "weaponPhysicalDMGpercentmap", 4.5},
        {"brokenpines at 90", "brokenpines", 90, 741, "weaponPhysicalDMGpercentmap", 20.7},
        {"redhorn at 1", "redhorn", 1, 44, "weaponCDmap", 19.2},
        {"redhorn at 90", "redhorn", 90, 542, "weaponCDmap", 88.2},
        {"engulfinglightning at 90", "engulfinglightning", 90, 608, "weaponERpercentmap", 55.1},
        {"whitetassel at 1", "whitetassel", 1, 39, "weaponCRmap", 5.1},
        {"whitetassel at 90", "whitetassel", 90, 401, "weaponCRmap", 23.4},
        {"blacktassel at 1", "blacktassel", 1, 38, "weaponHPpercentmap", 10.2},
        {"blacktassel at 90", "blacktassel", 90, 354, "weaponHPpercentmap", 46.9},
        {"blacktassel's step at 20", "blacktassel", 20, 86, "weaponHPpercentmap", 18.0},
        {"blacktassel's step at 25", "blacktassel", 25, 105, "weaponHPpercentmap", 20.1},
        {"blacktassel's step at 30", "blacktassel", 30, 129, "weaponHPpercentmap", 22.2},
        {"prototypecrescent's own 306 at 55", "prototypecrescent", 55, 306, "weaponatkpercentmap",
         28.6},
        {"rust keeps 309 at 55", "rust", 55, 309, "weaponatkpercentmap", 28.6},
        {"prototypecrescent's own 35.7 at 75", "prototypecrescent", 75, 431, "weaponatkpercentmap",
         35.7},
        {"rust keeps 35.9 at 75", "rust", 75, 431, "weaponatkpercentmap", 35.9},
        {"deathmatch's own 9.0 at 1", "deathmatch", 1, 41, "weaponCRmap", 9.0},
        {"blackcliff keeps 8.0 at 1", "blackclifflongsword", 1, 44, "weaponCDmap", 8.0},
        {"deathmatch at 90", "deathmatch", 90, 454, "weaponCRmap", 36.8},
        {"homa at 90", "homa", 90, 608, "weaponCDmap", 66.2},
        {"skywardatlas at 45", "skywardatlas", 45, 316, "weaponatkpercentmap", 20.0},
    };
    for (const Row& row : rows) {
        // Fresh tables for each row, so no row sees curves left by the previous weapon.
        WeaponLevelTables tables;
        orr::applyWeaponTables(tables, row.weapon);
        EXPECT_EQ(orr::entry(tables.weaponatkmap, row.level), row.atk) << row.name;
        EXPECT_EQ(realEntry(tables, row.table, row.level), row.value) << row.name;
    }
}

// Elemental Mastery is whole, 48 at level 1 and 221 at level 90. It is compared as int64_t, unlike
// the real-valued tables.
TEST(WeaponCatalogue, DragonsbaneFillsWholeElementalMasteryOnly) {
    WeaponLevelTables tables;
    orr::applyWeaponTables(tables, "dragonsbane");
    EXPECT_EQ(orr::entry(tables.weaponEMmap, 1), int64_t{48});
    EXPECT_EQ(orr::entry(tables.weaponEMmap, 90), int64_t{221});
    EXPECT_EQ(orr::entry(tables.weaponatkmap, 90), int64_t{454});
    for (const auto& [name, size] : secondarySizes(tables)) {
        EXPECT_EQ(size, name == "weaponEMmap" ? 19u : 0u) << name;
    }
}

// A weapon's tables hold exactly the 19 level keys; only its own secondary table is filled,
// and no weapon fills DEF % or an element table.
TEST(WeaponCatalogue, EveryWeaponFillsBaseAtkAndExactlyOneSecondaryTable) {
    // Seven of the fourteen tables. The other seven (ATK %, ER, Physical, HP %, CRIT Rate, CRIT
    // DMG, EM) are the only ones a weapon may fill.
    const std::set<std::string> neverFilled{
        "weapondefpercentmap",     "weaponPyroDMGpercentmap",    "weaponHydroDMGpercentmap",
        "weaponCryoDMGpercentmap", "weaponElectroDMGpercentmap", "weaponAnemoDMGpercentmap",
        "weaponGeoDMGpercentmap"};
    for (const orr::WeaponEntry& weapon : orr::weaponCatalogue()) {
        const std::string key(weapon.key);
        WeaponLevelTables tables;
        orr::applyWeaponTables(tables, key);
        // ASSERT ends the whole test on the first wrong size, so later weapons go unchecked until
        // it is fixed.
        ASSERT_EQ(tables.weaponatkmap.size(), 19u) << key;
        // Together with the size check, this ties the table's keys to the weaponLevels list.
        for (const int64_t level : orr::weaponLevels) {
            EXPECT_NE(orr::lookup(tables.weaponatkmap, level), nullptr) << key << level;
        }
        int filled = 0;
        for (const auto& [name, size] : secondarySizes(tables)) {
            // A table is either empty or holds all 19 levels; a partial fill fails here.
            EXPECT_TRUE(size == 0 || size == 19) << key << " " << name;
            if (size == 19) {
                ++filled;
                EXPECT_FALSE(neverFilled.contains(name)) << key << " " << name;
            }
        }
        EXPECT_EQ(filled, 1) << key;
    }
}

// The curves rise with the weapon level; a slip in a copied row would show here.
TEST(WeaponCatalogue, CurvesRiseWithTheWeaponLevel) {
    for (const orr::WeaponEntry& weapon : orr::weaponCatalogue()) {
        // Starts at 1 to compare each neighbouring pair. atk and secondary are indexed in step
        // with weaponLevels, and equal neighbours fail as well as falling ones.
        for (std::size_t i = 1; i < orr::weaponLevels.size(); ++i) {
            EXPECT_LT((*weapon.atk)[i - 1], (*weapon.atk)[i]) << weapon.key << " " << i;
            EXPECT_LT((*weapon.secondary)[i - 1], (*weapon.secondary)[i]) << weapon.key << " " << i;
        }
    }
}

TEST(WeaponCatalogue, CustomAndUnknownKeysGiveZeroBaseAtkAndNoSecondaryStat) {
    // "Amos" shows that lookup is case-sensitive, and "" is the empty key. All seven still get a
    // full 19-level ATK table, holding zeros.
    for (const char* key : {"bow", "sword", "claymore", "polearm", "catalyst", "Amos", ""}) {
        WeaponLevelTables tables;
        orr::applyWeaponTables(tables, key);
        ASSERT_EQ(tables.weaponatkmap.size(), 19u) << key;
        for (const auto& [level, atk] : tables.weaponatkmap) {
            EXPECT_EQ(atk, 0) << key << " " << level;
        }
        for (const auto& [name, size] : secondarySizes(tables)) {
            EXPECT_EQ(size, 0u) << key << " " << name;
        }
    }
}

TEST(WeaponCatalogue, ApplyingAnotherWeaponReplacesEveryTable) {
    // Amos fills ATK % and homa fills CRIT DMG. Both reach 608 base ATK at level 90, so only the
    // emptied ATK % table and the filled CRIT DMG table show the switch.
    WeaponLevelTables tables; // starts with "amos"
    orr::applyWeaponTables(tables, "homa");
    EXPECT_EQ(orr::entry(tables.weaponatkmap, 90), int64_t{608});
    EXPECT_TRUE(tables.weaponatkpercentmap.empty());
    EXPECT_EQ(orr::entry(tables.weaponCDmap, 90), 66.2);
    // 306 at level 55 is prototypecrescent's own value, and homa's CRIT DMG table must be cleared.
    orr::applyWeaponTables(tables, "prototypecrescent");
    EXPECT_TRUE(tables.weaponCDmap.empty());
    EXPECT_EQ(orr::entry(tables.weaponatkmap, 55), int64_t{306});
}

TEST(WeaponCatalogue, NewTablesHoldAmos) {
    // const, so these are the values a default-constructed WeaponLevelTables starts with.
    const WeaponLevelTables tables;
    EXPECT_EQ(orr::entry(tables.weaponatkmap, 1), int64_t{46});
    EXPECT_EQ(orr::entry(tables.weaponatkmap, 80), int64_t{532});
    EXPECT_EQ(orr::entry(tables.weaponatkpercentmap, 80), 45.3);
    for (const auto& [name, size] : secondarySizes(tables)) {
        EXPECT_EQ(size, name == "weaponatkpercentmap" ? 19u : 0u) << name;
    }
}

} // namespace
