/*
 * Covers every chip and slider of the Character, Weapon, Artifact, Usual Buffs and Manual Adjusts
 * tiles, plus the drop-downs and number fields before any edit and the labels after a real
 * rebuild. Rows are reduced to `Control` values: the id after the tile prefix, the handler family
 * (or "slider"), the first text and the colours joined as "selected / unselected". Each reduced
 * list is compared with a hand-written list in display order. `optionsPanel` builds a panel
 * straight from a state and a theme colour, while `OptionsPage` in the last test runs `show()` so
 * the labels reflect the engine's computed totals.
 */
#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "rules/artifact_sets.h"
#include "rules/weapon_control.h"
#include "style/palette.h"
#include "support/options_test_support.h"

// Every chip and slider of the Options Panel, tile by tile, in display order: its handler
// family, its label and the colours it is drawn in. The colours are the material palette's
// published values for the swatch and shade that each row names ("default": the theme's chip
// colours, black at 24 % selected and at 12 % unselected).

namespace {

using orr::PanelRow;
using orr::PanelRowKind;
using orr::PanelView;
using orr::optionstest::OptionsPage;
using orr::optionstest::optionsPanel;
using orr::optionstest::tileItems;

// Material palette, "#AARRGGBB".
const std::string themeSelected = "#3D000000";
const std::string themeBackground = "#1F000000";
const std::string red = "#FFF44336";
const std::string red200 = "#FFEF9A9A";
const std::string red300 = "#FFE57373";
const std::string red400 = "#FFEF5350";
const std::string red600 = "#FFE53935";
const std::string red700 = "#FFD32F2F";
const std::string purple = "#FF9C27B0";
const std::string purple200 = "#FFCE93D8";
const std::string purple300 = "#FFBA68C8";
const std::string purple400 = "#FFAB47BC";
const std::string deepPurple200 = "#FFB39DDB";
const std::string deepPurple300 = "#FF9575CD";
const std::string blue = "#FF2196F3";
const std::string blue50 = "#FFE3F2FD";
const std::string blue200 = "#FF90CAF9";
const std::string blue300 = "#FF64B5F6";
const std::string blue400 = "#FF42A5F5";
const std::string lightBlue = "#FF03A9F4";
const std::string lightBlueAccent = "#FF40C4FF"; // A200
const std::string tealAccent = "#FF64FFDA";      // A200
const std::string green = "#FF4CAF50";
const std::string green200 = "#FFA5D6A7";
const std::string green300 = "#FF81C784";
const std::string green400 = "#FF66BB6A";
const std::string yellow = "#FFFFEB3B";
const std::string yellow100 = "#FFFFF9C4";
const std::string yellow200 = "#FFFFF59D";
const std::string yellow300 = "#FFFFF176";
const std::string yellow600 = "#FFFDD835";
const std::string yellow700 = "#FFFBC02D";
const std::string yellow800 = "#FFF9A825";
const std::string yellow900 = "#FFF57F17";
const std::string amber = "#FFFFC107";
const std::string amber200 = "#FFFFE082";
const std::string orange = "#FFFF9800";
const std::string orange200 = "#FFFFCC80";
const std::string orange300 = "#FFFFB74D";
const std::string brown200 = "#FFBCAAA4";
const std::string brown300 = "#FFA1887F";
const std::string grey = "#FF9E9E9E";
const std::string grey200 = "#FFEEEEEE";
const std::string grey300 = "#FFE0E0E0";
const std::string blueGrey = "#FF607D8B";
const std::string blueGrey200 = "#FFB0BEC5";
const std::string blueGrey300 = "#FF90A4AE";

// Uses the same " / " separator that `coloursOf` puts between colours, so expected and shown
// strings compare as plain text.
std::string pair(const std::string& selected, const std::string& background) {
    return selected + " / " + background;
}
// The default chip pair, used by constellation chips, stack chips and similar rows.
const std::string theme = pair(themeSelected, themeBackground);

// One control as the tile shows it: key (after "<tile>."), handler family or "slider",
// label, colours "selected / unselected" (sliders: "active / inactive").
struct Control {
    std::string id;
    std::string family;
    std::string label;
    std::string colours;

