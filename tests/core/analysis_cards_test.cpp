// Each character's analysis card against the values worked out by hand for it, one table per
// character: a sample state with every field the card reads set by hand (no rebuild), then
// each row of the table changes what it names.

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "analysis/panel_analysis.h"
#include "state/my_home_page_state.h"
#include "support/analysis_test_support.h"

namespace orr {
namespace {

using analysistest::expectShown;
using analysistest::ShownRow;
using K = GainRowKind;
using S = MyHomePageState;

struct CardCase {
    const char* name;
    std::function<void(S&)> change;
    std::vector<ShownRow> rows;
};

void runCases(const std::function<S()>& sample, std::initializer_list<CardCase> cases) {
    for (const CardCase& c : cases) {
        S s = sample();
        if (c.change) {
            c.change(s);
        }
        for (const ShownRow& row : c.rows) {
            expectShown(s, {row}, c.name);
        }
    }
}

void nothing(S&) {}

// xiao: the high plunge. Burst state on: Anemo 46.6, all-damage 25 and plunge 50, so
// B = 1 + 0.466 + 0.25 + 0.5 = 2.216; F(60, 150) = 1.9.
S xiaoSample() {
    S s;
    s.currentcharacter = "xiao";
    s.xiaoqOn = true;
    s.basicatk = 1000;
    s.allatk = 2200;
    s.allCR = 60;
    s.allCD = 150;
    s.bonusAnemoDMGpercent = 46.6;
    s.bonusDMGpercent = 25;
    s.bonusPlungeATKDMGpercent = 50;
    s.enemyAnemoresv = 10;
    s.bonusPhysicalDMGpercent = 0;
    s.enemyPhysicalresv = 0;
    return s;
}

TEST(AnalysisCardXiao, HighPlunge) {
    // clang-format off
    runCases(xiaoSample, {
        // ATK 100 and 58 of 2200; F(70, 150) = 2.05 and F(63.9, 150) = 1.9585 over 1.9;
        // F(60, 160) = 1.96 and F(60, 157.8) = 1.9468; 2.316 / 2.216; 1 / 0.9.
        {"worked example", nothing,
         {{K::atk, "4.5", "2.6"}, {K::critRate, "7.9", "3.1"}, {K::critDamage, "3.2", "2.5"},
          {K::damageBonus, "4.5"}, {K::resDebuff, "11.1"}}},
        // Physical 0 with all-damage and plunge 0: B = 1; Physical RES 0: 1.05.
        {"burst state off uses the Physical bonus and RES",
         [](S& s) {
             s.xiaoqOn = false;
             s.bonusDMGpercent = 0;
             s.bonusPlungeATKDMGpercent = 0;
         },
         {{K::damageBonus, "10.0"}, {K::resDebuff, "5.0"}}},
        {"an enemy immune to Anemo",
         [](S& s) {
             s.enemytype = 9; // Anemo Slime
             s.enemyAnemoresv = 999;
         },
         {{K::atk, "4.5", "2.6"}, {K::critRate, "7.9", "3.1"}, {K::damageBonus, "4.5"},
          {K::resDebuff, "NaN"}}},
        {"burst CRIT Rate is not counted", [](S& s) { s.burstCR = 30; },
         {{K::critRate, "7.9", "3.1"}, {K::critDamage, "3.2", "2.5"}}},
        // F = 2.5 on both sides, an exact quotient.
        {"CRIT Rate at 100 or more", [](S& s) { s.allCR = 120; },
         {{K::critRate, "0.0", "0.0"}}},
    });
    // clang-format on
}

// ganyu: one Frostflake Arrow with its Bloom. ATK 2000, multipliers 200 and 300, Cryo 46.6,
// level 80 against 80 (M = 180 / 360 = 0.5), Cryo RES 10 (0.9), F(50, 100) = 1.5. The pair's
// expected damage: (6000 + 4000) × 1.466 × 0.5 × 0.9 × 1.5 = 9895.5.
S ganyuSample() {
    S s;
    s.currentcharacter = "ganyu";
    s.basicatk = 1000;
    s.allatk = 2000;
    s.frostflakedmgpercent = 200;
    s.frostflakebloomdmgpercent = 300;
    s.bonusCryoDMGpercent = 46.6;
    s.bonusChargedATKDMGpercent = 0;
    s.bloomBonusChargedATKDMGpercent = 0;
    s.bonusDMGpercent = 0;
    s.level = 80;
    s.enemylv = 80;
    s.enemydefdebuff = 0;
    s.enemyCryoresv = 10;
    s.enemyCryores = 0.9;
    s.allCR = 50;
    s.allCD = 100;
    s.allEM = 0;
    s.witch4On = false;
    s.shenheepressOn = false;
    s.shenheeholdOn = false;
    s.frostflakealldmgexp = 9895.5;
    return s;
}

TEST(AnalysisCardGanyu, FrostflakeArrowAll) {
    // clang-format off
    runCases(ganyuSample, {
        // ATK: 100 and 58 of 2000 on both hits; the rest as the shared rows give them.
        {"worked example", nothing,
         {{K::atk, "5.0", "2.9"}, {K::critRate, "6.7", "2.6"}, {K::critDamage, "3.3", "2.6"},
          {K::damageBonus, "6.8"}, {K::resDebuff, "11.1"}, {K::em, "18.5", "4.5"}}},
        // Quill 2700 × 73.05 / 100 = 1972.35 on each hit: the pair's damage is
        // (6000 + 4000 + 2 × 1972.35) × 0.98955 = 13798.977885; ATK 100 × 5 × 0.98955 ×
        // 100 / 13798.98 = 3.59, and 2.08 for 58.
        {"quill: ATK gains fall, the Damage Bonus gain stays",
         [](S& s) {
             s.shenheepressOn = true;
             s.shenheatk = 2700;
             s.shenheelv = 8;
             s.frostflakealldmgexp = 13798.977885;
         },
         {{K::atk, "3.6", "2.1"}, {K::damageBonus, "6.8"}}},
        // The bloom's own bonus 20: (6000 × 1.666 + 4000 × 1.466) × 0.675 = 10705.5; each
        // hit gains 0.1 on its own factor: (6000 × 1.766 + 4000 × 1.566) / 15860 = 1.063.
        {"each hit keeps its own bonus sum",
         [](S& s) {
             s.bloomBonusChargedATKDMGpercent = 20;
             s.frostflakealldmgexp = 10705.5;
         },
         {{K::atk, "5.0", "2.9"}, {K::damageBonus, "6.3"}}},
        // F = 2 on both sides.
        {"CRIT Rate 100", [](S& s) { s.allCR = 100; }, {{K::critRate, "0.0", "0.0"}}},
        // The Cryo Slime: multiplier 0, so the pair's damage is 0 and both own rows are 0 / 0.
        {"an enemy immune to Cryo",
         [](S& s) {
             s.enemytype = 10;
             s.enemyCryoresv = 999;
             s.enemyCryores = 0;
             s.frostflakealldmgexp = 0;
         },
         {{K::atk, "NaN", "NaN"}, {K::critRate, "6.7", "2.6"}, {K::critDamage, "3.3", "2.6"},
          {K::damageBonus, "NaN"}, {K::resDebuff, "NaN"}, {K::em, "18.5", "4.5"}}},
        {"Cryo RES 805 of an enemy not immune",
         [](S& s) {
             s.enemyCryoresv = 805;
             s.enemyCryores = 0;
             s.frostflakealldmgexp = 0;
         },
         {{K::resDebuff, "Infinity"}}},
        // (1.15 + 0.185) / 1.15 and (1.15 + 0.0449) / 1.15.
        {"witch raises the EM row's base", [](S& s) { s.witch4On = true; },
         {{K::em, "16.1", "3.9"}}},
    });
    // clang-format on
}

// yoimiya: one loop. Hits 100 each (H = 700), Teika 150, Pyro 46.6, level 90 against 90
// (M = 0.5), Pyro RES 10 (0.9), F(50, 100) = 1.5. The loop's expected damage:
// 2000 × 7 × 1.5 × 1.466 × 0.5 × 0.9 × 1.5 = 20780.55.
S yoimiyaSample() {
    S s;
    s.currentcharacter = "yoimiya";
    s.basicatk = 800;
    s.allatk = 2000;
    s.hit1dmgpercent = s.hit2dmgpercent = s.hit3dmgpercent = 100;
    s.hit4dmgpercent = s.hit5dmgpercent = 100;
    s.teikafiredancebonuspercent = 150;
    s.bonusPyroDMGpercent = 46.6;
    s.bonusNormalATKDMGpercent = 0;
    s.bonusDMGpercent = 0;
    s.level = 90;
    s.enemylv = 90;
    s.enemydefdebuff = 0;
    s.enemyPyroresv = 10;
    s.enemyPyrores = 0.9;
    s.allCR = 50;
    s.allCD = 100;
    s.teikafiredanceallhitdmgexp = 20780.55;
    return s;
}

TEST(AnalysisCardYoimiya, TeikaFireDanceLoop) {
    // clang-format off
    runCases(yoimiyaSample, {
        // ATK 80 and 46.4 of 2000.
        {"sample", nothing,
         {{K::atk, "4.0", "2.3"}, {K::critRate, "6.7", "2.6"}, {K::critDamage, "3.3", "2.6"},
          {K::damageBonus, "6.8"}, {K::resDebuff, "11.1"}}},
        // Yun Jin adds 500 to each of the 7 hits: the loop becomes
        // (21000 + 3500) × 0.98955 = 24243.975, and the ATK gains 4.0 and 2.32 shrink by
        // 21000 / 24500: 3.43 and 1.99.
        {"Yun Jin's flat addition",
         [](S& s) {
             s.yunjinqOn = true;
             s.teikafiredanceallhitdmgexp = 24243.975;
         },
         {{K::atk, "3.4", "2.0"}, {K::critRate, "6.7", "2.6"}, {K::damageBonus, "6.8"},
          {K::resDebuff, "11.1"}}},
        // C + 10 counts as 100: F = 2.5 over 2.425; 98.9: 2.4835 over 2.425.
        {"CRIT Rate 95, CRIT DMG 150",
         [](S& s) {
             s.allCR = 95;
             s.allCD = 150;
         },
         {{K::critRate, "3.1", "2.4"}}},
        {"CRIT Rate 100", [](S& s) { s.allCR = 100; }, {{K::critRate, "0.0", "0.0"}}},
        // The Pyro Slime with every Pyro reduction: 999 − 20 − 40 − 99 = 840, multiplier 0.
        {"an enemy immune to Pyro",
         [](S& s) {
             s.enemytype = 5;
             s.enemyPyroresv = 840;
             s.enemyPyrores = 0;
             s.teikafiredanceallhitdmgexp = 0;
         },
         {{K::atk, "NaN", "NaN"}, {K::resDebuff, "NaN"}, {K::critRate, "6.7", "2.6"}}},
    });
    // clang-format on
}

// eula: Lightfall Sword. Physical 58.3, C = `allCR` + `burstCR`.
S eulaSample() {
    S s;
    s.currentcharacter = "eula";
    s.basicatk = 800;
    s.allatk = 2000;
    s.allCR = 50;
    s.burstCR = 0;
    s.allCD = 100;
    s.bonusPhysicalDMGpercent = 58.3;
    s.bonusDMGpercent = 0;
    s.bonusBurstDMGpercent = 0;
    s.eulac4On = false;
    s.enemyPhysicalresv = 10;
    return s;
}

TEST(AnalysisCardEula, LightfallSword) {
    // clang-format off
    runCases(eulaSample, {
        // 1.683 / 1.583.
        {"sample", nothing,
         {{K::atk, "4.0", "2.3"}, {K::critRate, "6.7", "2.6"}, {K::critDamage, "3.3", "2.6"},
          {K::damageBonus, "6.3"}, {K::resDebuff, "11.1"}}},
        // B = 1.833 with the 25: 1.933 / 1.833.
        {"fourth constellation", [](S& s) { s.eulac4On = true; }, {{K::damageBonus, "5.5"}}},
        // C = 92: F(100, 150) = 2.5 and F(95.9, 150) = 2.4385 over 2.38.
        {"burst CRIT Rate counts",
         [](S& s) {
             s.allCR = 80;
             s.burstCR = 12;
             s.allCD = 150;
         },
         {{K::critRate, "5.0", "2.5"}}},
        // C = 102 though `allCR` is 90: F = 2 both sides; F(100, 110) = 2.1 and
        // F(100, 107.8) = 2.078.
        {"the sum reaches the cap",
         [](S& s) {
             s.allCR = 90;
             s.burstCR = 12;
         },
         {{K::critRate, "0.0", "0.0"}, {K::critDamage, "5.0", "3.9"}}},
        // resmul(−30) = 1.15 over resmul(−20) = 1.1.
        {"negative Physical RES", [](S& s) { s.enemyPhysicalresv = -20; },
         {{K::resDebuff, "4.5"}}},
    });
    // clang-format on
}

// ayaka: the cutting hit. ATK 2000 × 179.68 %, Cryo 46.6, level 90 against 90 (M = 0.5),
// Cryo RES 10 (0.9), F(60, 120) = 1.72: E = 3593.6 × 1.466 × 0.5 × 0.9 × 1.72 =
// 4077.6004224.
S ayakaSample() {
    S s;
    s.currentcharacter = "ayaka";
    s.basicatk = 800;
    s.allatk = 2000;
    s.soumetsucuttingdmgpercent = 179.68;
    s.bonusCryoDMGpercent = 46.6;
    s.bonusBurstDMGpercent = 0;
    s.bonusDMGpercent = 0;
    s.level = 90;
    s.enemylv = 90;
    s.enemydefdebuff = 0;
    s.enemyCryoresv = 10;
    s.enemyCryores = 0.9;
    s.allCR = 60;
    s.burstCR = 0;
    s.allCD = 120;
    s.allEM = 0;
    s.witch4On = false;
    s.soumetsucuttingdmgexp = 4077.6004224;
    return s;
}

TEST(AnalysisCardAyaka, SoumetsuCutting) {
    // clang-format off
    runCases(ayakaSample, {
        // F(70, 120) = 1.84 and F(63.9, 120) = 1.7668 over 1.72; F(60, 130) = 1.78.
        {"base case", nothing,
         {{K::atk, "4.0", "2.3"}, {K::critRate, "7.0", "2.7"}, {K::critDamage, "3.5", "2.7"},
          {K::damageBonus, "6.8"}, {K::resDebuff, "11.1"}, {K::em, "18.5", "4.5"}}},
        // Quill 1972.35: E = (3593.6 + 1972.35) × 1.466 × 0.5 × 0.9 × 1.72 = 6315.5944098;
        // ATK 4.0 × 3593.6 / 5565.95 = 2.58, and 1.50.
        {"quill: ATK gains fall, nothing else changes",
         [](S& s) {
             s.shenheeholdOn = true;
             s.shenheatk = 2700;
             s.shenheelv = 8;
             s.soumetsucuttingdmgexp = 6315.5944098;
         },
         {{K::atk, "2.6", "1.5"}, {K::critRate, "7.0", "2.7"}, {K::critDamage, "3.5", "2.7"},
          {K::damageBonus, "6.8"}, {K::resDebuff, "11.1"}, {K::em, "18.5", "4.5"}}},
        {"burst CRIT Rate counts like CRIT Rate",
         [](S& s) {
             s.allCR = 50;
             s.burstCR = 10;
         },
         {{K::atk, "4.0", "2.3"}, {K::critRate, "7.0", "2.7"}, {K::critDamage, "3.5", "2.7"}}},
        {"an enemy immune to Cryo",
         [](S& s) {
             s.enemytype = 80; // Large Cryo Slime
             s.enemyCryoresv = 999;
             s.enemyCryores = 0;
             s.soumetsucuttingdmgexp = 0;
         },
         {{K::atk, "NaN", "NaN"}, {K::resDebuff, "NaN"}, {K::critRate, "7.0", "2.7"},
          {K::damageBonus, "6.8"}, {K::em, "18.5", "4.5"}}},
    });
    // clang-format on
}

// raiden: Musounohitotachi. B = 1 + 0.4 + 0.5 + 0.1 = 2; Energy Recharge 200, refinement 1.
S raidenSample() {
    S s;
    s.currentcharacter = "raiden";
    s.allatk = 2000;
    s.basicatk = 1000;
    s.allER = 200;
    s.weaponref = 1;
    s.bonusElectroDMGpercent = 40;
    s.bonusBurstDMGpercent = 50;
    s.bonusDMGpercent = 10;
    s.allCR = 60;
    s.burstCR = 0;
    s.allCD = 150;
    s.enemyElectroresv = 10;
    s.engulfingatkOn = true;
    s.tsuba4On = true;
    return s;
}

void neitherSwitch(S& s) {
    s.engulfingatkOn = false;
    s.tsuba4On = false;
}

TEST(AnalysisCardRaiden, Musounohitotachi) {
    // clang-format off
    runCases(raidenSample, {
        // ER +10: weapon 1000 / 100 × 10 × 28 / 100 = 28 ATK, set 2.5, own 0.04:
        // 2028 × 2.065 / 4000 = 1.0470; +6.5: 18.2 ATK, 1.625, 0.026: 2018.2 × 2.04225 / 4000.
        {"both switches", nothing,
         {{K::atk, "5.0", "2.9"}, {K::critRate, "7.9", "3.1"}, {K::critDamage, "3.2", "2.5"},
          {K::damageBonus, "5.0"}, {K::resDebuff, "11.1"}, {K::energyRecharge, "4.7", "3.0"}}},
        // 2.04 / 2 and 2.026 / 2.
        {"neither switch: raiden's own Electro bonus", neitherSwitch,
         {{K::energyRecharge, "2.0", "1.3"}}},
        // 2028 × 2.04 / 4000 and 2018.2 × 2.026 / 4000.
        {"only the weapon", [](S& s) { s.tsuba4On = false; }, {{K::energyRecharge, "3.4", "2.2"}}},
        // (290 + 10) / 4 = 75 reaches the set's cap: no set bonus for the main step; the roll
        // step's 74.125 stays below and adds 1.625. Weapon share (290 + e − 100) × 0.28 stays
        // below 80.
        {"set cap at Energy Recharge 290", [](S& s) { s.allER = 290; },
         {{K::energyRecharge, "3.4", "3.0"}}},
        // Weapon share 79.8 and 78.82: both below the cap 80.
        {"weapon cap not reached at 375", [](S& s) { s.allER = 375; },
         {{K::energyRecharge, "3.4", "2.2"}}},
        // 81.2 and 80.22 reach the cap: no weapon ATK, although the current 78.4 lies below.
        {"weapon cap reached at 380", [](S& s) { s.allER = 380; },
         {{K::energyRecharge, "2.0", "1.3"}}},
        // Refinement 5: 7r + 21 = 56, cap 10r + 70 = 120. ER +10: share (200 + 10 − 100) × 0.56
        // = 61.6 adds 1000 / 100 × (10 × 56 / 100) = 56 ATK, set 2.5, own 0.04:
        // 2056 × 2.065 / 4000 = 1.06141; +6.5: 36.4 ATK, 1.625, 0.026: 2036.4 × 2.04225 / 4000
        // = 1.0397.
        {"refinement 5", [](S& s) { s.weaponref = 5; }, {{K::energyRecharge, "6.1", "4.0"}}},
        // Refinement 5 at Energy Recharge 305: the main step's share 215 × 0.56 = 120.4 reaches
        // the cap though the current 114.8 does not, so it adds no ATK, and (305 + 10) / 4 is past
        // the set's cap: 2.04 / 2. The roll step's share 211.5 × 0.56 = 118.44 stays below and
        // adds 36.4 ATK, the set nothing: 2036.4 × 2.026 / 4000 = 1.0314.
        {"refinement 5, weapon cap reached by the main step only",
         [](S& s) {
             s.weaponref = 5;
             s.allER = 305;
         },
         {{K::energyRecharge, "2.0", "3.1"}}},
        // The Catch at refinement 5 gives bursts 4.5 + 1.5 × 5 = 12 CRIT Rate: C = 72.
        // F(82, 150) = 2.23 and F(75.9, 150) = 2.1385 over F(72, 150) = 2.08: 7.21 and 2.81;
        // F(72, 160) = 2.152 and F(72, 157.8) = 2.13616 over 2.08: 3.46 and 2.70.
        {"burst CRIT Rate counts", [](S& s) { s.burstCR = 12; },
         {{K::critRate, "7.2", "2.8"}, {K::critDamage, "3.5", "2.7"}}},
        {"CRIT Rate 100", [](S& s) { s.allCR = 100; }, {{K::critRate, "0.0", "0.0"}}},
        // C + 10 = 100 exactly: F = 2.5 over 2.35.
        {"CRIT Rate 90", [](S& s) { s.allCR = 90; }, {{K::critRate, "6.4", "2.5"}}},
        {"an enemy immune to Electro",
         [](S& s) {
             s.enemytype = 8; // Electro Slime
             s.enemyElectroresv = 999;
         },
         {{K::resDebuff, "NaN"}, {K::energyRecharge, "4.7", "3.0"}}},
        {"Electro RES 805", [](S& s) { s.enemyElectroresv = 805; },
         {{K::resDebuff, "Infinity"}}},
    });
    // clang-format on
}

// hutao: the charged attack, Pyro with Paramita Papilio. HP 15000 at her level, "homa" r1,
// skill level 10 (6.26 % of HP as ATK).
S hutaoSample() {
    S s;
    s.currentcharacter = "hutao";
    s.allatk = 2000;
    s.basicatk = 1000;
    s.allCR = 60;
    s.allCD = 150;
    s.hutaoeOn = true;
    s.bonusPyroDMGpercent = 46.6;
    s.bonusChargedATKDMGpercent = 0;
    s.bonusDMGpercent = 0;
    s.enemyPyroresv = 10;
    s.allEM = 0;
    s.witch4On = false;
    s.lvlhp = 15000;
    s.weapon = "homa";
    s.weaponref = 1;
    s.lowhpOn = false;
    s.eskilllv = 10;
    s.bonusPhysicalDMGpercent = 0;
    s.enemyPhysicalresv = 10;
    return s;
}

TEST(AnalysisCardHutao, ChargedAttack) {
    // clang-format off
    runCases(hutaoSample, {
        // HP +1500: homa 1500 × 0.8 % = 12, Paramita 1500 × 6.26 % = 93.9, 105.9 of 2000;
        // +870: 6.96 + 54.462.
        {"sample", nothing,
         {{K::atk, "5.0", "2.9"}, {K::critRate, "7.9", "3.1"}, {K::critDamage, "3.2", "2.5"},
          {K::damageBonus, "6.8"}, {K::resDebuff, "11.1"}, {K::em, "18.5", "4.5"},
          {K::hp, "5.3", "3.1"}}},
        // Low HP adds 1500 × 1.0 % = 15 more.
        {"low HP with homa", [](S& s) { s.lowhpOn = true; },
         {{K::atk, "5.0", "2.9"}, {K::damageBonus, "6.8"}, {K::em, "18.5", "4.5"},
          {K::hp, "6.0", "3.5"}}},
        // Skill level 15 (7.75 % of HP): homa 12 + Paramita 116.25 = 128.25 of 2000; +870 HP:
        // 6.96 + 67.425 = 74.385.
        {"skill level 15", [](S& s) { s.eskilllv = 15; }, {{K::hp, "6.4", "3.7"}}},
        // Paramita alone: 93.9 and 54.462 of 2000.
        {"another weapon", [](S& s) { s.weapon = "dragonsbane"; }, {{K::hp, "4.7", "2.7"}}},
        {"low HP without homa adds nothing",
         [](S& s) {
             s.weapon = "dragonsbane";
             s.lowhpOn = true;
         },
         {{K::hp, "4.7", "2.7"}}},
        // Physical 25: 1.35 / 1.25; Physical RES −20: 4.5; homa alone: 12 and 6.96 of 2000.
        {"Paramita Papilio off",
         [](S& s) {
             s.hutaoeOn = false;
             s.bonusPhysicalDMGpercent = 25;
             s.enemyPhysicalresv = -20;
         },
         {{K::atk, "5.0", "2.9"}, {K::critRate, "7.9", "3.1"}, {K::critDamage, "3.2", "2.5"},
          {K::damageBonus, "8.0"}, {K::resDebuff, "4.5"}, {K::em, "18.5", "4.5"},
          {K::hp, "0.6", "0.3"}}},
        {"no term at all",
         [](S& s) {
             s.hutaoeOn = false;
             s.weapon = "dragonsbane";
         },
         {{K::hp, "0.0", "0.0"}}},
        // Refinement 5: homa 1.6 %, low HP 1.8 %: 51 + 93.9 = 144.9 of 2000.
        {"refinement 5 with low HP",
         [](S& s) {
             s.weaponref = 5;
             s.lowhpOn = true;
         },
         {{K::hp, "7.2", "4.2"}}},
        // amp(200) = 0.3472 and amp(123) = 0.2322 against amp(100) = 0.1852, w = 0.15.
        {"EM 100 with witch",
         [](S& s) {
             s.allEM = 100;
             s.witch4On = true;
         },
         {{K::em, "12.1", "2.9"}}},
        // F = 2.5 both sides; F(100, 160) = 2.6.
        {"CRIT Rate 100", [](S& s) { s.allCR = 100; },
         {{K::critRate, "0.0", "0.0"}, {K::critDamage, "4.0", "3.1"}}},
    });
    // clang-format on
}

// itto: the combo slash. Base B = ATK × P / 100 + talent term + Redhorn term.
S ittoSample() {
    S s;
    s.currentcharacter = "itto";
    s.ittotalentOn = true;
    s.ittoqOn = false;
    s.allatk = 1000;
    s.basicatk = 800;
    s.aratakikesagiricomboslashdmgpercent = 150;
    s.alldef = 2000;
    s.lvldef = 800;
    s.weapon = "claymore";
    s.weaponref = 1;
    s.royaldescentbeholdittotheevildef2atkpercent = 80;
    s.allCR = 60;
    s.allCD = 150;
    s.bonusPhysicalDMGpercent = 0;
    s.bonusGeoDMGpercent = 50;
    s.bonusChargedATKDMGpercent = 0;
    s.bonusDMGpercent = 0;
    s.enemyPhysicalresv = 10;
    s.enemyGeoresv = 0;
    return s;
}

void redhorn(S& s) {
    s.weapon = "redhorn";
}

TEST(AnalysisCardItto, ArataKesagiriComboSlash) {
    // clang-format off
    runCases(ittoSample, {
        // B = 1500 + 700 = 2200; ATK 80 × 1.5 = 120 and 69.6 of it; DEF +80: 0.35 × 80 = 28,
        // +58.4: 20.44.
        {"talent on, no Redhorn", nothing,
         {{K::atk, "5.5", "3.2"}, {K::critRate, "7.9", "3.1"}, {K::critDamage, "3.2", "2.5"},
          {K::damageBonus, "10.0"}, {K::resDebuff, "11.1"}, {K::def, "1.3", "0.9"}}},
        // Redhorn r1 adds 40 % of 2000: B = 3000; DEF +80: 28 + 32 = 60, +58.4: 43.8.
        {"talent on, Redhorn r1", redhorn, {{K::atk, "4.0", "2.3"}, {K::def, "2.0", "1.5"}}},
        // Talent off, Redhorn r5 (80 %): B = 1500 + 1600 = 3100; ATK 120 / 3100; DEF +80:
        // 1500 + 2080 × 0.8 = 3164, +58.4: 3146.72.
        {"talent off, Redhorn r5",
         [](S& s) {
             s.ittotalentOn = false;
             redhorn(s);
             s.weaponref = 5;
         },
         {{K::atk, "3.9", "2.2"}, {K::def, "2.1", "1.5"}}},
        // The burst: ATK 2600 (1600 from DEF), B = 3900 + 700 = 4600; Q = 80 × 0.8 = 64 and
        // 46.72, times 1.5, plus the talent terms 28 and 20.44.
        {"burst and talent",
         [](S& s) {
             s.ittoqOn = true;
             s.allatk = 2600;
         },
         {{K::atk, "2.6", "1.5"}, {K::def, "2.7", "2.0"}}},
        // With neither burst, talent nor Redhorn the base is ATK × P alone: the simple ATK
        // row (80 and 46.4 of 1000) and no DEF gain.
        {"neither road",
         [](S& s) { s.ittotalentOn = false; },
         {{K::atk, "8.0", "4.6"}, {K::def, "0.0", "0.0"}}},
        // Burst alone: Q × 100 / ATK, 64 and 46.72 of 2600; Geo 50: 1.6 / 1.5; Geo RES 0.
        {"burst alone",
         [](S& s) {
             s.ittotalentOn = false;
             s.ittoqOn = true;
             s.allatk = 2600;
         },
         {{K::def, "2.5", "1.8"}, {K::damageBonus, "6.7"}, {K::resDebuff, "5.0"}}},
        // The sixth constellation's CRIT DMG is not read.
        {"sixth constellation changes nothing", [](S& s) { s.ittoc6On = true; },
         {{K::critRate, "7.9", "3.1"}, {K::critDamage, "3.2", "2.5"}}},
        {"Physical RES 815", [](S& s) { s.enemyPhysicalresv = 815; },
         {{K::resDebuff, "NaN"}}},
        {"Physical RES 800", [](S& s) { s.enemyPhysicalresv = 800; },
         {{K::resDebuff, "Infinity"}}},
    });
    // clang-format on
}

// yae: Sesshou Sakura. B = 1 + 0.466 + 0.3 + 0 = 1.766.
S yaeSample() {
    S s;
    s.currentcharacter = "yae";
    s.basicatk = 1000;
    s.allatk = 2000;
    s.allCR = 60;
    s.allCD = 150;
    s.bonusElectroDMGpercent = 46.6;
    s.bonusSkillDMGpercent = 30;
    s.bonusDMGpercent = 0;
    s.enemyElectroresv = 10;
    return s;
}

void noBonus(S& s) {
    s.bonusElectroDMGpercent = 0;
    s.bonusSkillDMGpercent = 0;
    s.bonusDMGpercent = 0;
}

TEST(AnalysisCardYae, SesshouSakura) {
    // clang-format off
    runCases(yaeSample, {
        // 1.866 / 1.766; EM: 1.916 / 1.766 and 1.8005 / 1.766.
        {"sample", nothing,
         {{K::atk, "5.0", "2.9"}, {K::critRate, "7.9", "3.1"}, {K::critDamage, "3.2", "2.5"},
          {K::damageBonus, "5.7"}, {K::resDebuff, "11.1"}, {K::em, "8.5", "2.0"}}},
        // B = 1: t itself; the roll step's t, one unit below 0.0345, still gives
        // 3.450000000000003.
        {"no bonus", noBonus, {{K::damageBonus, "10.0"}, {K::em, "15.0", "3.5"}}},
        {"bonus terms summing to 100",
         [](S& s) {
             noBonus(s);
             s.bonusSkillDMGpercent = 100;
         },
         {{K::damageBonus, "5.0"}, {K::em, "7.5", "1.7"}}},
        // ((1 + 0.35) + 1.05) + 0 = 2.4000000000000004: (B + 0.15) × 100 / B − 100 = 6.25
        // exactly, shown away from zero.
        {"Electro 35, Skill 105",
         [](S& s) {
             noBonus(s);
             s.bonusElectroDMGpercent = 35;
             s.bonusSkillDMGpercent = 105;
         },
         {{K::em, "6.3", "1.4"}}},
        // F = 2.5 both sides; F(100, 160) = 2.6, F(100, 157.8) = 2.578.
        {"CRIT Rate 100", [](S& s) { s.allCR = 100; },
         {{K::critRate, "0.0", "0.0"}, {K::critDamage, "4.0", "3.1"}}},
        {"CRIT Rate 90", [](S& s) { s.allCR = 90; }, {{K::critRate, "6.4", "2.5"}}},
        {"Electro RES 0", [](S& s) { s.enemyElectroresv = 0; }, {{K::resDebuff, "5.0"}}},
        // 0.35 / 0.25.
        {"Electro RES 75", [](S& s) { s.enemyElectroresv = 75; }, {{K::resDebuff, "40.0"}}},
        {"Electro RES 76", [](S& s) { s.enemyElectroresv = 76; }, {{K::resDebuff, "37.4"}}},
        {"Electro RES 999", [](S& s) { s.enemyElectroresv = 999; }, {{K::resDebuff, "NaN"}}},
        {"Electro RES 805", [](S& s) { s.enemyElectroresv = 805; },
         {{K::resDebuff, "Infinity"}}},
    });
    // clang-format on
}

// The roll steps of yae's EM row and raiden's Energy Recharge row are the doubles the
// arithmetic gives, one unit off the nearest doubles to 0.0345 and 0.026.
TEST(AnalysisCardSteps, RollStepsAreTheArithmeticsDoubles) {
    EXPECT_EQ(0.15 * 23 / 100.0, 0.034499999999999996);
    EXPECT_EQ(0.4 * 6.5 / 100.0, 0.026000000000000002);
    S s = yaeSample();
    noBonus(s);
    EXPECT_EQ(panelAnalysis(s).rows.back().roll, (1.0 + 0.034499999999999996) * 100.0 - 100.0);
}

} // namespace
} // namespace orr
