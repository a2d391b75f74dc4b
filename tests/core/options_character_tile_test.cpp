// The Options Panel's tile "Character".

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "rules/weapon_control.h"
#include "support/options_test_support.h"

namespace {

using orr::PanelRow;
using orr::PanelRowKind;
using orr::PanelView;
using orr::optionstest::findRow;
using orr::optionstest::keysOf;
using orr::optionstest::Labels;
using orr::optionstest::panelOf;
using orr::optionstest::stateOf;
using orr::optionstest::tileItems;

// The expected order is given for ten characters. Gap numbering restarts in each character's tile.
// Xiao's stack chips use ids of the form "field:value", and "zhonglieOn:2" is a second chip bound
// to the same flag as "zhonglieOn".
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
        // The ids are prefixed with the tile name so they compare with the row keys.
        std::vector<std::string> keys;
        for (const std::string& id : ids) {
            keys.push_back("character." + id);
        }
        // Each character starts from its own `stateOf` state, so no flag carries over between
        // characters.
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
        // An empty expected group means the row stands alone, like the heading "talents" or a gap.
        const PanelView panel = panelOf(stateOf(character));
        // Rows that are not found are skipped, so only the group of a present row is checked here.
        if (const PanelRow* row = findRow(panel, key)) {
            EXPECT_EQ(row->group, group) << key;
        }
    }
}

// Labels with the values of the same rebuild, set here by hand; tooltips repeat the label
// except Eula's two Grimheart chips, which show the translated key alone.
TEST(CharacterTile, LabelsCarryTheValuesOfTheRebuild) {
    // `shows` only names the case in failure messages. `set` may be empty, in which case the start
    // state is used. An empty `tooltip` means the tooltip is expected to equal the label.
    struct Row {
        const char* shows;
        std::string character;
        std::function<void(orr::MyHomePageState&)> set;
        std::string key;
        std::string label;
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
        auto state = stateOf(row.character);
        // An empty `std::function` converts to false, so rows without a `set` skip the call.
        if (row.set) {
            row.set(state);
        }
        const PanelView panel = panelOf(state);
        if (const PanelRow* chip = findRow(panel, row.key)) {
            // A chip carries exactly two texts: label first, tooltip second.
            ASSERT_EQ(chip->texts.size(), 2u) << row.shows;
            EXPECT_EQ(chip->texts[0], row.label) << row.shows;
            // For Eula's two Grimheart chips the tooltip is only the bracketed key, without the
            // value that ends the label.
            EXPECT_EQ(chip->texts[1], row.tooltip.empty() ? row.label : row.tooltip) << row.shows;
        }
    }
}

// Sliders: texts [text, value label]; numbers [from, to, value, divisions] in the field's units.
TEST(CharacterTile, SlidersShowTheirFieldAndRange) {
    // Each case sets one count or switch and checks the text, the value label and the four
    // numbers. Yae's case shows the range moving from 1 to 3 to 2 to 4 once "yaec2On" is set.
    struct Row {
        const char* shows;
        std::string character;
        std::function<void(orr::MyHomePageState&)> set;
        std::string key;
        std::vector<std::string> texts;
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
        auto state = stateOf(row.character);
        if (row.set) {
            row.set(state);
        }
        const PanelView panel = panelOf(state);
        if (const PanelRow* slider = findRow(panel, row.key)) {
            // Every key listed here must be a slider, even when a chip for the same idea exists.
            EXPECT_EQ(slider->kind, PanelRowKind::slider) << row.shows;
            EXPECT_EQ(slider->texts, row.texts) << row.shows;
            EXPECT_EQ(slider->numbers, row.numbers) << row.shows;
            // The field is the key without its tile prefix: "character.yoimiyatricksstacks" gives
            // "yoimiyatricksstacks".
            EXPECT_EQ(slider->field, row.key.substr(std::string("character.").size())) << row.shows;
        }
    }
}

// What each chip shows selected: its flag, a flag it only displays, or always.
TEST(CharacterTile, SelectedStateComesFromTheState) {
    auto xiao = stateOf("xiao");
    // The Conqueror chip starts unselected while "xiaoqOn" is off. The Dissolution chip is
    // expected selected even then.
    EXPECT_FALSE(findRow(panelOf(xiao), "character.conqueror")->selected.value());
    EXPECT_TRUE(findRow(panelOf(xiao), "character.dissolution")->selected.value());
    // At start the "25" Conqueror chip and the "0" Dissolution chip are selected.
    EXPECT_TRUE(findRow(panelOf(xiao), "character.xiaoconquerorpercent:25")->selected.value());
    EXPECT_TRUE(findRow(panelOf(xiao), "character.xiaodissolutionpercent:0")->selected.value());
    EXPECT_FALSE(findRow(panelOf(xiao), "character.xiaodissolutionpercent:15")->selected.value());
    // Turning the burst flag on selects both its own chip and the Conqueror chip, so the Conqueror
    // chip displays that flag.
    xiao.xiaoqOn = true;
    EXPECT_TRUE(findRow(panelOf(xiao), "character.conqueror")->selected.value());
    EXPECT_TRUE(findRow(panelOf(xiao), "character.xiaoqOn")->selected.value());

    auto zhongli = stateOf("zhongli");
    zhongli.zhonglieOn = true;
    // The one flag "zhonglieOn" drives three chips in two tiles: the character's two chips and the
    // buff chip.
    for (const char* key : {"character.zhonglieOn", "character.zhonglieOn:2", "buffs.zhonglieOn"}) {
        EXPECT_TRUE(findRow(panelOf(zhongli), key)->selected.value()) << key;
    }
    // No flag is set for these two chips, yet both are expected selected.
    EXPECT_TRUE(findRow(panelOf(zhongli), "character.dominance")->selected.value());
    EXPECT_TRUE(findRow(panelOf(stateOf("raiden")), "character.enlightenedOne")->selected.value());

    // Hu Tao's chip and the homa chip show one flag.
    auto hutao = stateOf("hutao");
    // The flag is set before homa is applied and is expected still on afterwards, since O2 must
    // show selected.
    hutao.lowhpOn = true;
    orr::weaponstatcontrol(hutao, "homa");
    EXPECT_TRUE(findRow(panelOf(hutao), "character.lowhpOn")->selected.value());
    EXPECT_TRUE(findRow(panelOf(hutao), "weapon.O2")->selected.value());
}

// Fields of another character keep their values but show no chip (the engine still counts
// Ayaka's fourth constellation).
TEST(CharacterTile, OnlyTheCurrentCharactersControls) {
    // Ayaka's flag is set while Ganyu is current.
    auto state = stateOf("ganyu");
    state.ayakac4On = true;
    const PanelView panel = panelOf(state);
    for (const PanelRow& row : tileItems(panel, "character")) {
        // No item key of the character tile may mention Ayaka, so her constellation chip is not
        // shown.
        EXPECT_EQ(row.key.find("ayaka"), std::string::npos) << row.key;
    }
    // The flag itself is untouched by building the panel.
    EXPECT_TRUE(state.ayakac4On);
}

} // namespace
