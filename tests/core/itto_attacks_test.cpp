#include <gtest/gtest.h>

#include <vector>

#include "engine/characters/characters.h"
#include "state/my_home_page_state.h"
#include "support/engine_test_support.h"

namespace orr {
namespace {

using namespace enginetest;
using S = MyHomePageState;

const Attack ittohit1 = ORR_ATTACK(ittohit1);
const Attack ittohit2 = ORR_ATTACK(ittohit2);
const Attack ittohit3 = ORR_ATTACK(ittohit3);
const Attack ittohit4 = ORR_ATTACK(ittohit4);
const Attack ittoplunge = ORR_ATTACK(ittoplunge);
const Attack ittolplunge = ORR_ATTACK(ittolplunge);
const Attack ittohplunge = ORR_ATTACK(ittohplunge);
const Attack comboslash = ORR_ATTACK(aratakikesagiricomboslash);
const Attack finalslash = ORR_ATTACK(aratakikesagirifinalslash);
const Attack saichimonji = ORR_ATTACK(saichimonjislash);
const Attack akaushi = ORR_ATTACK(masatsuzetsugiakaushiburst);

const std::vector<Attack> allAttacks{ittohit1,   ittohit2,    ittohit3,    ittohit4,
                                     ittoplunge, ittolplunge, ittohplunge, comboslash,
                                     finalslash, saichimonji, akaushi};

// The hand-set totals (ATK 2000, DEF 1000, CRIT 50 / 100; normal 10, charged 20, plunge 30,
// skill 40, burst 50, all 5; Physical 1 at 0.9; M = 0.5) with Geo 3 at 0.7 and Itto's
// multipliers, each to its own value so that a wrong pick shows.
S handSetState() {
    S s = handSetTotals("itto");
    s.weapon = "amos";
    s.bonusGeoDMGpercent = 3.0;
    s.enemyGeores = 0.7;
    s.hit1dmgpercent = 100.0;
    s.hit2dmgpercent = 110.0;
    s.hit3dmgpercent = 120.0;
    s.hit4dmgpercent = 130.0;
    s.plungedmgpercent = 140.0;
    s.lplungedmgpercent = 150.0;
    s.hplungedmgpercent = 160.0;
    s.aratakikesagiricomboslashdmgpercent = 170.0;
    s.aratakikesagirifinalslashdmgpercent = 180.0;
    s.saichimonjislashdmgpercent = 190.0;
    s.masatsuzetsugiakaushiburstdmgpercent = 200.0;
    return s;
}

struct Expected {
    Attack attack;
    double B, P, R, D;
};

void expectAll(const S& s, const std::vector<Expected>& rows) {
    for (const auto& row : rows) {
        expectTriple(s, row.attack, tripleAtHalfDefence(row.B, row.P, row.R, row.D, 50.0));
    }
}

// Burst off, no option: hits El 1 + Normal 10 + all 5 = 16; plunges 1 + 5 + 30 = 36; slashes
// 1 + 20 + 5 = 26, all Physical (0.9); the skill Geo 3 + Skill 40 + all 5 = 48 (0.7).
TEST(IttoAttacks, PhysicalWithoutBurstAndSkillAlwaysGeo) {
    S s = handSetState();
    ittoAttacks(s);
    expectAll(s, {
                     {ittohit1, 2000.0, 16.0, 0.9, 100.0},
                     {ittohit2, 2200.0, 16.0, 0.9, 100.0},
                     {ittohit3, 2400.0, 16.0, 0.9, 100.0},
                     {ittohit4, 2600.0, 16.0, 0.9, 100.0},
                     {ittoplunge, 2800.0, 36.0, 0.9, 100.0},
                     {ittolplunge, 3000.0, 36.0, 0.9, 100.0},
                     {ittohplunge, 3200.0, 36.0, 0.9, 100.0},
                     {comboslash, 3400.0, 26.0, 0.9, 100.0},
                     {finalslash, 3600.0, 26.0, 0.9, 100.0},
                     {saichimonji, 3800.0, 26.0, 0.9, 100.0},
                     {akaushi, 4000.0, 48.0, 0.7, 100.0},
                 });
    // One figure written out: hit 1 nc = 2000 × 1.16 × 0.5 × 0.9 = 1044.
    expectNear(s.ittohit1dmgnc, 1044.0, "hit 1 nc");
}

// Everything on: burst (Geo 3, R 0.7), Crimson Oni 0.35 × 1000 = 350, constellation 6
// (D 170 on the slashes), "redhorn" r2 (1000 × 50 / 100 = 500), Yun Jin at level 1 with one
// element type (2000 × (32.16 + 2.5) / 100 = 693.2).
//   hits: B = 2000 × m/100 + 500 + 693.2, P = 3 + 10 + 5 = 18
//   plunges: no addition, P = 3 + 5 + 30 = 38
//   combo, final: B = 2000 × m/100 + 350 + 500, P = 3 + 20 + 5 = 28, D = 170
//   Saichimonji: B = 3800 + 500 (no Crimson Oni), P = 28, D = 170
//   skill: no addition, P = 48, D = 100
TEST(IttoAttacks, BurstTalentConstellationSixRedhornAndYunJin) {
    S s = handSetState();
    s.ittoqOn = true;
    s.ittotalentOn = true;
    s.ittoc6On = true;
    s.weapon = "redhorn";
    s.weaponref = 2;
    s.yunjinqOn = true;
    s.yunjinqlv = 1;
    s.yunjinpartynum = 1;
    ittoAttacks(s);
    expectAll(s, {
                     {ittohit1, 3193.2, 18.0, 0.7, 100.0},
                     {ittohit2, 3393.2, 18.0, 0.7, 100.0},
                     {ittohit3, 3593.2, 18.0, 0.7, 100.0},
                     {ittohit4, 3793.2, 18.0, 0.7, 100.0},
                     {ittoplunge, 2800.0, 38.0, 0.7, 100.0},
                     {ittolplunge, 3000.0, 38.0, 0.7, 100.0},
                     {ittohplunge, 3200.0, 38.0, 0.7, 100.0},
                     {comboslash, 4250.0, 28.0, 0.7, 170.0},
                     {finalslash, 4450.0, 28.0, 0.7, 170.0},
                     {saichimonji, 4300.0, 28.0, 0.7, 170.0},
                     {akaushi, 4000.0, 48.0, 0.7, 100.0},
                 });
    // Combo slash written out: nc = 4250 × 1.28 × 0.5 × 0.7 = 1904; c = 1904 × 2.7 = 5140.8;
    // exp = 1904 × (1 + 1.7 × 0.5) = 3522.4.
    expectTriple(s, comboslash, {1904.0, 3522.4, 5140.8});
}

// Constellation 6 raises only the slashes' critical and expected values, by D + 70.
TEST(IttoAttacks, ConstellationSixChangesOnlyTheSlashesCritValues) {
    S off = handSetState();
    ittoAttacks(off);
    S on = handSetState();
    on.ittoc6On = true;
    ittoAttacks(on);
    for (const auto& attack : allAttacks) {
        expectNear(on.*attack.fields.nc, off.*attack.fields.nc, std::string(attack.name) + " nc");
    }
    for (const auto& attack : {comboslash, finalslash, saichimonji}) {
        // (1 + 170/100) / (1 + 100/100) = 1.35; expectation 1 + 1.7 × 0.5 = 1.85 against 1.5.
        expectNear(on.*attack.fields.c, off.*attack.fields.c * 1.35,
                   std::string(attack.name) + " c");
        expectNear(on.*attack.fields.expected, off.*attack.fields.expected * 1.85 / 1.5,
                   std::string(attack.name) + " exp");
    }
    for (const auto& attack : {ittohit1, ittohit4, ittoplunge, ittohplunge, akaushi}) {
        expectNear(on.*attack.fields.c, off.*attack.fields.c, std::string(attack.name) + " c");
    }
}

TEST(IttoAttacks, CritRateOfOneHundredOrMoreMakesExpectedEqualCritical) {
    for (const double cr : {100.0, 145.0, std::nan("")}) {
        S s = handSetState();
        s.allCR = cr;
        s.ittoc6On = true;
        ittoAttacks(s);
        expectExpectedEqualsCritical(s, allAttacks);
    }
}

// Itto 80 with his default "redhorn" 80 r1, the default pieces but a Geo goblet (code 11),
// enemy type 1 at level 80, every talent at level 1.
//   alldef = 846 + Redhorn 28 % (236.88) = 1082.88
//   allatk = 200 + 475 = 675 base; + plume 311 + sands 46.6 % (314.55) = 1300.55
//   allCR = 19.4 + 20 + 20 = 59.4; allCD = 50 + Redhorn 80.4 + circlet 62.2 = 192.6
//   Physical 0, Geo = goblet 46.6; groups and all 0; R = 0.9; M = 0.5
//   redhorn addition = 1082.88 × 40 / 100 = 433.152
//   nc = B × (1 + P/100) × 0.45; c = nc × 2.926; exp = nc × (1 + 1.926 × 0.594)
TEST(IttoAttacks, DefaultBuildAtTalentLevelOne) {
    const S s = atTalentLevelOne(kItto, [](S& s) { s.artifact4mainstatcat = 11; });
    ASSERT_EQ(s.weapon, "redhorn");
    expectNear(s.alldef, 1082.88, "alldef");
    expectNear(s.allatk, 1300.55, "allatk");

    // Hit 1, 79.23: B = 1030.425765 + 433.152 = 1463.577765; nc = B × 0.45 = 658.60999425.
    expectTriple(s, ittohit1, {658.60999425, 1412.088806511747, 1927.0928431755});
    // Hit 4, 117.22: B = 1524.50471 + 433.152 = 1957.65671; nc = 880.9455195.
    expectTriple(s, ittohit4, {880.9455195, 1888.785955410858, 2577.646590057});
    // High plunge, 204.39, no addition: B = 2658.194145; nc = 1196.18736525.
    expectTriple(s, ittohplunge, {1196.18736525, 2564.67834334007, 3500.0442307215});
    // Final slash, 190.92: B = 2483.01006 + 433.152 = 2916.16206; nc = 1312.272927.
    expectTriple(s, finalslash, {1312.272927, 2813.570895496788, 3839.710584402});
    // Saichimonji, 90.47: B = 1176.607585 + 433.152 = 1609.759585; nc = 724.39181325.
    expectTriple(s, saichimonji, {724.39181325, 1553.127920847783, 2119.5704455695});
    // Akaushi Burst, 307.2, Geo 46.6: B = 3995.2896; nc = B × 1.466 × 0.45 = 2635.69254912.
    expectTriple(s, akaushi, {2635.69254912, 5651.04079578544, 7712.03639872512});
}

// The same build with the burst (level 1), the talent and constellation 6:
//   allatk = 1300.55 + 1082.88 × 57.6 / 100 (623.73888) = 1924.28888
//   Crimson Oni = 0.35 × 1082.88 = 379.008; every attack but the skill turns Geo (46.6)
//   slashes: D = 192.6 + 70 = 262.6 → c = nc × 3.626, exp = nc × (1 + 2.626 × 0.594)
TEST(IttoAttacks, BurstTalentAndConstellationSixInTheBuild) {
    const S s = atTalentLevelOne(kItto, [](S& s) {
        s.artifact4mainstatcat = 11;
        s.ittoqOn = true;
        s.ittotalentOn = true;
        s.ittoc6On = true;
    });
    expectNear(s.allatk, 1924.28888, "allatk");

    // Hit 1: B = 1524.614079624 + 433.152 = 1957.766079624; nc = B × 1.466 × 0.45
    // = 1291.538282728; c = nc × 2.926; exp = nc × 2.144044.
    expectTriple(s, ittohit1, {1291.538282727953, 2769.11490585317, 3779.04101526199});
    // Plunge, 81.83: B = 1574.645590504; nc = 1038.793696055489.
    expectTriple(s, ittoplunge, {1038.793696055489, 2227.219391265595, 3039.51035465836});
    // Combo slash, 91.16: B = 1754.181743008 + 379.008 + 433.152 = 2566.341743008;
    // nc = 1693.015647862378.
    expectTriple(s, comboslash, {1693.015647862378, 4333.85594808662, 6138.874739148982});
    // Final slash, 190.92: B = 3673.852329696 + 379.008 + 433.152 = 4486.012329696.
    expectTriple(s, finalslash, {2959.422333900452, 7575.659504901068, 10730.865382723037});
    // Saichimonji, 90.47: B = 1740.904149736 + 433.152 = 2174.056149736 (no Crimson Oni).
    expectTriple(s, saichimonji, {1434.224841980839, 3671.3918563956, 5200.499277022524});
    // Akaushi Burst: B = 1924.28888 × 3.072 = 5911.41543936; D stays 192.6.
    expectTriple(s, akaushi, {3899.760765345792, 8361.258670375053, 11410.69999940179});
}

} // namespace
} // namespace orr
