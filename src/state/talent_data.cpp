// Talent tables: the five scaling sequences, the rows given by their level-1 value and
// sequence, the values shared by every row of one level-1 value and sequence, the values of
// single rows that leave their sequence, and the rows given in full. Row names are exact to the
// byte: they are the lookup keys.

#include "state/reference_data.h"

#include <array>
#include <span>

namespace orr::data {
namespace {

using T = ReferenceTables;

// clang-format off
// Scaling sequences: the factor at each talent level 1 to 15, in percent of the level-1 value.
constexpr TalentSequence sequences[] = {
    {'A', {100, 108.14, 116.28, 127.91, 136.05, 145.35, 158.14, 170.93, 183.72, 197.68, 213.66, 232.47, 251.27, 270.07, 290.58}},
    {'P', {100, 108.14, 116.28, 127.91, 136.05, 145.35, 158.14, 170.93, 183.72, 197.68, 211.63, 225.58, 239.53, 253.49, 267.44}},
    {'B', {100, 107.5, 115, 125, 132.5, 140, 150, 160, 170, 180, 190, 200, 212.5, 225, 237.5}},
    {'C', {100, 106.82, 113.64, 122.73, 129.55, 137.5, 147.73, 157.95, 168.18, 178.41, 188.64, 198.87, 209.09, 219.32, 229.55}},
    {'D', {100, 105.99, 111.98, 119.76, 125.75, 131.74, 139.52, 147.31, 155.09, 162.87, 170.66, 178.44, 186.23, 194.01, 201.8}},
};

// Rows given by level-1 value and sequence: first the normal, charged and plunging attacks and
// aimed shots of each character, then the other rows.
constexpr TalentSequenceRow sequenceRows[] = {
    {&T::yoimiyatalents, "1hitDMG", 35.64, 'C'},
    {&T::yoimiyatalents, "2hitDMG", 68.38, 'C'},
    {&T::yoimiyatalents, "3hitDMG", 88.89, 'C'},
    {&T::yoimiyatalents, "4hitDMG", 46.42, 'C'},
    {&T::yoimiyatalents, "5hitDMG", 105.86, 'C'},
    {&T::yoimiyatalents, "PlungeDMG", 56.83, 'P'},
    {&T::yoimiyatalents, "LPlungeDMG", 113.63, 'P'},
    {&T::yoimiyatalents, "HPlungeDMG", 141.93, 'P'},
    {&T::yoimiyatalents, "AimShootDMG", 43.86, 'P'},
    {&T::yoimiyatalents, "ChargedAimShootDMG", 124, 'B'},
    {&T::ganyutalents, "1hitDMG", 31.73, 'A'},
    {&T::ganyutalents, "2hitDMG", 35.6, 'A'},
    {&T::ganyutalents, "3hitDMG", 45.49, 'A'},
    {&T::ganyutalents, "4hitDMG", 45.49, 'A'},
    {&T::ganyutalents, "5hitDMG", 48.25, 'A'},
    {&T::ganyutalents, "6hitDMG", 57.62, 'A'},
    {&T::ganyutalents, "PlungeDMG", 56.83, 'P'},
    {&T::ganyutalents, "LPlungeDMG", 113.63, 'P'},
    {&T::ganyutalents, "HPlungeDMG", 141.93, 'P'},
    {&T::ganyutalents, "AimShootDMG", 43.86, 'P'},
    {&T::ganyutalents, "ChargedAimShootDMG", 124, 'B'},
    {&T::ayakatalents, "1hitDMG", 45.73, 'P'},
    {&T::ayakatalents, "2hitDMG", 48.68, 'P'},
    {&T::ayakatalents, "3hitDMG", 62.62, 'P'},
    {&T::ayakatalents, "4hitDMG", 22.65, 'P'},
    {&T::ayakatalents, "5hitDMG", 78.18, 'P'},
    {&T::ayakatalents, "ChargedAttackDMG", 55.13, 'P'},
    {&T::ayakatalents, "PlungeDMG", 63.93, 'P'},
    {&T::ayakatalents, "LPlungeDMG", 127.84, 'P'},
    {&T::ayakatalents, "HPlungeDMG", 159.68, 'P'},
    {&T::raidentalents, "1hitDMG", 39.65, 'A'},
    {&T::raidentalents, "2hitDMG", 39.73, 'A'},
    {&T::raidentalents, "3hitDMG", 49.88, 'A'},
    {&T::raidentalents, "4hitDMG", 28.98, 'A'},
    {&T::raidentalents, "5hitDMG", 65.45, 'A'},
    {&T::raidentalents, "ChargedAttackDMG", 99.59, 'A'},
    {&T::raidentalents, "PlungeDMG", 63.93, 'P'},
    {&T::raidentalents, "LPlungeDMG", 127.84, 'P'},
    {&T::raidentalents, "HPlungeDMG", 159.68, 'P'},
    {&T::hutaotalents, "1hitDMG", 46.89, 'C'},
    {&T::hutaotalents, "2hitDMG", 48.25, 'C'},
    {&T::hutaotalents, "3hitDMG", 61.05, 'C'},
    {&T::hutaotalents, "4hitDMG", 65.64, 'C'},
    {&T::hutaotalents, "5hitDMG", 68.47, 'C'},
    {&T::hutaotalents, "6hitDMG", 85.96, 'C'},
    {&T::hutaotalents, "ChargedAttackDMG", 135.96, 'C'},
    {&T::hutaotalents, "PlungeDMG", 65.42, 'C'},
    {&T::hutaotalents, "LPlungeDMG", 130.81, 'C'},
    {&T::hutaotalents, "HPlungeDMG", 163.39, 'C'},
    {&T::eulatalents, "1hitDMG", 89.73, 'A'},
    {&T::eulatalents, "2hitDMG", 93.55, 'A'},
    {&T::eulatalents, "3hitDMG", 56.8, 'A'},
    {&T::eulatalents, "4hitDMG", 112.64, 'A'},
    {&T::eulatalents, "5hitDMG", 71.83, 'A'},
    {&T::eulatalents, "PlungeDMG", 74.59, 'A'},
    {&T::eulatalents, "LPlungeDMG", 149.14, 'A'},
    {&T::eulatalents, "HPlungeDMG", 186.29, 'A'},
    {&T::ittotalents, "1hitDMG", 79.23, 'A'},
    {&T::ittotalents, "2hitDMG", 76.37, 'A'},
    {&T::ittotalents, "3hitDMG", 91.64, 'A'},
    {&T::ittotalents, "4hitDMG", 117.22, 'A'},
    {&T::ittotalents, "PlungeDMG", 81.83, 'P'},
    {&T::ittotalents, "LPlungeDMG", 163.63, 'P'},
    {&T::ittotalents, "HPlungeDMG", 204.39, 'P'},
    {&T::xiaotalents, "1hitDMG", 27.54, 'C'},
    {&T::xiaotalents, "2hitDMG", 56.94, 'C'},
    {&T::xiaotalents, "3hitDMG", 68.55, 'C'},
    {&T::xiaotalents, "4hitDMG", 37.66, 'C'},
    {&T::xiaotalents, "5hitDMG", 71.54, 'C'},
    {&T::xiaotalents, "6hitDMG", 95.83, 'C'},
    {&T::xiaotalents, "ChargedAttackDMG", 121.09, 'C'},
    {&T::xiaotalents, "PlungeDMG", 81.83, 'P'},
    {&T::xiaotalents, "LPlungeDMG", 163.63, 'P'},
    {&T::xiaotalents, "HPlungeDMG", 204.39, 'P'},
    {&T::zhonglitalents, "1hitDMG", 30.77, 'A'},
    {&T::zhonglitalents, "2hitDMG", 31.15, 'A'},
    {&T::zhonglitalents, "3hitDMG", 38.58, 'A'},
    {&T::zhonglitalents, "4hitDMG", 42.94, 'A'},
    {&T::zhonglitalents, "5hitDMG", 10.75, 'A'},
    {&T::zhonglitalents, "6hitDMG", 54.5, 'A'},
    {&T::zhonglitalents, "ChargedAttackDMG", 111.03, 'A'},
    {&T::zhonglitalents, "PlungeDMG", 63.93, 'P'},
    {&T::zhonglitalents, "LPlungeDMG", 127.84, 'P'},
    {&T::zhonglitalents, "HPlungeDMG", 159.68, 'P'},
    {&T::yaetalents, "1hitDMG", 39.66, 'B'},
    {&T::yaetalents, "2hitDMG", 38.52, 'B'},
    {&T::yaetalents, "3hitDMG", 56.89, 'B'},
    {&T::yaetalents, "PlungeDMG", 56.83, 'P'},
    {&T::yaetalents, "LPlungeDMG", 113.63, 'P'},
    {&T::yaetalents, "HPlungeDMG", 141.93, 'P'},
    {&T::yoimiyatalents, "KindlingArrowDMG", 16.4, 'B'},
    {&T::yoimiyatalents, "Ryukin Saxifrage DMG", 127.2, 'B'},
    {&T::yoimiyatalents, "Aurous Blaze DMG", 122, 'B'},
    {&T::ganyutalents, "Frostflake Arrow DMG", 128, 'B'},
    {&T::ganyutalents, "Frostflake Arrow Bloom DMG", 217.6, 'B'},
    {&T::ganyutalents, "Trail of the Qilin DMG", 132, 'B'},
    {&T::ganyutalents, "Trail of the Qilin HP", 120, 'B'},
    {&T::ganyutalents, "Celestial Shower DMG", 70.27, 'B'},
    {&T::ayakatalents, "Kamisato Art: Hyouka DMG", 239.2, 'B'},
    {&T::ayakatalents, "Kamisato Art: Soumetsu(Cutting) DMG", 112.3, 'B'},
    {&T::ayakatalents, "Kamisato Art: Soumetsu(Bloom) DMG", 168.45, 'B'},
    {&T::raidentalents, "transcendence", 117.2, 'B'},
    {&T::raidentalents, "transcendenceco", 42, 'B'},
    {&T::raidentalents, "Secret Art: Musoushinsetsu Musounohitotachi DMG", 400.8, 'B'},
    {&T::raidentalents, "Secret Art: Musoushinsetsu 1hitDMG", 44.74, 'C'},
    {&T::raidentalents, "Secret Art: Musoushinsetsu 2hitDMG", 43.96, 'C'},
    {&T::raidentalents, "Secret Art: Musoushinsetsu 3hitDMG", 53.82, 'C'},
    {&T::raidentalents, "Secret Art: Musoushinsetsu 5hitDMG", 73.94, 'C'},
    {&T::raidentalents, "Secret Art: Musoushinsetsu ChargedAttackDMG", 135.96, 'C'},
    {&T::raidentalents, "Secret Art: Musoushinsetsu PlungeDMG", 63.93, 'P'},
    {&T::raidentalents, "Secret Art: Musoushinsetsu LPlungeDMG", 127.84, 'P'},
    {&T::raidentalents, "Secret Art: Musoushinsetsu HPlungeDMG", 159.68, 'P'},
    {&T::hutaotalents, "Blood Blossom DMG", 64, 'B'},
    {&T::hutaotalents, "Spirit Soother DMG", 303.27, 'D'},
    {&T::hutaotalents, "Spirit Soother Low HP DMG", 379.09, 'D'},
    {&T::eulatalents, "ChargedAttackSpinningDMG", 68.8, 'A'},
    {&T::eulatalents, "ChargedAttackFinalDMG", 124.4, 'A'},
    {&T::eulatalents, "Icetide Vortex Press DMG", 146.4, 'B'},
    {&T::eulatalents, "Icetide Vortex Hold DMG", 245.6, 'B'},
    {&T::eulatalents, "Icewhirl Brand DMG", 96, 'B'},
    {&T::eulatalents, "Glacial Illumination DMG", 303.27, 'D'},
    {&T::eulatalents, "Lightfall Sword Base DMG", 367.05, 'A'},
    {&T::eulatalents, "Lightfall Sword Per Stack DMG", 74.99, 'A'},
    {&T::ittotalents, "Arataki Kesagiri Combo Slash DMG", 91.16, 'A'},
    {&T::ittotalents, "Arataki Kesagiri Final Slash DMG", 190.92, 'A'},
    {&T::ittotalents, "Saichimonji Slash DMG", 90.47, 'A'},
    {&T::ittotalents, "Masatsu Zetsugi:Akaushi Burst DMG", 307.2, 'B'},
    {&T::ittotalents, "Royal Descent:Behold, Itto the Evil DEF2ATK", 57.6, 'B'},
    {&T::xiaotalents, "Lemniscatic Wind Cycling DMG", 252.8, 'B'},
    {&T::xiaotalents, "Bane of All Evil DMG Bonus", 58.45, 'D'},
    {&T::zhonglitalents, "Stone Stele Press DMG", 16, 'B'},
    {&T::zhonglitalents, "Stone Stele Hold DMG", 80, 'B'},
    {&T::zhonglitalents, "Resonance DMG", 32, 'B'},
    {&T::zhonglitalents, "Additional Shield Absorption", 12.8, 'B'},
    {&T::yaetalents, "Sesshou Sakura LV1 DMG", 60.67, 'B'},
    {&T::yaetalents, "Sesshou Sakura LV2 DMG", 75.84, 'B'},
    {&T::yaetalents, "Sesshou Sakura LV3 DMG", 94.8, 'B'},
    {&T::yaetalents, "Sesshou Sakura LV4 DMG", 118.5, 'B'},
    {&T::yaetalents, "Tenko Kenshin DMG", 260, 'B'},
    {&T::yaetalents, "Tenko Thunderbolt DMG", 333.82, 'B'},
};

// Values stated for every row that shares the level-1 value and sequence: Yoimiya's "2hitDMG"
// at level 8; Raiden's "5hitDMG" at levels 7 and 9; the plunge rows of level-1 value 56.83 at
// level 2; those of 63.93 at levels 6, 12 and 14. Hu Tao's charged attack (135.96, C) keeps its
// sequence at every level, 312.1 at 15; Raiden's burst-state charged attack, which shares it,
// leaves it at 2 and 15 by its own values below.
constexpr TalentSharedValue sharedValues[] = {
    {68.38, 'C', 8, 108},
    {65.45, 'A', 7, 103.5},
    {65.45, 'A', 9, 120.24},
    {56.83, 'P', 2, 61.45},
    {63.93, 'P', 6, 92.93},
    {63.93, 'P', 12, 144.22},
    {63.93, 'P', 14, 162.06},
};

// Values of single rows that leave their sequence. The two burst-state charged-attack values
// carry their rounding noise on purpose: the page shows them as they are.
constexpr TalentOffSequenceValue offSequenceValues[] = {
    {&T::ayakatalents, "4hitDMG", 4, 28.93},
    {&T::raidentalents, "5hitDMG", 8, 117.87},
    {&T::eulatalents, "3hitDMG", 2, 61.74},
    {&T::xiaotalents, "ChargedAttackDMG", 15, 277.65},
    {&T::yaetalents, "PlungeDMG", 2, 61.54},
    {&T::yoimiyatalents, "Aurous Blaze DMG", 10, 219.36},
    {&T::ayakatalents, "Kamisato Art: Soumetsu(Bloom) DMG", 2, 181.02},
    {&T::raidentalents, "Secret Art: Musoushinsetsu 2hitDMG", 8, 70.66},
    {&T::raidentalents, "Secret Art: Musoushinsetsu 3hitDMG", 12, 107.3},
    {&T::raidentalents, "Secret Art: Musoushinsetsu ChargedAttackDMG", 2, 145.23000000000002},
    {&T::raidentalents, "Secret Art: Musoushinsetsu ChargedAttackDMG", 15, 312.09000000000003},
    {&T::raidentalents, "Secret Art: Musoushinsetsu PlungeDMG", 12, 144.24},
    {&T::raidentalents, "Secret Art: Musoushinsetsu PlungeDMG", 14, 162.03},
    {&T::hutaotalents, "Spirit Soother Low HP DMG", 12, 676.95},
    {&T::ittotalents, "Masatsu Zetsugi:Akaushi Burst DMG", 2, 330.27},
    {&T::yaetalents, "Sesshou Sakura LV2 DMG", 7, 113.79},
    {&T::yaetalents, "Tenko Kenshin DMG", 15, 617},
};

// Rows given in full, levels 1 to 15. "Icetide RES Decrease" holds integers.
constexpr TalentFullRow fullRows[] = {
    {&T::yoimiyatalents, "Teika Fire Dance Bonus", {137.91, 140.18, 142.45, 145.4, 147.67, 149.94, 152.89, 155.84, 158.79, 161.74, 164.7, 167.65, 170.6, 173.55, 176.5}, false},
    {&T::raidentalents, "transcendencebuff", {0.22, 0.23, 0.24, 0.25, 0.26, 0.27, 0.28, 0.29, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3}, false},
    {&T::raidentalents, "Secret Art: Musoushinsetsu 4hitDMG", {61.870000000000005, 66.08000000000001, 70.30000000000001, 75.93, 80.14, 85.06, 91.39, 97.72, 104.05000000000001, 107.37, 116.7, 123.03, 129.35, 135.68, 142}, false},
    {&T::raidentalents, "Resolve Bonus Init", {3.89, 4.18, 4.47, 4.86, 5.51, 5.44, 5.83, 6.22, 6.61, 7, 7.39, 7.78, 8.26, 8.75, 9.23}, false},
    {&T::raidentalents, "Resolve Bonus", {0.73, 0.78, 0.84, 0.91, 0.96, 1.02, 1.09, 1.16, 1.23, 1.31, 1.38, 1.45, 1.54, 1.63, 1.72}, false},
    {&T::raidentalents, "Musou Isshin Energy Restoration", {1.6, 1.7, 1.8, 1.9, 2, 2.1, 2.2, 2.3, 2.4, 2.5, 2.5, 2.5, 2.5, 2.5, 2.5}, false},
    {&T::hutaotalents, "paramita atk increase", {3.84, 4.07, 4.3, 4.6, 4.83, 5.06, 5.36, 5.66, 5.96, 6.26, 6.56, 6.85, 7.15, 7.45, 7.75}, false},
    {&T::eulatalents, "Icetide RES Decrease", {16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 25, 25, 25, 25, 25}, true},
    {&T::zhonglitalents, "Shield Base Absorption", {1232, 1356, 1489, 1633, 1787, 1951, 2126, 2311, 2506, 2712, 2927, 3153, 3389, 3636, 3893}, false},
    {&T::zhonglitalents, "Planet Befall DMG", {401.08, 444.44, 487.8, 542, 590.78, 639.56, 704.6, 769.64, 834.68, 899.72, 964.76, 1029.8, 1084, 1138.2, 1192.4}, false},
    {&T::yaetalents, "ChargedAttackDMG", {152.89, 153.61, 164.33, 178.62, 189.34, 200.05, 214.34, 228.63, 242.92, 257.21, 271.5, 285.79, 303.65, 321.51, 339.38}, false},
};
// clang-format on

} // namespace

// The five sequences sit in an internal-linkage constexpr array with static storage, so the
// returned span stays valid for the whole run. fillTalentTables takes the first sequence whose
// letter matches a row's; a row naming a letter not listed is dropped. 'A' and 'P' agree through
// level 10 and part from level 11 (213.66 against 211.63). Example: Yoimiya's "1hitDMG" (35.64,
// 'C') at level 2 uses 106.82: 3564 × 10682 = 38070648, which rounds to 3807 hundredths, so 38.07.
std::span<const TalentSequence> talentSequences() {
    return sequences;
}

// Every row here is scaled at all fifteen levels before any shared or off-sequence value is laid
// over it. The table member and the name together form the key; if two rows shared both,
// insert_or_assign would keep the later one. Rows built from here never hold integers, so
// integerAt gives no value for them. Example: Hu Tao's "ChargedAttackDMG" (135.96, 'C') at level
// 15 gives 13596 × 22955 = 312096180, rounding to 31210, so 312.1; a 124 'B' row at level 15 gives
// 12400 × 23750, so 294.5.
std::span<const TalentSequenceRow> talentSequenceRows() {
    return sequenceRows;
}

// A shared value overwrites one level of every scaled row, across all characters, whose level-1
// value matches in whole hundredths and whose letter matches; a level outside 1 to 15 is skipped.
// Yoimiya's "2hitDMG" would scale at level 8 to 6838 × 15795 = 108006210, rounding to 108.01; the
// shared value sets 108. The 63.93 'P' entries reach four rows: the "PlungeDMG" of Ayaka, Raiden
// and Zhongli and Raiden's burst-state "PlungeDMG". The 56.83 'P' entry reaches the "PlungeDMG" of
// Yoimiya, Ganyu and Yae.
std::span<const TalentSharedValue> talentSharedValues() {
    return sharedValues;
}

// These are laid over after the shared values, so they win at the same level. Raiden's burst-state
// "PlungeDMG" first takes 144.22 and 162.06 at levels 12 and 14 from the shared values, then
// 144.24 and 162.03 from here. Yae's "PlungeDMG" ends with 61.54 at level 2, not the shared 61.45.
// Raiden's "5hitDMG" ends with levels 7, 8 and 9 all set by hand. An entry reaches only rows built
// from sequenceRows; one naming a full row or no row changes nothing.
std::span<const TalentOffSequenceValue> talentOffSequenceValues() {
    return offSequenceValues;
}

// Full rows are inserted after every scaled row with insert_or_assign, so a full row whose table
// and name matched a scaled row would replace it whole, off-sequence values included. Each row
// carries its own integers flag, and only "Icetide RES Decrease" sets it: its integerAt gives 16
// at level 1 and 25 from level 10 to 15. Its values are whole already, so the llround in integerAt
// changes none of them.
std::span<const TalentFullRow> talentFullRows() {
    return fullRows;
}

} // namespace orr::data
