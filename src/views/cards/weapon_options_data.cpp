/*
 * Declares the data behind the Weapon tile's options as two arrays: blocks, each a weapon key with
 * an optional switch member and an optional second key, and rows, each tying a block key to a
 * shown chip, a switch chip, a gap or a stack row. Each label is a lambda over a LabelInput. It
 * translates fixed text with l.t and splices in numbers read from the weapon_passive tables at
 * refinement l.r, some of them scaled or chosen by stacks or switches held in l.state.
 * weaponBlocks and weaponOptionRows hand the two arrays out as spans, and every block key has at
 * least one row.
 */
#include "views/cards/options_tables.h"

#include <iterator>

#include "engine/damage.h"
#include "engine/weapon_passives.h"
#include "state/number_text.h"

namespace orr {

namespace {

using L = LabelInput;
using S = MyHomePageState;
using enum Swatch;
using enum Shade;

namespace wp = weapon_passive;

// Every shownChip row passes this kind as its first argument; switchChip rows pass the member they
// toggle there instead, and stack rows pass the member that holds the count.
constexpr ChipKind display = ChipKind::displayOnly;
// Made once at compile time from the accent swatch and used as the selected colour by rows of
// several weapons, among them prototypecrescent, rust, amenomakageuchi, primordialjadewingedspear
// and the skyward keys.
constexpr Tint tealAccent = acc(AccentSwatch::teal);
// Used by one row only, brokenpines' L1 chip; catch and deathmatch colour their chips with
// sw(lightBlue), a palette swatch, rather than with this accent.
constexpr Tint lightBlueAccent = acc(AccentSwatch::lightBlue);

// Polar Star's ATK: the integer at 4 stacks, else the double per stack.
std::string polarStarAtk(int64_t r, int64_t stacks) {
    // At full stacks the label reads its own table instead of multiplying, so 4 stacks need not
    // show four times the per-stack figure. With 2 stacks, the label is polarStarStackAtk.at(r) ×
    // 2.0.
    if (stacks == 4) {
        return plainText(wp::polarStarFullAtk.at(r));
    }
    // Every count other than 4 takes this path, 0 included, and 0 stacks gives a product of 0; the
    // count is cast to double so the product keeps the per-stack fraction.
    return plainText(wp::polarStarStackAtk.at(r) * static_cast<double>(stacks));
}

// clang-format off
// Stack chips labelled other than by their count.
constexpr LabelFn amosLabels[] = {
    [](const L& l) { return l.t("0.1s"); },
    [](const L& l) { return l.t("0.2s"); },
    [](const L& l) { return l.t("0.3s"); },
    [](const L& l) { return l.t("0.4s"); },
    [](const L& l) { return l.t("0.5s"); },
};
// Handed to widsith's widsithsong stack row in place of count labels: three entries whose numbers
// change with refinement, read from widsithAtk, widsithDamage and widsithEm at l.r. The EM entry
// carries no percent sign. The amos labels above, by contrast, are five fixed strings that only
// pass through translation.
constexpr LabelFn widsithLabels[] = {
    [](const L& l) { return l.t("ATK") + " + " + plainText(wp::widsithAtk.at(l.r)) + "%"; },
    [](const L& l) { return l.t("DMG") + " + " + plainText(wp::widsithDamage.at(l.r)) + "%"; },
    [](const L& l) { return l.t("EM") + " + " + plainText(wp::widsithEm.at(l.r)); },
};

// Tile "Weapon": the blocks in display order, each named by its weapon's key: key, the switch
// that shows it (a block without one, nullptr, shows while the weapon is its key), a second
// weapon key that shows it too.
constexpr WeaponBlock blocks[] = {
    {"amos", &S::amosOn, ""},
    {"skywardharp", &S::skywardharpOn, ""},
    {"prototypecrescent", nullptr, ""},
    {"jadecutter", nullptr, ""},
    {"rust", nullptr, ""},
    {"thunderingpulse", &S::thunderingpulseOn, ""},
    {"mistsplitterreforged", &S::mistsplitterOn, ""},
    {"skywardblade", nullptr, ""},
    {"hamayumi", nullptr, ""},
    {"homa", nullptr, ""},
    {"amenomakageuchi", nullptr, ""},
    {"theblacksword", nullptr, ""},
    {"whitetassel", nullptr, ""},
    {"blackclifflongsword", nullptr, ""},
    {"widsith", nullptr, ""},
    {"kagura", nullptr, ""},
    {"engulfinglightning", nullptr, ""},
    {"skywardspine", nullptr, ""},
    {"catch", nullptr, ""},
    {"deathmatch", nullptr, ""},
    {"dragonsbane", nullptr, ""},
    {"primordialjadewingedspear", nullptr, ""},
    {"brokenpines", nullptr, ""},
    {"redhorn", nullptr, ""},
    {"wolf", nullptr, ""},
    {"skywardpride", nullptr, ""},
    {"skywardatlas", nullptr, ""},
    {"unforged", nullptr, "memoryofdust"},
    {"vortex", nullptr, ""},
    {"polarstar", nullptr, ""},
    {"lostprayer", nullptr, ""},
    {"serpent", nullptr, ""},
    {"sealord", nullptr, ""},
};
// The blocks of the weapons that have option rows, each once.
static_assert(std::size(blocks) == 33);

// Tile "Weapon": the chips and stack rows of each block, by the block's key; items of one group
// share a wrapping row. Only the selected colour is the weapon's own: the unselected background
// is the theme's. The labels read the passives' numbers from the engine; only the numbers no
// rule computes (Echoing Ballad's chance and interval, Iwakura Succession's energy, Rebel's
// Banner's ATK SPD) are written here.
constexpr WeaponOptionRow rows[] = {
    {"amos", shownChip(display, "A1", [](const L& l) { return l.t("Strong-Willed1: Normal and Charged Attack DMG + ") + plainText(wp::amosDamage.at(l.r)) + "%"; }, always, sw(purple, s300), themeChip, "A1")},
    {"amos", shownChip(display, "A2", [](const L& l) { return l.t("Strong-Willed2: ") + plainText(wp::amosStackDamage.at(l.r)) + l.t("% every 0.1s the arrow is in the air for up to 5 times."); }, always, sw(blue, s300), themeChip, "A1")},
    {"amos", stackRow(&S::amosstacks, themeChip, themeChip, "amosstacks", amosLabels)},
    {"skywardharp", shownChip(display, "H1", [](const L& l) { return l.t("Echoing Ballad1: Crit DMG + ") + plainText(wp::echoingBalladCritDamage.at(l.r)) + "%"; }, always, tealAccent, themeChip, "H1")},
    {"skywardharp", gap("H1")},
    {"skywardharp", shownChip(display, "H2", [](const L& l) { return l.t("Echoing Ballad2: ") + plainText(10 * l.r + 50) + l.t("% chance get a 125% Physical ATK AoE DMG every ") + plainText(4.5 - 0.5 * static_cast<double>(l.r)) + l.t("s"); }, always, themeChip, themeChip, "H1")},
    {"prototypecrescent", switchChip(&S::prototypecrescentOn, [](const L& l) { return l.t("Unreturning: Charged Attack hits on weak points + 10% Movement SPD & ") + plainText(wp::prototypeCrescentAtk.at(l.r)) + l.t("% ATK for 10s"); }, tealAccent, themeChip, "P1", "P1")},
    {"jadecutter", shownChip(display, "J1", [](const L& l) { return l.t("Protector's Virtue: HP +") + plainText(wp::jadeCutterHp.at(l.r)) + l.t("% & ATK + ") + plainText(wp::jadeCutterAtk.at(l.r)) + l.t("% of Max HP"); }, [](const S& s) { return s.jadecutterOn; }, sw(green), themeChip, "J1")},
    {"rust", switchChip(&S::rustOn, [](const L& l) { return l.t("Rapid Firing: Normal ATK DMG + ") + plainText(wp::rustNormal.at(l.r)) + l.t("% & Charged ATK DMG - 10%"); }, tealAccent, themeChip, "R1", "R1")},
    {"thunderingpulse", shownChip(display, "T1", [](const L& l) { return l.t("Rule by thunder1: ATK + ") + plainText(wp::thunderingPulseAtk.at(l.r)) + "%"; }, always, sw(purple, s300), themeChip, "T1")},
    {"thunderingpulse", switchChip(&S::thunderingpulsestackOn, [](const L& l) { return l.t("Rule-by-thunder2: Normal ATK DMG +") + plainText(thunderSealBonus(l.r, l.state.thunderingpulsestacks)) + l.t("% Thunder Seal stack lv") + plainText(l.state.thunderingpulsestacks); }, sw(amber), themeChip, "T1", "T2")},
    {"thunderingpulse", stackRow(&S::thunderingpulsestacks, themeChip, themeChip, "thunderingpulsestacks")},
    {"mistsplitterreforged", shownChip(display, "M1", [](const L& l) { return l.t("Mistsplitter's Edge1: Element DMG + ") + plainText(wp::mistsplitterElement.at(l.r)) + "%"; }, always, sw(purple, s300), themeChip, "M1")},
    {"mistsplitterreforged", switchChip(&S::mistsplitterstackOn, [](const L& l) { return l.t("Mistsplitter's Edge2: Character Element DMG +") + plainText(mistsplitterEmblemBonus(l.r, l.state.mistsplitterstacks)) + l.t("% Mistsplitter's Emblem lv") + plainText(l.state.mistsplitterstacks); }, sw(amber), themeChip, "M1", "M2")},
    {"mistsplitterreforged", stackRow(&S::mistsplitterstacks, themeChip, themeChip, "mistsplitterstacks")},
    {"skywardblade", shownChip(display, "S1", [](const L& l) { return l.t("Sky-Piercing Fang1: Crit Rate + ") + plainText(wp::skywardBladeCritRate.at(l.r)) + l.t("%"); }, [](const S& s) { return s.skywardbladeOn; }, tealAccent, themeChip, "S1")},
    {"skywardblade", shownChip(display, "S2", [](const L& l) { return l.t("Sky-Piercing Fang2: Movement/ATK SPD + 10% & Normal/Charged hit deal additional DMG equal to ") + plainText(wp::skyPiercingFangHit.at(l.r)) + l.t("% ATK for 12s after Elemental Burst"); }, [](const S& s) { return s.skywardbladefangOn; }, tealAccent, themeChip, "S1")},
    {"hamayumi", shownChip(display, "Y1", [](const L& l) { const bool full = l.state.hamayumifullOn; return l.t("Normal Attack DMG") + " +" + plainText(hamayumiNormalBonus(l.r, full)) + "% &" + l.t("Charged Attack DMG") + " +" + plainText(hamayumiChargedBonus(l.r, full)) + "%"; }, always, sw(purple, s200), themeChip, "Y1")},
    {"hamayumi", switchChip(&S::hamayumifullOn, "Energy reaches 100%", sw(purple, s200), themeChip, "Y1", "Y2")},
    {"homa", shownChip(display, "O1", [](const L& l) { return l.t("Reckless Cinnabar1: HP + ") + plainText(wp::homaHp.at(l.r)) + l.t("% ATK + ") + fixedText(wp::homaAtk.at(l.r), 1) + l.t("% of Max HP"); }, always, sw(red), themeChip, "O1")},
    {"homa", switchChip(&S::lowhpOn, [](const L& l) { return l.t("Reckless Cinnabar2: When HP is less than 50%, ATK + ") + fixedText(wp::homaLowHpAtk.at(l.r), 1) + l.t("% of Max HP"); }, sw(amber), themeChip, "O1", "O2")},
    {"amenomakageuchi", shownChip(display, "N1", [](const L& l) { return l.t("Iwakura Succession: Gain 1 Succession Seed by Elemental Skill up to 3.After Elmental Burst regenerates ") + plainText(4.5 + 1.5 * static_cast<double>(l.r)) + l.t("Energy for each Seed."); }, [](const S& s) { return s.amenomakageuchiOn; }, tealAccent, themeChip, "N1")},
    {"theblacksword", shownChip(display, "B1", [](const L& l) { return l.t("Justice: Normal and Charged Attacks DMG + ") + plainText(wp::blackSwordDamage.at(l.r)) + "%"; }, [](const S& s) { return s.theblackswordOn; }, sw(grey), themeChip, "B1")},
    {"whitetassel", shownChip(display, "W1", [](const L& l) { return l.t("Normal Attack DMG") + " +" + plainText(wp::whiteTasselNormal.at(l.r)) + "%"; }, always, sw(grey), themeChip, "W1")},
    {"blackclifflongsword", switchChip(&S::blackcliffOn, [](const L& l) { return l.t("Press the Advantage: ATK + ") + plainText(wp::blackcliffAtk.at(l.r) * l.state.blackcliffstacks) + "%"; }, sw(grey), themeChip, "C1", "C1")},
    {"blackclifflongsword", stackRow(&S::blackcliffstacks, themeChip, themeChip, "blackcliffstacks")},
    {"widsith", stackRow(&S::widsithsong, sw(grey), themeChip, "widsithsong", widsithLabels)},
    {"kagura", shownChip(display, "K1", [](const L& l) { return l.t("Elemental Skill DMG") + " + " + plainText(wp::kaguraSkill.at(l.r) * l.state.kagurastacks) + "%"; }, always, sw(purple, s200), themeChip, "K1")},
    {"kagura", shownChip(display, "K2", [](const L& l) { return l.t("DMG") + " + " + plainText(wp::kaguraDamage.at(l.r)) + "%"; }, [](const S& s) { return s.kagurastacks == 3; }, sw(purple, s200), themeChip, "K1")},
    {"kagura", stackRow(&S::kagurastacks, themeChip, themeChip, "kagurastacks")},
    {"engulfinglightning", shownChip(display, "E1", [](const L& l) { return l.t("Timeless Dream-Eternal Stove1: ATK+") + fixedText(timelessDreamAtkPercent(l.state.allER, l.r), 1) + l.t("% (MAX ") + plainText(wp::timelessDreamMaximum.at(l.r)) + "%)"; }, [](const S& s) { return s.engulfingatkOn; }, sw(purple, s300), themeChip, "E1")},
    {"engulfinglightning", switchChip(&S::engulfingerOn, [](const L& l) { return l.t("Timeless Dream-Eternal Stove2: ER +") + plainText(wp::timelessDreamEnergyRecharge.at(l.r)) + l.t("% after Elemental Burst"); }, sw(amber), themeChip, "E1", "E2")},
    {"skywardspine", shownChip(display, "V1", [](const L& l) { return l.t("Black Wing1: Crit Rate + ") + plainText(wp::blackWingCritRate.at(l.r)) + l.t("% & Normal ATK SPD + 10%"); }, [](const S& s) { return s.skywardspineOn; }, tealAccent, themeChip, "V1")},
    {"skywardspine", shownChip(display, "V2", [](const L& l) { return l.t("Black Wing2: Normal/Charged hit have 50% chance to deal additional AoE DMG equal to ") + plainText(wp::blackWingHit.at(l.r)) + l.t("% ATK"); }, [](const S& s) { return s.skywardspinebladeOn; }, tealAccent, themeChip, "V1")},
    {"catch", shownChip(display, "F1", [](const L& l) { return l.t("Elemental Burst Damage") + " + " + plainText(wp::catchBurst.at(l.r)) + "%"; }, always, sw(lightBlue), themeChip, "F1")},
    {"catch", shownChip(display, "F2", [](const L& l) { return l.t("Elemental Burst Critical Rate") + " + " + plainText(wp::catchBurstCritRate.at(l.r)) + "%"; }, always, sw(lightBlue), themeChip, "F2")},
    {"deathmatch", switchChip(&S::deathmatchmultiOn, [](const L& l) { return l.t("Gladiator1: At least 2 opponents nearby,ATK & DEF increased by ") + " + " + plainText(wp::deathmatchMulti.at(l.r)) + "%"; }, sw(lightBlue), themeChip, "D1", "D1")},
    {"deathmatch", switchChip(&S::deathmatchsingleOn, [](const L& l) { return l.t("Gladiator2: Fewer than 2 opponents nearby,ATK increased by ") + " + " + plainText(wp::deathmatchSingle.at(l.r)) + "%"; }, sw(lightBlue), themeChip, "D2", "D2")},
    {"dragonsbane", switchChip(&S::dragonsbaneOn, [](const L& l) { return l.t("Bane of Flame and Water: Increased DMG against opponents affected by Hydro or Pryro by ") + plainText(wp::dragonsBaneDamage.at(l.r)) + "%"; }, sw(red, s700), themeChip, "G1", "G1")},
    {"primordialjadewingedspear", switchChip(&S::pjwsstackOn, [](const L& l) { return l.t("Eagle Spear of Justice1: on hit increases ATK by") + plainText(wp::eagleSpearAtk.at(l.r)) + l.t("% for 6s"); }, tealAccent, themeChip, "Q1", "Q1")},
    {"primordialjadewingedspear", stackRow(&S::pjwsstacks, themeChip, themeChip, "pjwsstacks")},
    {"primordialjadewingedspear", shownChip(display, "Q2", [](const L& l) { return l.t("Eagle Spear of Justice2: While in maximum stacks, DMG increased by") + plainText(wp::eagleSpearDamage.at(l.r)) + "%"; }, [](const S& s) { return s.pjwsfullOn; }, tealAccent, themeChip, "Q2")},
    {"brokenpines", shownChip(display, "L1", [](const L& l) { return l.t("Rebel's Banner-Hymn1: ATK + ") + plainText(wp::rebelsBannerAtk.at(l.r)) + "% "; }, always, lightBlueAccent, themeChip, "L1")},
    {"brokenpines", switchChip(&S::brokenpinesOn, [](const L& l) { return l.t("Rebel's Banner-Hymn2: Normal ATK SPD + ") + plainText(3 * l.r + 9) + "% & " + l.t("ATK") + " +" + plainText(wp::rebelsBannerSecondAtk.at(l.r)) + "%"; }, tealAccent, themeChip, "L1", "L2")},
    {"redhorn", shownChip(display, "U1", [](const L& l) { return l.t("Gokadaiou Otogibanashi: DEF + ") + plainText(wp::redhornDef.at(l.r)) + "% "; }, always, sw(brown, s200), themeChip, "U1")},
    {"redhorn", shownChip(display, "U2", [](const L& l) { return l.t("Gokadaiou Otogibanashi:Normal and Charged Attack DMG +") + plainText(wp::redhornAddition.at(l.r)) + l.t("% of DEF") + "(" + fixedText(redhornAddition(l.state), 1) + ")"; }, always, sw(brown, s200), themeChip, "U1")},
    {"wolf", shownChip(display, "X1", [](const L& l) { return l.t("Wolfish Tracker1: ATK + ") + plainText(wp::wolfAtk.at(l.r)) + "% "; }, always, sw(red, s300), themeChip, "X1")},
    {"wolf", switchChip(&S::wolfOn, [](const L& l) { return l.t("Wolfish Tracker2:Party Attack +") + plainText(wp::wolfSecondAtk.at(l.r)) + "%"; }, sw(red, s400), themeChip, "X1", "X2")},
    {"skywardpride", shownChip(display, "Z1", [](const L& l) { return l.t("Sky-ripping Dragon Spine1: DMG + ") + plainText(wp::skywardPrideDamage.at(l.r)) + "%"; }, always, tealAccent, themeChip, "Z1")},
    {"skywardpride", shownChip(display, "Z2", [](const L& l) { return l.t("Sky-ripping Dragon Spine2: vacuum blade DMG equal to ") + plainText(wp::vacuumBladeHit.at(l.r)) + l.t("% ATK"); }, always, tealAccent, themeChip, "Z1")},
    {"skywardatlas", shownChip(display, "Z3", [](const L& l) { return l.t("DMG") + " + " + plainText(wp::skywardAtlasDamage.at(l.r)) + "%"; }, always, tealAccent, themeChip, "Z3")},
    {"unforged", shownChip(display, "I1", [](const L& l) { return l.t("Golden Majesty: on hit increases ATK by") + plainText(wp::goldenMajestyAtk.at(l.r)) + "%"; }, always, sw(yellow), themeChip, "I1")},
    {"unforged", stackRow(&S::unforgedstacks, themeChip, themeChip, "unforgedstacks")},
    {"unforged", switchChip(&S::unforgedshieldOn, "Golden Majesty: While protected by a shield, this ATK increase effect + 100%", sw(yellow), themeChip, "I2", "I2")},
    {"vortex", shownChip(display, "I3", [](const L& l) { return l.t("Golden Majesty: on hit increases ATK by") + plainText(wp::goldenMajestyAtk.at(l.r)) + "%" + l.t("Shield Strength") + plainText(wp::vortexShield.at(l.r)) + "%"; }, always, sw(yellow), themeChip, "I3")},
    {"vortex", stackRow(&S::vortexstacks, themeChip, themeChip, "vortexstacks")},
    {"vortex", switchChip(&S::vortexshieldOn, "Golden Majesty: While protected by a shield, this ATK increase effect + 100%", sw(yellow), themeChip, "I4", "I4")},
    {"polarstar", shownChip(display, "K3", [](const L& l) { return l.t("ATK") + "+" + polarStarAtk(l.r, l.state.polarstarstacks) + "%"; }, always, sw(blue, s300), themeChip, "K3")},
    {"polarstar", stackRow(&S::polarstarstacks, themeChip, themeChip, "polarstarstacks")},
    {"polarstar", shownChip(display, "K4", [](const L& l) { return l.t("Elemental Skill Damage") + "&" + l.t("Elemental Burst Damage") + " +" + plainText(wp::polarStarDamage.at(l.r)) + "%"; }, always, sw(blue, s300), themeChip, "K4")},
    {"lostprayer", shownChip(display, "K5", [](const L& l) { return l.t("DMG") + "+" + plainText(wp::lostPrayerDamage.at(l.r) * l.state.lostprayerstacks) + "%"; }, always, sw(blue, s300), themeChip, "K5")},
    {"lostprayer", stackRow(&S::lostprayerstacks, themeChip, themeChip, "lostprayerstacks")},
    {"serpent", shownChip(display, "K6", [](const L& l) { return l.t("Wavesplitter: (per stack)Deal DMG +") + plainText(wp::wavesplitterDamage.at(l.r)) + "%"; }, always, sw(grey), themeChip, "K6")},
    {"serpent", stackRow(&S::serpentstacks, themeChip, themeChip, "serpentstacks")},
    {"sealord", shownChip(display, "K7", [](const L& l) { return l.t("Oceanic Victory:Elemental Burst DMG + ") + plainText(wp::sealordBurst.at(l.r)) + "%"; }, always, sw(blueGrey), themeChip, "K7")},
};
// clang-format on

} // namespace

std::span<const WeaponBlock> weaponBlocks() {
    // blocks has static storage duration, so the span over its 33 entries stays valid for as long
    // as the program runs, and callers see the blocks in declaration order. unforged is the only
    // block with a second key. amos, skywardharp, thunderingpulse and mistsplitterreforged are the
    // only blocks with a switch member.
    return blocks;
}

// Within a key, a shownChip takes its kind, its id, its label, a test on the state (always, or a
// lambda) and two colours, then a group name. A switchChip takes the toggled member, a label (a
// lambda or fixed text) and two colours, then a group name and its own id. Chips of one group
// repeat the same name: A1 and A2 both end in A1, and the T2 switch carries T1 beside its own id.
// Some tests read a member other than the block's switch, such as jadecutterOn or
// skywardbladefangOn. kagura's K2 tests kagurastacks == 3.
std::span<const WeaponOptionRow> weaponOptionRows() {
    // Some labels follow other rows. Y1's numbers change with the Y2 switch (hamayumifullOn), T2
    // and M2 read their stack rows' counts, C1, K1 and K5 multiply a per-stack value by their
    // count, E1 reads allER, and U2 reads the whole state. A few numbers are computed inline from
    // r. With r = 1, H2's chance is 10 + 50 = 60 and its interval 4.5 − 0.5 = 4, N1's energy is 6,
    // and L2's ATK SPD is 12. With r = 5 these become 100, 2, 12 and 24.
    return rows;
}

} // namespace orr
