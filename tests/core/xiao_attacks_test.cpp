#include <gtest/gtest.h>

#include <vector>

#include "engine/characters/characters.h"
#include "state/my_home_page_state.h"
#include "support/engine_test_support.h"

namespace orr {
namespace {

using namespace enginetest;
using S = MyHomePageState;

const Attack xiaohit1 = ORR_ATTACK(xiaohit1);
const Attack xiaohit2 = ORR_ATTACK(xiaohit2);
const Attack xiaohit3 = ORR_ATTACK(xiaohit3);
const Attack xiaohit4 = ORR_ATTACK(xiaohit4);
const Attack xiaohit5 = ORR_ATTACK(xiaohit5);
const Attack xiaohit6 = ORR_ATTACK(xiaohit6);
const Attack xiaochargedatk = ORR_ATTACK(xiaochargedatk);
const Attack xiaoplunge = ORR_ATTACK(xiaoplunge);
const Attack xiaolplunge = ORR_ATTACK(xiaolplunge);
const Attack xiaohplunge = ORR_ATTACK(xiaohplunge);
const Attack skill = ORR_ATTACK(lemniscaticwindcycling);

const std::vector<Attack> allAttacks{xiaohit1,    xiaohit2,    xiaohit3,       xiaohit4,
                                     xiaohit5,    xiaohit6,    xiaochargedatk, xiaoplunge,
                                     xiaolplunge, xiaohplunge, skill};

// The hand-set totals (ATK 2000, DEF 1000, CRIT 50 / 100; normal 10, charged 20, plunge 30,
// skill 40, burst 50, all 5; Physical 1 at 0.9; M = 0.5) with Anemo 4 at 0.6 and Xiao's
// multipliers, each to its own value so that a wrong pick shows.
S handSetState() {
    S s = handSetTotals("xiao");
    s.weapon = "redhorn"; // Xiao's attacks take no redhorn addition
    s.bonusAnemoDMGpercent = 4.0;
    s.enemyAnemores = 0.6;
    s.hit1dmgpercent = 100.0;
    s.hit2dmgpercent = 110.0;
    s.hit3dmgpercent = 120.0;
    s.hit4dmgpercent = 130.0;
    s.hit5dmgpercent = 140.0;
    s.hit6dmgpercent = 150.0;
    s.chargedattackdmgpercent = 160.0;
    s.plungedmgpercent = 170.0;
    s.lplungedmgpercent = 180.0;
    s.hplungedmgpercent = 190.0;
    s.lemniscaticwindcyclingdmgpercent = 200.0;
    return s;
}

// Each attack's base, bonus sum and resistance, worked out from the hand-set state. The
// Yun Jin addition at level 1 with one element type is 2000 × (32.16 + 2.5) / 100 = 693.2.
TEST(XiaoAttacks, EachAttackTakesItsOwnTerms) {
    struct Row {
        const char* name;
        bool burst, yunjin;
        Attack attack;
        double B, P, R;
    };
    const Row rows[] = {
        // Burst off: Physical 1 (0.9). Hits 1 + 10 + 5 = 16; charged 1 + 20 + 5 = 26;
        // plunges 1 + 5 + 30 = 36; skill always Anemo 4 + 40 + 5 = 49 (0.6).
        {"hit 1", false, false, xiaohit1, 2000.0, 16.0, 0.9},
        {"hit 2", false, false, xiaohit2, 2200.0, 16.0, 0.9},
        {"hit 3", false, false, xiaohit3, 2400.0, 16.0, 0.9},
        {"hit 4", false, false, xiaohit4, 2600.0, 16.0, 0.9},
        {"hit 5", false, false, xiaohit5, 2800.0, 16.0, 0.9},
        {"hit 6", false, false, xiaohit6, 3000.0, 16.0, 0.9},
        {"charged", false, false, xiaochargedatk, 3200.0, 26.0, 0.9},
        {"plunge", false, false, xiaoplunge, 3400.0, 36.0, 0.9},
        {"low plunge", false, false, xiaolplunge, 3600.0, 36.0, 0.9},
        {"high plunge", false, false, xiaohplunge, 3800.0, 36.0, 0.9},
        {"skill", false, false, skill, 4000.0, 49.0, 0.6},
        // Burst on: Anemo 4 (0.6). Hits 4 + 10 + 5 = 19; charged 29; plunges 39.
        {"hit 1, burst", true, false, xiaohit1, 2000.0, 19.0, 0.6},
        {"hit 6, burst", true, false, xiaohit6, 3000.0, 19.0, 0.6},
        {"charged, burst", true, false, xiaochargedatk, 3200.0, 29.0, 0.6},
        {"high plunge, burst", true, false, xiaohplunge, 3800.0, 39.0, 0.6},
        {"skill, burst", true, false, skill, 4000.0, 49.0, 0.6},
        // Yun Jin reaches the six hits only.
        {"hit 1, yun jin", false, true, xiaohit1, 2693.2, 16.0, 0.9},
        {"hit 6, yun jin", true, true, xiaohit6, 3693.2, 19.0, 0.6},
        {"charged, yun jin", false, true, xiaochargedatk, 3200.0, 26.0, 0.9},
        {"plunge, yun jin", false, true, xiaoplunge, 3400.0, 36.0, 0.9},
        {"skill, yun jin", false, true, skill, 4000.0, 49.0, 0.6},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        S s = handSetState();
        s.xiaoqOn = row.burst;
        s.yunjinqOn = row.yunjin;
        s.yunjinqlv = 1;
        s.yunjinpartynum = 1;
        xiaoAttacks(s);
        // D = allCD 100 and C = allCR 50 for every attack.
        expectTriple(s, row.attack, tripleAtHalfDefence(row.B, row.P, row.R, 100.0, 50.0));
    }
}

TEST(XiaoAttacks, CritRateOfOneHundredOrMoreMakesExpectedEqualCritical) {
    for (const double cr : {100.0, 112.5, std::nan("")}) {
        S s = handSetState();
        s.allCR = cr;
        xiaoAttacks(s);
        expectExpectedEqualsCritical(s, allAttacks);
    }
}

// Xiao 80 with his default "primordialjadewingedspear" 80 r1 (one stack), the default
// pieces but an Anemo goblet (code 10), enemy type 1 at level 80, every talent at level 1.
//   allatk = 308 + 590 = 898 base; + plume 311 + sands 46.6 % (418.468) + one spear stack
//            3.2 % (28.736) = 1656.204
//   allCR = 19.4 + spear 20.1 + 20 + 20 = 79.5; allCD = 50 + circlet 62.2 = 112.2
//   Physical 0, Anemo = goblet 46.6; groups and all 0; R = 0.9; M = 0.5
//   nc = B × (1 + P/100) × 0.45; c = nc × 2.122; exp = nc × (1 + 1.122 × 0.795)
TEST(XiaoAttacks, DefaultBuildAtTalentLevelOne) {
    const S s = atTalentLevelOne(kXiao, [](S& s) { s.artifact4mainstatcat = 10; });
    ASSERT_EQ(s.weapon, "primordialjadewingedspear");
    expectNear(s.allatk, 1656.204, "allatk");

    // Hit 1, 27.54: B = 456.1185816; nc = B × 0.45 = 205.25336172.
    expectTriple(s, xiaohit1, {205.25336172, 388.3373078406229, 435.54763356984});
    // Hit 6, 95.83: B = 1587.1402932; nc = 714.21313194.
    expectTriple(s, xiaohit6, {714.21313194, 1351.284103499161, 1515.56026597668});
    // Charged, 121.09: B = 2005.4974236; nc = 902.47384062.
    expectTriple(s, xiaochargedatk, {902.47384062, 1707.471481714634, 1915.04948979564});
    // High plunge, 204.39: B = 3385.1153556; nc = 1523.30191002.
    expectTriple(s, xiaohplunge, {1523.30191002, 2882.07198073874, 3232.44665306244});
    // Skill, 252.8, Anemo 46.6: B = 4186.883712; nc = B × 1.466 × 0.45 = 2762.0871848064.
    expectTriple(s, skill, {2762.0871848064, 5225.841332781863, 5861.149006159181});
}

// The same build with the burst at level 1 and Yun Jin's burst at level 8 with three
// element types: 2000 × (51.46 + 7.5) / 100 = 1179.2 on the hits.
//   normal, charged and plunge groups = Bane of All Evil 58.45; all = Conqueror of Evil 25
//   hits, charged, plunges: Anemo 46.6 + 58.45 + 25 = 130.05 → factor 2.3005
//   skill: Anemo 46.6 + skill 0 + all 25 = 71.6 → factor 1.716
TEST(XiaoAttacks, BurstAndYunJinInTheBuild) {
    const S s = atTalentLevelOne(kXiao, [](S& s) {
        s.artifact4mainstatcat = 10;
        s.xiaoqOn = true;
        s.yunjinqOn = true;
    });
    expectNear(s.bonusPlungeATKDMGpercent, 58.45, "plunge group");
    expectNear(s.bonusDMGpercent, 25.0, "all");

    // Hit 1: B = 456.1185816 + 1179.2 = 1635.3185816; nc = B × 2.3005 × 0.45
    // = 1692.92267863686.
    expectTriple(s, xiaohit1, {1692.92267863686, 3202.992778754154, 3592.381924067418});
    // Hit 6: B = 1587.1402932 + 1179.2 = 2766.3402932.
    expectTriple(s, xiaohit6, {2863.78463002797, 5418.25188216662, 6076.950984919353});
    // Charged: no Yun Jin, B = 2005.4974236; nc = 2076.14107034631.
    expectTriple(s, xiaochargedatk, {2076.14107034631, 3928.038143684517, 4405.571351274872});
    // Plunge, 81.83: B = 1355.2717332; nc = 1403.01118000197.
    expectTriple(s, xiaoplunge, {1403.01118000197, 2654.483122451928, 2977.189723964181});
    // Skill: B = 4186.883712; nc = B × 1.716 × 0.45 = 3233.1116024064.
    expectTriple(s, skill, {3233.1116024064, 6117.014820636887, 6860.662820306382});
}

} // namespace
} // namespace orr
