/*
 * Checks what the reference tables built by ReferenceTables hold: the keys of each table, a few
 * character records field by field, and records that agree with theme ids, element images and
 * weapon types. It also checks base stats and ascension values at chosen levels, and the reaction
 * base values. lookup yields a pointer or null and is used where absence is the point; entry
 * yields an optional and is used to compare values. All tests share one table set, built on first
 * use.
 */
#include "state/lookup.h"
#include "state/reference_tables.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include <gtest/gtest.h>

namespace {

const orr::ReferenceTables& tables() {
    static const orr::ReferenceTables built;
    return built;
}

// The exact key set every per-character table must hold; a missing or extra key fails the set
// comparison.
const std::set<std::string> characterKeys{"ganyu", "yoimiya", "ayaka", "raiden",  "hutao",
                                          "eula",  "itto",    "xiao",  "zhongli", "yae"};
// The ten levels each base-stat row holds; ReactionBaseAtEveryLevel pairs these by index with its
// own array, so both must keep the same order.
const int64_t characterLevels[] = {1, 10, 20, 30, 40, 50, 60, 70, 80, 90};

// Gathers the keys of any table that iterates as key-value pairs; as a set it ignores order, so
// two tables compare by their key sets alone.
template <class Table> std::set<std::string> keysOf(const Table& table) {
    std::set<std::string> keys;
    for (const auto& [key, value] : table) {
        keys.insert(key);
    }
    return keys;
}

TEST(CharacterTables, EveryTableHoldsExactlyItsEntries) {
    const auto& t = tables();
    EXPECT_EQ(keysOf(t.characterinfo), characterKeys);
    EXPECT_EQ(t.themecharacters.size(), 10u);
    EXPECT_EQ(keysOf(t.elementimages),
              (std::set<std::string>{"cryo", "pyro", "electro", "geo", "anemo"}));
    // Each base-stat table holds every character, each row has exactly ten entries, and each of
    // the ten levels is found, so a row holds those levels and no others.
    for (const auto* table : {&t.levelatkmap, &t.leveldefmap, &t.levelhpmap}) {
        EXPECT_EQ(keysOf(*table), characterKeys);
        for (const auto& [character, row] : *table) {
            ASSERT_EQ(row.size(), 10u) << character;
            for (const int64_t level : characterLevels) {
                EXPECT_NE(orr::lookup(row, level), nullptr) << character << " " << level;
            }
        }
    }
    // The crit-damage, crit-rate, energy-recharge and geo-bonus tables split the ten characters
    // among them, four, four, one and one, each character in exactly one.
    EXPECT_EQ(keysOf(t.levelCDmap), (std::set<std::string>{"ganyu", "ayaka", "hutao", "eula"}));
    EXPECT_EQ(keysOf(t.levelCRmap), (std::set<std::string>{"yoimiya", "itto", "xiao", "yae"}));
    EXPECT_EQ(keysOf(t.levelERmap), (std::set<std::string>{"raiden"}));
    EXPECT_EQ(keysOf(t.levelGeoDMGpercentmap), (std::set<std::string>{"zhongli"}));
    // The other bonus tables hold no rows at all.
    for (const auto* table :
         {&t.levelPhysicalDMGpercentmap, &t.levelPyroDMGpercentmap, &t.levelHydroDMGpercentmap,
          &t.levelCryoDMGpercentmap, &t.levelElectroDMGpercentmap, &t.levelAnemoDMGpercentmap}) {
        EXPECT_TRUE(table->empty());
    }
    // Ninety entries, first key 1 and last key 90; the values between are checked in
    // ReactionBaseAtEveryLevel.
    ASSERT_EQ(t.reactionbasemap.size(), 90u);
    EXPECT_EQ(t.reactionbasemap.begin()->first, 1);
    EXPECT_EQ(t.reactionbasemap.rbegin()->first, 90);
}

// A few records read field by field: pictures, element, weapon type, theme colour id, English name
// and energy.
TEST(CharacterTables, InfoRecordsHoldTheirFields) {
    const auto& t = tables();
    const auto* ganyu = orr::lookup(t.characterinfo, "ganyu");
    ASSERT_NE(ganyu, nullptr);
    EXPECT_EQ(ganyu->iconimage, "images/ganyu.png");
    EXPECT_EQ(ganyu->splashimage, "images/2021010519290354247.png");
    EXPECT_EQ(ganyu->element, "cryo");
    EXPECT_EQ(ganyu->wtype, "bow");
    EXPECT_EQ(ganyu->color, 0);
    EXPECT_EQ(ganyu->en, "Ganyu");
    EXPECT_EQ(ganyu->energy, 40);

    const auto* raiden = orr::lookup(t.characterinfo, "raiden");
    ASSERT_NE(raiden, nullptr);
    EXPECT_EQ(raiden->splashimage, "images/Character_Raiden_Shogun_Portrait.png");
    EXPECT_EQ(raiden->element, "electro");
    EXPECT_EQ(raiden->wtype, "polearm");
    EXPECT_EQ(raiden->color, 3);
    EXPECT_EQ(raiden->en, "Raiden Shogun");
    EXPECT_EQ(raiden->energy, 90);

    // Yae's pictures are not named after her key.
    const auto* yae = orr::lookup(t.characterinfo, "yae");
    ASSERT_NE(yae, nullptr);
    EXPECT_EQ(yae->iconimage, "images/yaemiko.png");
    EXPECT_EQ(yae->splashimage, "images/yaemiko_splash.png");
    EXPECT_EQ(yae->wtype, "catalyst");
    EXPECT_EQ(yae->en, "Yae Miko");

    const auto* ayaka = orr::lookup(t.characterinfo, "ayaka");
    ASSERT_NE(ayaka, nullptr);
    EXPECT_EQ(ayaka->en, "Kamisato Ayaka");
    EXPECT_EQ(ayaka->energy, 80);
    EXPECT_EQ(ayaka->wtype, "sword");
}

TEST(CharacterTables, RecordsAgreeWithThemesElementsAndWeaponTypes) {
    const auto& t = tables();
    const std::set<std::string> weaponTypes{"bow", "sword", "claymore", "polearm", "catalyst"};
    for (const auto& [key, info] : t.characterinfo) {
        // color doubles as the theme id: the theme table at that id must name this same character,
        // so the two tables cannot disagree. Each element must have an image, and each weapon type
        // must be one of the five.
        EXPECT_EQ(orr::entry(t.themecharacters, info.color), std::optional<std::string>{key});
        EXPECT_NE(orr::lookup(t.elementimages, info.element), nullptr) << key;
        EXPECT_TRUE(weaponTypes.count(info.wtype)) << key;
    }
    // The theme ids in the order of the themes.
    const char* byTheme[] = {"ganyu", "yoimiya", "ayaka", "raiden",  "hutao",
                             "eula",  "itto",    "xiao",  "zhongli", "yae"};
    // Ids 0 to 9 in order; with the size of ten checked earlier, this fixes the whole theme table.
    for (int64_t id = 0; id < 10; ++id) {
        EXPECT_EQ(orr::entry(t.themecharacters, id), std::optional<std::string>{byTheme[id]});
    }
}

// The case names say why each case is there. Yae's ATK at 70 is 360 while at 80 it is 300, so the
// values are read per level and never assumed to rise with the level.
TEST(CharacterTables, BaseStatsAtLevel) {
    struct Case {
        const char* name;
        const char* character;
        int64_t level;
        int64_t atk, def, hp;
    };
    const Case cases[] = {
        {"ganyu at 30 keeps ATK, raises DEF and HP", "ganyu", 30, 68, 169, 2632},
        {"ganyu at 20", "ganyu", 20, 68, 127, 1978},
        {"yoimiya's ATK jumps at 10", "yoimiya", 10, 65, 48, 791},
        {"yoimiya at 1", "yoimiya", 1, 25, 48, 791},
        {"zhongli's DEF at 10 is 557", "zhongli", 10, 20, 557, 1144},
        {"zhongli at 1", "zhongli", 1, 20, 57, 1144},
        {"yae's ATK at 70 is above level 80", "yae", 70, 360, 435, 7936},
        {"yae at 80", "yae", 80, 300, 502, 9151},
        {"yae's DEF at 60 is below level 50", "yae", 60, 220, 220, 6729},
        {"ayaka's ATK at 70", "ayaka", 70, 238, 600, 9838},
        {"eula's ATK at 70, where ayaka's row has 238", "eula", 70, 262, 574, 10119},
        {"hutao at 90", "hutao", 90, 106, 876, 15552},
        {"itto at 90", "itto", 90, 227, 959, 12858},
        {"xiao at 1", "xiao", 1, 27, 62, 991},
        {"raiden at 90", "raiden", 90, 337, 789, 12907},
        {"ganyu at 80 (defaults)", "ganyu", 80, 295, 556, 8643},
    };
    const auto& t = tables();
    for (const auto& c : cases) {
        EXPECT_EQ(orr::entry(t.levelatkmap, c.character, c.level), std::optional<int64_t>{c.atk})
            << c.name;
        EXPECT_EQ(orr::entry(t.leveldefmap, c.character, c.level), std::optional<int64_t>{c.def})
            << c.name;
        EXPECT_EQ(orr::entry(t.levelhpmap, c.character, c.level), std::optional<int64_t>{c.hp})
            << c.name;
    }
    // Ayaka's and Itto's HP rows are equal.
    EXPECT_EQ(*orr::lookup(t.levelhpmap, "ayaka"), *orr::lookup(t.levelhpmap, "itto"));
}

TEST(CharacterTables, AscensionRowsAtBothEnds) {
    struct Case {
        const char* name;
        // A pointer to a member of ReferenceTables, so one case list can read from several
        // ascension tables of the same type.
        const orr::TextTable<orr::NumberTable<double>> orr::ReferenceTables::*table;
        const char* character;
        int64_t level;
        double value;
    };
    const Case cases[] = {
        {"raiden ER at 1", &orr::ReferenceTables::levelERmap, "raiden", 1, 100.0},
        {"raiden ER at 90", &orr::ReferenceTables::levelERmap, "raiden", 90, 132.0},
        {"raiden ER at 60 and 70 equal", &orr::ReferenceTables::levelERmap, "raiden", 70, 116.0},
        {"zhongli Geo at 40", &orr::ReferenceTables::levelGeoDMGpercentmap, "zhongli", 40, 0.0},
        {"zhongli Geo at 90", &orr::ReferenceTables::levelGeoDMGpercentmap, "zhongli", 90, 28.8},
        {"ganyu CRIT DMG at 1", &orr::ReferenceTables::levelCDmap, "ganyu", 1, 50.0},
        {"eula CRIT DMG at 50", &orr::ReferenceTables::levelCDmap, "eula", 50, 59.6},
        {"hutao CRIT DMG at 90", &orr::ReferenceTables::levelCDmap, "hutao", 90, 88.4},
        {"yae CRIT Rate at 40", &orr::ReferenceTables::levelCRmap, "yae", 40, 5.0},
        {"xiao CRIT Rate at 80", &orr::ReferenceTables::levelCRmap, "xiao", 80, 19.4},
        {"itto CRIT Rate at 90", &orr::ReferenceTables::levelCRmap, "itto", 90, 24.2},
    };
    const auto& t = tables();
    for (const auto& c : cases) {
        // Exact double comparison: stored values such as 28.8 must come back exactly as written.
        EXPECT_EQ(orr::entry(t.*c.table, c.character, c.level), std::optional<double>{c.value})
            << c.name;
    }
    // A character has a row in one ascension table only.
    EXPECT_EQ(orr::lookup(t.levelCRmap, "raiden"), nullptr);
    EXPECT_EQ(orr::lookup(t.levelCDmap, "raiden"), nullptr);
    EXPECT_EQ(orr::lookup(t.levelGeoDMGpercentmap, "itto"), nullptr);
}

TEST(CharacterTables, ReactionBaseAtEveryLevel) {
    const auto& t = tables();
    // The ten level keys.
    const double atLevelKeys[] = {8, 17, 40, 68, 104, 162, 246, 383, 538, 723};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(orr::entry(t.reactionbasemap, characterLevels[i]),
                  std::optional<double>{atLevelKeys[i]})
            << characterLevels[i];
    }
    // Unlike the base-stat rows, levels between the ten keys have entries too: 14 gives 23 and 89
    // gives 703.
    EXPECT_EQ(orr::entry(t.reactionbasemap, 14), std::optional<double>{23});
    EXPECT_EQ(orr::entry(t.reactionbasemap, 37), std::optional<double>{92});
    EXPECT_EQ(orr::entry(t.reactionbasemap, 2), std::optional<double>{9});
    EXPECT_EQ(orr::entry(t.reactionbasemap, 89), std::optional<double>{703});
    // 0 and 91 lie outside keys 1 to 90.
    EXPECT_EQ(orr::lookup(t.reactionbasemap, 0), nullptr);
    EXPECT_EQ(orr::lookup(t.reactionbasemap, 91), nullptr);
}

