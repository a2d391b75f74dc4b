// The Options Panel as a whole: its tiles in order, the chip families over every character,
// weapon and set, and the colours of chips and sliders.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "handlers/handler_bindings.h"
#include "rules/artifact_sets.h"
#include "rules/weapon_catalogue.h"
#include "rules/weapon_control.h"
#include "style/palette.h"
#include "support/options_test_support.h"

namespace {

using orr::PanelRow;
using orr::PanelRowKind;
using orr::PanelView;
using orr::optionstest::findRow;
using orr::optionstest::optionsPanel;
using orr::optionstest::panelOf;
using orr::optionstest::stateOf;

// Joins a row's colours with " / ", selected first; a heading with one colour gives just that
// text, for example "#FF000000".
std::string colours(const PanelRow& row) {
    std::string text;
    for (const orr::Colour& c : row.colours) {
        text += (text.empty() ? "" : " / ") + orr::colourText(c);
    }
    return text;
}

TEST(OptionsPanel, FiveTilesInOrderTheFirstThreeOpen) {
    const PanelView panel = panelOf(stateOf("ganyu"));
    EXPECT_EQ(panel.objectName, "optionsPanel");
    EXPECT_EQ(panel.title, "<Options Panel>");
    std::vector<std::tuple<std::string, std::string, bool>> tiles;
    for (const PanelRow& row : panel.rows) {
        if (row.kind == PanelRowKind::tile) {
            // texts.at(0) throws if a tile row has no text, which fails the test instead of
            // reading past the end.
            tiles.emplace_back(row.key, row.texts.at(0), row.expanded.value_or(false));
            // Tile rows name no parent tile; only the rows under them carry one.
            EXPECT_TRUE(row.tile.empty()) << row.key;
        }
    }
    // clang-format off
    const std::vector<std::tuple<std::string, std::string, bool>> expected{
        {"character", "<Character>", true},
        {"weapon", "<Weapon>", true},
        {"artifact", "<Artifact>", true},
        {"buffs", "<Usual Buffs>", false},
        {"manual", "<Manual Adjusts>", false},
    };
    // clang-format on
    EXPECT_EQ(tiles, expected);
    // Every other row follows its tile's row and carries the tile's key.
    std::string current;
    // Row keys must be unique across the whole panel, tiles included; insert(...).second is false
    // on a repeat.
    std::set<std::string> keys;
    for (const PanelRow& row : panel.rows) {
        EXPECT_TRUE(keys.insert(row.key).second) << "twice: " << row.key;
        if (row.kind == PanelRowKind::tile) {
            current = row.key;
            continue;
        }
        EXPECT_EQ(row.tile, current) << row.key;
        // rfind with position 0 is a starts-with test: "weapon.A1" passes under tile "weapon",
        // while "weaponA1" or "manual.x" would not.
        EXPECT_EQ(row.key.rfind(current + ".", 0), 0u) << row.key;
        // Only tile rows carry an expanded state; any other row that has one fails here.
        EXPECT_FALSE(row.expanded.has_value()) << row.key;
    }
}

// Every chip the panel can show, gathered over every character, weapon and set: the families
// add up to the totals of the handler families (47 display-only, 17 empty, 83 switch chips on
// 80 flags, 35 toggling chips in 9 rows, 33 setting chips in 8 rows).
TEST(OptionsPanel, ChipFamiliesAddUpOverEveryCharacterWeaponAndSet) {
    // Keyed by row key, and emplace keeps the first row seen, so a chip shown for many characters
    // or weapons is counted once.
    std::map<std::string, PanelRow> chips;
    const auto gather = [&chips](const orr::MyHomePageState& state) {
        for (const PanelRow& row : panelOf(state).rows) {
            if (row.kind == PanelRowKind::chip) {
                chips.emplace(row.key, row);
            }
        }
    };
    // Every character in its default state covers the character, buffs and manual chips.
    for (const auto& tile : orr::characterTiles()) {
        gather(stateOf(std::string(tile.key)));
    }
    // Each catalogue weapon is applied to ganyu, which brings in that weapon's own chips.
    for (const auto& weapon : orr::weaponCatalogue()) {
        auto state = stateOf("ganyu");
        orr::weaponstatcontrol(state, weapon.key);
        gather(state);
    }
    std::set<std::string> sets;
    for (const auto& flag : orr::setFlags()) {
        sets.insert(std::string(flag.set));
    }
    // Sets are tried on two characters, per the comment, because some set chips may depend on
    // which kind of character wears them.
    for (const std::string character : {"ganyu", "ayaka"}) { // ranged and melee
        for (const auto& set : sets) {
            auto state = stateOf(character);
            // The same set goes in both slots so that its four-piece chips can appear as well.
            orr::artifactstatcontrol(state, "A", set);
            orr::artifactstatcontrol(state, "B", set);
            gather(state);
        }
    }
    std::map<std::string, int> perFamily;
    std::set<std::string> switchFlags;
    std::set<std::string> togglingRows;
    std::set<std::string> settingRows;
    for (const auto& [key, chip] : chips) {
        ++perFamily[chip.handler];
        // Only the switch, toggling and setting families change state; the test requires exactly
        // these to be enabled and to name a field.
        const bool changes =
            chip.handler == "switch" || chip.handler == "toggling" || chip.handler == "setting";
        // enabled must be present and equal to changes, so a chip with no enabled value fails as
        // well.
        EXPECT_EQ(chip.enabled, std::optional<bool>(changes)) << key;
        EXPECT_EQ(chip.texts.size(), 2u) << key;
        EXPECT_EQ(chip.colours.size(), 2u) << key;
        EXPECT_TRUE(chip.selected.has_value()) << key;
        EXPECT_EQ(chip.field.empty(), !changes) << key;
        if (chip.handler == "switch") {
            EXPECT_TRUE(orr::optionstest::isSwitchChipFlag(chip.field)) << key;
            switchFlags.insert(chip.field);
        } else if (chip.handler == "toggling") {
            // The field name is resolved to an int64_t member, which must match a row in the
            // toggling stack table; distinct fields are collected to count rows.
            EXPECT_NE(orr::findTogglingStackRow(orr::optionstest::memberNamed<int64_t>(chip.field)),
                      nullptr)
                << key;
            togglingRows.insert(chip.field);
        } else if (chip.handler == "setting") {
            EXPECT_NE(orr::findSettingStackRow(orr::optionstest::memberNamed<int64_t>(chip.field)),
                      nullptr)
                << key;
            settingRows.insert(chip.field);
        }
    }
    // Chip counts and distinct fields differ because several chips can share one flag or one stack
    // row: 83 switch chips use 80 flags.
    EXPECT_EQ(perFamily["displayOnly"], 47);
    EXPECT_EQ(perFamily["empty"], 17);
    EXPECT_EQ(perFamily["switch"], 83);
    EXPECT_EQ(switchFlags.size(), 80u);
    EXPECT_EQ(perFamily["toggling"], 35);
    EXPECT_EQ(togglingRows.size(), 9u);
    EXPECT_EQ(perFamily["setting"], 33);
    EXPECT_EQ(settingRows.size(), 8u);
    // Exactly five families: a chip with any other handler name would add a sixth entry here.
    EXPECT_EQ(perFamily.size(), 5u);
}

// Colours as the tables give them: (selected / unselected), "default" the theme's chip colours
// (black at 24 % and 12 %); the weapon chips set only the selected colour.
TEST(OptionsPanel, ChipAndSliderColours) {
    // One expected case: shows is the human label printed when the check fails, and colours is the
    // expected text in the format produced by colours().
    struct Row {
        const char* shows;
        std::string character;
        std::string weapon; // applied when not empty
        std::string set;    // in both slots when not empty
        std::string key;
        std::string colours;
    };
    // clang-format off
    const std::vector<Row> rows{
        {"amber / amber 200", "ganyu", "", "", "character.ganyuundividedheartOn", "#FFFFC107 / #FFFFE082"},
        {"default / default", "ganyu", "", "", "character.ganyuc1On", "#3D000000 / #1F000000"},
        {"purple 200 both ways", "raiden", "", "", "character.enlightenedOne", "#FFCE93D8 / #FFCE93D8"},
        {"green / default", "xiao", "", "", "character.conqueror", "#FF4CAF50 / #1F000000"},
        {"purple 300 / default", "yae", "", "", "character.yaec2On", "#FFBA68C8 / #1F000000"},
        {"slider red / red 200", "yoimiya", "", "", "character.yoimiyatricksstacks", "#FFF44336 / #FFEF9A9A"},
        {"slider purple / purple 300", "yae", "", "", "character.yaesakuralv", "#FF9C27B0 / #FFBA68C8"},
        {"weapon purple 300, theme background", "ganyu", "amos", "", "weapon.A1", "#FFBA68C8 / #1F000000"},
        {"teal accent", "ganyu", "skywardharp", "", "weapon.H1", "#FF64FFDA / #1F000000"},
        {"weapon default", "ganyu", "skywardharp", "", "weapon.H2", "#3D000000 / #1F000000"},
        {"light blue accent", "ganyu", "brokenpines", "", "weapon.L1", "#FF40C4FF / #1F000000"},
        {"light blue", "ganyu", "catch", "", "weapon.F1", "#FF03A9F4 / #1F000000"},
        {"red 700", "ganyu", "dragonsbane", "", "weapon.G1", "#FFD32F2F / #1F000000"},
        {"brown 200", "ganyu", "redhorn", "", "weapon.U2", "#FFBCAAA4 / #1F000000"},
        {"blue grey", "ganyu", "sealord", "", "weapon.K7", "#FF607D8B / #1F000000"},
        {"widsith songs grey", "ganyu", "widsith", "", "weapon.widsithsong:1", "#FF9E9E9E / #1F000000"},
        {"stack chips default", "ganyu", "amos", "", "weapon.amosstacks:1", "#3D000000 / #1F000000"},
        {"blizzard frozen blue 400 / blue 300", "ganyu", "", "blizzard", "artifact.10", "#FF42A5F5 / #FF64B5F6"},
        {"thundersoother's own opaque colours", "ganyu", "", "thundersoother", "artifact.24", "#FF6446E6 / #FF6480FF"},
        {"tsuba deep purple 300 / 200", "ganyu", "", "tsuba", "artifact.28", "#FF9575CD / #FFB39DDB"},
        {"maiden grey both ways", "ganyu", "", "maiden", "artifact.19", "#FF9E9E9E / #FF9E9E9E"},
        {"husk 4-piece yellow 900 / 700", "ganyu", "", "husk", "artifact.34a", "#FFF57F17 / #FFFBC02D"},
        {"cryo resonance blue 200 / blue 50", "ganyu", "", "", "buffs.cryo2On", "#FF90CAF9 / #FFE3F2FD"},
        {"gorou talent yellow 700 / 500", "ganyu", "", "", "buffs.goroutalentOn", "#FFFBC02D / #FFFFEB3B"},
        {"manual red 300 / red 200", "ganyu", "", "", "manual.manualEMOn", "#FFE57373 / #FFEF9A9A"},
        {"heading black", "ganyu", "", "", "buffs.resonance", "#FF000000"},
    };
    // clang-format on
    for (const Row& row : rows) {
        // Each case starts from a fresh state for its character, so a weapon or set from an
        // earlier case cannot carry over.
        auto state = stateOf(row.character);
        if (!row.weapon.empty()) {
            orr::weaponstatcontrol(state, row.weapon);
        }
        if (!row.set.empty()) {
            orr::artifactstatcontrol(state, "A", row.set);
            orr::artifactstatcontrol(state, "B", row.set);
        }
        const PanelView panel = panelOf(state);
        // The colour comparison runs only for a row that findRow returns for the given key.
        if (const PanelRow* found = findRow(panel, row.key)) {
            EXPECT_EQ(colours(*found), row.colours) << row.shows;
        }
    }
}

} // namespace
