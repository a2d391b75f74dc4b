#include <gtest/gtest.h>

#include "rules/weapon_control.h"
#include "state/my_home_page_state.h"
#include "support/engine_test_support.h"

namespace orr {
namespace {

using namespace enginetest;
using S = MyHomePageState;

// Ganyu at level 80 with "amos" 80 r1, the default pieces and all three talents at level 1,
// where the talent rows hold their level-1 values.
// Default totals: ATK 295 + 532 + 45.3 % and 46.6 % of 827 + 311 = 1898.013; CRIT Rate
// 5 + 20 + 20 = 45; CRIT DMG 78.8 + 62.2 = 141; Cryo 46.6 + 15 = 61.6; charged group
// 12 + 8 = 20, bloom group 20 + 24 = 44; skill and burst groups 0; M = 180 / 360 = 0.5;
// Cryo resistance 10 → 0.9. Expected = nc × (1 + 1.41 × 0.45) = nc × 1.6345, critical =
// nc × 2.41.
TEST(GanyuAttacks, DefaultStateAtTalentLevelOne) {
    const S s = atTalentLevelOne(kGanyu);
    expectTriples(
        s,
        {
            // 1898.013 × 124 % = 2353.53612; × 1.816 × 0.45
            {ORR_ATTACK(ganyucaim), 1923.3097172640003, 3143.6497328680084, 4635.176418606241},
            // 1898.013 × 128 % = 2429.45664; × 1.816 × 0.45
            {ORR_ATTACK(frostflake), 1985.3519662080005, 3245.057788766977, 4784.698238561281},
            // 1898.013 × 217.6 % = 4130.076288; bloom group 44: × 2.056 × 0.45
            {ORR_ATTACK(frostflakebloom), 3821.1465816576, 6245.664087719348, 9208.963261794817},
            // arrow + bloom, kind by kind
            {ORR_ATTACK(frostflakeall), 5806.498547865601, 9490.721876486325, 13993.661500356098},
            // 1898.013 × 132 % = 2505.37716; skill group 0: × 1.616 × 0.45
            {ORR_ATTACK(trailoftheqilin), 1821.910270752, 2977.912337544144, 4390.80375251232},
            // 1898.013 × 70.27 % = 1333.7337351; burst group 0: × 1.616 × 0.45
            {ORR_ATTACK(celestialshower), 969.8911721647202, 1585.287120903235, 2337.4377249169756},
        },
        "default");
    // HP 8643 + 4780 = 13423, × 120 % = 16107.6.
    expectNear(s.trailoftheqilinhp, 16107.6, "trailoftheqilinhp");
}

// Both Shenhe switches: the quill addition 2700 × 73.05 % = 1972.35 is added once to every
// attack; press adds 15 to the skill and burst groups, hold 15 to the charged group (35,
// bloom group 59).
TEST(GanyuAttacks, ShenhesQuillReachesEveryAttackOnce) {
    const S s = atTalentLevelOne(kGanyu, [](S& s) { s.shenheepressOn = s.shenheeholdOn = true; });
    expectTriples(
        s,
        {
            // (2353.53612 + 1972.35) × 1.966 × 0.45
            {ORR_ATTACK(ganyucaim), 3827.1114503640006, 6255.413665619959, 9223.338595377241},
            // (4130.076288 + 1972.35) × 2.206 × 0.45
            {ORR_ATTACK(frostflakebloom), 6057.878576097601, 9901.602532631528, 14599.487368395217},
            // (2505.37716 + 1972.35) × 1.766 × 0.45
            {ORR_ATTACK(trailoftheqilin), 3558.4497740520005, 5816.286155687995, 8575.863955465322},
            // (1333.7337351 + 1972.35) × 1.766 × 0.45
            {ORR_ATTACK(celestialshower), 2627.34474428397, 4294.3949845321495, 6331.900833724369},
        },
        "quill");
    expectNear(s.frostflakealldmgexp, s.frostflakedmgexp + s.frostflakebloomdmgexp,
               "frostflakeall exp");
    // A large Shenhe ATK with both switches off adds nothing.
    const S off = atTalentLevelOne(kGanyu, [](S& s) { s.shenheatk = 9999; });
    expectNear(off.ganyucaimdmgnc, 1923.3097172640003, "quill off");
}

// "catch" r2 for ganyu: ATK 295 + 449 + 46.6 % of 744 + 311 = 1401.704, burst group
// 4 × 2 + 12 = 20, charged group 0 (Amos' switches off); CRIT Rate 45 + 20 (Undivided
// Heart) + 15 (Cryo resonance) + 15 (manual) = 95, burst CRIT Rate 4.5 + 3 = 7.5. The
// burst uses 95 + 7.5 capped at 100, so its expected value is its critical value; the arrow
// uses 95.
TEST(GanyuAttacks, BurstCritRateCapsTheSum) {
    S s = atTalentLevelOne(kGanyu);
    weaponstatcontrol(s, "catch");
    s.weaponref = 2;
    s.ganyuundividedheartOn = s.cryo2On = s.manualCRpercentOn = true;
    s.manualCRpercent = 15;
    rebuild(s, kGanyu);
    EXPECT_EQ(s.allCR, 95.0);
    EXPECT_EQ(s.burstCR, 7.5);
    expectTriples(
        s,
        {
            // 1401.704 × 70.27 % = 984.9774008; × 1.816 × 0.45; exp = nc × 2.41
            {ORR_ATTACK(celestialshower), 804.92353193376, 1939.8657119603615, 1939.8657119603615},
            // 1401.704 × 128 % = 1794.18112; × 1.616 × 0.45; exp = nc × 2.3395
            {ORR_ATTACK(frostflake), 1304.728510464, 3052.4123502305283, 3144.3957102182403},
        },
        "catch");
}

} // namespace
} // namespace orr
