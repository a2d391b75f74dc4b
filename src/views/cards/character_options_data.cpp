/*
 * Builds the constant table of controls for the "Character" tile: talent rows, then constellation
 * rows, split by the "talents" and "constellation" headings. Each row pairs a character key with
 * one item, either a switch chip or slider bound to a state member, or a shownChip that binds none
 * and only reports a value with a visibility test. Many labels are lambdas that read LabelInput's
 * state when drawn, so numbers such as Raiden's Electro bonus, Yae's skill bonus or Eula's DEF
 * bonus come from enlightenedElectro, yaeSkill and grimheartDefBonus at that moment. A chip and a
 * slider that share a group string, such as "eula.grimheart2" or "zhongli.resonant", are placed
 * together. Zhongli's two shield chips both bind zhonglieOn, the same member as the buffs tile's
 * Zhongli chip, so these three controls share one value.
 */
#include "views/cards/options_tables.h"

#include <array>

#include "engine/stat_terms.h"
#include "state/number_text.h"

namespace orr {

namespace {

using L = LabelInput;
using S = MyHomePageState;
using enum Swatch;
using enum Shade;

// Short name for the chip kind used by shownChip rows that bind no member and only show a value
// read from state. These are Xiao's Conqueror and Dissolution, Zhongli's Dominance and Yae's
// Enlightened Blessing. Raiden's Enlightened One row instead passes ChipKind::empty directly.
constexpr ChipKind display = ChipKind::displayOnly;

// clang-format off
// Tile "Character": the talent controls, then the constellation chips of the current
// character, in display order; "" rows stand for every character.
constexpr CharacterOptionRow rows[] = {
    {"", heading("talents", "Talents")},
    {"", gap()},
    {"ganyu", switchChip(&S::ganyuundividedheartOn, "Undivided Heart: CRIT Rate + 20%", sw(amber), sw(amber, s200), "ganyu")},
    {"ganyu", switchChip(&S::ganyuharmonyOn, "Harmony between Heaven and Earth: Cryo DMG + 20%", sw(amber), sw(amber, s200), "ganyu")},
    {"yoimiya", wrapping(slider(&S::yoimiyatricksstacks, "Tricks of the Trouble-Maker:2% pryo per stack", sw(red), sw(red, s200), "yoimiya"))},
    {"ayaka", switchChip(&S::ayakaamatsumiOn, "Amatsumi Kunitsumi Sanctification:Normal & Charged Atk DMG +30%", sw(blue), sw(blue, s200), "ayaka")},
    {"ayaka", switchChip(&S::ayakakantenOn, "Kanten Senmyou Blessing:Cryo DMG +18%", sw(blue), sw(blue, s200), "ayaka")},
    {"raiden", shownChip(ChipKind::empty, "enlightenedOne", [](const L& l) { return l.t("Enlightened One:Musou Isshin Energy restoration +") + fixedText(l.state.musouisshinenergyrestorationpercent, 1) + "%(" + fixedText(l.state.musouisshinenergyrestorationvalue, 1) + l.t(") & Electro DMG +") + fixedText(enlightenedElectro.amount(l.state), 1) + "%"; }, always, sw(purple, s200), sw(purple, s200), "raiden")},
    {"raiden", slider(&S::raidenresolvestacks, [](const L& l) { return l.t("Resolve Stack") + ": " + plainText(l.state.raidenresolvestacks); }, sw(purple), sw(purple, s200), "raiden.resolve")},
    {"hutao", switchChip(&S::lowhpOn, "Sanguine Rouge:When HP is less than 50%, Pyro DMG +33%", sw(amber), sw(amber, s200), "hutao")},
    {"hutao", switchChip(&S::hutaoeOn, "Paramita Papilio:ATK increase based on Max HP", sw(red), sw(red, s200), "hutao")},
    {"eula", withTooltip(switchChip(&S::eulagrimheart1On, [](const L& l) { return l.t("Grimheart1: Physical RES & Cyro RES - ") + plainText(l.state.icetideresdecreasepercent) + "%"; }, sw(amber), sw(amber, s200), "eula.grimheart1"), [](const L& l) { return l.t("Grimheart1: Physical RES & Cyro RES - "); })},
    {"", gap()},
    {"eula", withTooltip(switchChip(&S::eulagrimheart2On, [](const L& l) { return l.t("Grimheart2: Increase resistance & DEF + ") + plainText(grimheartDefBonus(l.state)) + "%"; }, sw(amber), sw(amber, s200), "eula.grimheart2"), [](const L& l) { return l.t("Grimheart2: Increase resistance & DEF + "); })},
    {"eula", slider(&S::eulagrimheartstacks, [](const L& l) { return l.t("Grimheart Stack") + ": " + plainText(l.state.eulagrimheartstacks); }, sw(blue), sw(blue, s200), "eula.grimheart2")},
    {"eula", slider(&S::eulalightfallstacks, [](const L& l) { return l.t("Glacial Illumination Stack") + ": " + plainText(l.state.eulalightfallstacks); }, sw(blue), sw(blue, s200), "eula.lightfall")},
    {"itto", switchChip(&S::ittoqOn, "Royal Descent:Behold, Itto the Evil", themeChip, themeChip, "itto.descent")},
    {"itto", gap()},
    {"itto", switchChip(&S::ittotalentOn, "Bloodline of the Crimson Oni: Arataki Kesagiri DMG increased by 35% of Itto's DEF", themeChip, themeChip, "itto.bloodline")},
    {"xiao", switchChip(&S::xiaoqOn, [](const L& l) { return l.t("Bane of All Evil: Normal/Charged/Plunging Attack DMG + ") + plainText(l.state.baneofallevilbonusdmgpercent) + "%"; }, sw(green), themeChip, "xiao.bane")},
    {"xiao", gap()},
    {"xiao", shownChip(display, "conqueror", [](const L& l) { return l.t("Conqueror of Evil: DMG + ") + plainText(l.state.xiaoconquerorpercent) + "%"; }, [](const S& s) { return s.xiaoqOn; }, sw(green), themeChip, "xiao.conqueror")},
    {"xiao", gap()},
    {"xiao", stackRow(&S::xiaoconquerorpercent, themeChip, themeChip, "xiao.conquerorstacks")},
    {"xiao", gap()},
    {"xiao", shownChip(display, "dissolution", [](const L& l) { return l.t("Dissolution Eon: Skill DMG + ") + plainText(l.state.xiaodissolutionpercent) + "%"; }, always, sw(green), themeChip, "xiao.dissolution")},
    {"xiao", gap()},
    {"xiao", stackRow(&S::xiaodissolutionpercent, themeChip, themeChip, "xiao.dissolutionstacks")},
    {"xiao", gap()},
    {"zhongli", switchChip(&S::zhonglieOn, "Jade Shield:Enemy All res - 20%", sw(amber), sw(amber, s200), "zhongli.jadeshield")},
    {"zhongli", gap()},
    {"zhongli", switchChip(&S::zhonglieOn, "Resonant Waves: When Jade Shield takes DMG + 5% Shield Strengh", sw(amber), sw(amber, s200), "zhongli.resonant", "zhonglieOn:2")},
    {"zhongli", slider(&S::zhongliresonantstacks, [](const L& l) { return l.t("Resonant Waves Stack") + ": " + plainText(l.state.zhongliresonantstacks); }, sw(amber), sw(amber, s200), "zhongli.resonant")},
    {"zhongli", gap()},
    {"zhongli", shownChip(display, "dominance", "Dominance of Earth: Zhongli deals bonus DMG based on Max HP", always, sw(amber), sw(amber, s200), "zhongli.dominance")},
    {"yae", shownChip(display, "enlightenedBlessing", [](const L& l) { return l.t("Enlightened Blessing") + ":" + l.t("Elemental Skill DMG") + " +" + fixedText(yaeSkill.amount(l.state), 1) + "%"; }, always, sw(purple, s300), themeChip, "yae.blessing")},
    {"yae", gap()},
    {"yae", slider(&S::yaesakuralv, [](const L& l) { return l.t("Sesshou Sakura LV") + ": " + plainText(l.state.yaesakuralv); }, sw(purple), sw(purple, s300), "yae.sakura")},
    {"", heading("constellation", "Constellation")},
    {"", gap()},
    {"ganyu", switchChip(&S::ganyuc1On, "Constellation1: Enemy Cryo Res -15%", themeChip, themeChip, "ganyu.constellation")},
    {"yoimiya", switchChip(&S::yoimiyabonfiresOn, "A Procession of Bonfires: Pyro DMG +25%", themeChip, themeChip, "yoimiya.constellation")},
    {"ayaka", switchChip(&S::ayakac4On, "Constellation4: Enemy DEF -30%", themeChip, themeChip, "ayaka.constellation")},
    {"ayaka", switchChip(&S::ayakac6On, "Constellation6: Charged Atk DMG +298%", themeChip, themeChip, "ayaka.constellation")},
    {"raiden", switchChip(&S::raidenc2On, "Constellation2: Musou no Hitotachi and Musou Isshin ignore 60% of opponents' DEF", themeChip, themeChip, "raiden.constellation")},
    {"hutao", switchChip(&S::hutaoc2On, "Constellation2: Blood Blossom DMG +10% Max HP", themeChip, themeChip, "hutao.constellation")},
    {"hutao", switchChip(&S::hutaoc6On, "Constellation6: Crit Rate + 100%", themeChip, themeChip, "hutao.constellation")},
    {"eula", switchChip(&S::eulac1On, "Constellation1: Physical DMG +30%", themeChip, themeChip, "eula.constellation")},
    {"eula", switchChip(&S::eulac4On, "Constellation4: Lightfall SwordsDMG +25% (enemy less than 50% HP)", themeChip, themeChip, "eula.constellation")},
    {"itto", switchChip(&S::ittoc6On, "Constellation6: Charged Attacks Crit DMG +70%", themeChip, themeChip, "itto.constellation")},
    {"yae", switchChip(&S::yaec2On, "Constellation2: Sesshou Sakura increased to LV2 ~ LV4, range + 60%", sw(purple, s300), themeChip, "yae.c2")},
    {"yae", gap()},
    {"yae", switchChip(&S::yaec4On, "Constellation4: When Sesshou Sakura hits, Electro DMG + 20% for 5s", sw(purple, s300), themeChip, "yae.c4")},
    {"yae", gap()},
    {"yae", switchChip(&S::yaec6On, "Constellation6: Sesshou Sakura ignore 60% DEF", sw(purple, s300), themeChip, "yae.c6")},
    {"", gap()},
};
// clang-format on

} // namespace

// Returns the whole table, including rows for characters other than the current one. Nothing is
// filtered here, so a caller that shows one character must drop rows whose key is neither "" nor
// that character. Rows keep array order, and the headings and gaps sit between them. Eula's
// Grimheart chips are wrapped by withTooltip with a second lambda that yields the label's fixed
// text without the stack-dependent number.
std::span<const CharacterOptionRow> characterOptionRows() {
    // The span refers to the static constexpr array, so it stays valid for the whole run and costs
    // no copy.
    return rows;
}

} // namespace orr