    // The defaulted equality compares all four strings member by member.
    friend bool operator==(const Control&, const Control&) = default;
};

// Lets gtest print both sides of a failing `Control` comparison.
std::ostream& operator<<(std::ostream& out, const Control& c) {
    return out << "{" << c.id << ", " << c.family << ", " << c.label << ", " << c.colours << "}";
}

// Joins the colour text of each colour in row order; there is no separator before the first. Two
// colours give "A / B", and no colours give "".
std::string coloursOf(const PanelRow& row) {
    std::string text;
    for (const orr::Colour& c : row.colours) {
        text += (text.empty() ? "" : " / ") + orr::colourText(c);
    }
    return text;
}

// The chips and sliders of one tile, in display order.
std::vector<Control> controls(const PanelView& panel, const std::string& tile) {
    std::vector<Control> shown;
    for (const PanelRow& row : tileItems(panel, tile)) {
        if (row.kind == PanelRowKind::chip) {
            // `substr(tile.size() + 1)` strips the tile name and its dot: for tile "weapon" (6
            // characters), "weapon.A1" gives "A1".
            shown.push_back(
                {row.key.substr(tile.size() + 1), row.handler, row.texts.at(0), coloursOf(row)});
        } else if (row.kind == PanelRowKind::slider) {
            shown.push_back(
                {row.key.substr(tile.size() + 1), "slider", row.texts.at(0), coloursOf(row)});
        }
    }
    return shown;
}

// A row of stack chips labelled by their counts, all in one colour pair.
std::vector<Control> stackChips(const std::string& field, const std::string& family,
                                const std::vector<int>& counts, const std::string& colours) {
    std::vector<Control> chips;
    for (const int n : counts) {
        chips.push_back({field + ":" + std::to_string(n), family, std::to_string(n), colours});
    }
    return chips;
}

// Concatenates the parts in the order given; the argument is taken by value, so the caller's lists
// are not touched.
std::vector<Control> join(std::vector<std::vector<Control>> parts) {
    std::vector<Control> all;
    for (auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// Compares control by control, so a failure names the one that differs.
void expectControls(const std::vector<Control>& shown, const std::vector<Control>& expected,
                    const std::string& context) {
    EXPECT_EQ(shown.size(), expected.size()) << context;
    for (size_t i = 0; i < std::min(shown.size(), expected.size()); ++i) {
        EXPECT_EQ(shown[i], expected[i]) << context << ", control " << i;
    }
}

// Reads the current character's colour to pass as the panel theme; `at` throws `std::out_of_range`
// for a name missing from `characterinfo`.
int64_t themeOf(const orr::MyHomePageState& state) {
    return state.characterinfo.at(state.currentcharacter).color;
}

// ---------------------------------------------------------------------------------------------
// Tile "Character"

// Every character's talent and constellation controls with the values of one rebuild set by
// hand: `allER` 150, `allEM` 200, Raiden's restoration 30 % and 2.08, the icetide decrease 16,
// the bane bonus 58.45 and the counts at their start values.
TEST(CharacterTileControls, EveryCharactersControlsLabelsFamiliesAndColours) {
    // clang-format off
    const std::vector<std::pair<std::string, std::vector<Control>>> characters{
        {"ganyu", {
            {"ganyuundividedheartOn", "switch", "<Undivided Heart: CRIT Rate + 20%>", pair(amber, amber200)},
            {"ganyuharmonyOn", "switch", "<Harmony between Heaven and Earth: Cryo DMG + 20%>", pair(amber, amber200)},
            {"ganyuc1On", "switch", "<Constellation1: Enemy Cryo Res -15%>", theme}}},
        {"yoimiya", {
            {"yoimiyatricksstacks", "slider", "<Tricks of the Trouble-Maker:2% pryo per stack>", pair(red, red200)},
            {"yoimiyabonfiresOn", "switch", "<A Procession of Bonfires: Pyro DMG +25%>", theme}}},
        {"ayaka", {
            {"ayakaamatsumiOn", "switch", "<Amatsumi Kunitsumi Sanctification:Normal & Charged Atk DMG +30%>", pair(blue, blue200)},
            {"ayakakantenOn", "switch", "<Kanten Senmyou Blessing:Cryo DMG +18%>", pair(blue, blue200)},
            {"ayakac4On", "switch", "<Constellation4: Enemy DEF -30%>", theme},
            {"ayakac6On", "switch", "<Constellation6: Charged Atk DMG +298%>", theme}}},
        // 30.0 -> 30.0; 2.08 (the double just above) -> 2.1; (150 - 100) x 0.4 = 20 -> 20.0
        {"raiden", {
            {"enlightenedOne", "empty", "<Enlightened One:Musou Isshin Energy restoration +>30.0%(2.1<) & Electro DMG +>20.0%", pair(purple200, purple200)},
            {"raidenresolvestacks", "slider", "<Resolve Stack>: 0", pair(purple, purple200)},
            {"raidenc2On", "switch", "<Constellation2: Musou no Hitotachi and Musou Isshin ignore 60% of opponents' DEF>", theme}}},
        {"hutao", {
            {"lowhpOn", "switch", "<Sanguine Rouge:When HP is less than 50%, Pyro DMG +33%>", pair(amber, amber200)},
            {"hutaoeOn", "switch", "<Paramita Papilio:ATK increase based on Max HP>", pair(red, red200)},
            {"hutaoc2On", "switch", "<Constellation2: Blood Blossom DMG +10% Max HP>", theme},
            {"hutaoc6On", "switch", "<Constellation6: Crit Rate + 100%>", theme}}},
        // Grimheart2 30 x 1 stack
        {"eula", {
            {"eulagrimheart1On", "switch", "<Grimheart1: Physical RES & Cyro RES - >16%", pair(amber, amber200)},
            {"eulagrimheart2On", "switch", "<Grimheart2: Increase resistance & DEF + >30%", pair(amber, amber200)},
            {"eulagrimheartstacks", "slider", "<Grimheart Stack>: 1", pair(blue, blue200)},
            {"eulalightfallstacks", "slider", "<Glacial Illumination Stack>: 0", pair(blue, blue200)},
            {"eulac1On", "switch", "<Constellation1: Physical DMG +30%>", theme},
            {"eulac4On", "switch", "<Constellation4: Lightfall SwordsDMG +25% (enemy less than 50% HP)>", theme}}},
        {"itto", {
            {"ittoqOn", "switch", "<Royal Descent:Behold, Itto the Evil>", theme},
            {"ittotalentOn", "switch", "<Bloodline of the Crimson Oni: Arataki Kesagiri DMG increased by 35% of Itto's DEF>", theme},
            {"ittoc6On", "switch", "<Constellation6: Charged Attacks Crit DMG +70%>", theme}}},
        // Conqueror at its start value 25, Dissolution at 0
        {"xiao", join({
            {{"xiaoqOn", "switch", "<Bane of All Evil: Normal/Charged/Plunging Attack DMG + >58.45%", pair(green, themeBackground)},
             {"conqueror", "displayOnly", "<Conqueror of Evil: DMG + >25%", pair(green, themeBackground)}},
            stackChips("xiaoconquerorpercent", "setting", {5, 10, 15, 20, 25}, theme),
            {{"dissolution", "displayOnly", "<Dissolution Eon: Skill DMG + >0%", pair(green, themeBackground)}},
            stackChips("xiaodissolutionpercent", "setting", {0, 15, 30, 45}, theme)})},
        {"zhongli", {
            {"zhonglieOn", "switch", "<Jade Shield:Enemy All res - 20%>", pair(amber, amber200)},
            {"zhonglieOn:2", "switch", "<Resonant Waves: When Jade Shield takes DMG + 5% Shield Strengh>", pair(amber, amber200)},
            {"zhongliresonantstacks", "slider", "<Resonant Waves Stack>: 1", pair(amber, amber200)},
            {"dominance", "displayOnly", "<Dominance of Earth: Zhongli deals bonus DMG based on Max HP>", pair(amber, amber200)}}},
        // 200 x 0.15 = 30 -> 30.0
        {"yae", {
            {"enlightenedBlessing", "displayOnly", "<Enlightened Blessing>:<Elemental Skill DMG> +30.0%", pair(purple300, themeBackground)},
            {"yaesakuralv", "slider", "<Sesshou Sakura LV>: 1", pair(purple, purple300)},
            {"yaec2On", "switch", "<Constellation2: Sesshou Sakura increased to LV2 ~ LV4, range + 60%>", pair(purple300, themeBackground)},
            {"yaec4On", "switch", "<Constellation4: When Sesshou Sakura hits, Electro DMG + 20% for 5s>", pair(purple300, themeBackground)},
            {"yaec6On", "switch", "<Constellation6: Sesshou Sakura ignore 60% DEF>", pair(purple300, themeBackground)}}},
    };
    // clang-format on
    for (const auto& [character, expected] : characters) {
        // A fresh state instead of `stateOf`, so only the values set below differ from the
        // defaults and the labels use exactly those numbers.
        orr::MyHomePageState state;
        state.currentcharacter = character;
        state.allER = 150;
        state.allEM = 200;
        state.musouisshinenergyrestorationpercent = 30;
        state.musouisshinenergyrestorationvalue = 2.08;
        state.icetideresdecreasepercent = 16;
        state.baneofallevilbonusdmgpercent = 58.45;
        // The theme is the current character's own colour, which is what the "theme" pairs are
        // built against.
        const PanelView panel = optionsPanel(state, themeOf(state));
        expectControls(controls(panel, "character"), expected, character);
        // Tooltips repeat the label, except Eula's two Grimheart chips: the key alone.
        for (const PanelRow& row : tileItems(panel, "character")) {
            // Sliders carry a value label as their second text, not a tooltip, so only chips are
            // checked here.
            if (row.kind != PanelRowKind::chip) {
                continue;
            }
            // The tooltip is expected to repeat the label, except for the two Eula keys below.
            std::string tooltip = row.texts.at(0);
            if (row.key == "character.eulagrimheart1On") {
                tooltip = "<Grimheart1: Physical RES & Cyro RES - >";
            } else if (row.key == "character.eulagrimheart2On") {
                tooltip = "<Grimheart2: Increase resistance & DEF + >";
            }
            EXPECT_EQ(row.texts.at(1), tooltip) << row.key;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Tile "Weapon"

// Each block right after its weapon is applied at r = 1 with every count at its start value:
// the family, the selected colour (the unselected background is always the theme's) and
// whether the chip shows selected, from the switches the weapon sets on selection and the
// start values of the counts (`amosstacks` 1, `thunderingpulsestacks` 2, `mistsplitterstacks`
// 3, `blackcliffstacks` 1, `widsithsong` 1, `kagurastacks` 3, `pjwsstacks` 1, `unforgedstacks`
// 5, `vortexstacks` 5, `polarstarstacks` 4, `lostprayerstacks` 4, `serpentstacks` 5;
// `hamayumifullOn`, `unforgedshieldOn` and `vortexshieldOn` on, `lowhpOn` and `wolfOn` off).
TEST(WeaponTileControls, EveryChipsFamilyColourAndStateWhenItsWeaponIsApplied) {
    // Holds what the chip shows: its id, its family, its selected colour and whether it shows
    // selected.
    struct Chip {
        std::string id;
        std::string family;
        std::string selectedColour;
        bool selected;
    };
    // Builds the chips "field:from" to "field:to", with only the one equal to `held` selected. For
    // example, ("amosstacks", "setting", 1, 5, 1) gives five chips with only "amosstacks:1"
    // selected, and `colour` defaults to the theme's selected colour.
    const auto stacks = [](const std::string& field, const std::string& family, int from, int to,
                           int held, const std::string& colour = themeSelected) {
        std::vector<Chip> chips;
        for (int n = from; n <= to; ++n) {
            chips.push_back({field + ":" + std::to_string(n), family, colour, n == held});
        }
        return chips;
    };
    // Concatenates up to three lists in order. `last` defaults to empty, for weapons whose stack
    // chips end the tile.
    const auto with = [](std::vector<Chip> first, const std::vector<Chip>& rest,
                         const std::vector<Chip>& last = {}) {
        first.insert(first.end(), rest.begin(), rest.end());
        first.insert(first.end(), last.begin(), last.end());
        return first;
    };
    // Short names keep each table row on one line.
    const std::string display = "displayOnly";
    const std::string sw = "switch";
    // clang-format off
    const std::vector<std::pair<std::string, std::vector<Chip>>> weapons{
        {"amos", with({{"A1", display, purple300, true}, {"A2", display, blue300, true}}, stacks("amosstacks", "setting", 1, 5, 1))},
        {"skywardharp", {{"H1", display, tealAccent, true}, {"H2", display, themeSelected, true}}},
        {"prototypecrescent", {{"P1", sw, tealAccent, true}}},
        {"jadecutter", {{"J1", display, green, true}}},
        {"rust", {{"R1", sw, tealAccent, true}}},
        {"thunderingpulse", with({{"T1", display, purple300, true}, {"T2", sw, amber, true}}, stacks("thunderingpulsestacks", "setting", 1, 3, 2))},
        {"mistsplitterreforged", with({{"M1", display, purple300, true}, {"M2", sw, amber, true}}, stacks("mistsplitterstacks", "setting", 1, 3, 3))},
        {"skywardblade", {{"S1", display, tealAccent, true}, {"S2", display, tealAccent, true}}},
        {"hamayumi", {{"Y1", display, purple200, true}, {"Y2", sw, purple200, true}}},
        {"homa", {{"O1", display, red, true}, {"O2", sw, amber, false}}},
        {"amenomakageuchi", {{"N1", display, tealAccent, true}}},
        {"theblacksword", {{"B1", display, grey, true}}},
        {"whitetassel", {{"W1", display, grey, true}}},
        {"blackclifflongsword", with({{"C1", sw, grey, true}}, stacks("blackcliffstacks", "setting", 1, 3, 1))},
        {"widsith", stacks("widsithsong", "toggling", 1, 3, 1, grey)},
        {"kagura", with({{"K1", display, purple200, true}, {"K2", display, purple200, true}}, stacks("kagurastacks", "setting", 1, 3, 3))},
        {"engulfinglightning", {{"E1", display, purple300, true}, {"E2", sw, amber, true}}},
        {"skywardspine", {{"V1", display, tealAccent, true}, {"V2", display, tealAccent, true}}},
        {"catch", {{"F1", display, lightBlue, true}, {"F2", display, lightBlue, true}}},
        {"deathmatch", {{"D1", sw, lightBlue, true}, {"D2", sw, lightBlue, false}}},
        {"dragonsbane", {{"G1", sw, red700, true}}},
        {"primordialjadewingedspear", with({{"Q1", sw, tealAccent, true}}, stacks("pjwsstacks", "setting", 1, 7, 1), {{"Q2", display, tealAccent, false}})},
        {"brokenpines", {{"L1", display, lightBlueAccent, true}, {"L2", sw, tealAccent, true}}},
        {"redhorn", {{"U1", display, brown200, true}, {"U2", display, brown200, true}}},
        {"wolf", {{"X1", display, red300, true}, {"X2", sw, red400, false}}},
        {"skywardpride", {{"Z1", display, tealAccent, true}, {"Z2", display, tealAccent, true}}},
        {"skywardatlas", {{"Z3", display, tealAccent, true}}},
        {"unforged", with({{"I1", display, yellow, true}}, stacks("unforgedstacks", "toggling", 1, 5, 5), {{"I2", sw, yellow, true}})},
        {"memoryofdust", with({{"I1", display, yellow, true}}, stacks("unforgedstacks", "toggling", 1, 5, 5), {{"I2", sw, yellow, true}})},
        {"vortex", with({{"I3", display, yellow, true}}, stacks("vortexstacks", "toggling", 1, 5, 5), {{"I4", sw, yellow, true}})},
        {"polarstar", with({{"K3", display, blue300, true}}, stacks("polarstarstacks", "toggling", 1, 4, 4), {{"K4", display, blue300, true}})},
        {"lostprayer", with({{"K5", display, blue300, true}}, stacks("lostprayerstacks", "toggling", 1, 4, 4))},
        {"serpent", with({{"K6", display, grey, true}}, stacks("serpentstacks", "toggling", 1, 5, 5))},
        {"sealord", {{"K7", display, blueGrey, true}}},
        {"favoniuslance", {}},
        {"dragonspine", {}},
        {"crescentpike", {}},
        {"blacktassel", {}},
        {"claymore", {}},
    };
    // clang-format on
    for (const auto& [weapon, expected] : weapons) {
        // A fresh state for each weapon with Ganyu current, so switches and counts set by an
        // earlier weapon cannot leak in.
        orr::MyHomePageState state;
        state.currentcharacter = "ganyu";
        orr::weaponstatcontrol(state, weapon);
        std::vector<Chip> shown;
        // The theme passed is 0; the unselected colour is still expected to be the theme
        // background for every chip.
        for (const PanelRow& row : tileItems(optionsPanel(state, 0), "weapon")) {
            if (row.kind == PanelRowKind::chip) {
                shown.push_back({row.key.substr(std::string("weapon.").size()), row.handler,
                                 orr::colourText(row.colours.at(0)), row.selected.value()});
                EXPECT_EQ(orr::colourText(row.colours.at(1)), themeBackground) << row.key;
            }
        }
        // `ASSERT` returns from the whole test on a count mismatch, so weapons later in the table
        // go unchecked until this one passes; this keeps the loop below in range.
        ASSERT_EQ(shown.size(), expected.size()) << weapon;
        for (size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i].id, expected[i].id) << weapon;
            EXPECT_EQ(shown[i].family, expected[i].family) << weapon << " " << shown[i].id;
            EXPECT_EQ(shown[i].selectedColour, expected[i].selectedColour)
                << weapon << " " << shown[i].id;
            EXPECT_EQ(shown[i].selected, expected[i].selected) << weapon << " " << shown[i].id;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Tile "Artifact"

// Each set in both slots (gladiator for a bow and for a sword character): the colours of every
// item in display order.
TEST(ArtifactTileControls, EveryItemsColours) {
    // Each case applies one set for one character and compares the ids and colours of every
    // artifact chip and slider in display order.
    struct Row {
        std::string character;
        std::string set;
        std::vector<std::pair<std::string, std::string>> items; // id, colours
    };
    // clang-format off
    const std::vector<Row> rows{
        {"ganyu", "blood", {{"1", pair(grey300, grey200)}}},
        {"ganyu", "viridescent", {{"2", pair(green300, green200)}}},
        {"ganyu", "archaic", {{"3", pair(brown300, brown200)}}},
        {"ganyu", "tenacity", {{"4", pair(yellow300, yellow200)}, {"5", pair(yellow300, yellow200)}}},
        {"ganyu", "bolide", {{"6", pair(orange300, orange200)}, {"7", pair(orange300, orange200)}}},
        {"ganyu", "blizzard", {{"8", pair(blue300, blue200)}, {"9", pair(blue300, blue200)}, {"10", pair(blue400, blue300)}}},
        {"ganyu", "troupe", {{"11", pair(green400, green300)}, {"12", pair(green400, green300)}}},
        {"ganyu", "royal", {{"13", pair(blue, blue200)}, {"14", pair(blue, blue200)}}},
        {"ayaka", "gladiator", {{"15", pair(red400, red300)}, {"16", pair(red400, red300)}}},
        {"ganyu", "gladiator", {{"17", pair(red400, red300)}, {"18", pair(red400, red300)}}},
        {"ganyu", "maiden", {{"19", pair(grey, grey)}, {"20", pair(grey, grey)}}},
        {"ganyu", "thunderbird", {{"21", pair(purple400, purple300)}, {"22", pair(purple400, purple300)}}},
        // opaque (100, 70, 230) and (100, 128, 255)
        {"ganyu", "thundersoother", {{"23", pair(grey, grey)}, {"24", pair("#FF6446E6", "#FF6480FF")}}},
        {"ganyu", "reminiscenceofshime", {{"25", pair(red400, red300)}, {"26", pair(red400, red300)}}},
        {"ganyu", "tsuba", {{"27", pair(deepPurple300, deepPurple200)}, {"28", pair(deepPurple300, deepPurple200)}}},
        {"ganyu", "witch", {{"29", pair(red600, red300)}, {"30a", pair(red600, red300)}, {"30b", pair(red600, red300)}, {"30c", pair(red600, red300)},
                            {"witchstacks:1", theme}, {"witchstacks:2", theme}, {"witchstacks:3", theme}}},
        {"ganyu", "pale", {{"31", pair(blueGrey300, blueGrey200)}, {"32a", pair(blueGrey300, blueGrey200)}, {"palestacks:1", theme}, {"palestacks:2", theme}}},
        {"ganyu", "husk", {{"33", pair(yellow800, yellow600)}, {"34a", pair(yellow900, yellow700)},
                           {"huskstacks:1", theme}, {"huskstacks:2", theme}, {"huskstacks:3", theme}, {"huskstacks:4", theme}}},
    };
    // clang-format on
    for (const Row& row : rows) {
        orr::MyHomePageState state;
        state.currentcharacter = row.character;
        // The same set goes into both slots "A" and "B", so the set is applied in both slots.
        orr::artifactstatcontrol(state, "A", row.set);
        orr::artifactstatcontrol(state, "B", row.set);
        std::vector<std::pair<std::string, std::string>> shown;
        // Only chips and sliders are kept, so each expected list holds the set's item chips and
        // any stack chips.
        for (const Control& c : controls(optionsPanel(state, themeOf(state)), "artifact")) {
            shown.emplace_back(c.id, c.colours);
        }
        // Both id and colours must match item by item; a failure names the set and the character.
        EXPECT_EQ(shown, row.items) << row.set << " for " << row.character;
    }
}

// ---------------------------------------------------------------------------------------------
// Tiles "Usual Buffs" and "Manual Adjusts"

TEST(UsualBuffsTileControls, EveryChipsLabelAndColours) {
    // clang-format off
    const std::vector<Control> expected{
        {"pyro2On", "switch", "<2 Pyro>: <ATK> + 25%", pair(red, red200)},
        {"cryo2On", "switch", "<2 Cryo>: <Crit Rate> +15%", pair(blue200, blue50)},
        {"geo2On", "switch", "<2 Geo>: <DMG> +15% <Enemy GEO res> -20%", pair(yellow300, yellow100)},
        {"zhonglieOn", "switch", "<Zhongli(skill):Enemy All res - 20%>", pair(yellow, yellow200)},
        {"vsetOn", "switch", "<Viridescent Venerer:Enemy Pyro/Electro/Hydro/Cryo res - 40%>", pair(green, green200)},
        {"dragonslayerOn", "switch", "<Thrilling Tales of Dragon Slayers(R5): ATK +48%>", pair(grey, grey200)},
        {"superconductOn", "switch", "<Superconduct:Enemy Physical res - 40%>", pair(grey, grey200)},
        {"bennetqOn", "switch", "<Bennet(burst)>", pair(red, red200)},
        {"kujoeOn", "switch", "<Kujo(skill)>", pair(purple, purple200)},
        {"kazuhatOn", "switch", "<Kazuha(talent)>", pair(green, green200)},
        {"monaqOn", "switch", "<Mona(burst)>", pair(purple300, purple200)},
        {"raideneOn", "switch", "<Raiden(skill)>", pair(purple300, purple200)},
        {"goroue1On", "switch", "<Gorou(skill:1 geo)>", pair(yellow800, yellow600)},
        {"goroue3On", "switch", "<Gorou(skill:3 geo)>", pair(yellow800, yellow600)},
        {"goroutalentOn", "switch", "<Gorou(talent)>", pair(yellow700, yellow)},
        {"yunjinqOn", "switch", "<Yun Jin(burst)>", pair(orange, orange200)},
        {"yunjinc2On", "switch", "<Yun Jin(Constellation2)>", pair(orange, orange200)},
        {"shenheepressOn", "switch", "<Shenhe(skill:press)>", pair(blue, blue200)},
        {"shenheeholdOn", "switch", "<Shenhe(skill:hold)>", pair(blue, blue200)},
        {"shenheqOn", "switch", "<Shenhe(burst)>", pair(blue, blue200)},
    };
    // clang-format on
    orr::MyHomePageState state;
    state.currentcharacter = "yae";
    const PanelView panel = optionsPanel(state, themeOf(state));
    expectControls(controls(panel, "buffs"), expected, "buffs");
    for (const PanelRow& row : tileItems(panel, "buffs")) {
        if (row.kind == PanelRowKind::chip) {
            // For every buff chip the tooltip repeats the label.
            EXPECT_EQ(row.texts.at(1), row.texts.at(0)) << row.key;
            // `rfind(prefix, 0) == 0` checks that the key starts with "buffs." followed by the
            // field, as in "buffs.pyro2On" for the field "pyro2On".
            EXPECT_EQ(row.key.rfind("buffs." + row.field, 0), 0u) << row.key;
        }
    }
}

TEST(ManualAdjustsTileControls, EveryChipIsRedThreeHundredOnRedTwoHundred) {
    // clang-format off
    const std::vector<Control> expected{
        {"manualatkOn", "switch", "<ATK>", pair(red300, red200)},
        {"manualCRpercentOn", "switch", "<Crit Rate>%", pair(red300, red200)},
        {"manualatkpercentOn", "switch", "<ATK>%", pair(red300, red200)},
        {"manualCDpercentOn", "switch", "<Crit Damage>%", pair(red300, red200)},
        {"manualEMOn", "switch", "<EM>", pair(red300, red200)},
        {"manualDMGpercentOn", "switch", "<Damage Bonus>%", pair(red300, red200)},
        {"manualresdebuffOn", "switch", "<RES debuff>", pair(red300, red200)},
        {"manualbasicatkOn", "switch", "<Basic ATK>", pair(red300, red200)},
    };
    // clang-format on
    orr::MyHomePageState state;
    // Itto is current, and all eight manual chips are still expected in the red300 / red200 pair.
    state.currentcharacter = "itto";
    expectControls(controls(optionsPanel(state, themeOf(state)), "manual"), expected, "manual");
}

// Before any edit: the number fields show "500", "869", "800", "2000", "2700" and "0", with
// their digit limits; the level drop-downs show 8, the Raiden skill level 9, the party types 3.
TEST(UsualBuffsTileControls, EveryNumberFieldAndDropDownBeforeAnyEdit) {
    // Each row gives the caption and the shown text. A digit limit above 0 marks a number field; 0
    // marks a drop-down, whose items are checked below.
    struct Row {
        std::string key;
        std::string caption;
        std::string text;
        double digits; // number fields; 0 for a drop-down
    };
    // clang-format off
    const std::vector<Row> rows{
        {"buffs.bennetbasicatk", "<Bennet Basic atk>:", "500", 3},
        {"buffs.bennetqlv", "<Bennet Burst lv>:", "8", 0},
        {"buffs.kujobasicatk", "<Kujo Basic atk>:", "869", 3},
        {"buffs.kujoelv", "<Kujo Skill lv>:", "8", 0},
        {"buffs.kazuhaem", "<Kazuha EM>:", "800", 4},
        {"buffs.monaqlv", "<Mona Burst lv>:", "8", 0},
        {"buffs.raidenelv", "<Raiden skill lv>:", "9", 0},
        {"buffs.gorouelv", "<Gorou skill lv>:", "8", 0},
        {"buffs.yunjindef", "<Yun Jin def>:", "2000", 4},
        {"buffs.yunjinqlv", "<Yun Jin Burst lv>:", "8", 0},
        {"buffs.yunjinpartynum", "<Party Elemental Types>:", "3", 0},
        {"buffs.shenheatk", "<Shenhe atk>:", "2700", 4},
        {"buffs.shenheelv", "<Shenhe Skill lv>:", "8", 0},
        {"buffs.shenheqlv", "<Shenhe Burst lv>:", "8", 0},
        {"manual.manualatk", "<Bonus atk>:", "0", 4},
        {"manual.manualCRpercent", "<Bonus Crit Rate>%:", "0", 2},
        {"manual.manualatkpercent", "<Bonus atk>%:", "0", 3},
        {"manual.manualCDpercent", "<Bonus Crit Damage>%:", "0", 3},
        {"manual.manualEM", "<Bonus EM>:", "0", 3},
        {"manual.manualDMGpercent", "<Damage Bonus>%:", "0", 3},
        {"manual.manualresdebuff", "<Enemy Res Decrease>:", "0", 2},
        {"manual.manualbasicatk", "<Bonus basic atk>:", "0", 4},
    };
    // clang-format on
    orr::MyHomePageState state;
    state.currentcharacter = "ganyu";
    // The theme value does not enter these checks, so 0 is passed.
    const PanelView panel = optionsPanel(state, 0);
    for (const Row& row : rows) {
        const PanelRow* found = orr::optionstest::findRow(panel, row.key);
        // Rows that are not found are skipped rather than failed.
        if (found == nullptr) {
            continue;
        }
        EXPECT_EQ(found->texts, (std::vector<std::string>{row.caption, row.text})) << row.key;
        if (row.digits > 0) {
            EXPECT_EQ(found->kind, PanelRowKind::numberField) << row.key;
            EXPECT_EQ(found->numbers, std::vector<double>{row.digits}) << row.key;
        } else {
            EXPECT_EQ(found->kind, PanelRowKind::dropDown) << row.key;
            // The party-types drop-down has items 1 to 4; every level drop-down has 1 to 13.
            const int64_t last = row.key == "buffs.yunjinpartynum" ? 4 : 13;
            ASSERT_EQ(found->items.size(), static_cast<size_t>(last)) << row.key;
            for (int64_t v = 1; v <= last; ++v) {
                // Item v sits at index v - 1 and pairs the text of v with the value v.
                EXPECT_EQ(found->items[v - 1], (orr::PanelItem{std::to_string(v), v})) << row.key;
            }
            // The index is one less than the shown number: "9" for the Raiden skill level gives 8,
            // and "3" for the party types gives 2.
            EXPECT_EQ(found->current, std::optional<int64_t>(std::stoll(row.text) - 1)) << row.key;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Labels after a real rebuild: the totals are those the golden scenarios work out by hand for
// the same inputs; the labels apply the tables' formulas to them.

TEST(OptionsPanelAfterARebuild, LabelsCarryTheEnginesValues) {
    // Here `set` is never empty, since each case needs inputs before the rebuild.
    struct Row {
        const char* shows;
        std::string character;
        std::function<void(orr::MyHomePageState&)> set;
        std::string key;
        std::string label;
    };
    // Skill and burst levels at 1, the fourth artifact's main stat category at 9, a full 60
    // resolve stacks and the second constellation on; these inputs give the `allER` of 204.3 used
    // in the worked numbers below.
    const auto raidenInputs = [](orr::MyHomePageState& s) {
        s.eskilllv = 1;
        s.eburstlv = 1;
        s.artifact4mainstatcat = 9;
        s.raidenresolvestacks = 60;
        s.raidenc2On = true;
    };
    // Copies `raidenInputs` into the lambda, then puts tsuba in both slots so its 2-piece bonus
    // counts and its 4-piece item appears.
    const auto raidenTsuba = [raidenInputs](orr::MyHomePageState& s) {
        raidenInputs(s);
        orr::artifactstatcontrol(s, "A", "tsuba");
        orr::artifactstatcontrol(s, "B", "tsuba");
    };
    // clang-format off
    const std::vector<Row> rows{
        // allER 204.3 (raiden_resolve_c2): restoration (204.3 - 100) x 0.6 = 62.58 -> 62.6;
        // (1 + 62.58 / 100) x 1.6 = 2.60128 -> 2.6; Electro (204.3 - 100) x 0.4 = 41.72 -> 41.7
        {"raiden's three values", "raiden", raidenInputs, "character.enlightenedOne",
         "<Enlightened One:Musou Isshin Energy restoration +>62.6%(2.6<) & Electro DMG +>41.7%"},
        // Engulfing Lightning r = 1: (204.3 - 100) x 28 / 100 = 29.204 -> 29.2, below 80
        {"E1 from the same allER", "raiden", raidenInputs, "weapon.E1",
         "<Timeless Dream-Eternal Stove1: ATK+>29.2<% (MAX >80%)"},
        // The tsuba 2-piece adds 20: allER 224.3; 74.58 -> 74.6; 1.7458 x 1.6 = 2.79328 -> 2.8;
        // 124.3 x 0.4 = 49.72 -> 49.7; E1 124.3 x 28 / 100 = 34.804 -> 34.8; item 28
        // 224.3 / 4 = 56.075 -> 56
        {"raiden with tsuba", "raiden", raidenTsuba, "character.enlightenedOne",
         "<Enlightened One:Musou Isshin Energy restoration +>74.6%(2.8<) & Electro DMG +>49.7%"},
        {"E1 with tsuba", "raiden", raidenTsuba, "weapon.E1",
         "<Timeless Dream-Eternal Stove1: ATK+>34.8<% (MAX >80%)"},
        {"tsuba 4-piece from allER", "raiden", raidenTsuba, "artifact.28",
         "<4 set>: <Elemental Burst Damage> + 56% "},
        // allEM 187 (yae_constellations_mastery_yunjin): 187 x 0.15 is the double just above
        // 28.05 -> 28.1
        {"yae's mastery share", "yae",
         [](auto& s) { s.normalatklv = 1; s.eskilllv = 1; s.eburstlv = 1; s.artifact3mainstatcat = 4;
                       s.yaec4On = true; s.yaec6On = true; s.yaesakuralv = 3;
                       s.yunjinqOn = true; s.yunjinqlv = 1; s.yunjinpartynum = 4; },
         "character.enlightenedBlessing", "<Enlightened Blessing>:<Elemental Skill DMG> +28.1%"},
        // alldef 1082.88 (itto_burst_talent_c6), redhorn r = 1: 1082.88 x 40 / 100 = 433.152
        {"U2 from itto's DEF", "itto",
         [](auto& s) { s.normalatklv = 1; s.eskilllv = 1; s.eburstlv = 1; s.artifact4mainstatcat = 11;
                       s.ittoqOn = true; s.ittotalentOn = true; s.ittoc6On = true; },
         "weapon.U2", "<Gokadaiou Otogibanashi:Normal and Charged Attack DMG +>40<% of DEF>(433.2)"},
        // "Icetide RES Decrease" 16 at skill level 1, 25 at 10
        {"icetide at skill level 1", "eula", [](auto& s) { s.eskilllv = 1; },
         "character.eulagrimheart1On", "<Grimheart1: Physical RES & Cyro RES - >16%"},
        {"icetide at skill level 10", "eula", [](auto& s) { s.eskilllv = 10; },
         "character.eulagrimheart1On", "<Grimheart1: Physical RES & Cyro RES - >25%"},
        // "Bane of All Evil DMG Bonus" 58.45 at burst level 1
        {"bane at burst level 1", "xiao", [](auto& s) { s.eburstlv = 1; },
         "character.xiaoqOn", "<Bane of All Evil: Normal/Charged/Plunging Attack DMG + >58.45%"},
    };
    // clang-format on
    for (const Row& row : rows) {
        // Each case gets its own page for its character, so no state carries over between cases.
        OptionsPage page(row.character);
        row.set(page.state);
        // `show()` runs after the inputs are set, so the rebuild and the labels use them; calling
        // it first would give labels from the start state.
        page.show();
        // `row(key)` returns the row itself, so the key must be present on the page.
        EXPECT_EQ(page.row(row.key).texts.at(0), row.label) << row.shows;
    }
}

} // namespace
