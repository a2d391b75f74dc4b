#include <gtest/gtest.h>

#include "rules/weapon_control.h"
#include "state/my_home_page_state.h"
#include "support/engine_test_support.h"

namespace orr {
namespace {

using namespace enginetest;

// Zhongli 80 with his default "homa" 80 r1, the default pieces (sands ATK %, goblet Cryo,
// circlet CRIT DMG, both slots blizzard), enemy 80 with 10 % everywhere:
//   allHP = 12965 + flower 4780 + Homa 20 % of 12965 (2593) = 20338
//   allatk = 222 + 532 = 754, + plume 311 + sands 46.6 % of 754 (351.364)
//            + Homa 0.8 % of allHP (162.704) = 1579.068
//   allCR = 5 + 20 + 20 (blizzard) = 45; allCD = 50 + Homa 60.3 + circlet 62.2 = 172.5
//   Geo bonus 21.6 (level 80), skill, burst and all-damage bonuses 0 → factor 1.216
//   M = 180 / 360 = 0.5, R = 0.9: non-critical = B × 1.216 × 0.45 = B × 0.5472,
//   critical = nc × 2.725, expected = nc × (1 + 1.725 × 0.45) = nc × 1.77625.
TEST(ZhongliAttacks, SkillBurstAndShieldAtTalentLevelOne) {
    const MyHomePageState s = rebuiltWith(kZhongli, [](auto& s) {
        s.eskilllv = 1;
        s.eburstlv = 1;
    });
    ASSERT_EQ(s.currentcharacter, "zhongli");
    expectNear(s.allHP, 20338.0);
    expectNear(s.allatk, 1579.068);

    // Press 16 %: B = 1579.068 × 0.16 + 20338 × 0.019 = 252.65088 + 386.422 = 639.07288.
    expectTriple(s, ORR_ATTACK(stonestelepress), {349.700679936, 621.15583273632, 952.9343528256});
    // Hold 80 %: B = 1263.2544 + 386.422 = 1649.6764.
    expectTriple(s, ORR_ATTACK(stonestelehold), {902.70292608, 1603.4260724496, 2459.865473568});
    // Resonance 32 %: B = 505.30176 + 386.422 = 891.72376.
    expectTriple(s, ORR_ATTACK(resonance), {487.951241472, 866.72339266464, 1329.6671330112});
    // Planet Befall 401.08 %: B = 1579.068 × 4.0108 + 20338 × 0.33 = 6333.3259344 + 6711.54
    // = 13044.8659344.
    expectTriple(s, ORR_ATTACK(planetbefall),
                 {7138.15063930368, 12679.140073063163, 19451.46049210253});
    // Jade Shield: (1232 + 12.8 % of 20338) × 1 × 1.5 = (1232 + 2603.264) × 1.5.
    expectNear(s.jadeshieldabsorption, 5752.896);
}

// Sands HP % (code 1), goblet Geo (code 11), Zhongli's skill for the party with three
// Resonant stacks, burst level 15:
//   allHP = 12965 + 4780 + sands 46.6 % of 12965 (6041.69) + Homa 2593 = 26379.69
//   allatk = 754 + 311 + Homa 0.8 % of allHP (211.03752) = 1276.03752 (no ATK sands)
//   Geo bonus 21.6 + 46.6 = 68.2 → factor 1.682; Geo resistance 10 − 20 = −10 → R = 1.05
//   shield strength 5 × 3 = 15
TEST(ZhongliAttacks, HpBuildWithGeoGobletAndResonantStacks) {
    const MyHomePageState s = rebuiltWith(kZhongli, [](auto& s) {
        s.eskilllv = 1;
        s.eburstlv = 15;
        s.artifact3mainstatcat = 1;
        s.artifact4mainstatcat = 11;
        s.zhonglieOn = true;
        s.zhongliresonantstacks = 3;
    });
    expectNear(s.allHP, 26379.69);
    expectNear(s.allatk, 1276.03752);
    expectNear(s.bonusGeoDMGpercent, 68.2);
    expectNear(s.enemyGeores, 1.05);
    expectNear(s.bonusshieldstrength, 15.0);

    // Press: B = 1276.03752 × 0.16 + 26379.69 × 0.019 = 204.1660032 + 501.21411 = 705.3801132;
    // nc = B × 1.682 × 0.5 × 1.05.
    expectTriple(s, ORR_ATTACK(stonestelepress),
                 {622.8859089612599, 1106.401095792438, 1697.3641019194338});
    // Planet Befall 1192.4 % at level 15: B = 15215.471388480 + 8705.2977 = 23920.76908848.
    expectTriple(s, ORR_ATTACK(planetbefall),
                 {21123.235143582267, 37520.146423788006, 57560.81576626167});
    // Jade Shield: (1232 + 12.8 % of 26379.69) × 1.15 × 1.5 = 4608.60032 × 1.725.
    expectNear(s.jadeshieldabsorption, 7949.835552);
}

// With "catch" the weapon has a burst CRIT Rate of 4.5 + 1.5 = 6; Planet Befall does not take
// it. allHP = 12965 + 4780 = 17745; allatk = 222 + 449 + 311 + 46.6 % of 671 (312.686) =
// 1294.686; allCD = 50 + 62.2 = 112.2; burst group 4 + 12 = 16 → factor 1.376.
// B = 1294.686 × 4.0108 + 17745 × 0.33 = 11048.5766088; expected = nc × (1 + 1.122 × 0.45).
TEST(ZhongliAttacks, PlanetBefallTakesNoBurstCritRate) {
    MyHomePageState s = rebuiltWith(kZhongli, [](auto& s) { s.eburstlv = 1; });
    weaponstatcontrol(s, "catch");
    rebuild(s, kZhongli);
    ASSERT_EQ(s.weapon, "catch");
    EXPECT_EQ(s.burstCR, 6.0);
    EXPECT_EQ(s.bonusBurstDMGpercent, 16.0);
    expectTriple(s, ORR_ATTACK(planetbefall),
                 {6841.278636168961, 10295.440219570672, 14517.193265950533});
    expectNear(s.planetbefalldmgexp / s.planetbefalldmgnc, 1.5049);
}

// Shield strength multiplies the Jade Shield: 1.5 × 3835.264 = 5752.896 at strength 0.
TEST(ZhongliAttacks, JadeShieldFollowsShieldStrength) {
    struct Row {
        const char* name;
        int64_t themeId;
        std::function<void(MyHomePageState&)> setup;
        double strength;
        double shield;
    };
    const Row rows[] = {
        {"no strength", kZhongli, [](auto&) {}, 0.0, 5752.896},
        // 30 points give 1.3 times the shield.
        {"tenacity 4-piece", kZhongli, [](auto& s) { s.tenacity4On = true; }, 30.0, 7478.7648},
        {"one resonant stack", kZhongli, [](auto& s) { s.zhonglieOn = true; }, 5.0, 6040.5408},
        {"five stacks and bolide", kZhongli,
         [](auto& s) {
             s.zhonglieOn = s.bolide2On = true;
             s.zhongliresonantstacks = 5;
         },
         60.0, 9204.6336},
    };
    for (const auto& row : rows) {
        const MyHomePageState s = rebuiltWith(row.themeId, [&](auto& s) {
            s.eskilllv = 1;
            row.setup(s);
        });
        expectNear(s.bonusshieldstrength, row.strength, row.name);
        expectNear(s.jadeshieldabsorption, row.shield, row.name);
    }
}

// Zhongli's values are his own: while Yae is current his skill for the party still lowers
// resistances, but his results and the shield strength from his stacks stay his.
TEST(ZhongliAttacks, NotComputedWhileAnotherCharacterIsCurrent) {
    const MyHomePageState s = rebuiltWith(kYae, [](auto& s) {
        s.zhonglieOn = true;
        s.zhongliresonantstacks = 5;
    });
    EXPECT_EQ(s.bonusshieldstrength, 0.0);
    EXPECT_EQ(s.enemyGeoresv, -10);
    EXPECT_EQ(s.jadeshieldabsorption, 0.0);
    EXPECT_EQ(s.stonestelepressdmgnc, 0.0);
    EXPECT_EQ(s.planetbefalldmgexp, 0.0);
}

} // namespace
} // namespace orr
