#include <gtest/gtest.h>

#include "state/my_home_page_state.h"
#include "support/engine_test_support.h"

namespace orr {
namespace {

using namespace enginetest;
using S = MyHomePageState;

// Yoimiya at level 80 with her default "thunderingpulse" 80 r1, the default pieces and all
// three talents at level 1, where the talent rows hold their level-1 values.
// Totals: base ATK 285 + 532 = 817, + plume 311 + 46.6 % (380.722) + Thundering Pulse 20 %
// (163.4) of 817 = 1672.122; CRIT Rate 19.4 + 20 + 20 = 59.4; CRIT DMG 50 + 60.3 (weapon) +
// 62.2 = 172.5; Pyro 0 (the goblet is Cryo); normal group 24 (two Thundering Pulse stacks),
// charged and burst groups 0; M = 0.5; R = 0.9. Critical = nc × 2.725, expected =
// nc × (1 + 1.725 × 0.594) = nc × 2.02465.
TEST(YoimiyaAttacks, DefaultStateAtTalentLevelOne) {
    const S s = atTalentLevelOne(kYoimiya);
    EXPECT_EQ(s.teikafiredancebonuspercent, 137.91);
    expectTriples(
        s,
        {
            // 1672.122 × 124 % = 2073.43128; × 1 × 0.45
            {ORR_ATTACK(yoimiyacaim), 933.0440759999999, 1889.0876884734, 2542.5451071},
            // 1672.122 × 16.4 % = 274.228008
            {ORR_ATTACK(kindlingarrow), 123.40260359999999, 249.84708137874003, 336.27209481},
            // 1672.122 × (35.64 / 100) × (137.91 / 100); × 1.24 × 0.45
            {ORR_ATTACK(teikafiredancehit1), 458.6016507694142, 928.5078322302946,
             1249.6894983466539},
            // 68.38, 88.89, 46.42, 105.86 % the same way
            {ORR_ATTACK(teikafiredancehit2), 879.887230067692, 1781.463680356553,
             2397.692701934461},
            {ORR_ATTACK(teikafiredancehit3), 1143.8019286445913, 2315.798574830272,
             3116.860255556511},
            {ORR_ATTACK(teikafiredancehit4), 597.3144957552248, 1209.3527938308162,
             1627.6820009329876},
            {ORR_ATTACK(teikafiredancehit5), 1362.1652848049998, 2757.9079438804433,
             3711.900401093625},
            // 2 × hit 1 + hit 2 + hit 3 + 2 × hit 4 + hit 5, kind by kind
            {ORR_ATTACK(teikafiredanceallhit), 5497.686736566561, 11130.89145118949,
             14981.196357143883},
            // 127.2 %, 122 %; burst CRIT Rate 59.4 + 0
            {ORR_ATTACK(ryukinsaxifrage), 957.1226328000001, 1937.8383384985204,
             2608.1591743800004},
            {ORR_ATTACK(aurousblaze), 917.9949780000001, 1858.6185322077004, 2501.5363150500007},
        },
        "default");
}

// Skill level 15 (Teika Fire Dance 176.5 %), Yun Jin's burst (1179.2, not scaled by the
// Teika factor), Shenhe's hold (normal group 24 + 15, charged group 15; her quill never
// reaches Yoimiya), ten Tricks stacks (Pyro + 20) and a Pyro goblet (46.6): Pyro 66.6.
TEST(YoimiyaAttacks, TeikaFactorYunJinAndPyroBonuses) {
    const S s = atTalentLevelOne(kYoimiya, [](S& s) {
        s.eskilllv = 15;
        s.yunjinqOn = s.shenheeholdOn = true;
        s.yoimiyatricksstacks = 10;
        s.artifact4mainstatcat = 6;
    });
    EXPECT_EQ(s.teikafiredancebonuspercent, 176.5);
    expectTriples(
        s,
        {
            // (595.9442808 × 1.765 + 1179.2) × (1 + 0.666 + 0.39) × 0.45
            {ORR_ATTACK(teikafiredancehit1), 2064.1597397722226, 4179.201017129831,
             5624.835290879306},
            {ORR_ATTACK(teikafiredancehit2), 2958.138024804281, 5989.194151919988,
             8060.926117591666},
            {ORR_ATTACK(teikafiredancehit3), 3518.1714587079928, 7123.065843873139,
             9587.01722497928},
            {ORR_ATTACK(teikafiredancehit4), 2358.5117835304877, 4775.160882525002,
             6426.9446101205795},
            {ORR_ATTACK(teikafiredancehit5), 3981.5438318599176, 8061.232719175184,
             10849.706941818275},
            {ORR_ATTACK(teikafiredanceallhit), 19303.196361977614, 39082.21651427798,
             52601.21008638899},
            // 2073.43128 × 1.816 × 0.45: no quill, no Yun Jin
            {ORR_ATTACK(yoimiyacaim), 1694.4080420159996, 3430.583242267694, 4617.2619144936},
            // 1672.122 × 122 % × 1.666 × 0.45
            {ORR_ATTACK(aurousblaze), 1529.379633348, 3096.4584746580285, 4167.559500873301},
        },
        "teika 15, yun jin, shenhe hold, tricks, pyro goblet");
}

TEST(YoimiyaAttacks, ShenhesPressChangesOnlyHerBurstGroup) {
    const S plain = atTalentLevelOne(kYoimiya);
    const S press = atTalentLevelOne(kYoimiya, [](S& s) { s.shenheepressOn = true; });
    EXPECT_EQ(press.kindlingarrowdmgnc, plain.kindlingarrowdmgnc);
    EXPECT_EQ(press.teikafiredancehit3dmgnc, plain.teikafiredancehit3dmgnc);
    // Burst group 15: 1672.122 × 127.2 % × 1.15 × 0.45.
    expectNear(press.ryukinsaxifragedmgnc, 1100.69102772, "ryukinsaxifrage nc");
}

// A block runs only while its character is current: the other two characters' results keep
// the values of their last rebuild, while the generic hits are rewritten for everyone.
TEST(AttacksOfAyakaGanyuYoimiya, OtherCharactersKeepTheirResults) {
    S s = atTalentLevelOne(kGanyu);
    const double frostflake = s.frostflakedmgnc;
    const double qilinHp = s.trailoftheqilinhp;
    const double ganyuHit1 = s.hit1dmgnc;
    EXPECT_EQ(s.teikafiredancehit1dmgnc, 0.0);
    EXPECT_EQ(s.cyrohit1dmgnc, 0.0);

    s.eskilllv = 15;
    rebuild(s, kYoimiya);
    EXPECT_EQ(s.frostflakedmgnc, frostflake);
    EXPECT_EQ(s.trailoftheqilinhp, qilinHp);
    EXPECT_NE(s.hit1dmgnc, ganyuHit1);
    EXPECT_GT(s.teikafiredancehit1dmgnc, 0.0);
    EXPECT_EQ(s.cyrohit1dmgnc, 0.0);
    const double teika = s.teikafiredanceallhitdmgexp;

    rebuild(s, kAyaka);
    EXPECT_EQ(s.frostflakedmgnc, frostflake);
    EXPECT_EQ(s.teikafiredanceallhitdmgexp, teika);
    EXPECT_GT(s.cyrohit1dmgnc, 0.0);
    // Ayaka's table has no sixth hit; nothing of hers is written from the sixth-hit
    // multiplier that ganyu left behind.
    EXPECT_EQ(s.cyrohit6dmgnc, 0.0);

    // Back to ganyu at skill level 15: her values follow the new inputs again.
    rebuild(s, kGanyu);
    EXPECT_EQ(s.frostflakedmgnc, frostflake);
    EXPECT_NE(s.trailoftheqilinhp, qilinHp);
}

} // namespace
} // namespace orr
