/*
 * Builds the two constant option tables behind the "Usual Buffs" and "Manual Adjusts" tiles and
 * hands each out as a span. Every item binds one member of MyHomePageState to a switch chip,
 * number field or drop-down, and carries a group string. The layout uses that string to put items
 * on one row. Labels that join several translated pieces are lambdas over LabelInput, so the text
 * is built when the tile is drawn, not when the table is made. The buff rows also carry a
 * character key, "raiden" or "", and the manual items carry none. Both arrays are namespace-scope
 * constexpr objects with static storage, so the spans returned below never dangle.
 */
#include "views/cards/options_tables.h"

namespace orr {

namespace {

using L = LabelInput;
using S = MyHomePageState;
using enum Swatch;
using enum Shade;

// clang-format off
// Tile "Usual Buffs": the two headings (groups 1 and 3) stand alone; the items of each other
// group share one wrapping row ("buffs.<n>"), a text with its drop-down being one item. The
// Raiden row is left out while raiden is current; the gap after it stays.
constexpr BuffOptionRow usualBuffs[] = {
    {"", heading("resonance", "Elemental Resonance")},
    {"", switchChip(&S::pyro2On, [](const L& l) { return l.t("2 Pyro") + ": " + l.t("ATK") + " + 25%"; }, sw(red), sw(red, s200), "2")},
    {"", switchChip(&S::cryo2On, [](const L& l) { return l.t("2 Cryo") + ": " + l.t("Crit Rate") + " +15%"; }, sw(blue, s200), sw(blue, s50), "2")},
    {"", switchChip(&S::geo2On, [](const L& l) { return l.t("2 Geo") + ": " + l.t("DMG") + " +15% " + l.t("Enemy GEO res") + " -20%"; }, sw(yellow, s300), sw(yellow, s100), "2")},
    {"", gap()},
    {"", heading("characterBuffs", "Character Buffs")},
    {"", switchChip(&S::zhonglieOn, "Zhongli(skill):Enemy All res - 20%", sw(yellow), sw(yellow, s200), "4")},
    {"", switchChip(&S::vsetOn, "Viridescent Venerer:Enemy Pyro/Electro/Hydro/Cryo res - 40%", sw(green), sw(green, s200), "4")},
    {"", switchChip(&S::dragonslayerOn, "Thrilling Tales of Dragon Slayers(R5): ATK +48%", sw(grey), sw(grey, s200), "4")},
    {"", switchChip(&S::superconductOn, "Superconduct:Enemy Physical res - 40%", sw(grey), sw(grey, s200), "4")},
    {"", gap()},
    {"", switchChip(&S::bennetqOn, "Bennet(burst)", sw(red), sw(red, s200), "5")},
    {"", numberField(&S::bennetbasicatk, [](const L& l) { return l.t("Bennet Basic atk") + ":"; }, "5")},
    {"", dropDown(&S::bennetqlv, [](const L& l) { return l.t("Bennet Burst lv") + ":"; }, "5")},
    {"", gap()},
    {"", switchChip(&S::kujoeOn, "Kujo(skill)", sw(purple), sw(purple, s200), "6")},
    {"", numberField(&S::kujobasicatk, [](const L& l) { return l.t("Kujo Basic atk") + ":"; }, "6")},
    {"", dropDown(&S::kujoelv, [](const L& l) { return l.t("Kujo Skill lv") + ":"; }, "6")},
    {"", gap()},
    {"", switchChip(&S::kazuhatOn, "Kazuha(talent)", sw(green), sw(green, s200), "7")},
    {"", numberField(&S::kazuhaem, [](const L& l) { return l.t("Kazuha EM") + ":"; }, "7")},
    {"", gap()},
    {"", switchChip(&S::monaqOn, "Mona(burst)", sw(purple, s300), sw(purple, s200), "8")},
    {"", dropDown(&S::monaqlv, [](const L& l) { return l.t("Mona Burst lv") + ":"; }, "8")},
    {"", gap()},
    {"raiden", switchChip(&S::raideneOn, "Raiden(skill)", sw(purple, s300), sw(purple, s200), "9")},
    {"raiden", dropDown(&S::raidenelv, [](const L& l) { return l.t("Raiden skill lv") + ":"; }, "9")},
    {"", gap()},
    {"", switchChip(&S::goroue1On, "Gorou(skill:1 geo)", sw(yellow, s800), sw(yellow, s600), "10")},
    {"", switchChip(&S::goroue3On, "Gorou(skill:3 geo)", sw(yellow, s800), sw(yellow, s600), "10")},
    {"", switchChip(&S::goroutalentOn, "Gorou(talent)", sw(yellow, s700), sw(yellow, s500), "10")},
    {"", dropDown(&S::gorouelv, [](const L& l) { return l.t("Gorou skill lv") + ":"; }, "10")},
    {"", gap()},
    {"", switchChip(&S::yunjinqOn, "Yun Jin(burst)", sw(orange), sw(orange, s200), "11")},
    {"", switchChip(&S::yunjinc2On, "Yun Jin(Constellation2)", sw(orange), sw(orange, s200), "11")},
    {"", numberField(&S::yunjindef, [](const L& l) { return l.t("Yun Jin def") + ":"; }, "11")},
    {"", dropDown(&S::yunjinqlv, [](const L& l) { return l.t("Yun Jin Burst lv") + ":"; }, "11")},
    {"", dropDown(&S::yunjinpartynum, [](const L& l) { return l.t("Party Elemental Types") + ":"; }, "11")},
    {"", gap()},
    {"", switchChip(&S::shenheepressOn, "Shenhe(skill:press)", sw(blue), sw(blue, s200), "12")},
    {"", switchChip(&S::shenheeholdOn, "Shenhe(skill:hold)", sw(blue), sw(blue, s200), "12")},
    {"", numberField(&S::shenheatk, [](const L& l) { return l.t("Shenhe atk") + ":"; }, "12")},
    {"", dropDown(&S::shenheelv, [](const L& l) { return l.t("Shenhe Skill lv") + ":"; }, "12")},
    {"", switchChip(&S::shenheqOn, "Shenhe(burst)", sw(blue), sw(blue, s200), "12")},
    {"", dropDown(&S::shenheqlv, [](const L& l) { return l.t("Shenhe Burst lv") + ":"; }, "12")},
};

// Tile "Manual Adjusts": four rows ("1" to "4") of a chip and its number field, then a second
// chip with its field kept together as one unit ("<row>/box"); a gap closes the tile.
constexpr OptionGroup row1 = "1";
// The row names match the literal groups "1" to "4" of the unboxed items below, so renaming a row
// here also means changing those literals.
constexpr OptionGroup row2 = "2";
constexpr OptionGroup row3 = "3";
constexpr OptionGroup row4 = "4";
// Each box group is built from its row's group. For row "1" this keeps the Crit Rate% chip and its
// field together in "1/box" and ties them to row "1". The plain "1" items, the ATK chip and the
// Bonus atk field, stay outside the box.
constexpr OptionGroup box1 = unitIn(row1, "1/box");
constexpr OptionGroup box2 = unitIn(row2, "2/box");
constexpr OptionGroup box3 = unitIn(row3, "3/box");
constexpr OptionGroup box4 = unitIn(row4, "4/box");
// Unlike usualBuffs this table has no character column, so none of its items depends on the
// current character. Each chip comes just before the field it switches, and the trailing gap is
// the tile's last item.
constexpr OptionItem manualAdjusts[] = {
    switchChip(&S::manualatkOn, "ATK", sw(red, s300), sw(red, s200), "1"),
    numberField(&S::manualatk, [](const L& l) { return l.t("Bonus atk") + ":"; }, "1"),
    switchChip(&S::manualCRpercentOn, [](const L& l) { return l.t("Crit Rate") + "%"; }, sw(red, s300), sw(red, s200), box1),
    numberField(&S::manualCRpercent, [](const L& l) { return l.t("Bonus Crit Rate") + "%:"; }, box1),
    switchChip(&S::manualatkpercentOn, [](const L& l) { return l.t("ATK") + "%"; }, sw(red, s300), sw(red, s200), "2"),
    numberField(&S::manualatkpercent, [](const L& l) { return l.t("Bonus atk") + "%:"; }, "2"),
    switchChip(&S::manualCDpercentOn, [](const L& l) { return l.t("Crit Damage") + "%"; }, sw(red, s300), sw(red, s200), box2),
    numberField(&S::manualCDpercent, [](const L& l) { return l.t("Bonus Crit Damage") + "%:"; }, box2),
    switchChip(&S::manualEMOn, "EM", sw(red, s300), sw(red, s200), "3"),
    numberField(&S::manualEM, [](const L& l) { return l.t("Bonus EM") + ":"; }, "3"),
    switchChip(&S::manualDMGpercentOn, [](const L& l) { return l.t("Damage Bonus") + "%"; }, sw(red, s300), sw(red, s200), box3),
    numberField(&S::manualDMGpercent, [](const L& l) { return l.t("Damage Bonus") + "%:"; }, box3),
    switchChip(&S::manualresdebuffOn, "RES debuff", sw(red, s300), sw(red, s200), "4"),
    numberField(&S::manualresdebuff, [](const L& l) { return l.t("Enemy Res Decrease") + ":"; }, "4"),
    switchChip(&S::manualbasicatkOn, "Basic ATK", sw(red, s300), sw(red, s200), box4),
    numberField(&S::manualbasicatk, [](const L& l) { return l.t("Bonus basic atk") + ":"; }, box4),
    gap(),
};
// clang-format on

} // namespace

// The span's length is the array's element count deduced from its initialiser, so adding or
// removing a row needs no change here.
std::span<const BuffOptionRow> usualBuffRows() {
    return usualBuffs;
}

// The span covers all seventeen items, the gap included, in table order.
std::span<const OptionItem> manualAdjustRows() {
    return manualAdjusts;
}

} // namespace orr