TEST(CharacterTables, KeysOutsideTheTablesFindNothing) {
    const auto& t = tables();
    // A base-stat row holds only its ten levels, so level 37 or 0 is absent even for a known
    // character.
    EXPECT_EQ(orr::lookup(t.levelatkmap, "ganyu", 37), nullptr);
    EXPECT_EQ(orr::lookup(t.levelhpmap, "ganyu", 0), nullptr);
    EXPECT_EQ(orr::lookup(t.levelERmap, "raiden", 37), nullptr);
    // The cryo table is empty, so any key finds nothing.
    EXPECT_EQ(orr::lookup(t.levelCryoDMGpercentmap, 80), nullptr);
    // Theme ids run from 0 to 9, so 10 and -1 are outside.
    EXPECT_EQ(orr::lookup(t.themecharacters, 10), nullptr);
    EXPECT_EQ(orr::lookup(t.themecharacters, -1), nullptr);
    // Keys are lowercase; the display name or an unknown key finds no record.
    EXPECT_EQ(orr::lookup(t.characterinfo, "Ganyu"), nullptr);
    EXPECT_EQ(orr::lookup(t.characterinfo, "nobody"), nullptr);
    for (const char* element : {"hydro", "dendro", "physical"}) {
        EXPECT_EQ(orr::lookup(t.elementimages, element), nullptr) << element;
    }
    EXPECT_EQ(t.characterinfo.size(), 10u);
    EXPECT_EQ(t.levelatkmap.size(), 10u);
}

} // namespace
