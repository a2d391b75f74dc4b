/*
 * Checks the character table against the reference tables and the weapon catalogue. Its row order
 * must match the theme ids, and findCharacter must resolve each key to its own row. Each default
 * weapon must be catalogued with the type the character's picker lists. Each row's talents member
 * must name a table that alone holds a row unique to that character. All tests share one set of
 * tables, built on first use through a function-local static.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "rules/weapon_catalogue.h"
#include "state/characters.h"
#include "state/lookup.h"
#include "state/reference_tables.h"

namespace orr {
namespace {

const ReferenceTables& tables() {
    // Built on the first call and reused by every later call, so the ReferenceTables constructor
    // runs once per test binary.
    static const ReferenceTables built;
    return built;
}

// The table's order is the theme-id order, which the drawer and the theme switcher share.
TEST(CharacterTable, RowsStandInThemeIdOrder) {
    for (std::size_t i = 0; i < characterTable.size(); ++i) {
        EXPECT_EQ(characterTable[i].themeId, static_cast<int64_t>(i)) << characterTable[i].key;
        EXPECT_EQ(findCharacter(characterTable[i].key), &characterTable[i]);
    }
    // Keys match exactly: a capital letter, a trailing space or an empty key finds no row and
    // yields null rather than a near match.
    EXPECT_EQ(findCharacter("Ganyu"), nullptr);
    EXPECT_EQ(findCharacter("ganyu "), nullptr);
    EXPECT_EQ(findCharacter(""), nullptr);
}

// Each default weapon is a catalogued weapon of the type the character's picker lists.
TEST(CharacterTable, DefaultWeaponsAreCataloguedWeaponsOfThePickersType) {
    struct Case {
        std::string_view character;
        std::string_view weapon;
        std::string_view type;
    };
    const Case cases[] = {
        {"ganyu", "amos", "bow"},
        {"yoimiya", "thunderingpulse", "bow"},
        {"ayaka", "mistsplitterreforged", "sword"},
        {"raiden", "engulfinglightning", "polearm"},
        {"hutao", "homa", "polearm"},
        {"eula", "brokenpines", "claymore"},
        {"itto", "redhorn", "claymore"},
        {"xiao", "primordialjadewingedspear", "polearm"},
        {"zhongli", "homa", "polearm"},
        {"yae", "kagura", "catalyst"},
    };
    // Ties the case list to the table's size, so a character added to the table without a case
    // here fails.
    ASSERT_EQ(std::size(cases), characterTable.size());
    for (const Case& c : cases) {
        const CharacterEntry* character = findCharacter(c.character);
        ASSERT_NE(character, nullptr) << c.character;
        EXPECT_EQ(character->defaultWeapon, c.weapon) << c.character;
        EXPECT_EQ(character->pickerType, c.type) << c.character;
        const WeaponEntry* weapon = findWeapon(character->defaultWeapon);
        ASSERT_NE(weapon, nullptr) << c.character;
        EXPECT_EQ(weapon->type, character->pickerType) << c.character;
    }
}

// Each row names the character's own talent table: a row that only that character has is
// found through it.
TEST(CharacterTable, TalentsColumnNamesTheCharactersOwnTable) {
    struct Case {
        std::string_view character;
        const char* ownRow;
    };
    const Case cases[] = {
        {"ganyu", "Frostflake Arrow DMG"},     {"yoimiya", "KindlingArrowDMG"},
        {"ayaka", "Kamisato Art: Hyouka DMG"}, {"raiden", "Resolve Bonus"},
        {"hutao", "Blood Blossom DMG"},        {"eula", "Icetide RES Decrease"},
        {"itto", "Saichimonji Slash DMG"},     {"xiao", "Lemniscatic Wind Cycling DMG"},
        {"zhongli", "Planet Befall DMG"},      {"yae", "Tenko Thunderbolt DMG"},
    };
    for (const Case& c : cases) {
        const CharacterEntry* character = findCharacter(c.character);
        ASSERT_NE(character, nullptr) << c.character;
        // talents is a pointer to a member of ReferenceTables; applying it to tables() picks that
        // character's talent table, where lookup finds the row by its text.
        EXPECT_NE(lookup(tables().*character->talents, c.ownRow), nullptr) << c.character;
        // Every other character's table must lack the row, so a talents member naming the wrong
        // table fails one of the two checks.
        for (const CharacterEntry& other : characterTable) {
            if (other.key != c.character) {
                EXPECT_EQ(lookup(tables().*other.talents, c.ownRow), nullptr)
                    << other.key << " also has " << c.ownRow;
            }
        }
    }
}

} // namespace
} // namespace orr
