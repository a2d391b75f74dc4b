#include <gtest/gtest.h>

#include "state/my_home_page_state.h"
#include "support/engine_test_support.h"

namespace orr {
namespace {

using namespace enginetest;
using S = MyHomePageState;

// Ayaka at level 80 with her default "mistsplitterreforged" 80 r1, the default pieces and
// all three talents at level 1, where the talent rows hold their level-1 values.
// Totals: base ATK 302 + 590 = 892, + plume 311 + 46.6 % of 892 (415.672) = 1618.672;
// CRIT Rate 5 + 20 + 20 = 45; CRIT DMG 78.8 + 40.2 (weapon) + 62.2 = 181.2; Cryo 46.6 + 15
// (blizzard) + 12 (Mistsplitter) + 28 (Emblem, 3 stacks) = 101.6; every bonus group 0 (no
// Amos' Bow); M = 0.5; R = 0.9. So nc = ATK × m % × 2.016 × 0.45, critical = nc × 2.812,
// expected = nc × (1 + 1.812 × 0.45) = nc × 1.8154.
TEST(AyakaAttacks, DefaultStateAtTalentLevelOne) {
    const S s = atTalentLevelOne(kAyaka);
    expectTriples(
        s,
        {
            // 45.73, 48.68, 62.62, 22.65, 78.18 % of 1618.672
            {ORR_ATTACK(cyrohit1), 671.52640972032, 1219.089044206269, 1888.3322641335396},
            {ORR_ATTACK(cyrohit2), 714.84595725312, 1297.731350797314, 2010.1468317957733},
            {ORR_ATTACK(cyrohit3), 919.54917508608, 1669.3495724512695, 2585.772280342057},
            {ORR_ATTACK(cyrohit4), 332.6060174976, 603.8129641651431, 935.2881212032512},
            {ORR_ATTACK(cyrohit5), 1148.0414325811203, 2084.1544167077654, 3228.2925084181097},
            // 55.13 %
            {ORR_ATTACK(cyrochargedatk), 809.5615781299201, 1469.6780889370568, 2276.487157701335},
            // 63.93, 127.84, 159.68 %
            {ORR_ATTACK(cyroplunge), 938.7859911091201, 1704.2720882594965, 2639.866206998846},
            {ORR_ATTACK(cyrolplunge), 1877.27829037056, 3408.0110083387144, 5278.906552522014},
            {ORR_ATTACK(cyrohplunge), 2344.8357118771205, 4256.814751341724, 6593.678021798462},
            // 239.2 %
            {ORR_ATTACK(hyouka), 3512.5544982528, 6376.691436128132, 9877.303249086872},
            // 112.3 %, 168.45 %; burst CRIT Rate 45 + 0
            {ORR_ATTACK(soumetsucutting), 1649.0797247232, 2993.739332262497, 4637.212185921639},
            {ORR_ATTACK(soumetsubloom), 2473.6195870848, 4490.608998393745, 6955.818278882457},
        },
        "default");
}

// Yun Jin's burst (2000 × (51.46 + 7.5) % = 1179.2) on the five hits only; Shenhe's hold
// (quill 2700 × 73.05 % = 1972.35 on every attack; normal, charged and plunge groups + 15);
// the sixth constellation (charged group + 298: 313 in all); the fourth constellation
// (enemy DEF − 30 %: M = 180 / (0.7 × 180 + 180) = 180 / 306).
TEST(AyakaAttacks, YunJinQuillAndConstellations) {
    const S s = atTalentLevelOne(kAyaka, [](S& s) {
        s.yunjinqOn = s.shenheeholdOn = true;
        s.ayakac6On = s.ayakac4On = true;
    });
    EXPECT_EQ(s.enemydefdebuff, 30);
    expectTriples(
        s,
        {
            // (740.2187056 + 1179.2 + 1972.35) × 2.166 × (180 / 306) × 0.9
            {ORR_ATTACK(cyrohit1), 4462.714067468612, 8101.611118082517, 12549.151957721735},
            // (366.629208 + 1179.2 + 1972.35) × 2.166 × (180 / 306) × 0.9
            {ORR_ATTACK(cyrohit4), 4034.316792985412, 7323.898705985716, 11344.498821874977},
            // (892.3738736 + 1972.35) × (1 + 1.016 + 3.13) × (180 / 306) × 0.9
            {ORR_ATTACK(cyrochargedatk), 7804.518910700611, 14168.323630485887, 21946.307176890117},
            // (1034.8170096 + 1972.35) × 2.166 × (180 / 306) × 0.9: no Yun Jin
            {ORR_ATTACK(cyroplunge), 3448.3360991260233, 6260.1093543533825, 9696.721110742377},
            // (3871.863424 + 1972.35) × 2.016 × (180 / 306) × 0.9: hold is no skill
            {ORR_ATTACK(hyouka), 6237.494609709177, 11323.54771446604, 17539.834842502205},
            // (2726.652984 + 1972.35) × 2.016 × (180 / 306) × 0.9
            {ORR_ATTACK(soumetsubloom), 5015.218243629177, 9104.627199484406, 14102.793701085244},
        },
        "yun jin, quill, c6, c4");
}

// With CRIT Rate at or above 100 (Hu Tao's sixth constellation counts for anyone: 145),
// every expected value equals the critical one.
TEST(AyakaAttacks, CritRateAboveHundred) {
    const S s = atTalentLevelOne(kAyaka, [](S& s) { s.hutaoc6On = true; });
    EXPECT_EQ(s.allCR, 145.0);
    EXPECT_DOUBLE_EQ(s.cyrohit1dmgexp, s.cyrohit1dmgc);
    EXPECT_DOUBLE_EQ(s.hyoukadmgexp, s.hyoukadmgc);
    EXPECT_DOUBLE_EQ(s.soumetsubloomdmgexp, s.soumetsubloomdmgc);
    expectNear(s.cyrohit1dmgnc, 671.52640972032, "nc unchanged");
}

} // namespace
} // namespace orr
