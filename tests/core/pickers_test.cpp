/*
 * Tests the picker lists and the press handlers behind the weapon and artifact-set dialogs.
 * weaponPickerTiles narrows the weapon list to the current character's type and ends it with a
 * Custom entry for that type; setPickerList gives the artifact sets in a fixed order. The press
 * handlers weaponbox, artifactboxA and artifactboxB change MyHomePageState and return a label
 * text. The label itself changes only when that text is then passed to setLabel.
 */
#include "rules/pickers.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules/weapon_catalogue.h"
#include "state/lookup.h"
#include "state/my_home_page_state.h"

namespace {

using orr::MyHomePageState;

// Copies the keys out in list order, so a whole tile list can be compared against an expected
// vector in one check.
std::vector<std::string> keysOf(std::span<const orr::PickerEntry> entries) {
    std::vector<std::string> keys;
    for (const auto& entry : entries) {
        keys.emplace_back(entry.key);
    }
    return keys;
}

TEST(WeaponPicker, EachCharacterSeesTheListOfItsWeaponType) {
    struct Row {
        const char* character;
        size_t count;
        const char* first;
        const char* last;
    };
    // The type lists of the weapon table: bow 8, sword 7, claymore 9, polearm 14, catalyst 6,
    // each ending with "Custom" under the type key.
    const Row rows[] = {
        {"ganyu", 8, "amos", "bow"},
        {"yoimiya", 8, "amos", "bow"},
        {"ayaka", 7, "mistsplitterreforged", "sword"},
        {"raiden", 14, "engulfinglightning", "polearm"},
        {"hutao", 14, "engulfinglightning", "polearm"},
        {"eula", 9, "brokenpines", "claymore"},
        {"itto", 9, "brokenpines", "claymore"},
        {"xiao", 14, "engulfinglightning", "polearm"},
        {"zhongli", 14, "engulfinglightning", "polearm"},
        {"yae", 6, "kagura", "catalyst"},
    };
    // A fresh state for each row with only the character changed, so nothing from a previous row
    // leaks into the tile list.
    for (const Row& row : rows) {
        MyHomePageState state;
        state.currentcharacter = row.character;
        const auto tiles = orr::weaponPickerTiles(state);
        ASSERT_EQ(tiles.size(), row.count) << row.character;
        EXPECT_EQ(tiles.front().key, row.first) << row.character;
        EXPECT_EQ(tiles.back().key, row.last) << row.character;
        EXPECT_EQ(tiles.back().name, "Custom") << row.character;
    }
}

TEST(WeaponPicker, HuTaoSeesThePolearmsInTheListsOrder) {
    MyHomePageState state;
    state.currentcharacter = "hutao";
    const std::vector<std::string> polearms{"engulfinglightning",
                                            "skywardspine",
                                            "catch",
                                            "homa",
                                            "primordialjadewingedspear",
                                            "deathmatch",
                                            "dragonsbane",
                                            "vortex",
                                            "favoniuslance",
                                            "blacktassel",
                                            "dragonspine",
                                            "crescentpike",
                                            "whitetassel",
                                            "polearm"};
    // Compares the full key sequence, so a reordering or a missing polearm fails, not just a wrong
    // count or a wrong end.
    EXPECT_EQ(keysOf(orr::weaponPickerTiles(state)), polearms);
    EXPECT_EQ(orr::weaponPickerTiles(state).front().name, "Engulfing Lightning");
}

// An unknown character gives an empty list instead of a fallback type.
TEST(WeaponPicker, ACharacterWithoutARecordSeesNoTile) {
    MyHomePageState state;
    state.currentcharacter = "nobody";
    EXPECT_TRUE(orr::weaponPickerTiles(state).empty());
}

TEST(WeaponPicker, EveryTileIsACataloguedWeaponOfItsTypeOrTheTypesCustomWeapon) {
    const MyHomePageState state;
    const auto list = orr::weaponPickerList();
    // 44 is the sum of the five type lists: 8 + 7 + 9 + 14 + 6.
    EXPECT_EQ(list.size(), 44u);
    std::set<std::string> customs;
    for (const auto& entry : list) {
        EXPECT_NE(orr::lookup(state.weaponimages, entry.key), nullptr) << entry.key;
        // A Custom entry carries its type as its key and has no catalogue record; every other
        // entry must be a catalogued weapon whose type matches the entry's.
        if (entry.name == "Custom") {
            EXPECT_EQ(entry.key, entry.type);
            EXPECT_EQ(orr::findWeapon(entry.key), nullptr) << entry.key;
            customs.emplace(entry.key);
            continue;
        }
        const orr::WeaponEntry* weapon = orr::findWeapon(entry.key);
        ASSERT_NE(weapon, nullptr) << entry.key;
        EXPECT_EQ(weapon->type, entry.type) << entry.key;
    }
    // Each of the five types must have a Custom entry, and no other key may have been treated as
    // one.
    EXPECT_EQ(customs, (std::set<std::string>{"bow", "sword", "claymore", "polearm", "catalyst"}));
}

TEST(SetPickers, SeventeenSetsWithTsubaNinthAndWitchTenth) {
    const MyHomePageState state;
    const auto sets = orr::setPickerList();
    // ASSERT on the count, so the fixed indices 8, 9 and 16 below stay in bounds.
    ASSERT_EQ(sets.size(), 17u);
    EXPECT_EQ(sets[0].key, "blizzard");
    EXPECT_EQ(sets[8].key, "tsuba");
    EXPECT_EQ(sets[8].name, "Emblem of Severed Fate");
    EXPECT_EQ(sets[9].key, "witch");
    EXPECT_EQ(sets[9].name, "Crimson Witch of Flames");
    EXPECT_EQ(sets[16].key, "bolide");
    for (const auto& entry : sets) {
        EXPECT_NE(orr::lookup(state.artifactsetimages, entry.key), nullptr) << entry.key;
    }
}

TEST(PickerPresses, AWeaponTileAppliesItsWeaponAndClosesWithUser1) {
    MyHomePageState state;
    state.amosOn = false;
    // The press applies the weapon but hands nothing to the label itself.
    EXPECT_EQ(orr::weaponbox(state, "homa"), "user1");
    EXPECT_EQ(state.weapon, "homa");
    // amosstackOn is off after another weapon is chosen.
    EXPECT_FALSE(state.amosstackOn);
    EXPECT_EQ(state.dialoglabel, "");

    // The same weapon again: its switches return to their values on selection.
    state.weapon = "amos";
    EXPECT_EQ(orr::weaponbox(state, "amos"), "user1");
    EXPECT_TRUE(state.amosOn);
    EXPECT_TRUE(state.amosstackOn);
}

// The type key applies the custom weapon: 19 attack levels, all zero, with weaponatkpercentmap and
// weaponCDmap left empty.
TEST(PickerPresses, TheCustomSwordAppliesTheTypeKeyWithoutStats) {
    MyHomePageState state;
    orr::weaponbox(state, "sword");
    EXPECT_EQ(state.weapon, "sword");
    ASSERT_EQ(state.weaponatkmap.size(), 19u);
    for (const auto& [level, atk] : state.weaponatkmap) {
        EXPECT_EQ(atk, 0) << level;
    }
    EXPECT_TRUE(state.weaponatkpercentmap.empty());
    EXPECT_TRUE(state.weaponCDmap.empty());
}

// Slot B starts on blizzard, so pale in slot A gives the two-piece flags of both sets. Choosing
// pale for B as well turns on the four-piece pale flag and clears the two-piece blizzard flag.
TEST(PickerPresses, PaleInSlotAThenInSlotBTurnsBothPaleFlagsOn) {
    MyHomePageState state;
    EXPECT_EQ(orr::artifactboxA(state, "pale"), "user1");
    EXPECT_EQ(state.artifactAselect, "pale");
    EXPECT_EQ(state.artifactBselect, "blizzard");
    EXPECT_TRUE(state.pale2On);
    EXPECT_FALSE(state.pale4On);
    EXPECT_TRUE(state.blizzard2On);
    EXPECT_FALSE(state.blizzard4On);

    EXPECT_EQ(orr::artifactboxB(state, "pale"), "user1");
    EXPECT_EQ(state.artifactBselect, "pale");
    EXPECT_TRUE(state.pale2On);
    EXPECT_TRUE(state.pale4On);
    EXPECT_FALSE(state.blizzard2On);
    // Neither slot press writes the label.
    EXPECT_EQ(state.dialoglabel, "");
}

// setLabel returns true whenever it is given a text, even an unchanged one, and false for nullopt,
// which leaves the stored label as it was.
TEST(SetLabel, ATextIsStoredAndAsksForARebuildEvenWhenItIsTheSame) {
    MyHomePageState state;
    // Sequence: none, a text, the same text again, another text, none.
    EXPECT_FALSE(orr::setLabel(state, std::nullopt));
    EXPECT_EQ(state.dialoglabel, "");
    EXPECT_TRUE(orr::setLabel(state, "user1"));
    EXPECT_EQ(state.dialoglabel, "user1");
    EXPECT_TRUE(orr::setLabel(state, "user1"));
    EXPECT_EQ(state.dialoglabel, "user1");
    EXPECT_TRUE(orr::setLabel(state, "12.3"));
    EXPECT_EQ(state.dialoglabel, "12.3");
    // A later nullopt keeps 12.3 rather than clearing the label.
    EXPECT_FALSE(orr::setLabel(state, std::nullopt));
    EXPECT_EQ(state.dialoglabel, "12.3");
    // An empty text is still a text.
    EXPECT_TRUE(orr::setLabel(state, ""));
    EXPECT_EQ(state.dialoglabel, "");
}

} // namespace
