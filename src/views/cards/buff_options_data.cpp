#include "views/cards/options_tables.h"

namespace orr {

namespace {

using L = LabelInput;
using enum Swatch;
using enum Shade;

// clang-format off
// Tile "Usual Buffs": the two headings (groups 1 and 3) stand alone; the items of each other
// group share one wrapping row ("buffs.<n>"), a text with its drop-down being one item. The
// Raiden row is left out while raiden is current; the gap after it stays.
constexpr BuffOptionRow usualBuffs[] = {
    {"", heading("resonance", "Elemental Resonance")},
    {"", switchChip("pyro2On", [](const L& l) { return l.t("2 Pyro") + ": " + l.t("ATK") + " + 25%"; }, sw(red), sw(red, s200), "2")},
    {"", switchChip("cryo2On", [](const L& l) { return l.t("2 Cryo") + ": " + l.t("Crit Rate") + " +15%"; }, sw(blue, s200), sw(blue, s50), "2")},
    {"", switchChip("geo2On", [](const L& l) { return l.t("2 Geo") + ": " + l.t("DMG") + " +15% " + l.t("Enemy GEO res") + " -20%"; }, sw(yellow, s300), sw(yellow, s100), "2")},
    {"", gap()},
    {"", heading("characterBuffs", "Character Buffs")},
    {"", switchChip("zhonglieOn", "Zhongli(skill):Enemy All res - 20%", sw(yellow), sw(yellow, s200), "4")},
    {"", switchChip("vsetOn", "Viridescent Venerer:Enemy Pyro/Electro/Hydro/Cryo res - 40%", sw(green), sw(green, s200), "4")},
    {"", switchChip("dragonslayerOn", "Thrilling Tales of Dragon Slayers(R5): ATK +48%", sw(grey), sw(grey, s200), "4")},
    {"", switchChip("superconductOn", "Superconduct:Enemy Physical res - 40%", sw(grey), sw(grey, s200), "4")},
    {"", gap()},
    {"", switchChip("bennetqOn", "Bennet(burst)", sw(red), sw(red, s200), "5")},
    {"", numberField("bennetbasicatk", [](const L& l) { return l.t("Bennet Basic atk") + ":"; }, "5")},
    {"", dropDown("bennetqlv", [](const L& l) { return l.t("Bennet Burst lv") + ":"; }, "5")},
    {"", gap()},
    {"", switchChip("kujoeOn", "Kujo(skill)", sw(purple), sw(purple, s200), "6")},
    {"", numberField("kujobasicatk", [](const L& l) { return l.t("Kujo Basic atk") + ":"; }, "6")},
    {"", dropDown("kujoelv", [](const L& l) { return l.t("Kujo Skill lv") + ":"; }, "6")},
    {"", gap()},
    {"", switchChip("kazuhatOn", "Kazuha(talent)", sw(green), sw(green, s200), "7")},
    {"", numberField("kazuhaem", [](const L& l) { return l.t("Kazuha EM") + ":"; }, "7")},
    {"", gap()},
    {"", switchChip("monaqOn", "Mona(burst)", sw(purple, s300), sw(purple, s200), "8")},
    {"", dropDown("monaqlv", [](const L& l) { return l.t("Mona Burst lv") + ":"; }, "8")},
    {"", gap()},
    {"raiden", switchChip("raideneOn", "Raiden(skill)", sw(purple, s300), sw(purple, s200), "9")},
    {"raiden", dropDown("raidenelv", [](const L& l) { return l.t("Raiden skill lv") + ":"; }, "9")},
    {"", gap()},
    {"", switchChip("goroue1On", "Gorou(skill:1 geo)", sw(yellow, s800), sw(yellow, s600), "10")},
    {"", switchChip("goroue3On", "Gorou(skill:3 geo)", sw(yellow, s800), sw(yellow, s600), "10")},
    {"", switchChip("goroutalentOn", "Gorou(talent)", sw(yellow, s700), sw(yellow, s500), "10")},
    {"", dropDown("gorouelv", [](const L& l) { return l.t("Gorou skill lv") + ":"; }, "10")},
    {"", gap()},
    {"", switchChip("yunjinqOn", "Yun Jin(burst)", sw(orange), sw(orange, s200), "11")},
    {"", switchChip("yunjinc2On", "Yun Jin(Constellation2)", sw(orange), sw(orange, s200), "11")},
    {"", numberField("yunjindef", [](const L& l) { return l.t("Yun Jin def") + ":"; }, "11")},
    {"", dropDown("yunjinqlv", [](const L& l) { return l.t("Yun Jin Burst lv") + ":"; }, "11")},
    {"", dropDown("yunjinpartynum", [](const L& l) { return l.t("Party Elemental Types") + ":"; }, "11")},
    {"", gap()},
    {"", switchChip("shenheepressOn", "Shenhe(skill:press)", sw(blue), sw(blue, s200), "12")},
    {"", switchChip("shenheeholdOn", "Shenhe(skill:hold)", sw(blue), sw(blue, s200), "12")},
    {"", numberField("shenheatk", [](const L& l) { return l.t("Shenhe atk") + ":"; }, "12")},
    {"", dropDown("shenheelv", [](const L& l) { return l.t("Shenhe Skill lv") + ":"; }, "12")},
    {"", switchChip("shenheqOn", "Shenhe(burst)", sw(blue), sw(blue, s200), "12")},
    {"", dropDown("shenheqlv", [](const L& l) { return l.t("Shenhe Burst lv") + ":"; }, "12")},
};

// Tile "Manual Adjusts": four rows ("1" to "4") of a chip and its number field, then a second
// chip with its field kept together as one unit ("<row>/box"); a gap closes the tile.
constexpr OptionItem manualAdjusts[] = {
    switchChip("manualatkOn", "ATK", sw(red, s300), sw(red, s200), "1"),
    numberField("manualatk", [](const L& l) { return l.t("Bonus atk") + ":"; }, "1"),
    switchChip("manualCRpercentOn", [](const L& l) { return l.t("Crit Rate") + "%"; }, sw(red, s300), sw(red, s200), "1/box"),
    numberField("manualCRpercent", [](const L& l) { return l.t("Bonus Crit Rate") + "%:"; }, "1/box"),
    switchChip("manualatkpercentOn", [](const L& l) { return l.t("ATK") + "%"; }, sw(red, s300), sw(red, s200), "2"),
    numberField("manualatkpercent", [](const L& l) { return l.t("Bonus atk") + "%:"; }, "2"),
    switchChip("manualCDpercentOn", [](const L& l) { return l.t("Crit Damage") + "%"; }, sw(red, s300), sw(red, s200), "2/box"),
    numberField("manualCDpercent", [](const L& l) { return l.t("Bonus Crit Damage") + "%:"; }, "2/box"),
    switchChip("manualEMOn", "EM", sw(red, s300), sw(red, s200), "3"),
    numberField("manualEM", [](const L& l) { return l.t("Bonus EM") + ":"; }, "3"),
    switchChip("manualDMGpercentOn", [](const L& l) { return l.t("Damage Bonus") + "%"; }, sw(red, s300), sw(red, s200), "3/box"),
    numberField("manualDMGpercent", [](const L& l) { return l.t("Damage Bonus") + "%:"; }, "3/box"),
    switchChip("manualresdebuffOn", "RES debuff", sw(red, s300), sw(red, s200), "4"),
    numberField("manualresdebuff", [](const L& l) { return l.t("Enemy Res Decrease") + ":"; }, "4"),
    switchChip("manualbasicatkOn", "Basic ATK", sw(red, s300), sw(red, s200), "4/box"),
    numberField("manualbasicatk", [](const L& l) { return l.t("Bonus basic atk") + ":"; }, "4/box"),
    gap(),
};
// clang-format on

} // namespace

std::span<const BuffOptionRow> usualBuffRows() {
    return usualBuffs;
}

std::span<const OptionItem> manualAdjustRows() {
    return manualAdjusts;
}

} // namespace orr
