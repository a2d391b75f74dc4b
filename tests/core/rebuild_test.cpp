#include <gtest/gtest.h>

#include "rules/artifact_sets.h"
#include "rules/weapon_control.h"
#include "state/my_home_page_state.h"
#include "support/engine_test_support.h"

namespace orr {
namespace {

using namespace enginetest;

// The default state: ganyu 80, "amos" 80 r1, two blizzard slots, 5-star level-20 pieces with
// codes 2 (ATK %), 8 (Cryo) and 6 (CRIT DMG), enemy type 1 (10 everywhere) at level 80.
TEST(Rebuild, DefaultStateTotals) {
    const MyHomePageState s = shownThenRebuilt(kGanyu);
    EXPECT_EQ(s.currentcharacter, "ganyu");
    EXPECT_EQ(s.lastcharacter, "ganyu");
    EXPECT_EQ(s.weapon, "amos");

    // Energy Recharge: no row for ganyu → 100; sands ER 51.8 not counted (code 2).
    EXPECT_EQ(s.baseER, 100.0);
    EXPECT_EQ(s.a3ERpercentMain, 51.8);
    EXPECT_EQ(s.a3percentERMain, 0.0);
    EXPECT_EQ(s.allER, 100.0);

    // HP: 8643 + flower 4780.
    EXPECT_EQ(s.lvlhp, 8643);
    EXPECT_EQ(s.a1hp, 4780);
    EXPECT_EQ(s.a3HPpercentMain, 46.6);
    EXPECT_EQ(s.a3percentHPMain, 0.0);
    EXPECT_EQ(s.allHP, 13423.0);

    // DEF: 556, no weapon DEF %.
    EXPECT_EQ(s.lvldef, 556);
    EXPECT_FALSE(s.weapondefpercent.has_value());
    EXPECT_EQ(s.weapondefpercentstat, 0.0);
    EXPECT_EQ(s.a4defpercentMain, 58.3);
    EXPECT_EQ(s.alldef, 556.0);

    // ATK: base 295 + 532 = 827; amos 45.3 % → 374.631; plume 311; sands 46.6 % → 385.382.
    EXPECT_EQ(s.levelatk, 295);
    EXPECT_EQ(s.weaponatk, 532);
    EXPECT_EQ(s.basicatk, 827);
    EXPECT_EQ(s.weaponatkpercent, 45.3);
    expectNear(s.weaponatkpercentstat, 374.631);
    EXPECT_EQ(s.a2atk, 311);
    expectNear(s.a3percentatkMain, 385.382);
    expectNear(s.bonusatk, 1071.013);
    expectNear(s.allatk, 1898.013);

    // Elemental Mastery: three 187 mains, none counted.
    EXPECT_EQ(s.a3EMmain, 187);
    EXPECT_EQ(s.a4EMmain, 187);
    EXPECT_EQ(s.a5EMmain, 187);
    EXPECT_EQ(s.allEM, 0);

    // CRIT: 5 + blizzard 20 + 20 = 45; 78.8 + circlet 62.2 = 141.
    EXPECT_EQ(s.baseCR, 5.0);
    EXPECT_EQ(s.weaponCR, 0.0);
    EXPECT_EQ(s.a5CRmain, 31.1);
    EXPECT_EQ(s.allCR, 45.0);
    EXPECT_EQ(s.burstCR, 0.0);
    EXPECT_EQ(s.baseCD, 78.8);
    EXPECT_EQ(s.a5CD, 62.2);
    expectNear(s.allCD, 141.0);
    EXPECT_EQ(s.bonusshieldstrength, 0.0);
}

TEST(Rebuild, DefaultStateBonusesResistancesAndReactions) {
    const MyHomePageState s = shownThenRebuilt(kGanyu);
    // Amos r1: 12 + one flight stack 8.
    EXPECT_EQ(s.bonusNormalATKDMGpercent, 20.0);
    EXPECT_EQ(s.bonusChargedATKDMGpercent, 20.0);
    EXPECT_EQ(s.bonusPlungeATKDMGpercent, 0.0);
    EXPECT_EQ(s.bonusSkillDMGpercent, 0.0);
    EXPECT_EQ(s.bonusBurstDMGpercent, 0.0);
    EXPECT_EQ(s.bonusDMGpercent, 0.0);
    // Fewer than three stacks: charged group + 6r + 18.
    EXPECT_EQ(s.bloomBonusChargedATKDMGpercent, 44.0);
    // Cryo goblet 46.6 + blizzard 2-piece 15; Physical goblet value shown, not counted.
    EXPECT_EQ(s.a4CryoDMGpercent, 46.6);
    expectNear(s.bonusCryoDMGpercent, 61.6);
    EXPECT_EQ(s.a4PhysicalDMGpercentMain, 58.3);
    EXPECT_EQ(s.bonusPhysicalDMGpercent, 0.0);
    EXPECT_EQ(s.bonusPyroDMGpercent, 0.0);

    EXPECT_EQ(s.enemydefdebuff, 0);
    EXPECT_EQ(s.enemyCryoresv, 10);
    EXPECT_EQ(s.enemyDendroresv, 10);
    EXPECT_EQ(s.enemyCryores, 0.9);
    EXPECT_EQ(s.enemyPhysicalres, 0.9);

    // EM 0: no EM bonus; base 538 at level 80, resistance 0.9.
    EXPECT_EQ(s.basicmeltpercent, 0.0);
    EXPECT_EQ(s.basicsuperconductpercent, 0.0);
    EXPECT_EQ(s.superconductDMGpercent, 100.0);
    EXPECT_EQ(s.meltDMGpercent, 100.0);
    expectNear(s.superconductDMG, 538.0 * 0.9);
    expectNear(s.overloadDMG, 538.0 * 4.0 * 0.9);
    expectNear(s.electrochargedDMG, 538.0 * 2.4 * 0.9);
    expectNear(s.shatteredDMG, 538.0 * 3.0 * 0.9);
    expectNear(s.swirlDMGonPyro, 538.0 * 1.2 * 0.9);
    expectNear(s.swirlDMGonCryo, 538.0 * 1.2 * 0.9);
}

// Ganyu's first hit at normal-attack level 1 (31.73 %): B = 1898.013 × 31.73 / 100
// = 602.2395249; Physical 0 + normal 20 + all 0 → 1.2; M = 180 / 360 = 0.5; R = 0.9.
TEST(Rebuild, DefaultGenericHitAtTalentLevelOne) {
    const MyHomePageState s = shownThenRebuilt(kGanyu, [](auto& s) { s.normalatklv = 1; });
    EXPECT_EQ(s.hit1dmgpercent, 31.73);
    expectNear(s.hit1dmgnc, 325.209343446);     // B × 1.2 × 0.5 × 0.9
    expectNear(s.hit1dmgc, 783.75451770486);    // B × 2.41 × 1.2 × 0.5 × 0.9
    expectNear(s.hit1dmgexp, 531.554671862487); // nc × (1 + 1.41 × 0.45)
    EXPECT_EQ(s.hit6dmgpercent, 57.62);         // ganyu has a sixth hit
    EXPECT_GT(s.hit6dmgnc, 0.0);
    // The aimed shot takes the charged group and no flat addition: 43.86 %.
    expectNear(s.aimdmgnc, 1898.013 * 43.86 / 100.0 * 1.2 * 0.5 * 0.9);
    // Plunges take the plunge group (0 here).
    expectNear(s.plungedmgnc, 1898.013 * 56.83 / 100.0 * 1.0 * 0.5 * 0.9);
    // The other characters' total: h1 + ... + h5 + h6.
    expectNear(s.natkalldmgnc,
               s.hit1dmgnc + s.hit2dmgnc + s.hit3dmgnc + s.hit4dmgnc + s.hit5dmgnc + s.hit6dmgnc);
}

// Totals that read other totals: HP into ATK (Homa, Paramita Papilio), Energy Recharge into
// ATK (Engulfing Lightning), DEF into ATK (Itto's burst).
TEST(Rebuild, AtkTermsThatReadOtherTotals) {
    struct Row {
        const char* name;
        int64_t themeId;
        StateSetup setup;
        double allHP, allER, alldef, bonusatk;
    };
    const Row rows[] = {
        // Hu Tao 80, Homa 80 r1: HP 13721 + 4780 + 20 % = 21245.2; ATK base 94 + 532 = 626,
        // plume 311 + sands 291.716, Homa 0.8 % of HP = 169.9616.
        {"homa", kHutao, {}, 21245.2, 100.0, 773.0, 772.6776},
        // Low HP adds 1.0 % of HP: 212.452.
        {"homa low hp", kHutao, [](auto& s) { s.lowhpOn = true; }, 21245.2, 100.0, 773.0, 985.1296},
        // Paramita Papilio at skill level 1: 3.84 % of HP = 815.81568.
        {"paramita", kHutao,
         [](auto& s) {
             s.hutaoeOn = true;
             s.eskilllv = 1;
         },
         21245.2, 100.0, 773.0, 1588.49328},
        // Raiden 80: ER 124 + weapon 50.3 + passive 30 = 204.3; base 298 + 532 = 830;
        // plume 311 + sands 386.78; share (204.3 − 100) × 28 / 100 = 29.204 → 242.3932.
        {"engulfing", kRaiden, {}, 11388.0 + 4780.0, 204.3, 696.0, 940.1732},
        // ER 412.1 (sands ER 51.8, four 39 % sub-stats): share 87.388 capped at 80 → 664;
        // the sands no longer gives ATK.
        {"engulfing cap", kRaiden,
         [](auto& s) {
             s.artifact3mainstatcat = 5;
             s.stat1ERpercentOn = s.stat2ERpercentOn = s.stat3ERpercentOn = true;
             s.stat4ERpercentOn = true;
             s.stat1ERpercent = s.stat2ERpercent = s.stat3ERpercent = s.stat4ERpercent = 39.0;
         },
         11388.0 + 4780.0, 412.1, 696.0, 975.0},
        // Itto 80, Redhorn 80: DEF 846 + 28 % = 1082.88; base 200 + 475 = 675, plume 311 +
        // sands 314.55; burst at level 1: 57.6 % of DEF = 623.73888.
        {"itto burst", kItto,
         [](auto& s) {
             s.ittoqOn = true;
             s.eburstlv = 1;
         },
         11345.0 + 4780.0, 100.0, 1082.88, 1249.28888},
    };
    for (const auto& row : rows) {
        const MyHomePageState s = shownThenRebuilt(row.themeId, row.setup);
        expectNear(s.allHP, row.allHP, row.name);
        expectNear(s.allER, row.allER, row.name);
        expectNear(s.alldef, row.alldef, row.name);
        expectNear(s.bonusatk, row.bonusatk, row.name);
        expectNear(s.allatk, static_cast<double>(s.basicatk) + row.bonusatk, row.name);
    }
}

// Edge cases of the stat totals, each against ganyu's default build (bonusatk 1071.013).
TEST(Rebuild, StatTotalEdgeCases) {
    using S = MyHomePageState;
    struct Row {
        const char* name;
        StateSetup setup;
        double S::*field;
        double expected;
    };
    const Row rows[] = {
        {"plume flat atk sub-stat counts nowhere",
         [](auto& s) {
             s.stat2atkOn = true;
             s.stat2atk = 50;
         },
         &S::bonusatk, 1071.013},
        {"flower flat atk sub-stat counts",
         [](auto& s) {
             s.stat1atkOn = true;
             s.stat1atk = 50;
         },
         &S::bonusatk, 1121.013},
        // A sub-stat whose switch is off contributes nothing.
        {"switched-off sub-stat", [](auto& s) { s.stat3atkpercent = 34.8; }, &S::bonusatk,
         1071.013},
        // Polar Star r1 (no ATK % secondary): plume 311 + sands 385.382 + 3 × 10 % of 827.
        {"polar star three stacks",
         [](auto& s) {
             weaponstatcontrol(s, "polarstar");
             s.polarstarstacks = 3;
         },
         &S::bonusatk, 311.0 + 385.382 + 248.1},
        {"polar star four stacks", [](auto& s) { weaponstatcontrol(s, "polarstar"); }, &S::bonusatk,
         311.0 + 385.382 + 396.96},
        // The goblet's EM main stat follows the goblet's own star and level: 4-star level 8.
        {"goblet elemental mastery",
         [](auto& s) {
             s.artifact4mainstatcat = 4;
             s.gstar = 4;
             s.glv = 8;
         },
         nullptr, 82.0},
        // Bennet with the defaults: 500 × 89.6 / 100 = 448.
        {"bennet", [](auto& s) { s.bennetqOn = true; }, &S::bonusatk, 1071.013 + 448.0},
        // Gorou's skill: 330 DEF at level 8.
        {"gorou", [](auto& s) { s.goroue1On = true; }, &S::alldef, 556.0 + 330.0},
        // Shield strength: bolide 35 + tenacity 30.
        {"shield strength",
         [](auto& s) {
             s.bolide2On = true;
             s.tenacity4On = true;
         },
         &S::bonusshieldstrength, 65.0},
    };
    for (const auto& row : rows) {
        const MyHomePageState s = shownThenRebuilt(kGanyu, row.setup);
        const double actual = row.field == nullptr ? static_cast<double>(s.allEM) : s.*row.field;
        expectNear(actual, row.expected, row.name);
    }
}

TEST(Rebuild, BonusGroupsAndElementBonuses) {
    using S = MyHomePageState;
    struct Row {
        const char* name;
        int64_t themeId;
        StateSetup setup;
        double S::*field;
        double expected;
    };
    const Row rows[] = {
        // Ganyu carries a bow: gladiator 4-piece adds nothing to amos' 20.
        {"gladiator with a bow", kGanyu, [](auto& s) { s.gladiator4On = true; },
         &S::bonusNormalATKDMGpercent, 20.0},
        // Ayaka carries a sword (mistsplitter has no normal-attack term).
        {"gladiator with a sword", kAyaka, [](auto& s) { s.gladiator4On = true; },
         &S::bonusNormalATKDMGpercent, 35.0},
        {"rust on normal attacks", kGanyu, [](auto& s) { s.rustOn = true; },
         &S::bonusNormalATKDMGpercent, 20.0 + 40.0},
        {"rust on charged attacks", kGanyu, [](auto& s) { s.rustOn = true; },
         &S::bonusChargedATKDMGpercent, 20.0 - 10.0},
        // ER 100 + 150 = 250 → 62.5; 100 + 220 = 320 → 80, capped at 75.
        {"tsuba below its cap", kGanyu,
         [](auto& s) {
             s.tsuba4On = s.stat1ERpercentOn = true;
             s.stat1ERpercent = 150.0;
         },
         &S::bonusBurstDMGpercent, 62.5},
        {"tsuba at its cap", kGanyu,
         [](auto& s) {
             s.tsuba4On = s.stat1ERpercentOn = true;
             s.stat1ERpercent = 220.0;
         },
         &S::bonusBurstDMGpercent, 75.0},
        // Ayaka's burst energy 80 × 0.3 at skill level 9.
        {"raiden skill as a party buff", kAyaka, [](auto& s) { s.raideneOn = true; },
         &S::bonusBurstDMGpercent, 24.0},
        // With raiden current only her own term counts: 0.22 × 90 at skill level 1.
        {"raiden skill while raiden is current", kRaiden,
         [](auto& s) {
             s.raideneOn = true;
             s.eskilllv = 1;
         },
         &S::bonusBurstDMGpercent, 19.8},
        // Amos r1 with four stacks: charged 12 + 32 = 44; bloom holds five: 44 − 32 + 40.
        {"amos four stacks, charged", kGanyu, [](auto& s) { s.amosstacks = 4; },
         &S::bonusChargedATKDMGpercent, 44.0},
        {"amos four stacks, bloom", kGanyu, [](auto& s) { s.amosstacks = 4; },
         &S::bloomBonusChargedATKDMGpercent, 52.0},
        // Mistsplitter r1 with three Emblem stacks on a Cryo character: goblet 46.6 +
        // blizzard 15 + 12 + 28; Pyro only the 12.
        {"mistsplitter emblem on cryo", kAyaka, {}, &S::bonusCryoDMGpercent, 101.6},
        {"mistsplitter without emblem on pyro", kAyaka, {}, &S::bonusPyroDMGpercent, 12.0},
        // Kagura r1: skill (3 + 9) × stacks, all-damage 12 only at three stacks.
        {"kagura three stacks, skill", kYae, {}, &S::bonusSkillDMGpercent, 36.0},
        {"kagura three stacks, all", kYae, {}, &S::bonusDMGpercent, 12.0},
        {"kagura two stacks, skill", kYae, [](auto& s) { s.kagurastacks = 2; },
         &S::bonusSkillDMGpercent, 24.0},
        {"kagura two stacks, all", kYae, [](auto& s) { s.kagurastacks = 2; }, &S::bonusDMGpercent,
         0.0},
        // Physical goblet 58.3 + pale 25 + 25 at two stacks + blood 25.
        {"physical goblet and sets", kGanyu,
         [](auto& s) {
             s.artifact4mainstatcat = 5;
             s.pale2On = s.pale4On = s.blood2On = true;
         },
         &S::bonusPhysicalDMGpercent, 58.3 + 75.0},
        // Kazuha 0.04 × 800 = 32 on Cryo; the Cryo goblet 46.6 and blizzard 15 stay.
        {"kazuha", kGanyu, [](auto& s) { s.kazuhatOn = true; }, &S::bonusCryoDMGpercent,
         46.6 + 15.0 + 32.0},
        {"kazuha leaves anemo alone", kGanyu, [](auto& s) { s.kazuhatOn = true; },
         &S::bonusAnemoDMGpercent, 0.0},
    };
    for (const auto& row : rows) {
        const MyHomePageState s = shownThenRebuilt(row.themeId, row.setup);
        expectNear(s.*row.field, row.expected, row.name);
    }
}

TEST(Rebuild, CharacterOptionsThatCountOnlyWhileCurrent) {
    // Itto's burst set while ganyu is current adds nothing.
    const MyHomePageState ganyu = shownThenRebuilt(kGanyu, [](auto& s) { s.ittoqOn = true; });
    expectNear(ganyu.bonusatk, 1071.013);
    // Eula's Grimheart DEF counts for anyone: 30 × 2 % of 556 = 333.6.
    const MyHomePageState grimheart = shownThenRebuilt(kGanyu, [](auto& s) {
        s.eulagrimheart2On = true;
        s.eulagrimheartstacks = 2;
    });
    expectNear(grimheart.alldef, 556.0 + 333.6);
    // Hu Tao's sixth constellation counts for anyone, and is not capped.
    const MyHomePageState c6 = shownThenRebuilt(kGanyu, [](auto& s) { s.hutaoc6On = true; });
    EXPECT_EQ(c6.allCR, 145.0);
    EXPECT_DOUBLE_EQ(c6.hit1dmgexp, c6.hit1dmgc);
}

// Elemental Mastery from three EM mains (561) with the thunderbird and witch 4-pieces.
TEST(Rebuild, ReactionsWithElementalMasteryAndSetBonuses) {
    const MyHomePageState s = shownThenRebuilt(kGanyu, [](auto& s) {
        s.artifact3mainstatcat = s.artifact4mainstatcat = s.artifact5mainstatcat = 4;
        s.thunderbird4On = true;
        s.witch4On = true;
    });
    EXPECT_EQ(s.allEM, 561);
    // 25 × 561 / (9 × 561 + 12600) = 14025 / 17649; 16 × 561 / 2561 = 8976 / 2561.
    const double melt = 14025.0 / 17649.0;
    const double T = 8976.0 / 2561.0;
    expectNear(s.basicmeltpercent, melt);
    expectNear(s.basicsuperconductpercent, T);
    expectNear(s.superconductDMGpercent, (1.0 + T + 0.4) * 100.0);
    expectNear(s.overloadDMGpercent, (1.0 + T + 0.8) * 100.0);
    expectNear(s.electrochargedDMGpercent, (1.0 + T + 0.4) * 100.0);
    expectNear(s.shatteredDMGpercent, (1.0 + T) * 100.0);
    expectNear(s.swirlDMGpercent, (1.0 + T) * 100.0);
    expectNear(s.meltDMGpercent, (1.0 + melt + 0.15) * 100.0);
    EXPECT_EQ(s.vaporizeDMGpercent, s.meltDMGpercent);
    // 538 × percent / 100 × 0.9 (× 4, 2.4, 3, 1.2 for the others).
    expectNear(s.superconductDMG, 2374.9433346349083);
    expectNear(s.overloadDMG, 10274.493338539634);
    expectNear(s.electrochargedDMG, 5699.864003123779);
    expectNear(s.shatteredDMG, 6543.7900039047245);
    expectNear(s.swirlDMGonHydro, 2617.51600156189);
}

TEST(Rebuild, ResistanceBands) {
    struct Row {
        const char* name;
        int64_t themeId;
        StateSetup setup;
        int64_t MyHomePageState::*value;
        double MyHomePageState::*multiplier;
        int64_t expectedValue;
        double expectedMultiplier;
    };
    using S = MyHomePageState;
    // A Cryo Slime with every resistance reduction the switches give, at Eula's skill level 10.
    const StateSetup cryoSlimeWithEveryReduction = [](MyHomePageState& s) {
        s.enemytype = 10;
        s.eskilllv = 10;
        s.ganyuc1On = s.eulagrimheart1On = s.vsetOn = s.zhonglieOn = true;
        s.manualresdebuffOn = s.shenheqOn = true;
        s.manualresdebuff = 99;
        s.shenheqlv = 10;
    };
    const Row rows[] = {
        {"no reduction", kGanyu, {}, &S::enemyPyroresv, &S::enemyPyrores, 10, 0.9},
        // 10 − 20 − 40 = −50 → 1 + 0.25
        {"below zero counts half", kGanyu, [](auto& s) { s.vsetOn = s.zhonglieOn = true; },
         &S::enemyPyroresv, &S::enemyPyrores, -50, 1.25},
        {"anemo has no viridescent", kGanyu, [](auto& s) { s.vsetOn = true; }, &S::enemyAnemoresv,
         &S::enemyAnemores, 10, 0.9},
        // 10 − 20 − 20 = −30 → 1.15
        {"geo resonance", kGanyu, [](auto& s) { s.zhonglieOn = s.geo2On = true; }, &S::enemyGeoresv,
         &S::enemyGeores, -30, 1.15},
        {"zero", kGanyu,
         [](auto& s) {
             s.manualresdebuffOn = true;
             s.manualresdebuff = 10;
         },
         &S::enemyHydroresv, &S::enemyHydrores, 0, 1.0},
        // Fatui Skirmisher (Shielded): 110 − 20 − 15 = 75 → 0.25; − 14 → 76 → 1 / 4.04.
        {"seventy-five", kGanyu,
         [](auto& s) {
             s.enemytype = 25;
             s.zhonglieOn = s.manualresdebuffOn = true;
             s.manualresdebuff = 15;
         },
         &S::enemyElectroresv, &S::enemyElectrores, 75, 0.25},
        {"seventy-six", kGanyu,
         [](auto& s) {
             s.enemytype = 25;
             s.zhonglieOn = s.manualresdebuffOn = true;
             s.manualresdebuff = 14;
         },
         &S::enemyElectroresv, &S::enemyElectrores, 76, 1.0 / 4.04},
        // Physical 80 − 40 = 40 → 0.6
        {"superconduct", kGanyu,
         [](auto& s) {
             s.enemytype = 25;
             s.superconductOn = true;
         },
         &S::enemyPhysicalresv, &S::enemyPhysicalres, 40, 0.6},
        // Perpetual Mechanical Array (Stunned): −40 → 1.2
        {"negative table value", kGanyu, [](auto& s) { s.enemytype = 59; }, &S::enemyCryoresv,
         &S::enemyCryores, -40, 1.2},
        {"immune", kGanyu, [](auto& s) { s.enemytype = 5; }, &S::enemyPyroresv, &S::enemyPyrores,
         999, 0.0},
        // Cryo Slime with every Cryo reduction: 999 − 15 − 25 − 40 − 20 − 99 − 15 = 785. The
        // value is kept as computed; the element stays immune.
        {"immune stays immune", kEula, cryoSlimeWithEveryReduction, &S::enemyCryoresv,
         &S::enemyCryores, 785, 0.0},
        // Same switches, Physical 10 − 25 − 20 − 99 − 15 = −149 → 1 + 0.745.
        {"physical with the same reductions", kEula, cryoSlimeWithEveryReduction,
         &S::enemyPhysicalresv, &S::enemyPhysicalres, -149, 1.745},
    };
    for (const auto& row : rows) {
        const MyHomePageState s = shownThenRebuilt(row.themeId, row.setup);
        EXPECT_EQ(s.*row.value, row.expectedValue) << row.name;
        EXPECT_DOUBLE_EQ(s.*row.multiplier, row.expectedMultiplier) << row.name;
    }
}

TEST(Rebuild, ImmuneElementDealsNoDamageAndNoReaction) {
    const MyHomePageState s = shownThenRebuilt(kGanyu, [](auto& s) {
        s.enemytype = 10; // Cryo Slime
        s.vsetOn = s.zhonglieOn = true;
    });
    EXPECT_EQ(s.enemyCryoresv, 939);
    EXPECT_EQ(s.enemyCryores, 0.0);
    EXPECT_EQ(s.superconductDMG, 0.0);
    EXPECT_EQ(s.swirlDMGonCryo, 0.0);
    EXPECT_GT(s.swirlDMGonPyro, 0.0);
}

TEST(Rebuild, DefenceReductionFromAyakasFourthConstellation) {
    const MyHomePageState s = shownThenRebuilt(kGanyu, [](auto& s) {
        s.enemydefinput = 100;
        s.ayakac4On = true;
    });
    EXPECT_EQ(s.enemydefdebuff, 130);
}

// Generic attacks with their flat additions: Zhongli's share of HP on hits and plunges,
// Redhorn's share of DEF on hits and charged attacks, Yun Jin's on hits only.
TEST(Rebuild, GenericAttackFlatAdditions) {
    // Zhongli 80, Homa 80: HP 12965 + 4780 + 2593 = 20338; ATK 754 + 311 + 351.364 +
    // 162.704 = 1579.068; CRIT 45 / 172.5. Hit 1 at level 1 (30.77 %):
    // B = 1579.068 × 0.3077 + 20338 × 0.0139 = 768.5774236.
    const MyHomePageState zhongli = shownThenRebuilt(kZhongli, [](auto& s) { s.normalatklv = 1; });
    expectNear(zhongli.allHP, 20338.0);
    expectNear(zhongli.allatk, 1579.068);
    expectNear(zhongli.hit1dmgnc, 345.85984062);
    expectNear(zhongli.hit1dmgexp, 614.333541901275);
    expectNear(zhongli.hit1dmgc, 942.4680656895001);
    expectNear(zhongli.plungedmgnc, 1292.1963724 * 0.45); // 63.93 % + the HP share
    // Zhongli's total: the fifth hit four times, the sixth once.
    expectNear(zhongli.natkalldmgnc, zhongli.hit1dmgnc + zhongli.hit2dmgnc + zhongli.hit3dmgnc +
                                         zhongli.hit4dmgnc + 4.0 * zhongli.hit5dmgnc +
                                         zhongli.hit6dmgnc);

    // Yun Jin with the defaults: 2000 × (51.46 + 7.5) / 100 = 1179.2 on each hit only.
    const MyHomePageState plain = shownThenRebuilt(kGanyu, [](auto& s) { s.normalatklv = 1; });
    const MyHomePageState yunjin = shownThenRebuilt(kGanyu, [](auto& s) {
        s.normalatklv = 1;
        s.yunjinqOn = true;
    });
    expectNear(yunjin.hit1dmgnc - plain.hit1dmgnc, 1179.2 * 1.2 * 0.5 * 0.9);
    EXPECT_EQ(yunjin.aimdmgnc, plain.aimdmgnc);
    EXPECT_EQ(yunjin.plungedmgnc, plain.plungedmgnc);
}

TEST(Rebuild, RedhornAddsDefToHitsAndChargedAttackNotPlunges) {
    // Itto 80 with Redhorn r1: DEF 1082.88, 40 % of it = 433.152 before bonuses.
    const MyHomePageState s = shownThenRebuilt(kItto, [](auto& s) { s.normalatklv = 1; });
    expectNear(s.alldef, 1082.88);
    const double physical = 1.0 + s.bonusPhysicalDMGpercent / 100.0 +
                            s.bonusNormalATKDMGpercent / 100.0 + s.bonusDMGpercent / 100.0;
    expectNear(s.hit1dmgnc, (s.allatk * 79.23 / 100.0 + 433.152) * physical * 0.5 * 0.9);
    expectNear(s.plungedmgnc, s.allatk * 81.83 / 100.0 * 1.0 * 0.5 * 0.9);
}

// Which values a rebuild keeps: a character's own values while another is current, weapon
// values on a missing level entry, the values read only while raiden or eula is current.
TEST(RebuildSequence, SwitchCharacterAndBack) {
    MyHomePageState s;
    rebuild(s, kGanyu);
    const double ganyuSixth = s.hit6dmgpercent;
    weaponstatcontrol(s, "homa"); // picked in the weapon picker
    s.weaponref = 3;
    rebuild(s, kGanyu);
    EXPECT_EQ(s.weapon, "homa");

    rebuild(s, kAyaka);
    EXPECT_EQ(s.weapon, "mistsplitterreforged");
    EXPECT_EQ(s.weaponlv, 80);
    EXPECT_EQ(s.weaponref, 3);
    EXPECT_EQ(s.lastcharacter, "ayaka");
    // Ayaka has no sixth hit: its multiplier keeps ganyu's value, its triple is reset.
    EXPECT_EQ(s.hit6dmgpercent, ganyuSixth);
    EXPECT_EQ(s.hit6dmgnc, 0.0);
    EXPECT_EQ(s.hit6dmgexp, 0.0);
    EXPECT_EQ(s.hit6dmgc, 0.0);
    expectNear(s.natkalldmgnc,
               s.hit1dmgnc + s.hit2dmgnc + s.hit3dmgnc + 3.0 * s.hit4dmgnc + s.hit5dmgnc);

    rebuild(s, kGanyu);
    EXPECT_EQ(s.weapon, "amos");
    EXPECT_EQ(s.lastcharacter, "ganyu");
    EXPECT_GT(s.hit6dmgnc, 0.0);
}

TEST(RebuildSequence, AyakaHasNoSixthHitWithYunJinOrRedhorn) {
    MyHomePageState s;
    s.yunjinqOn = true;
    rebuild(s, kGanyu);
    rebuild(s, kAyaka);
    weaponstatcontrol(s, "redhorn");
    rebuild(s, kAyaka);
    EXPECT_EQ(s.weapon, "redhorn");
    EXPECT_EQ(s.hit6dmgnc, 0.0);
    EXPECT_EQ(s.natkalldmgc,
              s.hit1dmgc + s.hit2dmgc + s.hit3dmgc + 3.0 * s.hit4dmgc + s.hit5dmgc + 0.0);
}

TEST(RebuildSequence, RaidensBurstBonusKeepsItsLastValue) {
    MyHomePageState s;
    s.eskilllv = 1;
    rebuild(s, kRaiden);
    EXPECT_EQ(s.transcendenceburstbuff, 0.22);
    expectNear(s.bonusBurstDMGpercent, 0.22 * 90.0);

    // Skill level changed for another character: raiden's value stays.
    rebuild(s, kGanyu);
    s.eskilllv = 15;
    rebuild(s, kGanyu);
    EXPECT_EQ(s.transcendenceburstbuff, 0.22);
    EXPECT_EQ(s.bonusBurstDMGpercent, 0.0);

    // Back to raiden: the same rebuild uses the new level.
    rebuild(s, kRaiden);
    EXPECT_EQ(s.transcendenceburstbuff, 0.3);
    expectNear(s.bonusBurstDMGpercent, 27.0);
}

TEST(RebuildSequence, EulasResistanceDecreaseKeepsItsLastValue) {
    MyHomePageState s;
    s.eskilllv = 1;
    s.eulagrimheart1On = true;
    rebuild(s, kEula);
    EXPECT_EQ(s.icetideresdecreasepercent, 16);
    EXPECT_EQ(s.enemyPhysicalresv, -6);

    rebuild(s, kGanyu);
    s.eskilllv = 10;
    rebuild(s, kGanyu);
    EXPECT_EQ(s.icetideresdecreasepercent, 16);
    EXPECT_EQ(s.enemyCryoresv, -6);
    EXPECT_DOUBLE_EQ(s.enemyCryores, 1.03);

    rebuild(s, kEula);
    EXPECT_EQ(s.icetideresdecreasepercent, 25);
    EXPECT_EQ(s.enemyCryoresv, -15);
}

TEST(RebuildSequence, TalentMultipliersOfAnotherCharacterAreKept) {
    MyHomePageState s;
    s.normalatklv = 1;
    rebuild(s, kGanyu);
    EXPECT_EQ(s.aimdmgpercent, 43.86);
    // Hu Tao has no aimed shot: the multiplier and its triple keep ganyu's multiplier.
    rebuild(s, kHutao);
    EXPECT_EQ(s.aimdmgpercent, 43.86);
    EXPECT_EQ(s.hit1dmgpercent, 46.89);
    EXPECT_EQ(s.chargedattackdmgpercent, 135.96);
    // Raising the normal-attack level changes hit, charged and plunge multipliers only.
    const double blossom = s.bloodblossomdmgpercent;
    s.normalatklv = 2;
    rebuild(s, kHutao);
    EXPECT_NE(s.hit1dmgpercent, 46.89);
    EXPECT_EQ(s.bloodblossomdmgpercent, blossom);
}

TEST(RebuildSequence, WeaponValuesOnAMissingLevelEntry) {
    MyHomePageState s;
    rebuild(s, kGanyu);
    expectNear(s.weaponatkpercentstat, 374.631);
    // A weapon level that is no key (only a build file brings one): base ATK keeps its
    // value, ATK % becomes 0 while its points keep theirs, CRIT Rate becomes 0.
    s.weaponlv = 83;
    rebuild(s, kGanyu);
    EXPECT_EQ(s.weaponatk, 532);
    EXPECT_EQ(s.weaponatkpercent, 0.0);
    expectNear(s.weaponatkpercentstat, 374.631);
    EXPECT_EQ(s.weaponCR, 0.0);
    expectNear(s.allatk, 1898.013);
}

TEST(RebuildSequence, YaeReadsTheSesshouSakuraRowOfItsLevel) {
    MyHomePageState s;
    s.eskilllv = 1;
    s.yaesakuralv = 2;
    rebuild(s, kYae);
    EXPECT_EQ(s.sesshousakuradmgpercent, 75.84);
    s.yaesakuralv = 4;
    rebuild(s, kYae);
    EXPECT_EQ(s.sesshousakuradmgpercent, 118.5);
}

TEST(RebuildSequence, ThemeIdWithoutCharacterKeepsTheCurrentOne) {
    MyHomePageState s;
    rebuild(s, kAyaka);
    rebuild(s, 42);
    EXPECT_EQ(s.currentcharacter, "ayaka");
    EXPECT_EQ(s.weapon, "mistsplitterreforged");
}

} // namespace
} // namespace orr
