#include <gtest/gtest.h>

#include "rules/weapon_control.h"
#include "state/my_home_page_state.h"
#include "support/engine_test_support.h"

namespace orr {
namespace {

using namespace enginetest;
using S = MyHomePageState;

// Raiden 80 with her default "engulfinglightning" 80 r1, the default pieces but an Electro
// goblet, skill level 1 and burst level 1, worked from the tables:
//   Energy Recharge 124 (her row at 80) + weapon 50.3 + Engulfing's 5r + 25 = 30 → 204.3.
//   ATK: base 298 + 532 = 830; plume 311; sands 46.6 % of 830 = 386.78; Engulfing
//   830 / 100 × min(104.3 × 28 / 100, 80) = 8.3 × 29.204 = 242.3932 → allatk 1770.1732.
//   CRIT Rate 5 + blizzard 20 + 20 = 45; CRIT DMG 50 + circlet 62.2 = 112.2; no burst CRIT.
//   Electro 46.6 (goblet) + 0.4 × 104.3 = 88.32; skill group 0; burst group 0.22 × 90 = 19.8.
//   Enemy Electro 10 % → 0.9; defence 180 / (180 + 180) = 0.5 with k = 1.
// Skill: nc = B × 1.8832 × 0.5 × 0.9 = B × 0.84744. Burst: nc = B × 2.0812 × 0.45.
// Expected = nc × (1 + 1.122 × 0.45) = nc × 1.5049; critical = nc × 2.122.
S raidenWith(const StateSetup& setup) {
    return rebuiltWith(kRaiden, [&](S& s) {
        s.eskilllv = 1;
        s.eburstlv = 1;
        s.artifact4mainstatcat = 9;
        setup(s);
    });
}

TEST(RaidenAttacks, TotalsHerAttacksReadFrom) {
    const S s = raidenWith([](S&) {});
    EXPECT_EQ(s.weapon, "engulfinglightning");
    expectNear(s.allER, 204.3);
    expectNear(s.allatk, 1770.1732);
    EXPECT_EQ(s.allCR, 45.0);
    EXPECT_EQ(s.burstCR, 0.0);
    expectNear(s.allCD, 112.2);
    expectNear(s.bonusElectroDMGpercent, 88.32);
    EXPECT_EQ(s.bonusSkillDMGpercent, 0.0);
    expectNear(s.bonusBurstDMGpercent, 19.8);
    EXPECT_EQ(s.bonusDMGpercent, 0.0);
    EXPECT_EQ(s.enemyElectrores, 0.9);
}

constexpr double kSkill = 1.8832 * 0.5 * 0.9;
constexpr double kBurst = 2.0812 * 0.5 * 0.9;
// With her second constellation: 180 / (1 × 180 × 0.4 + 180) = 180 / 252.
constexpr double kBurstC2 = 2.0812 * (180.0 / 252.0) * 0.9;

// At 60 Resolve stacks the slash adds 60 × 3.89 = 233.4 points and each burst-state attack
// 60 × 0.73 = 43.8 points to its multiplier; the skill attacks have no Resolve term.
// B = 1770.1732 × (m / 100 + p × 60 / 100):
const BaseRow sixtyStacks[] = {
    {ORR_ATTACK(transcendence), 2074.6429904, kSkill},             // × 1.172
    {ORR_ATTACK(transcendenceco), 743.472744, kSkill},             // × 0.42
    {ORR_ATTACK(musounohitotachi), 11226.4384344, kBurst},         // × (4.008 + 2.334)
    {ORR_ATTACK(musoushinsetsuhit1), 1567.31135128, kBurst},       // × (0.4474 + 0.438)
    {ORR_ATTACK(musoushinsetsuhit2), 1553.50400032, kBurst},       // × (0.4396 + 0.438)
    {ORR_ATTACK(musoushinsetsuhit3), 1728.04307784, kBurst},       // × (0.5382 + 0.438)
    {ORR_ATTACK(musoushinsetsuhit4), 1870.54202044, kBurst},       // × (0.6187 + 0.438)
    {ORR_ATTACK(musoushinsetsuhit5), 2084.20192568, kBurst},       // × (0.7394 + 0.438)
    {ORR_ATTACK(musoushinsetsuchargedatk), 3182.06334432, kBurst}, // × (1.3596 + 0.438)
    {ORR_ATTACK(musoushinsetsuplunge), 1907.00758836, kBurst},     // × (0.6393 + 0.438)
    {ORR_ATTACK(musoushinsetsulplunge), 3038.32528048, kBurst},    // × (1.2784 + 0.438)
    {ORR_ATTACK(musoushinsetsuhplunge), 3601.94842736, kBurst},    // × (1.5968 + 0.438)
};

TEST(RaidenAttacks, SixtyResolveStacks) {
    const S s = raidenWith([](S& s) { s.raidenresolvestacks = 60; });
    EXPECT_EQ(s.resolveinitpercent, 3.89);
    EXPECT_EQ(s.resolvepercent, 0.73);
    for (const auto& row : sixtyStacks) {
        expectFromBase(s, row, 1.5049, 2.122);
    }
    // The headline slash in full: 11226.4384344 × 0.93654.
    expectNear(s.musounohitotachidmgnc, 10514.0086514);
    expectNear(s.musounohitotachidmgexp, 15822.5316194);
    expectNear(s.musounohitotachidmgc, 22310.7263582);
    // Energy: (204.3 − 100) × 0.6 = 62.58; 1.6258 × 1.6 = 2.60128.
    expectNear(s.musouisshinenergyrestorationpercent, 62.58);
    expectNear(s.musouisshinenergyrestorationvalue, 2.60128);
}

// Her second constellation ignores 60 % of the defence on the ten burst attacks only.
TEST(RaidenAttacks, SecondConstellationIgnoresDefenceOnBurstAttacksOnly) {
    const S s = raidenWith([](S& s) {
        s.raidenresolvestacks = 60;
        s.raidenc2On = true;
    });
    for (const auto& row : sixtyStacks) {
        BaseRow c2 = row;
        if (row.perBase == kBurst) {
            c2.perBase = kBurstC2;
        }
        expectFromBase(s, c2, 1.5049, 2.122);
    }
    // 11226.4384344 × 2.0812 × 0.9 × 180 / 252.
    expectNear(s.musounohitotachidmgnc, 15020.0123591);
    expectNear(s.musounohitotachidmgc, 31872.466226);
    expectNear(s.musouisshinenergyrestorationvalue, 2.60128);
}

// Groups that differ: normal, charged and plunge 50 (which her burst-state attacks do not
// take), skill 15 (Shenhe's press), burst 19.8 + 15 + royal 20 = 54.8, all-damage 15 (Geo
// resonance). Skill factor 1 + 0.8832 + 0.15 + 0.15 = 2.1832; burst 1 + 0.8832 + 0.548 +
// 0.15 = 2.5812.
TEST(RaidenAttacks, BurstStateAttacksTakeTheBurstGroup) {
    const S s = raidenWith([](S& s) {
        s.raidenresolvestacks = 60;
        s.reminiscenceofshime4On = true;
        s.shenheepressOn = true;
        s.royal2On = true;
        s.geo2On = true;
    });
    EXPECT_EQ(s.bonusNormalATKDMGpercent, 50.0);
    EXPECT_EQ(s.bonusChargedATKDMGpercent, 50.0);
    EXPECT_EQ(s.bonusPlungeATKDMGpercent, 50.0);
    EXPECT_EQ(s.bonusSkillDMGpercent, 15.0);
    expectNear(s.bonusBurstDMGpercent, 54.8);
    EXPECT_EQ(s.bonusDMGpercent, 15.0);
    for (const auto& row : sixtyStacks) {
        BaseRow groups = row;
        groups.perBase = (row.perBase == kSkill ? 2.1832 : 2.5812) * 0.5 * 0.9;
        expectFromBase(s, groups, 1.5049, 2.122);
    }
}

// With no stacks every burst multiplier is its talent value. With "catch" 80 r1 chosen after
// the switch to her: ER 124 + 41.9 = 165.9; ATK 298 + 449 = 747, plume 311, sands 348.102 →
// 1406.102; Electro 46.6 + 0.4 × 65.9 = 72.96; burst group 19.8 + 16 = 35.8; burst CRIT
// 4.5 + 1.5 = 6, so the burst attacks expect with 51 % and the skill attacks with 45 %.
TEST(RaidenAttacks, BurstCritRateReachesBurstAttacksOnly) {
    S s = raidenWith([](S&) {});
    weaponstatcontrol(s, "catch");
    rebuild(s, kRaiden);
    ASSERT_EQ(s.weapon, "catch");
    expectNear(s.allatk, 1406.102);
    EXPECT_EQ(s.burstCR, 6.0);

    // Skill: B = 1406.102 × 1.172 = 1647.951544; nc = B × 1.7296 × 0.45.
    const double skillNc = 1647.951544 * 1.7296 * 0.45;
    expectNear(s.transcendencedmgnc, skillNc);
    expectNear(s.transcendencedmgexp, skillNc * (1.0 + 1.122 * 0.45));
    expectNear(s.transcendencedmgc, skillNc * 2.122);
    // Coordinated attack: B = 1406.102 × 0.42 = 590.56284.
    expectNear(s.transcendencecodmgexp, 590.56284 * 1.7296 * 0.45 * (1.0 + 1.122 * 0.45));
    // Slash: B = 1406.102 × 4.008 = 5635.656816; nc = B × 2.0876 × 0.45.
    const double slashNc = 5635.656816 * 2.0876 * 0.45;
    expectNear(s.musounohitotachidmgnc, slashNc);
    expectNear(s.musounohitotachidmgexp, slashNc * (1.0 + 1.122 * 0.51));
    expectNear(s.musounohitotachidmgc, slashNc * 2.122);
    // High plunge: B = 1406.102 × 1.5968 = 2245.2636736.
    expectNear(s.musoushinsetsuhplungedmgexp, 2245.2636736 * 2.0876 * 0.45 * (1.0 + 1.122 * 0.51));
    // Energy: 65.9 × 0.6 = 39.54; 1.3954 × 1.6 = 2.23264.
    expectNear(s.musouisshinenergyrestorationpercent, 39.54);
    expectNear(s.musouisshinenergyrestorationvalue, 2.23264);
}

// Burst level 8 reads the rows' own values there: hit 2 70.66, hit 4 97.72, Resolve 1.16
// per stack, the slash's 6.22, energy 2.3. Ten stacks add 11.6 points.
TEST(RaidenAttacks, BurstLevelEightWithTenStacks) {
    const S s = raidenWith([](S& s) {
        s.eburstlv = 8;
        s.raidenresolvestacks = 10;
    });
    EXPECT_EQ(s.resolveinitpercent, 6.22);
    EXPECT_EQ(s.resolvepercent, 1.16);
    EXPECT_EQ(s.musouisshinenergyrestoration, 2.3);
    // B = 1770.1732 × (0.7066 + 0.116) = 1456.14447432; × (0.9772 + 0.116) = 1935.15334224.
    expectNear(s.musoushinsetsuhit2dmgnc, 1456.14447432 * kBurst);
    expectNear(s.musoushinsetsuhit4dmgnc, 1935.15334224 * kBurst);
    // 1.6258 × 2.3 = 3.73934.
    expectNear(s.musouisshinenergyrestorationvalue, 3.73934);
}

// Energy restored per burst-state hit at burst level 1 (1.6): with the stat-less "polearm" at
// her level 40 (base ER 100), Energy Recharge 100 gives no bonus; an ER sands (51.8) and a
// 48.2 % flower sub-stat give 200, a bonus of 60 and 1.6 × 1.6 = 2.56.
TEST(RaidenAttacks, EnergyRestorationFollowsEnergyRecharge) {
    struct Row {
        const char* name;
        std::function<void(S&)> setup;
        double allER, percent, value;
    };
    const Row rows[] = {
        {"energy recharge 100", [](S&) {}, 100.0, 0.0, 1.6},
        {"energy recharge 200",
         [](S& s) {
             s.artifact3mainstatcat = 5;
             s.stat1ERpercentOn = true;
             s.stat1ERpercent = 48.2;
         },
         200.0, 60.0, 2.56},
    };
    for (const auto& row : rows) {
        S s;
        s.level = 40;
        s.eburstlv = 1;
        row.setup(s);
        rebuild(s, kRaiden);
        weaponstatcontrol(s, "polearm");
        rebuild(s, kRaiden);
        expectNear(s.allER, row.allER, row.name);
        expectNear(s.musouisshinenergyrestorationpercent, row.percent, row.name);
        expectNear(s.musouisshinenergyrestorationvalue, row.value, row.name);
    }
}

// Her block runs only while she is current: with Hu Tao shown, her results stay.
TEST(RaidenAttacks, ResultsStayWhileAnotherCharacterIsCurrent) {
    S s = raidenWith([](S& s) { s.raidenresolvestacks = 60; });
    const double slash = s.musounohitotachidmgexp;
    const double energy = s.musouisshinenergyrestorationvalue;
    expectNear(slash, 15822.5316194);
    rebuild(s, kHutao);
    EXPECT_EQ(s.musounohitotachidmgexp, slash);
    EXPECT_EQ(s.musouisshinenergyrestorationvalue, energy);
}

} // namespace
} // namespace orr
