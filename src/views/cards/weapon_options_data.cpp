#include "views/cards/options_tables.h"

#include <cmath>

#include "state/number_text.h"

namespace orr {

namespace {

using L = LabelInput;
using S = MyHomePageState;
using enum Swatch;
using enum Shade;

constexpr ChipKind display = ChipKind::displayOnly;
constexpr Tint tealAccent = acc(AccentSwatch::teal);
constexpr Tint lightBlueAccent = acc(AccentSwatch::lightBlue);

// Thundering Pulse's Normal ATK bonus and Mistsplitter's element bonus at their stack level.
int64_t thunderSealBonus(int64_t r, int64_t stacks) {
    return stacks == 1 ? 3 * r + 9 : stacks == 2 ? 6 * r + 18 : 10 * r + 30;
}
int64_t emblemBonus(int64_t r, int64_t stacks) {
    return stacks == 1 ? 2 * r + 6 : stacks == 2 ? 4 * r + 12 : 7 * r + 21;
}

// Timeless Dream's ATK share of Energy Recharge above 100 %, up to its maximum; a value that
// is not a number shows the maximum.
double timelessDreamAtk(double allER, int64_t r) {
    const double maximum = static_cast<double>(10 * r + 70);
    const double atk = (allER - 100) * static_cast<double>(7 * r + 21) / 100;
    return atk >= maximum || std::isnan(atk) ? maximum : atk;
}

// Polar Star's ATK: the integer at 4 stacks, else the double per stack.
std::string polarStarAtk(int64_t r, int64_t stacks) {
    if (stacks == 4) {
        return plainText(12 * r + 36);
    }
    return plainText((7.5 + 2.5 * static_cast<double>(r)) * static_cast<double>(stacks));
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
constexpr LabelFn widsithLabels[] = {
    [](const L& l) { return l.t("ATK") + " + " + plainText(15 * l.r + 45) + "%"; },
    [](const L& l) { return l.t("DMG") + " + " + plainText(12 * l.r + 36) + "%"; },
    [](const L& l) { return l.t("EM") + " + " + plainText(60 * l.r + 180); },
};

// Tile "Weapon": block, shown while this flag is on or the weapon is one of these keys.
constexpr WeaponBlock blocks[] = {
    {1, "amosOn", "", ""},
    {2, "skywardharpOn", "", ""},
    {3, "", "prototypecrescent", ""},
    {4, "", "jadecutter", ""},
    {5, "", "rust", ""},
    {6, "thunderingpulseOn", "", ""},
    {7, "mistsplitterOn", "", ""},
    {8, "", "skywardblade", ""},
    {9, "", "hamayumi", ""},
    {10, "", "homa", ""},
    {11, "", "amenomakageuchi", ""},
    {12, "", "theblacksword", ""},
    {13, "", "whitetassel", ""},
    {14, "", "blackclifflongsword", ""},
    {15, "", "widsith", ""},
    {16, "", "kagura", ""},
    {17, "", "engulfinglightning", ""},
    {18, "", "skywardspine", ""},
    {19, "", "catch", ""},
    {20, "", "deathmatch", ""},
    {21, "", "dragonsbane", ""},
    {22, "", "primordialjadewingedspear", ""},
    {23, "", "brokenpines", ""},
    {24, "", "redhorn", ""},
    {25, "", "wolf", ""},
    {26, "", "skywardpride", ""},
    {27, "", "skywardatlas", ""},
    {28, "", "unforged", "memoryofdust"},
    {29, "", "vortex", ""},
    {30, "", "polarstar", ""},
    {31, "", "lostprayer", ""},
    {32, "", "serpent", ""},
    {33, "", "sealord", ""},
};

// Tile "Weapon": the chips and stack rows of each block; items of one group share a wrapping
// row. Only the selected colour is the weapon's own: the unselected background is the theme's.
constexpr WeaponOptionRow rows[] = {
    {1, shownChip(display, "A1", [](const L& l) { return l.t("Strong-Willed1: Normal and Charged Attack DMG + ") + plainText(3 * l.r + 9) + "%"; }, always, sw(purple, s300), themeChip, "A1")},
    {1, shownChip(display, "A2", [](const L& l) { return l.t("Strong-Willed2: ") + plainText(2 * l.r + 6) + l.t("% every 0.1s the arrow is in the air for up to 5 times."); }, always, sw(blue, s300), themeChip, "A1")},
    {1, stackRow(&S::amosstacks, themeChip, themeChip, "amosstacks", amosLabels)},
    {2, shownChip(display, "H1", [](const L& l) { return l.t("Echoing Ballad1: Crit DMG + ") + plainText(5 * l.r + 15) + "%"; }, always, tealAccent, themeChip, "H1")},
    {2, gap("H1")},
    {2, shownChip(display, "H2", [](const L& l) { return l.t("Echoing Ballad2: ") + plainText(10 * l.r + 50) + l.t("% chance get a 125% Physical ATK AoE DMG every ") + plainText(4.5 - 0.5 * static_cast<double>(l.r)) + l.t("s"); }, always, themeChip, themeChip, "H1")},
    {3, switchChip(&S::prototypecrescentOn, [](const L& l) { return l.t("Unreturning: Charged Attack hits on weak points + 10% Movement SPD & ") + plainText(9 * l.r + 27) + l.t("% ATK for 10s"); }, tealAccent, themeChip, "P1", "P1")},
    {4, shownChip(display, "J1", [](const L& l) { return l.t("Protector's Virtue: HP +") + plainText(5 * l.r + 15) + l.t("% & ATK + ") + plainText(0.9 + 0.3 * static_cast<double>(l.r)) + l.t("% of Max HP"); }, [](const S& s) { return s.jadecutterOn; }, sw(green), themeChip, "J1")},
    {5, switchChip(&S::rustOn, [](const L& l) { return l.t("Rapid Firing: Normal ATK DMG + ") + plainText(10 * l.r + 30) + l.t("% & Charged ATK DMG - 10%"); }, tealAccent, themeChip, "R1", "R1")},
    {6, shownChip(display, "T1", [](const L& l) { return l.t("Rule by thunder1: ATK + ") + plainText(5 * l.r + 15) + "%"; }, always, sw(purple, s300), themeChip, "T1")},
    {6, switchChip(&S::thunderingpulsestackOn, [](const L& l) { return l.t("Rule-by-thunder2: Normal ATK DMG +") + plainText(thunderSealBonus(l.r, l.state.thunderingpulsestacks)) + l.t("% Thunder Seal stack lv") + plainText(l.state.thunderingpulsestacks); }, sw(amber), themeChip, "T1", "T2")},
    {6, stackRow(&S::thunderingpulsestacks, themeChip, themeChip, "thunderingpulsestacks")},
    {7, shownChip(display, "M1", [](const L& l) { return l.t("Mistsplitter's Edge1: Element DMG + ") + plainText(3 * l.r + 9) + "%"; }, always, sw(purple, s300), themeChip, "M1")},
    {7, switchChip(&S::mistsplitterstackOn, [](const L& l) { return l.t("Mistsplitter's Edge2: Character Element DMG +") + plainText(emblemBonus(l.r, l.state.mistsplitterstacks)) + l.t("% Mistsplitter's Emblem lv") + plainText(l.state.mistsplitterstacks); }, sw(amber), themeChip, "M1", "M2")},
    {7, stackRow(&S::mistsplitterstacks, themeChip, themeChip, "mistsplitterstacks")},
    {8, shownChip(display, "S1", [](const L& l) { return l.t("Sky-Piercing Fang1: Crit Rate + ") + plainText(l.r + 3) + l.t("%"); }, [](const S& s) { return s.skywardbladeOn; }, tealAccent, themeChip, "S1")},
    {8, shownChip(display, "S2", [](const L& l) { return l.t("Sky-Piercing Fang2: Movement/ATK SPD + 10% & Normal/Charged hit deal additional DMG equal to ") + plainText(5 * l.r + 15) + l.t("% ATK for 12s after Elemental Burst"); }, [](const S& s) { return s.skywardbladefangOn; }, tealAccent, themeChip, "S1")},
    {9, shownChip(display, "Y1", [](const L& l) { const bool full = l.state.hamayumifullOn; return l.t("Normal Attack DMG") + " +" + plainText(full ? 8 * l.r + 24 : 4 * l.r + 12) + "% &" + l.t("Charged Attack DMG") + " +" + plainText(full ? 6 * l.r + 18 : 3 * l.r + 9) + "%"; }, always, sw(purple, s200), themeChip, "Y1")},
    {9, switchChip(&S::hamayumifullOn, "Energy reaches 100%", sw(purple, s200), themeChip, "Y1", "Y2")},
    {10, shownChip(display, "O1", [](const L& l) { return l.t("Reckless Cinnabar1: HP + ") + plainText(5 * l.r + 15) + l.t("% ATK + ") + fixedText(0.6 + 0.2 * static_cast<double>(l.r), 1) + l.t("% of Max HP"); }, always, sw(red), themeChip, "O1")},
    {10, switchChip(&S::lowhpOn, [](const L& l) { return l.t("Reckless Cinnabar2: When HP is less than 50%, ATK + ") + fixedText(0.8 + 0.2 * static_cast<double>(l.r), 1) + l.t("% of Max HP"); }, sw(amber), themeChip, "O1", "O2")},
    {11, shownChip(display, "N1", [](const L& l) { return l.t("Iwakura Succession: Gain 1 Succession Seed by Elemental Skill up to 3.After Elmental Burst regenerates ") + plainText(4.5 + 1.5 * static_cast<double>(l.r)) + l.t("Energy for each Seed."); }, [](const S& s) { return s.amenomakageuchiOn; }, tealAccent, themeChip, "N1")},
    {12, shownChip(display, "B1", [](const L& l) { return l.t("Justice: Normal and Charged Attacks DMG + ") + plainText(5 * l.r + 15) + "%"; }, [](const S& s) { return s.theblackswordOn; }, sw(grey), themeChip, "B1")},
    {13, shownChip(display, "W1", [](const L& l) { return l.t("Normal Attack DMG") + " +" + plainText(6 * l.r + 18) + "%"; }, always, sw(grey), themeChip, "W1")},
    {14, switchChip(&S::blackcliffOn, [](const L& l) { return l.t("Press the Advantage: ATK + ") + plainText((3 * l.r + 9) * l.state.blackcliffstacks) + "%"; }, sw(grey), themeChip, "C1", "C1")},
    {14, stackRow(&S::blackcliffstacks, themeChip, themeChip, "blackcliffstacks")},
    {15, stackRow(&S::widsithsong, sw(grey), themeChip, "widsithsong", widsithLabels)},
    {16, shownChip(display, "K1", [](const L& l) { return l.t("Elemental Skill DMG") + " + " + plainText((3 * l.r + 9) * l.state.kagurastacks) + "%"; }, always, sw(purple, s200), themeChip, "K1")},
    {16, shownChip(display, "K2", [](const L& l) { return l.t("DMG") + " + " + plainText(3 * l.r + 9) + "%"; }, [](const S& s) { return s.kagurastacks == 3; }, sw(purple, s200), themeChip, "K1")},
    {16, stackRow(&S::kagurastacks, themeChip, themeChip, "kagurastacks")},
    {17, shownChip(display, "E1", [](const L& l) { return l.t("Timeless Dream-Eternal Stove1: ATK+") + fixedText(timelessDreamAtk(l.state.allER, l.r), 1) + l.t("% (MAX ") + plainText(10 * l.r + 70) + "%)"; }, [](const S& s) { return s.engulfingatkOn; }, sw(purple, s300), themeChip, "E1")},
    {17, switchChip(&S::engulfingerOn, [](const L& l) { return l.t("Timeless Dream-Eternal Stove2: ER +") + plainText(5 * l.r + 25) + l.t("% after Elemental Burst"); }, sw(amber), themeChip, "E1", "E2")},
    {18, shownChip(display, "V1", [](const L& l) { return l.t("Black Wing1: Crit Rate + ") + plainText(2 * l.r + 6) + l.t("% & Normal ATK SPD + 10%"); }, [](const S& s) { return s.skywardspineOn; }, tealAccent, themeChip, "V1")},
    {18, shownChip(display, "V2", [](const L& l) { return l.t("Black Wing2: Normal/Charged hit have 50% chance to deal additional AoE DMG equal to ") + plainText(15 * l.r + 25) + l.t("% ATK"); }, [](const S& s) { return s.skywardspinebladeOn; }, tealAccent, themeChip, "V1")},
    {19, shownChip(display, "F1", [](const L& l) { return l.t("Elemental Burst Damage") + " + " + plainText(4 * l.r + 12) + "%"; }, always, sw(lightBlue), themeChip, "F1")},
    {19, shownChip(display, "F2", [](const L& l) { return l.t("Elemental Burst Critical Rate") + " + " + plainText(4.5 + 1.5 * static_cast<double>(l.r)) + "%"; }, always, sw(lightBlue), themeChip, "F2")},
    {20, switchChip(&S::deathmatchmultiOn, [](const L& l) { return l.t("Gladiator1: At least 2 opponents nearby,ATK & DEF increased by ") + " + " + plainText(4 * l.r + 12) + "%"; }, sw(lightBlue), themeChip, "D1", "D1")},
    {20, switchChip(&S::deathmatchsingleOn, [](const L& l) { return l.t("Gladiator2: Fewer than 2 opponents nearby,ATK increased by ") + " + " + plainText(6 * l.r + 18) + "%"; }, sw(lightBlue), themeChip, "D2", "D2")},
    {21, switchChip(&S::dragonsbaneOn, [](const L& l) { return l.t("Bane of Flame and Water: Increased DMG against opponents affected by Hydro or Pryro by ") + plainText(4 * l.r + 16) + "%"; }, sw(red, s700), themeChip, "G1", "G1")},
    {22, switchChip(&S::pjwsstackOn, [](const L& l) { return l.t("Eagle Spear of Justice1: on hit increases ATK by") + plainText(2.5 + 0.7 * static_cast<double>(l.r)) + l.t("% for 6s"); }, tealAccent, themeChip, "Q1", "Q1")},
    {22, stackRow(&S::pjwsstacks, themeChip, themeChip, "pjwsstacks")},
    {22, shownChip(display, "Q2", [](const L& l) { return l.t("Eagle Spear of Justice2: While in maximum stacks, DMG increased by") + plainText(3 * l.r + 9) + "%"; }, [](const S& s) { return s.pjwsfullOn; }, tealAccent, themeChip, "Q2")},
    {23, shownChip(display, "L1", [](const L& l) { return l.t("Rebel's Banner-Hymn1: ATK + ") + plainText(4 * l.r + 12) + "% "; }, always, lightBlueAccent, themeChip, "L1")},
    {23, switchChip(&S::brokenpinesOn, [](const L& l) { return l.t("Rebel's Banner-Hymn2: Normal ATK SPD + ") + plainText(3 * l.r + 9) + "% & " + l.t("ATK") + " +" + plainText(5 * l.r + 15) + "%"; }, tealAccent, themeChip, "L1", "L2")},
    {24, shownChip(display, "U1", [](const L& l) { return l.t("Gokadaiou Otogibanashi: DEF + ") + plainText(7 * l.r + 21) + "% "; }, always, sw(brown, s200), themeChip, "U1")},
    {24, shownChip(display, "U2", [](const L& l) { return l.t("Gokadaiou Otogibanashi:Normal and Charged Attack DMG +") + plainText(10 * l.r + 30) + l.t("% of DEF") + "(" + fixedText(l.state.alldef * static_cast<double>(10 * l.r + 30) / 100, 1) + ")"; }, always, sw(brown, s200), themeChip, "U1")},
    {25, shownChip(display, "X1", [](const L& l) { return l.t("Wolfish Tracker1: ATK + ") + plainText(5 * l.r + 15) + "% "; }, always, sw(red, s300), themeChip, "X1")},
    {25, switchChip(&S::wolfOn, [](const L& l) { return l.t("Wolfish Tracker2:Party Attack +") + plainText(10 * l.r + 30) + "%"; }, sw(red, s400), themeChip, "X1", "X2")},
    {26, shownChip(display, "Z1", [](const L& l) { return l.t("Sky-ripping Dragon Spine1: DMG + ") + plainText(2 * l.r + 6) + "%"; }, always, tealAccent, themeChip, "Z1")},
    {26, shownChip(display, "Z2", [](const L& l) { return l.t("Sky-ripping Dragon Spine2: vacuum blade DMG equal to ") + plainText(20 * l.r + 60) + l.t("% ATK"); }, always, tealAccent, themeChip, "Z1")},
    {27, shownChip(display, "Z3", [](const L& l) { return l.t("DMG") + " + " + plainText(3 * l.r + 9) + "%"; }, always, tealAccent, themeChip, "Z3")},
    {28, shownChip(display, "I1", [](const L& l) { return l.t("Golden Majesty: on hit increases ATK by") + plainText(l.r + 3) + "%"; }, always, sw(yellow), themeChip, "I1")},
    {28, stackRow(&S::unforgedstacks, themeChip, themeChip, "unforgedstacks")},
    {28, switchChip(&S::unforgedshieldOn, "Golden Majesty: While protected by a shield, this ATK increase effect + 100%", sw(yellow), themeChip, "I2", "I2")},
    {29, shownChip(display, "I3", [](const L& l) { return l.t("Golden Majesty: on hit increases ATK by") + plainText(l.r + 3) + "%" + l.t("Shield Strength") + plainText(5 * l.r + 15) + "%"; }, always, sw(yellow), themeChip, "I3")},
    {29, stackRow(&S::vortexstacks, themeChip, themeChip, "vortexstacks")},
    {29, switchChip(&S::vortexshieldOn, "Golden Majesty: While protected by a shield, this ATK increase effect + 100%", sw(yellow), themeChip, "I4", "I4")},
    {30, shownChip(display, "K3", [](const L& l) { return l.t("ATK") + "+" + polarStarAtk(l.r, l.state.polarstarstacks) + "%"; }, always, sw(blue, s300), themeChip, "K3")},
    {30, stackRow(&S::polarstarstacks, themeChip, themeChip, "polarstarstacks")},
    {30, shownChip(display, "K4", [](const L& l) { return l.t("Elemental Skill Damage") + "&" + l.t("Elemental Burst Damage") + " +" + plainText(3 * l.r + 9) + "%"; }, always, sw(blue, s300), themeChip, "K4")},
    {31, shownChip(display, "K5", [](const L& l) { return l.t("DMG") + "+" + plainText((2 * l.r + 6) * l.state.lostprayerstacks) + "%"; }, always, sw(blue, s300), themeChip, "K5")},
    {31, stackRow(&S::lostprayerstacks, themeChip, themeChip, "lostprayerstacks")},
    {32, shownChip(display, "K6", [](const L& l) { return l.t("Wavesplitter: (per stack)Deal DMG +") + plainText(l.r + 5) + "%"; }, always, sw(grey), themeChip, "K6")},
    {32, stackRow(&S::serpentstacks, themeChip, themeChip, "serpentstacks")},
    {33, shownChip(display, "K7", [](const L& l) { return l.t("Oceanic Victory:Elemental Burst DMG + ") + plainText(3 * l.r + 9) + "%"; }, always, sw(blueGrey), themeChip, "K7")},
};
// clang-format on

} // namespace

std::span<const WeaponBlock> weaponBlocks() {
    return blocks;
}

std::span<const WeaponOptionRow> weaponOptionRows() {
    return rows;
}

} // namespace orr
