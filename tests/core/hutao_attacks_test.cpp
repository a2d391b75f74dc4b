#include <gtest/gtest.h>

#include "rules/weapon_control.h"
#include "state/my_home_page_state.h"
#include "support/engine_test_support.h"

namespace orr {
namespace {

using namespace enginetest;
using S = MyHomePageState;

// Hu Tao 80 with her default "homa" 80 r1, the default pieces but a Pyro goblet, every
// talent at level 1, worked from the tables:
//   HP 13721 + flower 4780 + Homa 20 % of 13721 = 2744.2 → 21245.2.
//   ATK base 94 + 532 = 626; plume 311; sands 46.6 % of 626 = 291.716; Homa 0.8 % of HP
//   = 169.9616 → 1398.6776. Low HP adds Homa's 1.0 % of HP = 212.452; her skill state
//   adds 3.84 % of HP = 815.81568.
//   CRIT Rate 5 + blizzard 40 = 45; CRIT DMG 78.8 + Homa 60.3 + circlet 62.2 = 201.3.
//   Pyro 46.6 (goblet), + 33 at low HP; Physical 0; every attack group 0.
//   Enemy 10 % everywhere → 0.9; defence 180 / 360 = 0.5.
// Expected = nc × (1 + 2.013 × 0.45) = nc × 1.90585; critical = nc × 3.013.
S hutaoWith(const StateSetup& setup) {
    return atTalentLevelOne(kHutao, [&](S& s) {
        s.artifact4mainstatcat = 6;
        setup(s);
    });
}

// In her skill state at low HP, with her second constellation and Yun Jin's burst:
// allatk 1398.6776 + 212.452 + 815.81568 = 2426.94528; Pyro 79.6, so every attack is Pyro
// at 1.796 × 0.45. Yun Jin adds 2000 × (51.46 + 7.5) / 100 = 1179.2 to the five hits only.
TEST(HutaoAttacks, SkillStateLowHpSecondConstellation) {
    const S s = hutaoWith([](S& s) {
        s.hutaoeOn = true;
        s.lowhpOn = true;
        s.hutaoc2On = true;
        s.yunjinqOn = true;
    });
    expectNear(s.allHP, 21245.2);
    expectNear(s.allatk, 2426.94528);
    expectNear(s.allCD, 201.3);
    expectNear(s.bonusPyroDMGpercent, 79.6);
    EXPECT_EQ(s.bonusPhysicalDMGpercent, 0.0);

    constexpr double kPyro = 1.796 * 0.5 * 0.9;
    const BaseRow rows[] = {
        // allatk × m / 100 + 1179.2 for the hits; no Yun Jin from the charged attack on.
        {ORR_ATTACK(hutaohit1), 2317.19464179, kPyro},       // × 0.4689
        {ORR_ATTACK(hutaohit2), 2350.2010976, kPyro},        // × 0.4825
        {ORR_ATTACK(hutaohit3), 2660.85009344, kPyro},       // × 0.6105
        {ORR_ATTACK(hutaohit4), 2772.24688179, kPyro},       // × 0.6564
        {ORR_ATTACK(hutaohit5), 2840.92943322, kPyro},       // × 0.6847
        {ORR_ATTACK(hutaochargedatk), 3299.67480269, kPyro}, // × 1.3596
        {ORR_ATTACK(hutaoplunge), 1587.70760218, kPyro},     // × 0.6542
        {ORR_ATTACK(hutaolplunge), 3174.68712077, kPyro},    // × 1.3081
        {ORR_ATTACK(hutaohplunge), 3965.38589299, kPyro},    // × 1.6339
        // × 0.64 + 10 % of 21245.2 = 2124.52.
        {ORR_ATTACK(bloodblossom), 3677.7649792, kPyro},
        // The low-HP row, 379.09.
        {ORR_ATTACK(spiritsoother), 9200.30686195, kPyro},
    };
    for (const auto& row : rows) {
        expectFromBase(s, row, 1.90585, 3.013);
    }
    // The headline burst in full.
    expectNear(s.spiritsootherdmgnc, 7435.68800583);
    expectNear(s.spiritsootherdmgexp, 14171.3059859);
    expectNear(s.spiritsootherdmgc, 22403.7279616);
}

// Outside her skill state the hits, charged attack and plunges are Physical (bonus 0), while
// Blood Blossom and Spirit Soother stay Pyro (46.6). allatk 1398.6776; Spirit Soother takes
// its ordinary row, 303.27; Blood Blossom has no HP share.
TEST(HutaoAttacks, OutsideSkillStateHitsArePhysical) {
    const S s = hutaoWith([](S&) {});
    expectNear(s.allatk, 1398.6776);
    EXPECT_EQ(s.enemyPhysicalres, 0.9);

    constexpr double kPhysical = 1.0 * 0.5 * 0.9;
    constexpr double kPyro = 1.466 * 0.5 * 0.9;
    const BaseRow rows[] = {
        {ORR_ATTACK(hutaohit1), 655.83992664, kPhysical},        // × 0.4689
        {ORR_ATTACK(hutaohit5), 957.67455272, kPhysical},        // × 0.6847
        {ORR_ATTACK(hutaochargedatk), 1901.64206496, kPhysical}, // × 1.3596
        {ORR_ATTACK(hutaohplunge), 2285.29933064, kPhysical},    // × 1.6339
        {ORR_ATTACK(bloodblossom), 895.153664, kPyro},           // × 0.64
        {ORR_ATTACK(spiritsoother), 4241.76955752, kPyro},       // × 3.0327
    };
    for (const auto& row : rows) {
        expectFromBase(s, row, 1.90585, 3.013);
    }
    expectNear(s.spiritsootherdmgnc, 2798.2953771);
}

// At Normal Attack level 15 the charged attack reads 312.1 (135.96 × 229.55 / 100 = 312.096),
// not Raiden's burst-state 312.09000000000003: 1398.6776 × 3.121 = 4365.2727896, Physical.
TEST(HutaoAttacks, ChargedAttackAtNormalAttackLevelFifteen) {
    const S s = hutaoWith([](S& s) { s.normalatklv = 15; });
    EXPECT_EQ(s.chargedattackdmgpercent, 312.1);
    expectFromBase(s, {ORR_ATTACK(hutaochargedatk), 4365.2727896, 1.0 * 0.5 * 0.9}, 1.90585, 3.013);
}

// Groups that differ: normal 50 + Yun Jin's C2 15 = 65, charged 50 + Ayaka's C6 298 = 348,
// plunge 50, skill 15 (Shenhe's press), burst 15 + royal 20 = 35, all-damage 15 (Geo
// resonance). ATK stays 1398.6776, Physical 0, Pyro 46.6.
TEST(HutaoAttacks, EachAttackTakesItsOwnBonusGroup) {
    const S s = hutaoWith([](S& s) {
        s.reminiscenceofshime4On = true;
        s.yunjinc2On = true;
        s.ayakac6On = true;
        s.shenheepressOn = true;
        s.royal2On = true;
        s.geo2On = true;
    });
    EXPECT_EQ(s.bonusNormalATKDMGpercent, 65.0);
    EXPECT_EQ(s.bonusChargedATKDMGpercent, 348.0);
    EXPECT_EQ(s.bonusPlungeATKDMGpercent, 50.0);
    EXPECT_EQ(s.bonusSkillDMGpercent, 15.0);
    EXPECT_EQ(s.bonusBurstDMGpercent, 35.0);
    EXPECT_EQ(s.bonusDMGpercent, 15.0);

    const BaseRow rows[] = {
        {ORR_ATTACK(hutaohit1), 655.83992664, 1.8 * 0.45},         // 1 + 0.65 + 0.15
        {ORR_ATTACK(hutaochargedatk), 1901.64206496, 4.63 * 0.45}, // 1 + 3.48 + 0.15
        {ORR_ATTACK(hutaohplunge), 2285.29933064, 1.65 * 0.45},    // 1 + 0.5 + 0.15
        {ORR_ATTACK(bloodblossom), 895.153664, 1.766 * 0.45},      // + 0.466 + 0.15
        {ORR_ATTACK(spiritsoother), 4241.76955752, 1.966 * 0.45},  // + 0.35
    };
    for (const auto& row : rows) {
        expectFromBase(s, row, 1.90585, 3.013);
    }
}

// Her sixth constellation's 100 % CRIT Rate gives 145: every expectation uses 100, so the
// expected value equals the critical one.
TEST(HutaoAttacks, SixthConstellationCapsTheExpectation) {
    const S s = hutaoWith([](S& s) { s.hutaoc6On = true; });
    EXPECT_EQ(s.allCR, 145.0);
    expectNear(s.hutaohit1dmgexp, 889.220564535); // 655.83992664 × 0.45 × 3.013
    EXPECT_EQ(s.hutaohit1dmgexp, s.hutaohit1dmgc);
    EXPECT_EQ(s.bloodblossomdmgexp, s.bloodblossomdmgc);
    EXPECT_EQ(s.spiritsootherdmgexp, s.spiritsootherdmgc);
}

// With "catch" 80 r1 chosen after the switch to her: ATK 94 + 449 = 543, plume 311, sands
// 253.038 → 1107.038; CRIT DMG 78.8 + 62.2 = 141; burst group 16; burst CRIT 6. Blood
// Blossom expects with 45 %, Spirit Soother with 51 %.
TEST(HutaoAttacks, BurstCritRateReachesSpiritSootherOnly) {
    S s = hutaoWith([](S&) {});
    weaponstatcontrol(s, "catch");
    rebuild(s, kHutao);
    ASSERT_EQ(s.weapon, "catch");
    expectNear(s.allatk, 1107.038);
    EXPECT_EQ(s.burstCR, 6.0);

    // B = 1107.038 × 0.64 = 708.50432; nc = B × 1.466 × 0.45.
    const double blossomNc = 708.50432 * 1.466 * 0.45;
    expectNear(s.bloodblossomdmgnc, blossomNc);
    expectNear(s.bloodblossomdmgexp, blossomNc * (1.0 + 1.41 * 0.45));
    // B = 1107.038 × 3.0327 = 3357.3141426; nc = B × (1 + 0.466 + 0.16) × 0.45.
    const double sootherNc = 3357.3141426 * 1.626 * 0.45;
    expectNear(s.spiritsootherdmgnc, sootherNc);
    expectNear(s.spiritsootherdmgexp, sootherNc * (1.0 + 1.41 * 0.51));
    expectNear(s.spiritsootherdmgc, sootherNc * 2.41);
}

// Spirit Soother's low-HP row at burst level 12 holds 676.95. Low HP with skill level 1
// outside her skill state: allatk 1398.6776 + 212.452 = 1611.1296; Pyro 79.6.
TEST(HutaoAttacks, LowHpRowAtBurstLevelTwelve) {
    const S s = hutaoWith([](S& s) {
        s.eburstlv = 12;
        s.lowhpOn = true;
    });
    EXPECT_EQ(s.spiritsootherlowhpdmgpercent, 676.95);
    // B = 1611.1296 × 6.7695 = 10906.5418272.
    expectNear(s.spiritsootherdmgnc, 10906.5418272 * 1.796 * 0.45);
}

// Her block runs only while she is current: with Raiden shown, her results stay.
TEST(HutaoAttacks, ResultsStayWhileAnotherCharacterIsCurrent) {
    S s = hutaoWith([](S&) {});
    const double hit1 = s.hutaohit1dmgnc;
    const double soother = s.spiritsootherdmgexp;
    expectNear(hit1, 655.83992664 * 0.45);
    rebuild(s, kRaiden);
    EXPECT_EQ(s.hutaohit1dmgnc, hit1);
    EXPECT_EQ(s.spiritsootherdmgexp, soother);
}

} // namespace
} // namespace orr
