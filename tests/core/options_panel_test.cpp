/*
 * Checks the options panel that optionsPanel builds from a MyHomePageState: which tiles and rows
 * it shows, their keys, groups, labels, colours, selected states and handler families, and that
 * every text it looks up is in the translation tables. Each test makes a state with stateOf and
 * changes it through weaponstatcontrol, artifactstatcontrol or direct field writes. It then
 * rebuilds the panel with panelOf and reads rows by their dotted key through findRow, tileItems,
 * keysOf or chipLabels. The panel is one flat list of rows: each tile row is followed by its
 * items, and each item's key starts with the tile's key and a dot. Many table-driven loops check a
 * row only when findRow returns a non-null pointer, so the key-list and chip-count tests are the
 * ones that notice a missing row.
 */
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "handlers/handler_bindings.h"
#include "rules/artifact_sets.h"
#include "rules/weapon_catalogue.h"
#include "rules/weapon_control.h"
#include "services/translations.h"
#include "style/palette.h"
#include "style/themes.h"
#include "support/options_test_support.h"
#include "support/text_test_support.h"
#include "support/translation_checks.h"

namespace {

using orr::PanelRow;
using orr::PanelRowKind;
using orr::PanelView;
using orr::optionstest::chipLabels;
using orr::optionstest::findRow;
using orr::optionstest::hasRow;
using orr::optionstest::keysOf;
using orr::optionstest::optionsPanel;
using orr::optionstest::tileItems;
using Labels = std::vector<std::pair<std::string, std::string>>;

// Builds a state that differs from MyHomePageState's defaults only in the current character. Many
// expectations below, such as amos at its first stack chip or kagura K1 worked at 3 stacks, are
// the start values this leaves in place.
orr::MyHomePageState stateOf(const std::string& character) {
    orr::MyHomePageState state;
    state.currentcharacter = character;
    return state;
}

// Reads the colour entry of the current character in characterinfo. at() throws std::out_of_range
// when the character has no entry, so a test that names an unknown character fails with an
// exception instead of quietly getting a default theme.
int64_t themeOf(const orr::MyHomePageState& state) {
    return state.characterinfo.at(state.currentcharacter).color;
}

// Every call builds a new panel from the state as it is now, so a test that changes the state must
// call this again before checking rows.
PanelView panelOf(const orr::MyHomePageState& state) {
    return optionsPanel(state, themeOf(state));
}

// Joins the text of each of the row's colours with " / ". Two colours give "selected /
// unselected", one colour gives its text alone (the "heading black" row expects that), and no
// colours give an empty string.
std::string colours(const PanelRow& row) {
    std::string text;
    for (const orr::Colour& c : row.colours) {
        // The separator goes in only once text is non-empty, so the first colour has no leading "
        // / ".
        text += (text.empty() ? "" : " / ") + orr::colourText(c);
    }
    return text;
}

// ---------------------------------------------------------------------------------------------
// The panel and its tiles

TEST(OptionsPanel, FiveTilesInOrderTheFirstThreeOpen) {
    // Every tile is built for ganyu. Only the first three tiles are expected to start expanded.
    const PanelView panel = panelOf(stateOf("ganyu"));
    EXPECT_EQ(panel.objectName, "optionsPanel");
    EXPECT_EQ(panel.title, "<Options Panel>");
    // Collects the tile rows in panel order as (key, first text, expanded). value_or(false) turns
    // a missing expanded value into "closed".
    std::vector<std::tuple<std::string, std::string, bool>> tiles;
    for (const PanelRow& row : panel.rows) {
        if (row.kind == PanelRowKind::tile) {
            tiles.emplace_back(row.key, row.texts.at(0), row.expanded.value_or(false));
            // A tile row belongs to no tile, so its tile field must be empty.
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
    // Holds every key seen in the whole panel, tile rows included, so a key that repeats anywhere
    // fails the test.
    std::set<std::string> keys;
    for (const PanelRow& row : panel.rows) {
        // insert().second is false when the key is already in the set. That flags the second
        // occurrence and names it in the message.
        EXPECT_TRUE(keys.insert(row.key).second) << "twice: " << row.key;
        if (row.kind == PanelRowKind::tile) {
            // Remembers the latest tile key. Every non-tile row that follows belongs to that tile
            // until the next tile row.
            current = row.key;
            continue;
        }
        EXPECT_EQ(row.tile, current) << row.key;
        // rfind with a start position of 0 is a starts-with test. For example, "weapon.A1" passes
        // under the tile "weapon", and "buffs.pyro2On" fails there.
        EXPECT_EQ(row.key.rfind(current + ".", 0), 0u) << row.key;
        // Only tile rows carry an expanded value. An item that held one would claim to open or
        // close on its own.
        EXPECT_FALSE(row.expanded.has_value()) << row.key;
    }
}

// Every chip the panel can show, gathered over every character, weapon and set: the families
// add up to the totals of the handler families (47 display-only, 17 empty, 83 switch chips on
// 80 flags, 35 toggling chips in 9 rows, 33 setting chips in 8 rows).
TEST(OptionsPanel, ChipFamiliesAddUpOverEveryCharacterWeaponAndSet) {
    // Keyed by row key, so a chip seen in many states counts once. emplace leaves an existing
    // entry alone, so the first state that shows a key decides the row checked below.
    std::map<std::string, PanelRow> chips;
    // Adds every chip row of one built state to the map. Headings, gaps, sliders and fields are
    // skipped, so they never reach the tallies.
    const auto gather = [&chips](const orr::MyHomePageState& state) {
        for (const PanelRow& row : panelOf(state).rows) {
            if (row.kind == PanelRowKind::chip) {
                chips.emplace(row.key, row);
            }
        }
    };
    // One pass per character, each with its own character tile and the default weapon and
    // artifacts.
    for (const auto& tile : orr::characterTiles()) {
        gather(stateOf(std::string(tile.key)));
    }
    // Every catalogued weapon is applied to ganyu, so every weapon block's chips are gathered.
    for (const auto& weapon : orr::weaponCatalogue()) {
        auto state = stateOf("ganyu");
        orr::weaponstatcontrol(state, weapon.key);
        gather(state);
    }
    // Several set flags can name the same set, so the names are gathered into a set first and each
    // set is applied once.
    std::set<std::string> sets;
    for (const auto& flag : orr::setFlags()) {
        sets.insert(std::string(flag.set));
    }
    // The same set goes in both slots, so the panel shows its 2-piece and its 4-piece items. The
    // gladiator chips switch for a melee character and are "empty" for a ranged one, so both kinds
    // are needed to see both key families.
    for (const std::string character : {"ganyu", "ayaka"}) { // ranged and melee
        for (const auto& set : sets) {
            auto state = stateOf(character);
            orr::artifactstatcontrol(state, "A", set);
            orr::artifactstatcontrol(state, "B", set);
            gather(state);
        }
    }
    // Counts chips per handler name and collects the distinct fields behind the three families
    // that change the state.
    std::map<std::string, int> perFamily;
    std::set<std::string> switchFlags;
    std::set<std::string> togglingRows;
    std::set<std::string> settingRows;
    for (const auto& [key, chip] : chips) {
        ++perFamily[chip.handler];
        // Only these three families write to the state. displayOnly and empty chips only show
        // something.
        const bool changes =
            chip.handler == "switch" || chip.handler == "toggling" || chip.handler == "setting";
        // enabled must be set, and true exactly for the changing families, so a display chip never
        // looks pressable.
        EXPECT_EQ(chip.enabled, std::optional<bool>(changes)) << key;
        EXPECT_EQ(chip.texts.size(), 2u) << key;
        EXPECT_EQ(chip.colours.size(), 2u) << key;
        EXPECT_TRUE(chip.selected.has_value()) << key;
        // A changing chip names the field it writes. A display chip names none.
        EXPECT_EQ(chip.field.empty(), !changes) << key;
        if (chip.handler == "switch") {
            // The field must be a known switch flag. There are 83 switch chips on 80 distinct
            // flags, so a few flags are shown by more than one chip.
            EXPECT_TRUE(orr::isSwitchChipFlag(chip.field)) << key;
            switchFlags.insert(chip.field);
        } else if (chip.handler == "toggling") {
            // Toggling and setting chips point to a stack row. Each row owns one chip per value,
            // which is why 35 chips share 9 rows and 33 chips share 8.
            EXPECT_NE(orr::findTogglingStackRow(chip.field), nullptr) << key;
            togglingRows.insert(chip.field);
        } else if (chip.handler == "setting") {
            EXPECT_NE(orr::findSettingStackRow(chip.field), nullptr) << key;
            settingRows.insert(chip.field);
        }
    }
    EXPECT_EQ(perFamily["displayOnly"], 47);
    EXPECT_EQ(perFamily["empty"], 17);
    EXPECT_EQ(perFamily["switch"], 83);
    EXPECT_EQ(switchFlags.size(), 80u);
    EXPECT_EQ(perFamily["toggling"], 35);
    EXPECT_EQ(togglingRows.size(), 9u);
    EXPECT_EQ(perFamily["setting"], 33);
    EXPECT_EQ(settingRows.size(), 8u);
    // Exactly five handler names appear. A chip with any other handler name changes this count and
    // fails here.
    EXPECT_EQ(perFamily.size(), 5u);
}

// Colours as the tables give them: (selected / unselected), "default" the theme's chip colours
// (black at 24 % and 12 %); the weapon chips set only the selected colour.
TEST(OptionsPanel, ChipAndSliderColours) {
    // One colour case: the state to build and the row whose colours are compared.
    struct Row {
        // Text shown in the failure message naming the colour pair the case expects.
        const char* shows;
        std::string character;
        std::string weapon; // applied when not empty
        std::string set;    // in both slots when not empty
        std::string key;
        // Expected output of colours(): both colours joined by " / ", or one colour for a row with
        // a single colour.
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
        // Weapon and set are applied before the panel is built, because their chips only appear
        // once the weapon or the set is in place.
        auto state = stateOf(row.character);
        if (!row.weapon.empty()) {
            orr::weaponstatcontrol(state, row.weapon);
        }
        if (!row.set.empty()) {
            // The set goes in both slots, so 4-piece chips such as "artifact.24" and
            // "artifact.34a" are present.
            orr::artifactstatcontrol(state, "A", row.set);
            orr::artifactstatcontrol(state, "B", row.set);
        }
        const PanelView panel = panelOf(state);
        // A case is checked only when findRow returns a row. A key the panel does not show passes
        // without checking anything.
        if (const PanelRow* found = findRow(panel, row.key)) {
            EXPECT_EQ(colours(*found), row.colours) << row.shows;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Tile "Character"

TEST(CharacterTile, EveryCharactersItemsInOrder) {
    // clang-format off
    const std::map<std::string, std::vector<std::string>> expected{
        {"ganyu", {"talents", "gap.1", "ganyuundividedheartOn", "ganyuharmonyOn", "gap.2", "constellation", "gap.3", "ganyuc1On", "gap.4"}},
        {"yoimiya", {"talents", "gap.1", "yoimiyatricksstacks", "gap.2", "constellation", "gap.3", "yoimiyabonfiresOn", "gap.4"}},
        {"ayaka", {"talents", "gap.1", "ayakaamatsumiOn", "ayakakantenOn", "gap.2", "constellation", "gap.3", "ayakac4On", "ayakac6On", "gap.4"}},
        {"raiden", {"talents", "gap.1", "enlightenedOne", "raidenresolvestacks", "gap.2", "constellation", "gap.3", "raidenc2On", "gap.4"}},
        {"hutao", {"talents", "gap.1", "lowhpOn", "hutaoeOn", "gap.2", "constellation", "gap.3", "hutaoc2On", "hutaoc6On", "gap.4"}},
        {"eula", {"talents", "gap.1", "eulagrimheart1On", "gap.2", "eulagrimheart2On", "eulagrimheartstacks", "eulalightfallstacks", "constellation", "gap.3", "eulac1On", "eulac4On", "gap.4"}},
        {"itto", {"talents", "gap.1", "gap.2", "ittoqOn", "gap.3", "ittotalentOn", "constellation", "gap.4", "ittoc6On", "gap.5"}},
        {"xiao", {"talents", "gap.1", "gap.2", "xiaoqOn", "gap.3", "conqueror", "gap.4", "xiaoconquerorpercent:5", "xiaoconquerorpercent:10", "xiaoconquerorpercent:15", "xiaoconquerorpercent:20", "xiaoconquerorpercent:25", "gap.5", "dissolution", "gap.6", "xiaodissolutionpercent:0", "xiaodissolutionpercent:15", "xiaodissolutionpercent:30", "xiaodissolutionpercent:45", "gap.7", "constellation", "gap.8", "gap.9"}},
        {"zhongli", {"talents", "gap.1", "gap.2", "zhonglieOn", "gap.3", "zhonglieOn:2", "zhongliresonantstacks", "gap.4", "dominance", "constellation", "gap.5", "gap.6"}},
        {"yae", {"talents", "gap.1", "gap.2", "enlightenedBlessing", "gap.3", "yaesakuralv", "constellation", "gap.4", "yaec2On", "gap.5", "yaec4On", "gap.6", "yaec6On", "gap.7"}},
    };
    // clang-format on
    for (const auto& [character, ids] : expected) {
        // The expected lists hold ids without their tile prefix. Here each id becomes a full key,
        // for example "gap.1" becomes "character.gap.1".
        std::vector<std::string> keys;
        for (const std::string& id : ids) {
            keys.push_back("character." + id);
        }
        // The whole list of item keys is compared at once, so order, gap numbering and any extra
        // or missing row all count.
        EXPECT_EQ(keysOf(tileItems(panelOf(stateOf(character)), "character")), keys) << character;
    }
}

// Items of one wrapping row or unit share a group; headings and gaps between rows stand alone.
TEST(CharacterTile, RowsAndUnitsShareAGroup) {
    // clang-format off
    const std::vector<std::tuple<std::string, std::string, std::string>> rows{
        {"ganyu", "character.ganyuharmonyOn", "character.ganyu"},
        {"ganyu", "character.talents", ""},
        {"ganyu", "character.gap.2", ""},
        {"raiden", "character.enlightenedOne", "character.raiden"},
        {"raiden", "character.raidenresolvestacks", "character.raiden.resolve"},
        {"eula", "character.eulagrimheart2On", "character.eula.grimheart2"},
        {"eula", "character.eulagrimheartstacks", "character.eula.grimheart2"},
        {"eula", "character.eulalightfallstacks", "character.eula.lightfall"},
        {"xiao", "character.xiaoconquerorpercent:20", "character.xiao.conquerorstacks"},
        {"zhongli", "character.zhonglieOn:2", "character.zhongli.resonant"},
        {"zhongli", "character.zhongliresonantstacks", "character.zhongli.resonant"},
        {"ayaka", "character.ayakac6On", "character.ayaka.constellation"},
        {"yae", "character.yaec4On", "character.yae.c4"},
    };
    // clang-format on
    for (const auto& [character, key, group] : rows) {
        // Each character gets a new state, so values left by an earlier case cannot change the
        // groups.
        const PanelView panel = panelOf(stateOf(character));
        if (const PanelRow* row = findRow(panel, key)) {
            // Rows in one wrapping row or unit share a group name. Headings and gaps between rows
            // have an empty group.
            EXPECT_EQ(row->group, group) << key;
        }
    }
}

// Labels with the values of the same rebuild, set here by hand; tooltips repeat the label
// except Eula's two Grimheart chips, which show the translated key alone.
TEST(CharacterTile, LabelsCarryTheValuesOfTheRebuild) {
    // One label case. The optional `set` edits the state before the rebuild, and the expected
    // texts follow from those values.
    struct Row {
        const char* shows;
        std::string character;
        // May be empty. The loop calls it only when it holds a callable, and an empty one leaves
        // the start values in place.
        std::function<void(orr::MyHomePageState&)> set;
        std::string key;
        std::string label;
        // When empty, the tooltip is expected to equal the label.
        std::string tooltip; // empty: the label
    };
    // clang-format off
    const std::vector<Row> rows{
        {"plain key", "ganyu", {}, "character.ganyuundividedheartOn", "<Undivided Heart: CRIT Rate + 20%>", ""},
        // 60.25 and 3.75 are exact halves: one decimal rounds them away from zero;
        // (250 - 100) x 0.4 = 60 -> 60.0.
        {"raiden's three values, 1 dec", "raiden",
         [](auto& s) { s.musouisshinenergyrestorationpercent = 60.25; s.musouisshinenergyrestorationvalue = 3.75; s.allER = 250; },
         "character.enlightenedOne", "<Enlightened One:Musou Isshin Energy restoration +>60.3%(3.8<) & Electro DMG +>60.0%", ""},
        // (100 - 100) x 0.4 = 0 -> 0.0
        {"raiden at the base Energy Recharge", "raiden", [](auto& s) { s.allER = 100; },
         "character.enlightenedOne", "<Enlightened One:Musou Isshin Energy restoration +>0.0%(0.0<) & Electro DMG +>0.0%", ""},
        {"icetide decrease as an integer", "eula", [](auto& s) { s.icetideresdecreasepercent = 25; },
         "character.eulagrimheart1On", "<Grimheart1: Physical RES & Cyro RES - >25%", "<Grimheart1: Physical RES & Cyro RES - >"},
        // 30 x 2 = 60
        {"grimheart at 2 stacks", "eula", [](auto& s) { s.eulagrimheartstacks = 2; },
         "character.eulagrimheart2On", "<Grimheart2: Increase resistance & DEF + >60%", "<Grimheart2: Increase resistance & DEF + >"},
        {"grimheart at 1 stack", "eula", {},
         "character.eulagrimheart2On", "<Grimheart2: Increase resistance & DEF + >30%", "<Grimheart2: Increase resistance & DEF + >"},
        {"bane as a plain double", "xiao", [](auto& s) { s.baneofallevilbonusdmgpercent = 58.4; },
         "character.xiaoqOn", "<Bane of All Evil: Normal/Charged/Plunging Attack DMG + >58.4%", ""},
        {"bane at a whole double", "xiao", [](auto& s) { s.baneofallevilbonusdmgpercent = 50; },
         "character.xiaoqOn", "<Bane of All Evil: Normal/Charged/Plunging Attack DMG + >50.0%", ""},
        {"conqueror's chosen value", "xiao", [](auto& s) { s.xiaoconquerorpercent = 15; },
         "character.conqueror", "<Conqueror of Evil: DMG + >15%", ""},
        {"dissolution's chosen value", "xiao", [](auto& s) { s.xiaodissolutionpercent = 45; },
         "character.dissolution", "<Dissolution Eon: Skill DMG + >45%", ""},
        // 123 x 0.15 is the double just below 18.45, so one decimal gives 18.4.
        {"yae's mastery share, 1 dec of the exact double", "yae", [](auto& s) { s.allEM = 123; },
         "character.enlightenedBlessing", "<Enlightened Blessing>:<Elemental Skill DMG> +18.4%", ""},
        // 200 x 0.15 = 30 -> 30.0
        {"yae at 200 mastery", "yae", [](auto& s) { s.allEM = 200; },
         "character.enlightenedBlessing", "<Enlightened Blessing>:<Elemental Skill DMG> +30.0%", ""},
        {"second chip on the same flag", "zhongli", {},
         "character.zhonglieOn:2", "<Resonant Waves: When Jade Shield takes DMG + 5% Shield Strengh>", ""},
    };
    // clang-format on
    for (const Row& row : rows) {
        // Each case starts from a new state, so the fields one `set` writes do not leak into the
        // next case.
        auto state = stateOf(row.character);
        if (row.set) {
            row.set(state);
        }
        const PanelView panel = panelOf(state);
        if (const PanelRow* chip = findRow(panel, row.key)) {
            // ASSERT stops this test before texts[0] and texts[1] are read when the chip has other
            // than two texts.
            ASSERT_EQ(chip->texts.size(), 2u) << row.shows;
            EXPECT_EQ(chip->texts[0], row.label) << row.shows;
            // texts[1] is the tooltip. For Eula's two Grimheart chips it is the translated key
            // without the number the label adds.
            EXPECT_EQ(chip->texts[1], row.tooltip.empty() ? row.label : row.tooltip) << row.shows;
        }
    }
}

// Sliders: texts [text, value label]; numbers [from, to, value, divisions] in the field's units.
TEST(CharacterTile, SlidersShowTheirFieldAndRange) {
    // One slider case: the state edit, the expected texts and the four numbers the slider carries.
    struct Row {
        const char* shows;
        std::string character;
        std::function<void(orr::MyHomePageState&)> set;
        std::string key;
        // [shown text, value label]. The value label is the stored value printed as a whole
        // number, for example 42 gives "42".
        std::vector<std::string> texts;
        // [from, to, value, divisions] as doubles. For example, Yae's Sakura level runs from 1 to
        // 3 without c2 and from 2 to 4 with it, in 2 divisions each.
        std::vector<double> numbers;
    };
    // clang-format off
    const std::vector<Row> rows{
        {"text without the value", "yoimiya", [](auto& s) { s.yoimiyatricksstacks = 7; },
         "character.yoimiyatricksstacks", {"<Tricks of the Trouble-Maker:2% pryo per stack>", "7"}, {0, 10, 7, 10}},
        {"resolve count in the text", "raiden", [](auto& s) { s.raidenresolvestacks = 42; },
         "character.raidenresolvestacks", {"<Resolve Stack>: 42", "42"}, {0, 60, 42, 60}},
        {"grimheart, 30 stops for 1 to 2", "eula", {},
         "character.eulagrimheartstacks", {"<Grimheart Stack>: 1", "1"}, {1, 2, 1, 30}},
        {"lightfall", "eula", [](auto& s) { s.eulalightfallstacks = 30; },
         "character.eulalightfallstacks", {"<Glacial Illumination Stack>: 30", "30"}, {0, 30, 30, 30}},
        {"resonant waves", "zhongli", [](auto& s) { s.zhongliresonantstacks = 4; },
         "character.zhongliresonantstacks", {"<Resonant Waves Stack>: 4", "4"}, {1, 5, 4, 30}},
        {"sakura without c2", "yae", {},
         "character.yaesakuralv", {"<Sesshou Sakura LV>: 1", "1"}, {1, 3, 1, 2}},
        {"sakura with c2", "yae", [](auto& s) { s.yaec2On = true; s.yaesakuralv = 4; },
         "character.yaesakuralv", {"<Sesshou Sakura LV>: 4", "4"}, {2, 4, 4, 2}},
        // Only a probe `set` puts a count outside the range: the label shows it as stored.
        {"stored value outside the range", "yoimiya", [](auto& s) { s.yoimiyatricksstacks = 12; },
         "character.yoimiyatricksstacks", {"<Tricks of the Trouble-Maker:2% pryo per stack>", "12"}, {0, 10, 12, 10}},
    };
    // clang-format on
    for (const Row& row : rows) {
        // New state per case, so yaec2On set in one case does not move another case's range.
        auto state = stateOf(row.character);
        if (row.set) {
            row.set(state);
        }
        const PanelView panel = panelOf(state);
        if (const PanelRow* slider = findRow(panel, row.key)) {
            // The key must show a slider, not a chip, before its texts and numbers are compared.
            EXPECT_EQ(slider->kind, PanelRowKind::slider) << row.shows;
            EXPECT_EQ(slider->texts, row.texts) << row.shows;
            EXPECT_EQ(slider->numbers, row.numbers) << row.shows;
            // The field is the key minus its "character." prefix, so "character.yaesakuralv" names
            // the field yaesakuralv.
            EXPECT_EQ(slider->field, row.key.substr(std::string("character.").size())) << row.shows;
        }
    }
}

// What each chip shows selected: its flag, a flag it only displays, or always.
TEST(CharacterTile, SelectedStateComesFromTheState) {
    // Every check below rebuilds the panel with panelOf, so each one sees the state as it stands
    // at that line.
    auto xiao = stateOf("xiao");
    // value() throws std::bad_optional_access when the row carries no selected state, so a chip
    // without one fails this test.
    EXPECT_FALSE(findRow(panelOf(xiao), "character.conqueror")->selected.value());
    EXPECT_TRUE(findRow(panelOf(xiao), "character.dissolution")->selected.value());
    // At start the "25" Conqueror chip and the "0" Dissolution chip are selected.
    EXPECT_TRUE(findRow(panelOf(xiao), "character.xiaoconquerorpercent:25")->selected.value());
    EXPECT_TRUE(findRow(panelOf(xiao), "character.xiaodissolutionpercent:0")->selected.value());
    // Only the chip whose value equals the stored dissolution percent is selected. Its siblings in
    // the same row are not.
    EXPECT_FALSE(findRow(panelOf(xiao), "character.xiaodissolutionpercent:15")->selected.value());
    // Turning xiaoqOn on also selects the Conqueror chip, which shows that flag without writing
    // it.
    xiao.xiaoqOn = true;
    EXPECT_TRUE(findRow(panelOf(xiao), "character.conqueror")->selected.value());
    EXPECT_TRUE(findRow(panelOf(xiao), "character.xiaoqOn")->selected.value());

    // Three chips show zhonglieOn: two in Zhongli's character tile and one in the buffs tile.
    // Setting the one field selects all three.
    auto zhongli = stateOf("zhongli");
    zhongli.zhonglieOn = true;
    // Each key is looked up in a new build, so each chip is checked on its own.
    for (const char* key : {"character.zhonglieOn", "character.zhonglieOn:2", "buffs.zhonglieOn"}) {
        EXPECT_TRUE(findRow(panelOf(zhongli), key)->selected.value()) << key;
    }
    // These two chips read selected with the start state and no edit.
    EXPECT_TRUE(findRow(panelOf(zhongli), "character.dominance")->selected.value());
    EXPECT_TRUE(findRow(panelOf(stateOf("raiden")), "character.enlightenedOne")->selected.value());

    // Hu Tao's chip and the homa chip show one flag.
    auto hutao = stateOf("hutao");
    // lowhpOn is set before homa is applied. The homa chip O2 then reads the same flag as Hu Tao's
    // chip.
    hutao.lowhpOn = true;
    orr::weaponstatcontrol(hutao, "homa");
    EXPECT_TRUE(findRow(panelOf(hutao), "character.lowhpOn")->selected.value());
    EXPECT_TRUE(findRow(panelOf(hutao), "weapon.O2")->selected.value());
}

// Fields of another character keep their values but show no chip (the engine still counts
// Ayaka's fourth constellation).
TEST(CharacterTile, OnlyTheCurrentCharactersControls) {
    // ganyu is current while Ayaka's c4 field is on, so only the current character's controls
    // should appear.
    auto state = stateOf("ganyu");
    state.ayakac4On = true;
    const PanelView panel = panelOf(state);
    for (const PanelRow& row : tileItems(panel, "character")) {
        // No key of the character tile may name ayaka, although her field is set.
        EXPECT_EQ(row.key.find("ayaka"), std::string::npos) << row.key;
    }
    // Building the panel leaves the other character's field as it was.
    EXPECT_TRUE(state.ayakac4On);
}

// ---------------------------------------------------------------------------------------------
// Tile "Weapon"

struct WeaponRow {
    // Weapon key passed to weaponstatcontrol.
    std::string weapon;
    // Written into state.weaponref after the weapon is applied. The cases use 1 and 5.
    int64_t r;
    // The chips are compared in this order, together with their labels.
    Labels chips; // every chip of the tile in order: key suffix after "weapon.", label
};

// Every block at refinements 1 and 5, worked from the tables by hand, with the stack counts at
// their start values, `allER` 200 and `alldef` 1000.
TEST(WeaponTile, EveryBlockAtRefinementOneAndFive) {
    // The amos stack chips carry the same five labels at every refinement.
    const Labels amosStacks{{"amosstacks:1", "<0.1s>"},
                            {"amosstacks:2", "<0.2s>"},
                            {"amosstacks:3", "<0.3s>"},
                            {"amosstacks:4", "<0.4s>"},
                            {"amosstacks:5", "<0.5s>"}};
    // Builds value chips "field:n" labelled with n, for n from `from` to `to` inclusive. For
    // example, counted("kagurastacks", 1, 3) gives kagurastacks:1 to :3 labelled "1", "2", "3".
    // When from > to it gives no chips.
    const auto counted = [](const std::string& field, int64_t from, int64_t to) {
        Labels chips;
        for (int64_t n = from; n <= to; ++n) {
            chips.emplace_back(field + ":" + std::to_string(n), std::to_string(n));
        }
        return chips;
    };
    // Joins label lists in the order given. This is how a block's chips before, between and after
    // its stack chips are laid out.
    const auto join = [](std::vector<Labels> parts) {
        Labels all;
        for (const auto& part : parts) {
            all.insert(all.end(), part.begin(), part.end());
        }
        return all;
    };
    // clang-format off
    const std::vector<WeaponRow> rows{
        // A1 3r + 9, A2 2r + 6
        {"amos", 1, join({{{"A1", "<Strong-Willed1: Normal and Charged Attack DMG + >12%"}, {"A2", "<Strong-Willed2: >8<% every 0.1s the arrow is in the air for up to 5 times.>"}}, amosStacks})},
        {"amos", 5, join({{{"A1", "<Strong-Willed1: Normal and Charged Attack DMG + >24%"}, {"A2", "<Strong-Willed2: >16<% every 0.1s the arrow is in the air for up to 5 times.>"}}, amosStacks})},
        // H1 5r + 15, H2 10r + 50 and the double 4.5 - 0.5r
        {"skywardharp", 1, {{"H1", "<Echoing Ballad1: Crit DMG + >20%"}, {"H2", "<Echoing Ballad2: >60<% chance get a 125% Physical ATK AoE DMG every >4.0<s>"}}},
        {"skywardharp", 5, {{"H1", "<Echoing Ballad1: Crit DMG + >40%"}, {"H2", "<Echoing Ballad2: >100<% chance get a 125% Physical ATK AoE DMG every >2.0<s>"}}},
        // P1 9r + 27
        {"prototypecrescent", 1, {{"P1", "<Unreturning: Charged Attack hits on weak points + 10% Movement SPD & >36<% ATK for 10s>"}}},
        {"prototypecrescent", 5, {{"P1", "<Unreturning: Charged Attack hits on weak points + 10% Movement SPD & >72<% ATK for 10s>"}}},
        // J1 5r + 15 and the double 0.9 + 0.3r
        {"jadecutter", 1, {{"J1", "<Protector's Virtue: HP +>20<% & ATK + >1.2<% of Max HP>"}}},
        {"jadecutter", 5, {{"J1", "<Protector's Virtue: HP +>40<% & ATK + >2.4<% of Max HP>"}}},
        // R1 10r + 30
        {"rust", 1, {{"R1", "<Rapid Firing: Normal ATK DMG + >40<% & Charged ATK DMG - 10%>"}}},
        {"rust", 5, {{"R1", "<Rapid Firing: Normal ATK DMG + >80<% & Charged ATK DMG - 10%>"}}},
        // T1 5r + 15; T2 at 2 stacks 6r + 18
        {"thunderingpulse", 1, join({{{"T1", "<Rule by thunder1: ATK + >20%"}, {"T2", "<Rule-by-thunder2: Normal ATK DMG +>24<% Thunder Seal stack lv>2"}}, counted("thunderingpulsestacks", 1, 3)})},
        {"thunderingpulse", 5, join({{{"T1", "<Rule by thunder1: ATK + >40%"}, {"T2", "<Rule-by-thunder2: Normal ATK DMG +>48<% Thunder Seal stack lv>2"}}, counted("thunderingpulsestacks", 1, 3)})},
        // M1 3r + 9; M2 at 3 stacks 7r + 21
        {"mistsplitterreforged", 1, join({{{"M1", "<Mistsplitter's Edge1: Element DMG + >12%"}, {"M2", "<Mistsplitter's Edge2: Character Element DMG +>28<% Mistsplitter's Emblem lv>3"}}, counted("mistsplitterstacks", 1, 3)})},
        {"mistsplitterreforged", 5, join({{{"M1", "<Mistsplitter's Edge1: Element DMG + >24%"}, {"M2", "<Mistsplitter's Edge2: Character Element DMG +>56<% Mistsplitter's Emblem lv>3"}}, counted("mistsplitterstacks", 1, 3)})},
        // S1 r + 3 with its "%" looked up; S2 5r + 15
        {"skywardblade", 1, {{"S1", "<Sky-Piercing Fang1: Crit Rate + >4<%>"}, {"S2", "<Sky-Piercing Fang2: Movement/ATK SPD + 10% & Normal/Charged hit deal additional DMG equal to >20<% ATK for 12s after Elemental Burst>"}}},
        {"skywardblade", 5, {{"S1", "<Sky-Piercing Fang1: Crit Rate + >8<%>"}, {"S2", "<Sky-Piercing Fang2: Movement/ATK SPD + 10% & Normal/Charged hit deal additional DMG equal to >40<% ATK for 12s after Elemental Burst>"}}},
        // Y1 with the energy full: 8r + 24 and 6r + 18
        {"hamayumi", 1, {{"Y1", "<Normal Attack DMG> +32% &<Charged Attack DMG> +24%"}, {"Y2", "<Energy reaches 100%>"}}},
        {"hamayumi", 5, {{"Y1", "<Normal Attack DMG> +64% &<Charged Attack DMG> +48%"}, {"Y2", "<Energy reaches 100%>"}}},
        // O1 5r + 15 and 0.6 + 0.2r (1 dec); O2 0.8 + 0.2r (1 dec)
        {"homa", 1, {{"O1", "<Reckless Cinnabar1: HP + >20<% ATK + >0.8<% of Max HP>"}, {"O2", "<Reckless Cinnabar2: When HP is less than 50%, ATK + >1.0<% of Max HP>"}}},
        {"homa", 5, {{"O1", "<Reckless Cinnabar1: HP + >40<% ATK + >1.6<% of Max HP>"}, {"O2", "<Reckless Cinnabar2: When HP is less than 50%, ATK + >1.8<% of Max HP>"}}},
        // N1 the double 4.5 + 1.5r
        {"amenomakageuchi", 1, {{"N1", "<Iwakura Succession: Gain 1 Succession Seed by Elemental Skill up to 3.After Elmental Burst regenerates >6.0<Energy for each Seed.>"}}},
        {"amenomakageuchi", 5, {{"N1", "<Iwakura Succession: Gain 1 Succession Seed by Elemental Skill up to 3.After Elmental Burst regenerates >12.0<Energy for each Seed.>"}}},
        // B1 5r + 15
        {"theblacksword", 1, {{"B1", "<Justice: Normal and Charged Attacks DMG + >20%"}}},
        {"theblacksword", 5, {{"B1", "<Justice: Normal and Charged Attacks DMG + >40%"}}},
        // W1 6r + 18
        {"whitetassel", 1, {{"W1", "<Normal Attack DMG> +24%"}}},
        {"whitetassel", 5, {{"W1", "<Normal Attack DMG> +48%"}}},
        // C1 (3r + 9) x 1 stack
        {"blackclifflongsword", 1, join({{{"C1", "<Press the Advantage: ATK + >12%"}}, counted("blackcliffstacks", 1, 3)})},
        {"blackclifflongsword", 5, join({{{"C1", "<Press the Advantage: ATK + >24%"}}, counted("blackcliffstacks", 1, 3)})},
        // songs 15r + 45, 12r + 36, 60r + 180
        {"widsith", 1, {{"widsithsong:1", "<ATK> + 60%"}, {"widsithsong:2", "<DMG> + 48%"}, {"widsithsong:3", "<EM> + 240"}}},
        {"widsith", 5, {{"widsithsong:1", "<ATK> + 120%"}, {"widsithsong:2", "<DMG> + 96%"}, {"widsithsong:3", "<EM> + 480"}}},
        // K1 (3r + 9) x 3 stacks, K2 3r + 9
        {"kagura", 1, join({{{"K1", "<Elemental Skill DMG> + 36%"}, {"K2", "<DMG> + 12%"}}, counted("kagurastacks", 1, 3)})},
        {"kagura", 5, join({{{"K1", "<Elemental Skill DMG> + 72%"}, {"K2", "<DMG> + 24%"}}, counted("kagurastacks", 1, 3)})},
        // E1 (200 - 100) x (7r + 21) / 100: 28 below the maximum 80; 56 below 120. E2 5r + 25
        {"engulfinglightning", 1, {{"E1", "<Timeless Dream-Eternal Stove1: ATK+>28.0<% (MAX >80%)"}, {"E2", "<Timeless Dream-Eternal Stove2: ER +>30<% after Elemental Burst>"}}},
        {"engulfinglightning", 5, {{"E1", "<Timeless Dream-Eternal Stove1: ATK+>56.0<% (MAX >120%)"}, {"E2", "<Timeless Dream-Eternal Stove2: ER +>50<% after Elemental Burst>"}}},
        // V1 2r + 6, V2 15r + 25
        {"skywardspine", 1, {{"V1", "<Black Wing1: Crit Rate + >8<% & Normal ATK SPD + 10%>"}, {"V2", "<Black Wing2: Normal/Charged hit have 50% chance to deal additional AoE DMG equal to >40<% ATK>"}}},
        {"skywardspine", 5, {{"V1", "<Black Wing1: Crit Rate + >16<% & Normal ATK SPD + 10%>"}, {"V2", "<Black Wing2: Normal/Charged hit have 50% chance to deal additional AoE DMG equal to >100<% ATK>"}}},
        // F1 4r + 12, F2 the double 4.5 + 1.5r
        {"catch", 1, {{"F1", "<Elemental Burst Damage> + 16%"}, {"F2", "<Elemental Burst Critical Rate> + 6.0%"}}},
        {"catch", 5, {{"F1", "<Elemental Burst Damage> + 32%"}, {"F2", "<Elemental Burst Critical Rate> + 12.0%"}}},
        // D1 4r + 12, D2 6r + 18, each after " + "
        {"deathmatch", 1, {{"D1", "<Gladiator1: At least 2 opponents nearby,ATK & DEF increased by > + 16%"}, {"D2", "<Gladiator2: Fewer than 2 opponents nearby,ATK increased by > + 24%"}}},
        {"deathmatch", 5, {{"D1", "<Gladiator1: At least 2 opponents nearby,ATK & DEF increased by > + 32%"}, {"D2", "<Gladiator2: Fewer than 2 opponents nearby,ATK increased by > + 48%"}}},
        // G1 4r + 16
        {"dragonsbane", 1, {{"G1", "<Bane of Flame and Water: Increased DMG against opponents affected by Hydro or Pryro by >20%"}}},
        {"dragonsbane", 5, {{"G1", "<Bane of Flame and Water: Increased DMG against opponents affected by Hydro or Pryro by >36%"}}},
        // Q1 the double 2.5 + 0.7r, Q2 3r + 9
        {"primordialjadewingedspear", 1, join({{{"Q1", "<Eagle Spear of Justice1: on hit increases ATK by>3.2<% for 6s>"}}, counted("pjwsstacks", 1, 7), {{"Q2", "<Eagle Spear of Justice2: While in maximum stacks, DMG increased by>12%"}}})},
        {"primordialjadewingedspear", 5, join({{{"Q1", "<Eagle Spear of Justice1: on hit increases ATK by>6.0<% for 6s>"}}, counted("pjwsstacks", 1, 7), {{"Q2", "<Eagle Spear of Justice2: While in maximum stacks, DMG increased by>24%"}}})},
        // L1 4r + 12; L2 3r + 9 and 5r + 15
        {"brokenpines", 1, {{"L1", "<Rebel's Banner-Hymn1: ATK + >16% "}, {"L2", "<Rebel's Banner-Hymn2: Normal ATK SPD + >12% & <ATK> +20%"}}},
        {"brokenpines", 5, {{"L1", "<Rebel's Banner-Hymn1: ATK + >32% "}, {"L2", "<Rebel's Banner-Hymn2: Normal ATK SPD + >24% & <ATK> +40%"}}},
        // U1 7r + 21; U2 10r + 30 and 1000 x (10r + 30) / 100 (1 dec)
        {"redhorn", 1, {{"U1", "<Gokadaiou Otogibanashi: DEF + >28% "}, {"U2", "<Gokadaiou Otogibanashi:Normal and Charged Attack DMG +>40<% of DEF>(400.0)"}}},
        {"redhorn", 5, {{"U1", "<Gokadaiou Otogibanashi: DEF + >56% "}, {"U2", "<Gokadaiou Otogibanashi:Normal and Charged Attack DMG +>80<% of DEF>(800.0)"}}},
        // X1 5r + 15, X2 10r + 30
        {"wolf", 1, {{"X1", "<Wolfish Tracker1: ATK + >20% "}, {"X2", "<Wolfish Tracker2:Party Attack +>40%"}}},
        {"wolf", 5, {{"X1", "<Wolfish Tracker1: ATK + >40% "}, {"X2", "<Wolfish Tracker2:Party Attack +>80%"}}},
        // Z1 2r + 6, Z2 20r + 60
        {"skywardpride", 1, {{"Z1", "<Sky-ripping Dragon Spine1: DMG + >8%"}, {"Z2", "<Sky-ripping Dragon Spine2: vacuum blade DMG equal to >80<% ATK>"}}},
        {"skywardpride", 5, {{"Z1", "<Sky-ripping Dragon Spine1: DMG + >16%"}, {"Z2", "<Sky-ripping Dragon Spine2: vacuum blade DMG equal to >160<% ATK>"}}},
        // Z3 3r + 9
        {"skywardatlas", 1, {{"Z3", "<DMG> + 12%"}}},
        {"skywardatlas", 5, {{"Z3", "<DMG> + 24%"}}},
        // I1 r + 3
        {"unforged", 1, join({{{"I1", "<Golden Majesty: on hit increases ATK by>4%"}}, counted("unforgedstacks", 1, 5), {{"I2", "<Golden Majesty: While protected by a shield, this ATK increase effect + 100%>"}}})},
        {"memoryofdust", 5, join({{{"I1", "<Golden Majesty: on hit increases ATK by>8%"}}, counted("unforgedstacks", 1, 5), {{"I2", "<Golden Majesty: While protected by a shield, this ATK increase effect + 100%>"}}})},
        // I3 r + 3 and 5r + 15, run together
        {"vortex", 1, join({{{"I3", "<Golden Majesty: on hit increases ATK by>4%<Shield Strength>20%"}}, counted("vortexstacks", 1, 5), {{"I4", "<Golden Majesty: While protected by a shield, this ATK increase effect + 100%>"}}})},
        {"vortex", 5, join({{{"I3", "<Golden Majesty: on hit increases ATK by>8%<Shield Strength>40%"}}, counted("vortexstacks", 1, 5), {{"I4", "<Golden Majesty: While protected by a shield, this ATK increase effect + 100%>"}}})},
        // K3 at 4 stacks the integer 12r + 36; K4 3r + 9
        {"polarstar", 1, join({{{"K3", "<ATK>+48%"}}, counted("polarstarstacks", 1, 4), {{"K4", "<Elemental Skill Damage>&<Elemental Burst Damage> +12%"}}})},
        {"polarstar", 5, join({{{"K3", "<ATK>+96%"}}, counted("polarstarstacks", 1, 4), {{"K4", "<Elemental Skill Damage>&<Elemental Burst Damage> +24%"}}})},
        // K5 (2r + 6) x 4 stacks
        {"lostprayer", 1, join({{{"K5", "<DMG>+32%"}}, counted("lostprayerstacks", 1, 4)})},
        {"lostprayer", 5, join({{{"K5", "<DMG>+64%"}}, counted("lostprayerstacks", 1, 4)})},
        // K6 r + 5
        {"serpent", 1, join({{{"K6", "<Wavesplitter: (per stack)Deal DMG +>6%"}}, counted("serpentstacks", 1, 5)})},
        {"serpent", 5, join({{{"K6", "<Wavesplitter: (per stack)Deal DMG +>10%"}}, counted("serpentstacks", 1, 5)})},
        // K7 3r + 9
        {"sealord", 1, {{"K7", "<Oceanic Victory:Elemental Burst DMG + >12%"}}},
        {"sealord", 5, {{"K7", "<Oceanic Victory:Elemental Burst DMG + >24%"}}},
        // No block
        {"snowtomb", 1, {}},
        {"bow", 1, {}},
    };
    // clang-format on
    for (const WeaponRow& row : rows) {
        // Every weapon is tried on ganyu, so the character's own values stay the same from case to
        // case.
        auto state = stateOf("ganyu");
        orr::weaponstatcontrol(state, row.weapon);
        // Refinement, Energy Recharge and DEF are written after the weapon is applied, so they
        // override whatever applying the weapon stored in them.
        state.weaponref = row.r;
        // allER 200 gives E1 at r = 1 (200 - 100) x 28 / 100 = 28.0, below its maximum of 80.
        state.allER = 200;
        // alldef 1000 gives U2 at r = 1 1000 x 40 / 100 = 400.0.
        state.alldef = 1000;
        // The ids in the table omit the "weapon." prefix. It is added here to match the full keys
        // that chipLabels returns.
        Labels expected;
        for (const auto& [id, label] : row.chips) {
            expected.emplace_back("weapon." + id, label);
        }
        // chipLabels lists only the weapon tile's chips with their labels. Headings and gaps are
        // left out, so "snowtomb" and "bow" expect an empty list.
        EXPECT_EQ(chipLabels(panelOf(state), "weapon"), expected) << row.weapon << " r" << row.r;
    }
}

// Labels that depend on more than the refinement, worked by hand.
TEST(WeaponTile, LabelsFollowCountsAndTotals) {
    // One label case: a weapon, a state edit and the label expected on one chip.
    struct Row {
        const char* shows;
        std::string weapon;
        std::function<void(orr::MyHomePageState&)> set;
        std::string key;
        std::string label;
    };
    // clang-format off
    const std::vector<Row> rows{
        // 0.9 + 0.3 x 3 is the double just below 1.8 and shows all its digits.
        {"J1 at r = 3 keeps the rounding noise", "jadecutter", [](auto& s) { s.weaponref = 3; },
         "weapon.J1", "<Protector's Virtue: HP +>30<% & ATK + >1.7999999999999998<% of Max HP>"},
        {"J1 at r = 2", "jadecutter", [](auto& s) { s.weaponref = 2; },
         "weapon.J1", "<Protector's Virtue: HP +>25<% & ATK + >1.5<% of Max HP>"},
        // (7.5 + 2.5) x 3 = 30.0, a double; at 4 stacks the integer 48; at 0 the double 0.0
        {"K3 at 3 stacks", "polarstar", [](auto& s) { s.polarstarstacks = 3; }, "weapon.K3", "<ATK>+30.0%"},
        {"K3 at 4 stacks", "polarstar", [](auto& s) { s.polarstarstacks = 4; }, "weapon.K3", "<ATK>+48%"},
        {"K3 at no stack", "polarstar", [](auto& s) { s.polarstarstacks = 0; }, "weapon.K3", "<ATK>+0.0%"},
        // (7.5 + 2.5 x 2) x 2 = 25.0
        {"K3 at r = 2, 2 stacks", "polarstar", [](auto& s) { s.weaponref = 2; s.polarstarstacks = 2; }, "weapon.K3", "<ATK>+25.0%"},
        // E1 at r = 1: (300 - 100) x 28 / 100 = 56 below 80; 400 gives 84, so the maximum 80;
        // 100 gives 0; a value that is not a number shows the maximum.
        {"E1 below its cap", "engulfinglightning", [](auto& s) { s.allER = 300; }, "weapon.E1", "<Timeless Dream-Eternal Stove1: ATK+>56.0<% (MAX >80%)"},
        {"E1 at its cap", "engulfinglightning", [](auto& s) { s.allER = 400; }, "weapon.E1", "<Timeless Dream-Eternal Stove1: ATK+>80.0<% (MAX >80%)"},
        {"E1 without extra recharge", "engulfinglightning", [](auto& s) { s.allER = 100; }, "weapon.E1", "<Timeless Dream-Eternal Stove1: ATK+>0.0<% (MAX >80%)"},
        {"E1 of no number", "engulfinglightning", [](auto& s) { s.allER = std::numeric_limits<double>::quiet_NaN(); }, "weapon.E1", "<Timeless Dream-Eternal Stove1: ATK+>80.0<% (MAX >80%)"},
        // (123.45 - 100) x 28 / 100 = 6.566 -> 6.6
        {"E1 rounded to one decimal", "engulfinglightning", [](auto& s) { s.allER = 123.45; }, "weapon.E1", "<Timeless Dream-Eternal Stove1: ATK+>6.6<% (MAX >80%)"},
        // H2 at r = 3: 80 and 4.5 - 1.5 = 3.0
        {"H2 at r = 3", "skywardharp", [](auto& s) { s.weaponref = 3; }, "weapon.H2", "<Echoing Ballad2: >80<% chance get a 125% Physical ATK AoE DMG every >3.0<s>"},
        // Q1 at r = 2: 2.5 + 1.4 = 3.9; r = 3: 4.6
        {"Q1 at r = 2", "primordialjadewingedspear", [](auto& s) { s.weaponref = 2; }, "weapon.Q1", "<Eagle Spear of Justice1: on hit increases ATK by>3.9<% for 6s>"},
        {"Q1 at r = 3", "primordialjadewingedspear", [](auto& s) { s.weaponref = 3; }, "weapon.Q1", "<Eagle Spear of Justice1: on hit increases ATK by>4.6<% for 6s>"},
        // O1 at r = 3: 0.6 + 0.6 = 1.2000000000000002 -> 1.2; O2 0.8 + 0.6 -> 1.4
        {"O1 at r = 3, 1 dec", "homa", [](auto& s) { s.weaponref = 3; }, "weapon.O1", "<Reckless Cinnabar1: HP + >30<% ATK + >1.2<% of Max HP>"},
        {"O2 at r = 3, 1 dec", "homa", [](auto& s) { s.weaponref = 3; }, "weapon.O2", "<Reckless Cinnabar2: When HP is less than 50%, ATK + >1.4<% of Max HP>"},
        // U2 at r = 1: 1234.56 x 40 / 100 = 493.824 -> 493.8
        {"U2 with alldef", "redhorn", [](auto& s) { s.alldef = 1234.56; }, "weapon.U2", "<Gokadaiou Otogibanashi:Normal and Charged Attack DMG +>40<% of DEF>(493.8)"},
        // T2 at 1 stack 3r + 9 = 12, at 3 stacks 10r + 30 = 40
        {"T2 at 1 stack", "thunderingpulse", [](auto& s) { s.thunderingpulsestacks = 1; }, "weapon.T2", "<Rule-by-thunder2: Normal ATK DMG +>12<% Thunder Seal stack lv>1"},
        {"T2 at 3 stacks", "thunderingpulse", [](auto& s) { s.thunderingpulsestacks = 3; }, "weapon.T2", "<Rule-by-thunder2: Normal ATK DMG +>40<% Thunder Seal stack lv>3"},
        // M2 at 1 stack 2r + 6 = 8, at 2 stacks 4r + 12 = 16
        {"M2 at 1 stack", "mistsplitterreforged", [](auto& s) { s.mistsplitterstacks = 1; }, "weapon.M2", "<Mistsplitter's Edge2: Character Element DMG +>8<% Mistsplitter's Emblem lv>1"},
        {"M2 at 2 stacks", "mistsplitterreforged", [](auto& s) { s.mistsplitterstacks = 2; }, "weapon.M2", "<Mistsplitter's Edge2: Character Element DMG +>16<% Mistsplitter's Emblem lv>2"},
        // Y1 without full energy: 4r + 12 = 16 and 3r + 9 = 12
        {"Y1 without full energy", "hamayumi", [](auto& s) { s.hamayumifullOn = false; }, "weapon.Y1", "<Normal Attack DMG> +16% &<Charged Attack DMG> +12%"},
        // C1 (3 + 9) x 3 = 36; K1 12 x 2 = 24; K5 8 x 0 = 0
        {"C1 at 3 stacks", "blackclifflongsword", [](auto& s) { s.blackcliffstacks = 3; }, "weapon.C1", "<Press the Advantage: ATK + >36%"},
        {"K1 at 2 stacks", "kagura", [](auto& s) { s.kagurastacks = 2; }, "weapon.K1", "<Elemental Skill DMG> + 24%"},
        {"K5 at no stack", "lostprayer", [](auto& s) { s.lostprayerstacks = 0; }, "weapon.K5", "<DMG>+0%"},
    };
    // clang-format on
    for (const Row& row : rows) {
        // ganyu again. The weapon is applied first so that `set` can override counts, switches and
        // totals the weapon left.
        auto state = stateOf("ganyu");
        orr::weaponstatcontrol(state, row.weapon);
        // Called without a check, so every case in this table must supply `set`.
        row.set(state);
        const PanelView panel = panelOf(state);
        if (const PanelRow* chip = findRow(panel, row.key)) {
            // Weapon chips repeat the label as the tooltip, so both texts must equal the expected
            // label.
            EXPECT_EQ(chip->texts.at(0), row.label) << row.shows;
            EXPECT_EQ(chip->texts.at(1), row.label) << row.shows;
        }
    }
}

// A block is a column of its rows, each followed by a gap; H1 and H2 share one wrapping row
// with a gap between them.
TEST(WeaponTile, BlocksAreRowsEachFollowedByAGap) {
    // clang-format off
    const std::vector<std::pair<std::string, std::vector<std::string>>> rows{
        {"amos", {"heading", "gap.1", "A1", "A2", "gap.2", "amosstacks:1", "amosstacks:2", "amosstacks:3", "amosstacks:4", "amosstacks:5", "gap.3"}},
        {"skywardharp", {"heading", "gap.1", "H1", "gap.2", "H2", "gap.3"}},
        {"primordialjadewingedspear", {"heading", "gap.1", "Q1", "gap.2", "pjwsstacks:1", "pjwsstacks:2", "pjwsstacks:3", "pjwsstacks:4", "pjwsstacks:5", "pjwsstacks:6", "pjwsstacks:7", "gap.3", "Q2", "gap.4"}},
        {"catch", {"heading", "gap.1", "F1", "gap.2", "F2", "gap.3"}},
        {"snowtomb", {"heading", "gap.1"}},
    };
    // clang-format on
    for (const auto& [weapon, ids] : rows) {
        // The weapon is applied with its own start values. Only the key list and the heading text
        // are checked.
        auto state = stateOf("ganyu");
        orr::weaponstatcontrol(state, weapon);
        std::vector<std::string> keys;
        for (const std::string& id : ids) {
            keys.push_back("weapon." + id);
        }
        const PanelView panel = panelOf(state);
        // The weapon tile lists the heading and its gap, then the block. A weapon with no block,
        // such as snowtomb, shows the heading and one gap only.
        EXPECT_EQ(keysOf(tileItems(panel, "weapon")), keys) << weapon;
        // The heading text is the same for every weapon.
        EXPECT_EQ(findRow(panel, "weapon.heading")->texts,
                  std::vector<std::string>{"<Weapon bonus>"});
    }
    // H1 and H2 share one wrapping row, so its group also covers the gap between them.
    auto harp = stateOf("ganyu");
    orr::weaponstatcontrol(harp, "skywardharp");
    const PanelView panel = panelOf(harp);
    EXPECT_EQ(findRow(panel, "weapon.H1")->group, "weapon.H1");
    EXPECT_EQ(findRow(panel, "weapon.gap.2")->group, "weapon.H1");
    EXPECT_EQ(findRow(panel, "weapon.H2")->group, "weapon.H1");
    // The gap after the block closes the row, so it belongs to no group.
    EXPECT_EQ(findRow(panel, "weapon.gap.3")->group, "");
}

// What each chip shows selected, from the state that applying the weapon left.
TEST(WeaponTile, SelectedFromTheSwitchesAndCounts) {
    // One selection case. `set` runs after the weapon is applied, so it can switch a flag or
    // change a count the weapon set.
    struct Row {
        const char* shows;
        std::string weapon;
        std::function<void(orr::MyHomePageState&)> set;
        std::string key;
        // The expected selected value, compared as an engaged optional.
        bool selected;
    };
    // clang-format off
    const std::vector<Row> rows{
        {"display-only, always", "amos", {}, "weapon.A1", true},
        {"the count held", "amos", {}, "weapon.amosstacks:1", true},
        {"another count", "amos", {}, "weapon.amosstacks:2", false},
        {"switch on at selection", "deathmatch", {}, "weapon.D1", true},
        {"switch off at selection", "deathmatch", {}, "weapon.D2", false},
        {"kagura K2 at 3 stacks", "kagura", {}, "weapon.K2", true},
        {"kagura K2 at 2 stacks", "kagura", [](auto& s) { s.kagurastacks = 2; }, "weapon.K2", false},
        // Applying the spear switches pjwsfullOn off, whatever the count.
        {"spear chip 7 from earlier", "primordialjadewingedspear", [](auto& s) { s.pjwsstacks = 7; }, "weapon.pjwsstacks:7", true},
        {"Q2 after applying the spear", "primordialjadewingedspear", [](auto& s) { s.pjwsstacks = 7; }, "weapon.Q2", false},
        {"widsith's ATK song at start", "widsith", {}, "weapon.widsithsong:1", true},
        {"no song", "widsith", [](auto& s) { s.widsithsong = 0; }, "weapon.widsithsong:1", false},
        {"jade cutter while its switch is on", "jadecutter", {}, "weapon.J1", true},
        {"jade cutter with its switch off", "jadecutter", [](auto& s) { s.jadecutterOn = false; }, "weapon.J1", false},
        {"wolf starts off", "wolf", {}, "weapon.X2", false},
        {"golden shield on at start", "unforged", {}, "weapon.I2", true},
    };
    // clang-format on
    for (const Row& row : rows) {
        // The weapon goes on before `set`, so a probe can undo what applying the weapon switched
        // on.
        auto state = stateOf("ganyu");
        orr::weaponstatcontrol(state, row.weapon);
        if (row.set) {
            row.set(state);
        }
        const PanelView panel = panelOf(state);
        if (const PanelRow* chip = findRow(panel, row.key)) {
            // Comparing whole optionals means a chip that carries no selected state also fails.
            EXPECT_EQ(chip->selected, std::optional<bool>(row.selected)) << row.shows;
        }
    }
}

// Weapon chips set only their selected colour: every unselected background is the theme's.
TEST(WeaponTile, OnlyTheSelectedColourIsTheWeapons) {
    // The expected background is theme 0's chip background. The panels below are built with
    // ganyu's theme, so the check holds only while those two backgrounds are equal.
    const orr::Colour background = orr::themeFor(0).chipBackground;
    // Counts every weapon chip checked over all weapons.
    int chips = 0;
    for (const auto& weapon : orr::weaponCatalogue()) {
        auto state = stateOf("ganyu");
        orr::weaponstatcontrol(state, weapon.key);
        for (const PanelRow& row : tileItems(panelOf(state), "weapon")) {
            if (row.kind == PanelRowKind::chip) {
                ++chips;
                // colours[1] is the unselected colour. It must come from the theme, since weapon
                // chips set only their selected colour.
                EXPECT_EQ(row.colours.at(1), background) << row.key;
            }
        }
    }
    // Makes sure the loop really checked chips, so an empty weapon tile cannot pass this test.
    EXPECT_GT(chips, 100);
}

// ---------------------------------------------------------------------------------------------
// Tile "Artifact"

struct ArtifactChip {
    // Id after "artifact.", for example "30a" or "witchstacks:2".
    std::string id;
    // The chip's first text, its label.
    std::string label;
    // Expected selected state. A chip without one is read as false.
    bool selected;
    // Expected handler family: "switch", "displayOnly", "empty" or "toggling" in the cases below.
    std::string handler;
};

TEST(ArtifactTile, ItemsForTheSlots) {
    // One artifact case: the character, the set in slot A and slot B, an optional state edit, and
    // the chips expected in order.
    struct Row {
        const char* shows;
        std::string character;
        // Set names for the two slots. A different name in each slot shows both sets' 2-piece
        // items and no 4-piece item.
        std::string a, b;
        // Applied after both slots are filled, so it can override stack counts, allER or the
        // 4-piece flag the sets left.
        std::function<void(orr::MyHomePageState&)> set;
        // Only chips are listed. Headings and gaps are not compared.
        std::vector<ArtifactChip> chips;
    };
    // clang-format off
    const std::vector<Row> rows{
        {"one set in both slots: 2-piece then 4-piece items", "ganyu", "blizzard", "blizzard", {},
         {{"8", "<2 set>: <Cryo DMG> +15%", true, "switch"}, {"9", "<4 set>: <Crit Rate> +20%(cryo)", true, "switch"}, {"10", "<4 set>: <Crit Rate> +20%(<frozen>)", true, "switch"}}},
        {"two sets: their 2-piece items only", "ganyu", "tenacity", "bolide", {},
         {{"4", "<2 set>: <HP> +20%", true, "displayOnly"}, {"6", "<2 set>: <Shield Strength> +35%", true, "displayOnly"}}},
        {"tenacity in both slots names an ATK bonus", "ganyu", "tenacity", "tenacity", {},
         {{"4", "<2 set>: <HP> +20%", true, "displayOnly"}, {"5", "<4 set>: <ATK> +20% <Shield Strength> +30%", true, "displayOnly"}}},
        {"bolide", "ganyu", "bolide", "bolide", {},
         {{"6", "<2 set>: <Shield Strength> +35%", true, "displayOnly"}, {"7", "<4 set>: <Normal and Charged Attack DMG> +40% ", true, "displayOnly"}}},
        {"melee gladiator switches", "ayaka", "gladiator", "gladiator", {},
         {{"15", "<2 set>: <ATK> +18% ", true, "switch"}, {"16", "<4 set>: <Increase Normal Attack DMG by 35% (Using sword/claymore/poleram)>", true, "switch"}}},
        {"ranged gladiator shows the flags and cannot change them", "ganyu", "gladiator", "gladiator", {},
         {{"17", "<2 set>: <ATK> +18% ", true, "empty"}, {"18", "<4 set>: <Increase Normal Attack DMG by 35% (Using sword/claymore/poleram)>", true, "empty"}}},
        {"catalyst gladiator with witch", "yae", "gladiator", "witch", {},
         {{"17", "<2 set>: <ATK> +18% ", true, "empty"}, {"29", "<2 set>: <Pyro Damage> +15% ", true, "empty"}}},
        {"maiden never selected", "ganyu", "maiden", "maiden", {},
         {{"19", "<2 set>: <Character Healing Effectiveness +15%>", false, "empty"}, {"20", "<4 set>: <Healing Received +20%>", false, "empty"}}},
        {"thundersoother never selected, tsuba without 4-piece", "ganyu", "thundersoother", "tsuba", {},
         {{"23", "<2 set>: <Electro RES> +40% ", false, "empty"}, {"27", "<2 set>: <Energy Recharge> +20% ", true, "empty"}}},
        {"thundersoother's 4-piece can be switched", "ganyu", "thundersoother", "thundersoother", {},
         {{"23", "<2 set>: <Electro RES> +40% ", false, "empty"}, {"24", "<4 set>: <DMG Against Opponents Affected By Electro +35%>", true, "switch"}}},
        {"thunderbird", "ganyu", "thunderbird", "thunderbird", {},
         {{"21", "<2 set>: <Electro DMG Bonus +15%>", true, "switch"}, {"22", "<4 set>: <Superconduct DMG> + 40% ", true, "switch"}}},
        {"troupe and royal", "ganyu", "troupe", "royal", {},
         {{"11", "<2 set>: <EM> +80 ", true, "switch"}, {"13", "<2 set>: <Elemental Burst DMG> +20% ", true, "switch"}}},
        {"royal 4-piece", "ganyu", "royal", "royal", {},
         {{"13", "<2 set>: <Elemental Burst DMG> +20% ", true, "switch"}, {"14", "<4 set>: <Using an Elemental Burst increases all party members' ATK by 20% for 12s>", true, "switch"}}},
        {"troupe 4-piece", "ganyu", "troupe", "troupe", {},
         {{"11", "<2 set>: <EM> +80 ", true, "switch"}, {"12", "<4 set>: <Charged ATK> +35% ", true, "switch"}}},
        {"shimenawa", "ganyu", "reminiscenceofshime", "reminiscenceofshime", {},
         {{"25", "<2 set>: <ATK> +18% ", true, "empty"}, {"26", "<4 set>: <Normal/Charged/ Plunging Attack DMG +50%>", true, "switch"}}},
        {"the three 2-piece-only sets", "ganyu", "blood", "viridescent", {},
         {{"1", "<2 set>: <Physical DMG> +25%", true, "displayOnly"}, {"2", "<2 set>: <Anemo DMG> +15%", true, "displayOnly"}}},
        {"archaic", "ganyu", "archaic", "archaic", {},
         {{"3", "<2 set>: <Geo DMG> +15%", true, "displayOnly"}}},
        // 150 / 4 = 37.5, no decimals half away from zero: 38
        {"tsuba at allER 150", "ganyu", "tsuba", "tsuba", [](auto& s) { s.allER = 150; },
         {{"27", "<2 set>: <Energy Recharge> +20% ", true, "empty"}, {"28", "<4 set>: <Elemental Burst Damage> + 38% ", true, "empty"}}},
        // 320 / 4 = 80, at least 75: 75
        {"tsuba at allER 320", "ganyu", "tsuba", "tsuba", [](auto& s) { s.allER = 320; },
         {{"27", "<2 set>: <Energy Recharge> +20% ", true, "empty"}, {"28", "<4 set>: <Elemental Burst Damage> + 75% ", true, "empty"}}},
        // 298 / 4 = 74.5 rounds to 75 from below the cap
        {"tsuba at allER 298", "ganyu", "tsuba", "tsuba", [](auto& s) { s.allER = 298; },
         {{"27", "<2 set>: <Energy Recharge> +20% ", true, "empty"}, {"28", "<4 set>: <Elemental Burst Damage> + 75% ", true, "empty"}}},
        {"tsuba 4-piece flag off shows 0", "ganyu", "tsuba", "tsuba", [](auto& s) { s.allER = 200; s.tsuba4On = false; },
         {{"27", "<2 set>: <Energy Recharge> +20% ", true, "empty"}, {"28", "<4 set>: <Elemental Burst Damage> + 0% ", false, "empty"}}},
        // witch: the integer 15 without the 4-piece, 15 + 7.5 x stacks with it
        {"witch in one slot", "ganyu", "witch", "blizzard", {},
         {{"8", "<2 set>: <Cryo DMG> +15%", true, "switch"}, {"29", "<2 set>: <Pyro Damage> +15% ", true, "empty"}}},
        {"witch without stacks", "ganyu", "witch", "witch", [](auto& s) { s.witchstacks = 0; },
         {{"29", "<2 set>: <Pyro Damage> +15.0% ", true, "empty"}, {"30a", "<4 set>: <Overloaded and Burning Damage> + 40% ", true, "empty"}, {"30b", "<4 set>: <Vaporize and Melt Damage> + 15% ", true, "empty"}, {"30c", "<2-Piece Set Bonus +50% of its starting value (Max 3 stacks)>", true, "empty"},
          {"witchstacks:1", "1", false, "toggling"}, {"witchstacks:2", "2", false, "toggling"}, {"witchstacks:3", "3", false, "toggling"}}},
        {"witch at 3 stacks", "ganyu", "witch", "witch", [](auto& s) { s.witchstacks = 3; },
         {{"29", "<2 set>: <Pyro Damage> +37.5% ", true, "empty"}, {"30a", "<4 set>: <Overloaded and Burning Damage> + 40% ", true, "empty"}, {"30b", "<4 set>: <Vaporize and Melt Damage> + 15% ", true, "empty"}, {"30c", "<2-Piece Set Bonus +50% of its starting value (Max 3 stacks)>", true, "empty"},
          {"witchstacks:1", "1", false, "toggling"}, {"witchstacks:2", "2", false, "toggling"}, {"witchstacks:3", "3", true, "toggling"}}},
        // pale: 50 with the 4-piece at 2 stacks, else 25; 9 x stacks
        {"pale at 2 stacks", "ganyu", "pale", "pale", {},
         {{"31", "<2 set>: <Physical Damage> +50% ", true, "empty"}, {"32a", "<4 set>: <ATK> + 18% ", true, "empty"}, {"palestacks:1", "1", false, "toggling"}, {"palestacks:2", "2", true, "toggling"}}},
        {"pale at no stack", "ganyu", "pale", "pale", [](auto& s) { s.palestacks = 0; },
         {{"31", "<2 set>: <Physical Damage> +25% ", true, "empty"}, {"32a", "<4 set>: <ATK> + 0% ", true, "empty"}, {"palestacks:1", "1", false, "toggling"}, {"palestacks:2", "2", false, "toggling"}}},
        {"pale in one slot", "ganyu", "pale", "husk", {},
         {{"31", "<2 set>: <Physical Damage> +25% ", true, "empty"}, {"33", "<2 set>: <DEF> +30% ", true, "empty"}}},
        // husk: 6 x 4 = 24, 6 x 2 = 12
        {"husk at 4 stacks", "ganyu", "husk", "husk", {},
         {{"33", "<2 set>: <DEF> +30% ", true, "empty"}, {"34a", "<4 set>: <DEF> + 24% & <Geo Damage> +24%", true, "empty"}, {"huskstacks:1", "1", false, "toggling"}, {"huskstacks:2", "2", false, "toggling"}, {"huskstacks:3", "3", false, "toggling"}, {"huskstacks:4", "4", true, "toggling"}}},
        {"husk at 2 stacks", "ganyu", "husk", "husk", [](auto& s) { s.huskstacks = 2; },
         {{"33", "<2 set>: <DEF> +30% ", true, "empty"}, {"34a", "<4 set>: <DEF> + 12% & <Geo Damage> +12%", true, "empty"}, {"huskstacks:1", "1", false, "toggling"}, {"huskstacks:2", "2", true, "toggling"}, {"huskstacks:3", "3", false, "toggling"}, {"huskstacks:4", "4", false, "toggling"}}},
    };
    // clang-format on
    for (const Row& row : rows) {
        // The character matters: for gladiator, ayaka gets switch chips 15 and 16, while ganyu and
        // yae get empty chips 17 and 18.
        auto state = stateOf(row.character);
        // Slot A is filled before slot B. Both must be in place for a 4-piece item to appear.
        orr::artifactstatcontrol(state, "A", row.a);
        orr::artifactstatcontrol(state, "B", row.b);
        // The probe runs after the sets, so values such as witchstacks = 0 or tsuba4On = false
        // win.
        if (row.set) {
            row.set(state);
        }
        // Each chip as (key, label, selected, handler), so any difference in one of the four fails
        // the case.
        std::vector<std::tuple<std::string, std::string, bool, std::string>> shown;
        for (const PanelRow& chip : tileItems(panelOf(state), "artifact")) {
            if (chip.kind == PanelRowKind::chip) {
                // value_or(false) reads a chip without a selected state as unselected. A missing
                // state and false are not told apart here.
                shown.emplace_back(chip.key, chip.texts.at(0), chip.selected.value_or(false),
                                   chip.handler);
            }
        }
        // The expected ids get the "artifact." prefix to match the full keys.
        std::vector<std::tuple<std::string, std::string, bool, std::string>> expected;
        for (const ArtifactChip& chip : row.chips) {
            expected.emplace_back("artifact." + chip.id, chip.label, chip.selected, chip.handler);
        }
        // The whole ordered list is compared. Both the 2-piece-then-4-piece order and the stack
        // chips' place after the block's other chips count.
        EXPECT_EQ(shown, expected) << row.shows;
    }
}

// Heading, gap, one wrapping row of the items (blocks inside it), gap.
TEST(ArtifactTile, BlocksSitInsideTheOneWrappingRow) {
    // Witch in both slots gives the one 2-piece item followed by the 4-piece block with its stack
    // row.
    auto state = stateOf("ganyu");
    orr::artifactstatcontrol(state, "A", "witch");
    orr::artifactstatcontrol(state, "B", "witch");
    const PanelView panel = panelOf(state);
    // (key, group) for every item of the artifact tile, gaps and heading included.
    std::vector<std::pair<std::string, std::string>> rows;
    for (const PanelRow& row : tileItems(panel, "artifact")) {
        // Groups are paths: "artifact.bonus" is the wrapping row, "artifact.bonus/30" the 4-piece
        // block in it, and "/chips" and "/stacks" the rows inside that block.
        rows.emplace_back(row.key, row.group);
    }
    // clang-format off
    const std::vector<std::pair<std::string, std::string>> expected{
        {"artifact.heading", ""},
        {"artifact.gap.1", ""},
        {"artifact.29", "artifact.bonus"},
        {"artifact.30a", "artifact.bonus/30/chips"},
        {"artifact.30b", "artifact.bonus/30/chips"},
        {"artifact.30c", "artifact.bonus/30/chips"},
        {"artifact.gap.2", "artifact.bonus/30"},
        {"artifact.witchstacks:1", "artifact.bonus/30/stacks"},
        {"artifact.witchstacks:2", "artifact.bonus/30/stacks"},
        {"artifact.witchstacks:3", "artifact.bonus/30/stacks"},
        {"artifact.gap.3", ""},
    };
    // clang-format on
    EXPECT_EQ(rows, expected);
    // The heading text for the artifact tile.
    EXPECT_EQ(findRow(panel, "artifact.heading")->texts,
              std::vector<std::string>{"<Artifact Bonus>"});
}

// ---------------------------------------------------------------------------------------------
// Tiles "Usual Buffs" and "Manual Adjusts"

TEST(UsualBuffsTile, ItemsWithAndWithoutRaiden) {
    // clang-format off
    const std::vector<std::string> withRaidenRow{
        "resonance", "pyro2On", "cryo2On", "geo2On", "gap.1",
        "characterBuffs", "zhonglieOn", "vsetOn", "dragonslayerOn", "superconductOn", "gap.2",
        "bennetqOn", "bennetbasicatk", "bennetqlv", "gap.3",
        "kujoeOn", "kujobasicatk", "kujoelv", "gap.4",
        "kazuhatOn", "kazuhaem", "gap.5",
        "monaqOn", "monaqlv", "gap.6",
        "raideneOn", "raidenelv", "gap.7",
        "goroue1On", "goroue3On", "goroutalentOn", "gorouelv", "gap.8",
        "yunjinqOn", "yunjinc2On", "yunjindef", "yunjinqlv", "yunjinpartynum", "gap.9",
        "shenheepressOn", "shenheeholdOn", "shenheatk", "shenheelv", "shenheqOn", "shenheqlv",
    };
    // clang-format on
    const auto keysFor = [](const std::vector<std::string>& ids) {
        // Adds the "buffs." prefix to each id, keeping the order.
        std::vector<std::string> keys;
        for (const std::string& id : ids) {
            keys.push_back("buffs." + id);
        }
        return keys;
    };
    // With ganyu current, every group is present, including Raiden's.
    EXPECT_EQ(keysOf(tileItems(panelOf(stateOf("ganyu")), "buffs")), keysFor(withRaidenRow));
    // While raiden is current the Raiden group is absent and the gap after it stays.
    std::vector<std::string> withoutRaidenRow;
    // Drops only Raiden's chip and level. "gap.7" stays, so the gap numbers do not shift.
    for (const std::string& id : withRaidenRow) {
        if (id != "raideneOn" && id != "raidenelv") {
            withoutRaidenRow.push_back(id);
        }
    }
    // raideneOn is switched on, yet the group still disappears. The current character hides it,
    // not the flag.
    auto raiden = stateOf("raiden");
    raiden.raideneOn = true;
    // The Raiden group disappears as soon as raiden is current, whatever the flag holds.
    EXPECT_EQ(keysOf(tileItems(panelOf(raiden), "buffs")), keysFor(withoutRaidenRow));
    // Switched back to another character: the row shows the values it kept.
    raiden.currentcharacter = "yae";
    const PanelView panel = panelOf(raiden);
    // The chip shows the flag that was set while raiden was current.
    EXPECT_TRUE(findRow(panel, "buffs.raideneOn")->selected.value());
    // texts[1] of a drop-down is the chosen level. "9" is Raiden's start level, as the captions
    // test also expects.
    EXPECT_EQ(findRow(panel, "buffs.raidenelv")->texts.at(1), "9");
}

// Checks kind, texts and group of the buffs rows built from start values, then the drop-down items
// and number-field limits.
TEST(UsualBuffsTile, LabelsCaptionsAndStartValues) {
    // One expected buffs row: kind, full texts and group.
    struct Row {
        std::string key;
        PanelRowKind kind;
        // Chips carry [label, tooltip], both the same. Fields and drop-downs carry [caption,
        // value]. Headings carry one text, and gaps none.
        std::vector<std::string> texts;
        // Rows of one character's group share "buffs.n". Headings and gaps have an empty group.
        std::string group;
    };
    // clang-format off
    const std::vector<Row> rows{
        {"buffs.resonance", PanelRowKind::text, {"<Elemental Resonance>"}, ""},
        {"buffs.pyro2On", PanelRowKind::chip, {"<2 Pyro>: <ATK> + 25%", "<2 Pyro>: <ATK> + 25%"}, "buffs.2"},
        {"buffs.cryo2On", PanelRowKind::chip, {"<2 Cryo>: <Crit Rate> +15%", "<2 Cryo>: <Crit Rate> +15%"}, "buffs.2"},
        {"buffs.geo2On", PanelRowKind::chip, {"<2 Geo>: <DMG> +15% <Enemy GEO res> -20%", "<2 Geo>: <DMG> +15% <Enemy GEO res> -20%"}, "buffs.2"},
        {"buffs.characterBuffs", PanelRowKind::text, {"<Character Buffs>"}, ""},
        {"buffs.superconductOn", PanelRowKind::chip, {"<Superconduct:Enemy Physical res - 40%>", "<Superconduct:Enemy Physical res - 40%>"}, "buffs.4"},
        {"buffs.bennetbasicatk", PanelRowKind::numberField, {"<Bennet Basic atk>:", "500"}, "buffs.5"},
        {"buffs.bennetqlv", PanelRowKind::dropDown, {"<Bennet Burst lv>:", "8"}, "buffs.5"},
        {"buffs.kujobasicatk", PanelRowKind::numberField, {"<Kujo Basic atk>:", "869"}, "buffs.6"},
        {"buffs.kazuhaem", PanelRowKind::numberField, {"<Kazuha EM>:", "800"}, "buffs.7"},
        {"buffs.raidenelv", PanelRowKind::dropDown, {"<Raiden skill lv>:", "9"}, "buffs.9"},
        {"buffs.gorouelv", PanelRowKind::dropDown, {"<Gorou skill lv>:", "8"}, "buffs.10"},
        {"buffs.yunjindef", PanelRowKind::numberField, {"<Yun Jin def>:", "2000"}, "buffs.11"},
        {"buffs.yunjinpartynum", PanelRowKind::dropDown, {"<Party Elemental Types>:", "3"}, "buffs.11"},
        {"buffs.shenheatk", PanelRowKind::numberField, {"<Shenhe atk>:", "2700"}, "buffs.12"},
        {"buffs.shenheqlv", PanelRowKind::dropDown, {"<Shenhe Burst lv>:", "8"}, "buffs.12"},
        {"buffs.gap.7", PanelRowKind::gap, {}, ""},
    };
    // clang-format on
    const PanelView panel = panelOf(stateOf("ganyu"));
    // Rows are checked only when findRow returns one.
    for (const Row& row : rows) {
        if (const PanelRow* found = findRow(panel, row.key)) {
            EXPECT_EQ(found->kind, row.kind) << row.key;
            EXPECT_EQ(found->texts, row.texts) << row.key;
            EXPECT_EQ(found->group, row.group) << row.key;
        }
    }
    // Drop-downs: levels 1 to 13 (party types 1 to 4), each shown as its number.
    const PanelRow* level = findRow(panel, "buffs.bennetqlv");
    // Levels 1 to 13, so 13 items. An item holds its shown text and its value.
    ASSERT_EQ(level->items.size(), 13u);
    EXPECT_EQ(level->items.front(), (orr::PanelItem{"1", 1}));
    EXPECT_EQ(level->items.back(), (orr::PanelItem{"13", 13}));
    // current is an index into items, not the level: level 8 sits at index 7.
    EXPECT_EQ(level->current, std::optional<int64_t>(7));
    const PanelRow* party = findRow(panel, "buffs.yunjinpartynum");
    // Party element types 1 to 4. current 2 points at the item for 3, the start value shown in its
    // texts.
    EXPECT_EQ(party->items.size(), 4u);
    EXPECT_EQ(party->current, std::optional<int64_t>(2));
    // Number fields: digit limits 3, 3, 4, 4, 4.
    for (const auto& [key, digits] :
         std::vector<std::pair<std::string, double>>{{"buffs.bennetbasicatk", 3},
                                                     {"buffs.kujobasicatk", 3},
                                                     {"buffs.kazuhaem", 4},
                                                     {"buffs.yunjindef", 4},
                                                     {"buffs.shenheatk", 4}}) {
        // A number field's numbers hold one value, the digit limit, for example 3 for a Bennet
        // base ATK up to 999.
        EXPECT_EQ(findRow(panel, key)->numbers, std::vector<double>{digits}) << key;
    }
}

// A number field shows its text holder, never the field; a drop-down value that no item holds
// (only a probe `set` makes one) shows no item.
TEST(UsualBuffsTile, FieldsShowTheirHolderAndDropDownsTheirItem) {
    // Fields and their text holders are set apart here, so the panel is shown to read the holder.
    auto state = stateOf("ganyu");
    // The field is zeroed and its holder emptied, so the row shows an empty text, not "0".
    state.bennetbasicatk = 0;
    state.bennetbasicatkcontroller = "";
    state.kujobasicatk = 123;             // the holder still reads "869"
    state.yunjindefcontroller = "123456"; // longer than its digits: shown as stored
    // 20 is outside levels 1 to 13.
    state.bennetqlv = 20;
    const PanelView panel = panelOf(state);
    // An empty holder shows as an empty text.
    EXPECT_EQ(findRow(panel, "buffs.bennetbasicatk")->texts.at(1), "");
    EXPECT_EQ(findRow(panel, "buffs.kujobasicatk")->texts.at(1), "869");
    EXPECT_EQ(findRow(panel, "buffs.yunjindef")->texts.at(1), "123456");
    const PanelRow* level = findRow(panel, "buffs.bennetqlv");
    // No item holds 20, so current is -1.
    EXPECT_EQ(level->current, std::optional<int64_t>(-1));
    // With no item chosen, the drop-down shows no value text.
    EXPECT_EQ(level->texts.at(1), "");
}

// Checks the manual tile's sixteen rows in exact order, then its trailing gap and one field's
// shown value.
TEST(ManualAdjustsTile, FourRowsOfTwoPairs) {
    // One manual row: the field id, its text and group, and a digit limit that also marks the
    // row's kind.
    struct Row {
        std::string id;
        // For a chip this is texts[0], the label. For a number field it is the caption.
        std::string text; // chip label or field caption
        // Each pair of rows has a group. The second pair of a row sits in that row's "/box" group,
        // for example "manual.1/box".
        std::string group;
        // Zero marks a chip. A positive value is the field's digit limit and marks a number field.
        double digits; // number fields only
    };
    // clang-format off
    const std::vector<Row> rows{
        {"manualatkOn", "<ATK>", "manual.1", 0},
        {"manualatk", "<Bonus atk>:", "manual.1", 4},
        {"manualCRpercentOn", "<Crit Rate>%", "manual.1/box", 0},
        {"manualCRpercent", "<Bonus Crit Rate>%:", "manual.1/box", 2},
        {"manualatkpercentOn", "<ATK>%", "manual.2", 0},
        {"manualatkpercent", "<Bonus atk>%:", "manual.2", 3},
        {"manualCDpercentOn", "<Crit Damage>%", "manual.2/box", 0},
        {"manualCDpercent", "<Bonus Crit Damage>%:", "manual.2/box", 3},
        {"manualEMOn", "<EM>", "manual.3", 0},
        {"manualEM", "<Bonus EM>:", "manual.3", 3},
        {"manualDMGpercentOn", "<Damage Bonus>%", "manual.3/box", 0},
        {"manualDMGpercent", "<Damage Bonus>%:", "manual.3/box", 3},
        {"manualresdebuffOn", "<RES debuff>", "manual.4", 0},
        {"manualresdebuff", "<Enemy Res Decrease>:", "manual.4", 2},
        {"manualbasicatkOn", "<Basic ATK>", "manual.4/box", 0},
        {"manualbasicatk", "<Bonus basic atk>:", "manual.4/box", 4},
    };
    // clang-format on
    auto state = stateOf("ganyu");
    // Only the EM switch is turned on, so it alone of the eight chips must read selected.
    state.manualEMOn = true;
    // The holder text is what the EM field shows, checked at the end.
    state.manualEMcontroller = "120";
    const auto items = tileItems(panelOf(state), "manual");
    // Sixteen rows plus the trailing gap. A missing or extra row stops the test before the indexed
    // loop.
    ASSERT_EQ(items.size(), rows.size() + 1);
    // Rows are compared by index, so their order must match the table exactly.
    for (size_t i = 0; i < rows.size(); ++i) {
        const PanelRow& item = items[i];
        const Row& row = rows[i];
        EXPECT_EQ(item.key, "manual." + row.id);
        // The field is the id itself, with no prefix.
        EXPECT_EQ(item.field, row.id);
        EXPECT_EQ(item.texts.at(0), row.text) << row.id;
        EXPECT_EQ(item.group, row.group) << row.id;
        // Decides by digits which kind the row must be.
        if (row.digits > 0) {
            EXPECT_EQ(item.kind, PanelRowKind::numberField) << row.id;
            EXPECT_EQ(item.numbers, std::vector<double>{row.digits}) << row.id;
        } else {
            EXPECT_EQ(item.kind, PanelRowKind::chip) << row.id;
            EXPECT_EQ(item.handler, "switch") << row.id;
            // Only manualEMOn is on. The other seven switches must read false, not be missing.
            EXPECT_EQ(item.selected, std::optional<bool>(row.id == "manualEMOn")) << row.id;
        }
    }
    // The tile ends in one gap after the four rows.
    EXPECT_EQ(items.back().key, "manual.gap.1");
    // The field shows its holder text "120", set above.
    EXPECT_EQ(findRow(panelOf(state), "manual.manualEM")->texts.at(1), "120");
}

// ---------------------------------------------------------------------------------------------
// Translation keys

// Every key the panel looks up, over every character, weapon and set pair with all switches
// on and off, is in all three tables; the English table maps it to itself.
TEST(OptionsPanelTexts, EveryKeyIsInAllThreeTables) {
    // Collects every translation key any build looks up.
    std::set<std::string> keys;
    orr::PageContext context;
    // The recording lookup sends every key the panel asks for into `keys`. The panel is built with
    // buildOptionsPanel and this context instead of panelOf, so that every lookup reaches the
    // recorder.
    context.tr = orr::texttest::recordingLookup(keys);
    // Distinct set names, as in the chip-family test.
    std::set<std::string> sets;
    for (const auto& flag : orr::setFlags()) {
        sets.insert(std::string(flag.set));
    }
    // "bow" has no weapon block and is tried along with every catalogued weapon.
    std::vector<std::string> weapons{"bow"};
    for (const auto& weapon : orr::weaponCatalogue()) {
        weapons.emplace_back(weapon.key);
    }
    for (const auto& tile : orr::characterTiles()) {
        // Each character is built with its own theme id, as the panel would be.
        context.themeId = tile.themeId;
        // Every switch flag is forced off, then on, so labels that appear only under one setting
        // of a flag are looked up too.
        for (const bool on : {false, true}) {
            for (const std::string& weapon : weapons) {
                orr::MyHomePageState state;
                // A new state per build, so switches from one weapon do not carry into the next.
                state.currentcharacter = std::string(tile.key);
                orr::weaponstatcontrol(state, weapon);
                for (const auto& field : orr::switchChipFlags()) {
                    // Runs after the weapon is applied, since applying a weapon can switch flags
                    // itself.
                    orr::switchChipHandler(state, field, on);
                }
                orr::buildOptionsPanel(state, context);
            }
        }
        // All ordered pairs of sets, mixed and same, so both the 2-piece-only and the 4-piece
        // labels are looked up.
        for (const auto& a : sets) {
            for (const auto& b : sets) {
                orr::MyHomePageState state;
                state.currentcharacter = std::string(tile.key);
                orr::artifactstatcontrol(state, "A", a);
                orr::artifactstatcontrol(state, "B", b);
                orr::buildOptionsPanel(state, context);
            }
        }
    }
    // Spot checks that the recorder saw keys from different places: the panel title, a piece of
    // the E1 label, the seconds suffix and an amos stack label.
    EXPECT_TRUE(keys.count("Options Panel"));
    EXPECT_TRUE(keys.count("% (MAX "));
    EXPECT_TRUE(keys.count("s"));
    EXPECT_TRUE(keys.count("0.5s"));
    // Each recorded key must be in all three tables, and the English table must map each key to
    // itself.
    orr::texttest::expectInAllThreeTables(keys, orr::texttest::English::keepsEveryKey);
}

TEST(OptionsPanelTexts, LanguagesShowTheirOwnWords) {
    // Each table is read by its locale name and must give its own text for the key.
    EXPECT_EQ(orr::texttest::readTable("zh-Hans").lookup("Options Panel"), "选项面板");
    EXPECT_EQ(orr::texttest::readTable("ja-JP").lookup("Manual Adjusts"), "手動調整");
    EXPECT_EQ(orr::texttest::readTable("zh-Hans").lookup("s"), "秒");
}

} // namespace
