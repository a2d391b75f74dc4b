#include <gtest/gtest.h>

#include "state/my_home_page_state.h"
#include "support/engine_test_support.h"

namespace orr {
namespace {

using namespace enginetest;
using S = MyHomePageState;

// Yae 80 with her default "kagura" 80 r1 (three stacks), the default pieces, enemy 80 at
// 10 %, every talent at level 1:
//   allatk = 300 + 532 = 832, + plume 311 + sands 46.6 % of 832 (387.712) = 1530.712
//   allCR = 19.4 + 20 + 20 (blizzard) = 59.4; allCD = 50 + Kagura 60.3 + circlet 62.2 = 172.5
//   Electro bonus 0 (Cryo goblet); all-damage 3r + 9 = 12 at three stacks; skill group
//   (3r + 9) × 3 = 36 (+ 0.15 × EM 0); normal, charged, plunge and burst groups 0
//   M = 0.5, R = 0.9: nc = B × factor × 0.45; c = nc × 2.725; exp = nc × (1 + 1.725 × 0.594).
TEST(YaeAttacks, EveryAttackAtTalentLevelOne) {
    const MyHomePageState s = atTalentLevelOne(kYae);
    ASSERT_EQ(s.currentcharacter, "yae");
    expectNear(s.allatk, 1530.712);
    expectNear(s.allCR, 59.4);
    expectNear(s.allCD, 172.5);
    EXPECT_EQ(s.bonusSkillDMGpercent, 36.0);
    EXPECT_EQ(s.bonusDMGpercent, 12.0);

    const TripleRow rows[] = {
        // 39.66 %: B = 607.0803792, factor 1.12
        {ORR_ATTACK(yaehit1), 305.9685111168, 619.4791460326292, 833.76419279328},
        // 38.52 %: B = 589.6302624
        {ORR_ATTACK(yaehit2), 297.1736522496, 601.6726350271529, 809.79820238016},
        // 56.89 %: B = 870.8220568
        {ORR_ATTACK(yaehit3), 438.8943166272, 888.6073781592609, 1195.98701280912},
        // 152.89 % (the row's own level 1): B = 2340.3055768
        {ORR_ATTACK(yaechargedatk), 1179.5140107072, 2388.1030417783327, 3214.17567917712},
        // 56.83 %, 113.63 %, 141.93 %
        {ORR_ATTACK(yaeplunge), 438.4314293184, 887.6701933694986, 1194.72564489264},
        {ORR_ATTACK(yaelplunge), 876.6314149824, 1774.8717943441166, 2388.82060582704},
        {ORR_ATTACK(yaehplunge), 1094.9599289664, 2216.9106201818227, 2983.76580643344},
        // "Sesshou Sakura LV1 DMG" 60.67 %: B = 928.6829704, factor 1 + 0.36 + 0.12 = 1.48
        {ORR_ATTACK(sesshousakura), 618.5028582864, 1252.25181202956, 1685.42028883044},
        // 260 %: B = 3979.8512; 333.82 %: B = 5109.8227984; factor 1.12
        {ORR_ATTACK(tenkokenshin), 2005.8450048, 4061.1340889683215, 5465.92763808},
        {ORR_ATTACK(tenkothunderbolt), 2575.3506903936, 5214.183775305403, 7017.83063132256},
    };
    for (const auto& row : rows) {
        expectTriple(s, row);
    }
}

// Sands Elemental Mastery (187), the fourth and sixth constellations, Sesshou Sakura at its
// level 3, Yun Jin's burst at level 1 with four element types:
//   allatk = 832 + 311 = 1143; Electro bonus 20; skill group 36 + 0.15 × 187 = 64.05
//   Yun Jin addition = 2000 × (32.16 + 11.5) / 100 = 873.2, on the three normal hits only
//   Sesshou Sakura ignores 60 % of defence: M = 180 / (180 × 0.4 + 180) = 180 / 252
TEST(YaeAttacks, ConstellationsMasteryAndYunJin) {
    const MyHomePageState s = atTalentLevelOne(kYae, [](auto& s) {
        s.artifact3mainstatcat = 4;
        s.yaec4On = s.yaec6On = true;
        s.yaesakuralv = 3;
        s.yunjinqOn = true;
        s.yunjinqlv = 1;
        s.yunjinpartynum = 4;
    });
    expectNear(s.allatk, 1143.0);
    EXPECT_EQ(s.allEM, 187);
    expectNear(s.bonusElectroDMGpercent, 20.0);
    expectNear(s.bonusSkillDMGpercent, 64.05);
    EXPECT_EQ(s.sesshousakuradmgpercent, 94.8);

    const TripleRow rows[] = {
        // B = 1143 × 0.3966 + 873.2 = 1326.5138; factor 1 + 0.2 + 0 + 0.12 = 1.32; M = 0.5
        {ORR_ATTACK(yaehit1), 787.9491972, 1595.32134211098, 2147.16156237},
        // B = 1143 × 1.5289 = 1747.5327, no Yun Jin addition
        {ORR_ATTACK(yaechargedatk), 1038.0344238, 2101.65639614667, 2828.643804855},
        // B = 1143 × 0.948 = 1083.564; factor 1 + 0.2 + 0.6405 + 0.12 = 1.9605;
        // nc = B × 1.9605 × (180 / 252) × 0.9
        {ORR_ATTACK(sesshousakura), 1365.6389284285713, 2764.9408564429073, 3721.3660799678573},
        // B = 1143 × 2.6 = 2971.8; factor 1.32; M = 0.5
        {ORR_ATTACK(tenkokenshin), 1765.2492, 3574.01179278, 4810.30407},
    };
    for (const auto& row : rows) {
        expectTriple(s, row);
    }
}

// The sixth constellation raises the three Sesshou Sakura values by (180 / 252) / 0.5 = 10 / 7
// and changes no other attack; Yun Jin's burst reaches the three normal hits only.
TEST(YaeAttacks, SixthConstellationAndYunJinReachOnlyTheirAttacks) {
    const MyHomePageState plain = atTalentLevelOne(kYae);
    const MyHomePageState c6 = atTalentLevelOne(kYae, [](auto& s) { s.yaec6On = true; });
    expectNear(c6.sesshousakuradmgnc, plain.sesshousakuradmgnc * 10.0 / 7.0);
    expectNear(c6.sesshousakuradmgexp, plain.sesshousakuradmgexp * 10.0 / 7.0);
    expectNear(c6.sesshousakuradmgc, plain.sesshousakuradmgc * 10.0 / 7.0);

    const MyHomePageState yunjin = atTalentLevelOne(kYae, [](auto& s) {
        s.yunjinqOn = true;
        s.yunjinqlv = 1;
        s.yunjinpartynum = 4;
    });
    // 873.2 × 1.12 × 0.45 = 440.0928 more on each normal hit.
    expectNear(yunjin.yaehit1dmgnc - plain.yaehit1dmgnc, 440.0928);
    expectNear(yunjin.yaehit3dmgnc - plain.yaehit3dmgnc, 440.0928);

    using Field = double S::*;
    const Field unchangedByC6[] = {
        &S::yaehit1dmgexp,          &S::yaechargedatkdmgexp, &S::yaeplungedmgexp,
        &S::yaelplungedmgexp,       &S::yaehplungedmgexp,    &S::tenkokenshindmgexp,
        &S::tenkothunderboltdmgexp,
    };
    for (const Field f : unchangedByC6) {
        EXPECT_EQ(c6.*f, plain.*f);
    }
    const Field unchangedByYunJin[] = {
        &S::yaechargedatkdmgnc,    &S::yaeplungedmgnc,     &S::yaelplungedmgnc,
        &S::yaehplungedmgnc,       &S::sesshousakuradmgnc, &S::tenkokenshindmgnc,
        &S::tenkothunderboltdmgnc,
    };
    for (const Field f : unchangedByYunJin) {
        EXPECT_EQ(yunjin.*f, plain.*f);
    }
}

} // namespace
} // namespace orr
