/*
 * Checks weaponstatcontrol. It stores a weapon key in MyHomePageState, zeroes the weapon stat
 * fields, applies that weapon's level tables and resets the weapon passive switches. switches maps
 * names to bool member pointers, so setAll and switchesOn can write and read every listed switch.
 * switchRows gives the switches each key turns on from an all-off state. Starting from all off
 * isolates what a weapon turns on, and starting from all on isolates what it turns off. The four
 * switches in kept are never changed. Stack counts, base ATK, case-sensitive keys, reapplying a
 * weapon and passing s.weapon as its own key are covered separately.
 */
#include "rules/weapon_control.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "state/lookup.h"
#include "state/my_home_page_state.h"

namespace {

using orr::MyHomePageState;
using S = MyHomePageState;

// Every weapon passive switch, by name.
const std::map<std::string, bool S::*> switches{
    {"amosOn", &S::amosOn},
    {"amosstackOn", &S::amosstackOn},
    {"skywardharpOn", &S::skywardharpOn},
    {"prototypecrescentOn", &S::prototypecrescentOn},
    {"rustOn", &S::rustOn},
    {"jadecutterOn", &S::jadecutterOn},
    {"thunderingpulseOn", &S::thunderingpulseOn},
    {"thunderingpulsestackOn", &S::thunderingpulsestackOn},
    {"mistsplitterOn", &S::mistsplitterOn},
    {"mistsplitterstackOn", &S::mistsplitterstackOn},
    {"skywardbladeOn", &S::skywardbladeOn},
    {"skywardbladefangOn", &S::skywardbladefangOn},
    {"amenomakageuchiOn", &S::amenomakageuchiOn},
    {"blackcliffOn", &S::blackcliffOn},
    {"theblackswordOn", &S::theblackswordOn},
    {"engulfingatkOn", &S::engulfingatkOn},
    {"engulfingerOn", &S::engulfingerOn},
    {"wolfOn", &S::wolfOn},
    {"skywardspineOn", &S::skywardspineOn},
    {"skywardspinebladeOn", &S::skywardspinebladeOn},
    {"pjwsstackOn", &S::pjwsstackOn},
    {"pjwsfullOn", &S::pjwsfullOn},
    {"deathmatchmultiOn", &S::deathmatchmultiOn},
    {"deathmatchsingleOn", &S::deathmatchsingleOn},
    {"dragonsbaneOn", &S::dragonsbaneOn},
    {"brokenpinesOn", &S::brokenpinesOn},
    {"unforgedshieldOn", &S::unforgedshieldOn},
    {"vortexshieldOn", &S::vortexshieldOn},
    {"hamayumifullOn", &S::hamayumifullOn},
    {"lowhpOn", &S::lowhpOn},
};

// Applying a weapon never changes these.
const std::set<std::string> kept{"unforgedshieldOn", "vortexshieldOn", "hamayumifullOn", "lowhpOn"};

// Writes only through the listed member pointers; stack counts and other fields keep their values.
void setAll(MyHomePageState& s, bool value) {
    for (const auto& [name, field] : switches) {
        s.*field = value;
    }
}

// Returns names as a set, so comparisons ignore order and a switch missing from the map can never
// show up.
std::set<std::string> switchesOn(const MyHomePageState& s) {
    std::set<std::string> on;
    for (const auto& [name, field] : switches) {
        if (s.*field) {
            on.insert(name);
        }
    }
    return on;
}

// One expected outcome per key; keys that turn nothing on list an empty set.
struct SwitchRow {
    const char* weapon;
    // Only true switches are listed. Switches a weapon turns off, such as pjwsfullOn under
    // primordialjadewingedspear, are absent.
    std::set<std::string> onAfterwards; // from a state where every switch was off
};

// The switches that each key turns on, from the table of passive switches.
const std::vector<SwitchRow> switchRows{
    {"amos", {"amosOn", "amosstackOn"}},
    {"skywardharp", {"skywardharpOn"}},
    {"prototypecrescent", {"prototypecrescentOn"}},
    {"thunderingpulse", {"thunderingpulseOn", "thunderingpulsestackOn"}},
    {"kagura", {}},
    {"rust", {"rustOn"}},
    {"mistsplitterreforged", {"mistsplitterOn", "mistsplitterstackOn"}},
    {"jadecutter", {"jadecutterOn"}},
    {"skywardblade", {"skywardbladeOn", "skywardbladefangOn"}},
    {"amenomakageuchi", {"amenomakageuchiOn"}},
    {"blackclifflongsword", {"blackcliffOn"}},
    {"theblacksword", {"theblackswordOn"}},
    {"engulfinglightning", {"engulfingatkOn", "engulfingerOn"}},
    {"catch", {}},
    {"skywardspine", {"skywardspineOn", "skywardspinebladeOn"}},
    {"favoniuslance", {}},
    {"homa", {}},
    {"primordialjadewingedspear", {"pjwsstackOn"}},
    {"deathmatch", {"deathmatchmultiOn"}},
    {"dragonsbane", {"dragonsbaneOn"}},
    {"dragonspine", {}},
    {"crescentpike", {}},
    {"brokenpines", {"brokenpinesOn"}},
    {"redhorn", {}},
    {"wolf", {}},
    {"sealord", {}},
    {"hamayumi", {}},
    {"serpent", {}},
    {"widsith", {}},
    {"polarstar", {}},
    {"lostprayer", {}},
    {"blacktassel", {}},
    {"whitetassel", {}},
    {"snowtomb", {}},
    {"vortex", {}},
    {"unforged", {}},
    {"memoryofdust", {}},
    {"skywardpride", {}},
    {"skywardatlas", {}},
    {"bow", {}},
    {"sword", {}},
    {"claymore", {}},
    {"polearm", {}},
    {"catalyst", {}},
    {"Amos", {}},
};

// A new state for each row, forced to all off, so the default switch values cannot leak into the
// result.
TEST(WeaponStatControl, FromAllOffOnlyTheWeaponsOwnSwitchesComeOn) {
    for (const SwitchRow& row : switchRows) {
        MyHomePageState s;
        setAll(s, false);
        orr::weaponstatcontrol(s, row.weapon);
        EXPECT_EQ(switchesOn(s), row.onAfterwards) << row.weapon;
    }
}

// From all on: every other weapon's switch goes off, the weapon's own take their values on
// selection ("pjwsfullOn" and "deathmatchsingleOn" off), "wolfOn" keeps its value under
// "wolf", and the four kept switches stay on.
TEST(WeaponStatControl, FromAllOnEveryOtherSwitchGoesOff) {
    // From all on, primordialjadewingedspear ends with pjwsstackOn plus the four kept switches,
    // since pjwsfullOn goes off.
    for (const SwitchRow& row : switchRows) {
        MyHomePageState s;
        setAll(s, true);
        orr::weaponstatcontrol(s, row.weapon);
        std::set<std::string> expected = row.onAfterwards;
        expected.insert(kept.begin(), kept.end());
        // Under wolf, wolfOn keeps its value: it stays on here, and it stays off in the all-off
        // test, which agrees with its empty row.
        if (std::string(row.weapon) == "wolf") {
            expected.insert("wolfOn");
        }
        EXPECT_EQ(switchesOn(s), expected) << row.weapon;
    }
}

TEST(WeaponStatControl, StoresTheKeyAndZeroesTheWeaponStats) {
    MyHomePageState s;
    s.weaponHPpercent = 1.0;
    s.weaponHPpercentstat = 2.0;
    s.weaponatkpercent = 3.0;
    s.weaponatkpercentstat = 4.0;
    s.weapondefpercent = 5.0;
    s.weapondefpercentstat = 6.0;
    s.weaponERpercent = 7.0;
    s.weaponCR = 8.0;
    s.weaponCD = 9.0;
    s.weaponEM = 10;
    s.weaponPhysicalDMGpercent = 11.0;
    s.weaponPyroDMGpercent = 12.0;
    s.weaponHydroDMGpercent = 13.0;
    s.weaponCryoDMGpercent = 14.0;
    s.weaponElectroDMGpercent = 15.0;
    s.weaponAnemoDMGpercent = 16.0;
    s.weaponGeoDMGpercent = 17.0;
    // weaponatk is set to a nonzero value so the test can confirm it survives the call.
    s.weaponatk = 608; // the page computation's; applying a weapon leaves it alone
    orr::weaponstatcontrol(s, "homa");
    EXPECT_EQ(s.weapon, "homa");
    EXPECT_EQ(s.weaponHPpercent, 0.0);
    EXPECT_EQ(s.weaponHPpercentstat, 0.0);
    EXPECT_EQ(s.weaponatkpercent, 0.0);
    EXPECT_EQ(s.weaponatkpercentstat, 0.0);
    // weapondefpercent is an optional, and the reset leaves it engaged at zero, not empty.
    EXPECT_EQ(s.weapondefpercent, std::optional<double>{0.0});
    EXPECT_EQ(s.weapondefpercentstat, 0.0);
    EXPECT_EQ(s.weaponERpercent, 0.0);
    EXPECT_EQ(s.weaponCR, 0.0);
    EXPECT_EQ(s.weaponCD, 0.0);
    EXPECT_EQ(s.weaponEM, 0);
    EXPECT_EQ(s.weaponPhysicalDMGpercent, 0.0);
    EXPECT_EQ(s.weaponPyroDMGpercent, 0.0);
    EXPECT_EQ(s.weaponHydroDMGpercent, 0.0);
    EXPECT_EQ(s.weaponCryoDMGpercent, 0.0);
    EXPECT_EQ(s.weaponElectroDMGpercent, 0.0);
    EXPECT_EQ(s.weaponAnemoDMGpercent, 0.0);
    EXPECT_EQ(s.weaponGeoDMGpercent, 0.0);
    EXPECT_EQ(s.weaponatk, 608);
}

TEST(WeaponStatControl, AmosToHomaAtLevel90) {
    MyHomePageState s;
    orr::weaponstatcontrol(s, "amos");
    orr::weaponstatcontrol(s, "homa");
    // Amos and homa share 608 base ATK at level 90, so the ATK % and CRIT DMG checks below are
    // what show that homa replaced amos.
    EXPECT_EQ(orr::entry(s.weaponatkmap, 90), int64_t{608}); // both use 46-608
    EXPECT_TRUE(s.weaponatkpercentmap.empty());
    EXPECT_EQ(orr::entry(s.weaponCDmap, 90), 66.2);
    EXPECT_FALSE(s.amosOn);
    EXPECT_FALSE(s.amosstackOn);
}

TEST(WeaponStatControl, CustomWeaponKeepsTheFourKeptSwitchesAndTheStackCounts) {
    MyHomePageState s;
    // The kept switches hold whatever value they had, including a false where the default is true.
    s.unforgedshieldOn = false; // starts on
    s.vortexshieldOn = true;
    s.hamayumifullOn = false; // starts on
    s.lowhpOn = true;         // starts off
    // Stack counts are plain numbers outside the switch map. A custom weapon leaves all three as
    // they are, zero included.
    s.amosstacks = 5;
    s.pjwsstacks = 7;
    s.serpentstacks = 0;
    orr::weaponstatcontrol(s, "bow");
    EXPECT_EQ(s.weapon, "bow");
    // Only the two switches set true stay on; the two forced false stay false.
    EXPECT_EQ(switchesOn(s), (std::set<std::string>{"vortexshieldOn", "lowhpOn"}));
    EXPECT_EQ(s.amosstacks, 5);
    EXPECT_EQ(s.pjwsstacks, 7);
    EXPECT_EQ(s.serpentstacks, 0);
    for (const auto& [level, atk] : s.weaponatkmap) {
        EXPECT_EQ(atk, 0) << level;
    }
}

// Applying the weapon that is already applied sets its switches back to their values on
// selection, discarding what the chips changed.
TEST(WeaponStatControl, ReapplyingAWeaponResetsItsSwitches) {
    // Selecting deathmatch turns multi on and single off, and a second apply restores that pair.
    MyHomePageState s;
    orr::weaponstatcontrol(s, "deathmatch");
    s.deathmatchmultiOn = false; // the single-opponent chip
    s.deathmatchsingleOn = true;
    orr::weaponstatcontrol(s, "deathmatch");
    EXPECT_TRUE(s.deathmatchmultiOn);
    EXPECT_FALSE(s.deathmatchsingleOn);

    orr::weaponstatcontrol(s, "thunderingpulse");
    s.thunderingpulsestackOn = false;
    orr::weaponstatcontrol(s, "thunderingpulse");
    EXPECT_TRUE(s.thunderingpulseOn);
    EXPECT_TRUE(s.thunderingpulsestackOn);
}

// Coming from another weapon (amos, then unforged), wolfOn ends false. Reapplying wolf keeps the
// chip's true.
TEST(WeaponStatControl, WolfKeepsItsSwitchOnlyWhenWolfIsAppliedAgain) {
    MyHomePageState s;
    orr::weaponstatcontrol(s, "amos");
    orr::weaponstatcontrol(s, "wolf");
    EXPECT_FALSE(s.wolfOn);
    s.wolfOn = true; // the chip
    orr::weaponstatcontrol(s, "wolf");
    EXPECT_TRUE(s.wolfOn);
    orr::weaponstatcontrol(s, "unforged");
    EXPECT_FALSE(s.wolfOn);
    orr::weaponstatcontrol(s, "wolf");
    EXPECT_FALSE(s.wolfOn);
}

// pjwsfullOn goes off on selection, while the stack count of 7 is kept.
TEST(WeaponStatControl, JadeWingedSpearClearsFullStacksButKeepsTheCount) {
    MyHomePageState s;
    s.pjwsstacks = 7;
    s.pjwsfullOn = true;
    orr::weaponstatcontrol(s, "primordialjadewingedspear");
    EXPECT_TRUE(s.pjwsstackOn);
    EXPECT_FALSE(s.pjwsfullOn);
    EXPECT_EQ(s.pjwsstacks, 7);
}

// "Amos" is stored verbatim but matches no catalogue key, so no amos switch comes on. ATK at level
// 90 is an engaged zero, and ATK % stays empty.
TEST(WeaponStatControl, AKeyDifferingOnlyInCaseIsACustomWeapon) {
    MyHomePageState s;
    orr::weaponstatcontrol(s, "Amos");
    EXPECT_EQ(s.weapon, "Amos");
    EXPECT_FALSE(s.amosOn);
    EXPECT_FALSE(s.amosstackOn);
    EXPECT_EQ(orr::entry(s.weaponatkmap, 90), int64_t{0});
    EXPECT_TRUE(s.weaponatkpercentmap.empty());
}

// The import passes the stored field itself.
TEST(WeaponStatControl, AcceptsTheStoredWeaponFieldAsKey) {
    // The key argument is the field being assigned. The check confirms the stored key survives the
    // call and that the right tables are applied (674 base ATK at level 90, CRIT Rate 4.8 at level
    // 1).
    MyHomePageState s;
    s.weapon = "primordialjadewingedspear";
    orr::weaponstatcontrol(s, s.weapon);
    EXPECT_EQ(s.weapon, "primordialjadewingedspear");
    EXPECT_EQ(orr::entry(s.weaponatkmap, 90), int64_t{674});
    EXPECT_EQ(orr::entry(s.weaponCRmap, 1), 4.8);
    EXPECT_TRUE(s.pjwsstackOn);
}

} // namespace
