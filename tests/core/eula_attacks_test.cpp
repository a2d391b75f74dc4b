#include <gtest/gtest.h>

#include "engine/characters/characters.h"
#include "state/my_home_page_state.h"
#include "support/engine_test_support.h"

namespace orr {
namespace {

using namespace enginetest;
using S = MyHomePageState;

const Attack icetidevortexpress = ORR_ATTACK(icetidevortexpress);
const Attack icetidevortexhold = ORR_ATTACK(icetidevortexhold);
const Attack icewhirlbrand = ORR_ATTACK(icewhirlbrand);
const Attack glacialillumination = ORR_ATTACK(glacialillumination);
const Attack lightfallsword = ORR_ATTACK(lightfallsword);
const Attack roilingrime = ORR_ATTACK(roilingrime);

// The hand-set totals (ATK 2000, DEF 1000, CRIT 50 / 100; normal 10, charged 20, plunge 30,
// skill 40, burst 50, all 5; Physical 1 at 0.9; M = 0.5) with Cryo 2 at 0.8 and Eula's
// multipliers, each to its own value so that a wrong pick shows.
S handSetState() {
    S s = handSetTotals("eula");
    s.bonusCryoDMGpercent = 2.0;
    s.enemyCryores = 0.8;
    s.icetidevortexpressdmgpercent = 100.0;
    s.icetidevortexholddmgpercent = 200.0;
    s.icewhirlbranddmgpercent = 50.0;
    s.glacialilluminationdmgpercent = 300.0;
    s.lightfallswordbasedmgpercent = 400.0;
    s.lighyfallswordperstackdmgpercent = 80.0;
    return s;
}

// Each attack's base, bonus sum, resistance and CRIT DMG, worked out from the hand-set state.
TEST(EulaAttacks, EachAttackTakesItsOwnTerms) {
    struct Row {
        const char* name;
        void (*setup)(S&);
        Attack attack;
        double B, P, R;
    };
    const Row rows[] = {
        // Cryo skill: 2000 × m / 100; P = Cryo 2 + Skill 40 + all 5 = 47; R = Cryo 0.8.
        {"press", [](S&) {}, icetidevortexpress, 2000.0, 47.0, 0.8},
        {"hold", [](S&) {}, icetidevortexhold, 4000.0, 47.0, 0.8},
        {"icewhirl", [](S&) {}, icewhirlbrand, 1000.0, 47.0, 0.8},
        // Cryo burst: P = Cryo 2 + Burst 50 + all 5 = 57.
        {"glacial", [](S&) {}, glacialillumination, 6000.0, 57.0, 0.8},
        // Physical burst: P = Physical 1 + all 5 + Burst 50 = 56; R = Physical 0.9.
        // No stacks: 2000 × (400 / 100 + 0) = 8000; Roiling Rime 2000 × 400 / 200 = 4000.
        {"lightfall, no stacks", [](S&) {}, lightfallsword, 8000.0, 56.0, 0.9},
        {"roiling rime", [](S&) {}, roilingrime, 4000.0, 56.0, 0.9},
        // 30 stacks: 2000 × (4 + 80 × 30 / 100) = 2000 × 28 = 56000; Roiling Rime unchanged.
        {"lightfall, 30 stacks", [](S& s) { s.eulalightfallstacks = 30; }, lightfallsword, 56000.0,
         56.0, 0.9},
        {"roiling rime ignores stacks", [](S& s) { s.eulalightfallstacks = 30; }, roilingrime,
         4000.0, 56.0, 0.9},
        // Constellation 4: 25 more points in the Physical sum, 56 → 81; Cryo unchanged.
        {"lightfall, c4", [](S& s) { s.eulac4On = true; }, lightfallsword, 8000.0, 81.0, 0.9},
        {"roiling rime, c4", [](S& s) { s.eulac4On = true; }, roilingrime, 4000.0, 81.0, 0.9},
        {"glacial, c4", [](S& s) { s.eulac4On = true; }, glacialillumination, 6000.0, 57.0, 0.8},
        // Quill at Shenhe's level 1: 2700 × 45.66 / 100 = 1232.82 on every Cryo attack.
        {"press, quill",
         [](S& s) {
             s.shenheepressOn = true;
             s.shenheelv = 1;
         },
         icetidevortexpress, 3232.82, 47.0, 0.8},
        {"icewhirl, quill (hold)",
         [](S& s) {
             s.shenheeholdOn = true;
             s.shenheelv = 1;
         },
         icewhirlbrand, 2232.82, 47.0, 0.8},
        {"glacial, quill",
         [](S& s) {
             s.shenheepressOn = true;
             s.shenheelv = 1;
         },
         glacialillumination, 7232.82, 57.0, 0.8},
        {"lightfall, no quill",
         [](S& s) {
             s.shenheepressOn = true;
             s.shenheelv = 1;
         },
         lightfallsword, 8000.0, 56.0, 0.9},
        {"roiling rime, no quill",
         [](S& s) {
             s.shenheepressOn = true;
             s.shenheelv = 1;
         },
         roilingrime, 4000.0, 56.0, 0.9},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        S s = handSetState();
        row.setup(s);
        eulaAttacks(s);
        // D = allCD 100 and C = allCR 50 for every attack (no burst CRIT Rate).
        expectTriple(s, row.attack, tripleAtHalfDefence(row.B, row.P, row.R, 100.0, 50.0));
    }
}

TEST(EulaAttacks, LightfallWithoutStacksIsTwiceRoilingRime) {
    S s = handSetState();
    eulaAttacks(s);
    expectNear(s.lightfallsworddmgnc, 2.0 * s.roilingrimedmgnc, "nc");
    // One stack adds 2000 × 80 / 100 = 1600 to the base: 1600 × 1.56 × 0.5 × 0.9 = 1123.2.
    const double noStacks = s.lightfallsworddmgnc;
    s.eulalightfallstacks = 1;
    eulaAttacks(s);
    expectNear(s.lightfallsworddmgnc - noStacks, 1123.2, "one stack");
}

TEST(EulaAttacks, CritRateOfOneHundredOrMoreMakesExpectedEqualCritical) {
    for (const double cr : {100.0, 130.0, std::nan("")}) {
        S s = handSetState();
        s.allCR = cr;
        eulaAttacks(s);
        expectExpectedEqualsCritical(s, {icetidevortexpress, icetidevortexhold, icewhirlbrand,
                                         glacialillumination, lightfallsword, roilingrime});
    }
}

// Eula 80 with her default "brokenpines" 80 r1, the default pieces (sands ATK %, goblet Cryo,
// circlet CRIT DMG, two blizzard slots), enemy type 1 at level 80; skill and burst at level 1.
//   allatk = 302 + 648 = 950 base; + plume 311 + sands 46.6 % of 950 (442.7) + Broken Pines
//            16 % (152) + its second effect 20 % (190) = 2045.7
//   allCD = 78.8 + circlet 62.2 = 141; allCR = 5 + 20 + 20 = 45
//   Cryo = goblet 46.6 + blizzard 15 = 61.6; Physical = weapon 18.9; every group and all 0
//   R = 0.9 everywhere (resistance 10); M = 180 / 360 = 0.5
//   nc = B × (1 + P/100) × 0.45; c = nc × 2.41; exp = nc × (1 + 1.41 × 0.45) = nc × 1.6345
TEST(EulaAttacks, DefaultBuildAtTalentLevelOne) {
    const S s = rebuiltWith(kEula, [](S& s) {
        s.eskilllv = 1;
        s.eburstlv = 1;
    });
    ASSERT_EQ(s.weapon, "brokenpines");
    expectNear(s.allatk, 2045.7, "allatk");

    // Press 146.4: B = 2045.7 × 1.464 = 2994.9048; nc = B × 1.616 × 0.45 = 2177.89477056.
    expectTriple(s, icetidevortexpress, {2177.89477056, 3559.76900248032, 5248.7263970496});
    // Hold 245.6: B = 5024.2392; nc = 3653.62674624.
    expectTriple(s, icetidevortexhold, {3653.62674624, 5971.85291672928, 8805.2404584384});
    // Icewhirl Brand 96: B = 1963.872; nc = 1428.1277184.
    expectTriple(s, icewhirlbrand, {1428.1277184, 2334.2747557248, 3441.787801344});
    // Glacial Illumination 303.27: B = 6203.99439; nc = 4511.544720408.
    expectTriple(s, glacialillumination, {4511.544720408, 7374.119845506876, 10872.82277618328});
    // Lightfall Sword 367.05, no stacks: B = 2045.7 × 3.6705 = 7508.74185;
    // nc = B × 1.189 × 0.45 = 4017.5523268425.
    expectTriple(s, lightfallsword, {4017.5523268425, 6566.689278224066, 9682.301107690425});
    // Roiling Rime: B = 2045.7 × 367.05 / 200 = 3754.370925; nc = 2008.77616342125.
    expectTriple(s, roilingrime, {2008.77616342125, 3283.344639112033, 4841.150553845213});
}

// The same build with constellation 4, 10 Lightfall stacks and Shenhe's pressed skill at
// level 8: quill 2700 × 73.05 / 100 = 1972.35; Shenhe's press adds 15 to the skill and the
// burst groups.
//   Cryo attacks: B + 1972.35, P = 61.6 + 15 + 0 = 76.6
//   Physical attacks: P = 18.9 + 0 + 15 + 25 = 58.9, no quill
TEST(EulaAttacks, ConstellationFourStacksAndQuill) {
    const S s = rebuiltWith(kEula, [](S& s) {
        s.eskilllv = 1;
        s.eburstlv = 1;
        s.eulac4On = true;
        s.eulalightfallstacks = 10;
        s.shenheepressOn = true;
    });
    expectNear(s.bonusSkillDMGpercent, 15.0, "skill group");
    expectNear(s.bonusBurstDMGpercent, 15.0, "burst group");

    // Press: B = 2994.9048 + 1972.35 = 4967.2548; nc = B × 1.766 × 0.45 = 3947.47738956.
    expectTriple(s, icetidevortexpress, {3947.47738956, 6452.15179323582, 9513.4205088396});
    // Hold: B = 5024.2392 + 1972.35 = 6996.5892; nc = 5560.18943724.
    expectTriple(s, icetidevortexhold, {5560.18943724, 9088.12963516878, 13400.0565437484});
    // Icewhirl Brand: B = 1963.872 + 1972.35 = 3936.222; nc = 3128.1156234.
    expectTriple(s, icewhirlbrand, {3128.1156234, 5112.9049864473, 7538.758652394});
    // Glacial Illumination: B = 6203.99439 + 1972.35 = 8176.34439; nc = 6497.740886733.
    expectTriple(s, glacialillumination, {6497.740886733, 10620.557479365088, 15659.55553702653});
    // Lightfall Sword: B = 2045.7 × (3.6705 + 74.99 × 10 / 100) = 2045.7 × 11.1695
    // = 22849.44615; nc = B × 1.589 × 0.45 = 16338.4964695575.
    expectTriple(s, lightfallsword, {16338.4964695575, 26705.27247949173, 39375.77649163357});
    // Roiling Rime: B = 3754.370925 as before; nc = B × 1.589 × 0.45 = 2684.56292992125.
    expectTriple(s, roilingrime, {2684.56292992125, 4387.918108956283, 6469.796661110212});
}

} // namespace
} // namespace orr
