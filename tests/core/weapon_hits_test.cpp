#include <gtest/gtest.h>

#include <vector>

#include "rules/weapon_control.h"
#include "state/my_home_page_state.h"
#include "support/engine_test_support.h"

namespace orr {
namespace {

using namespace enginetest;

const Attack echoingballad = ORR_ATTACK(echoingballad);
const Attack vacuumblade = ORR_ATTACK(vacuumblade);
const Attack atlas = ORR_ATTACK(atlas);
const Attack tuna = ORR_ATTACK(tuna);
const Attack crescentpike = ORR_ATTACK_NO_DMG(crescentpike);
const Attack dragonspine = ORR_ATTACK_NO_DMG(dragonspine);
const Attack dragonspineice = ORR_ATTACK_NO_DMG(dragonspineice);
const Attack everfrost = ORR_ATTACK(everfrost);
const Attack everfrostice = ORR_ATTACK(everfrostice);
const Attack skypiercingfang = ORR_ATTACK(skypiercingfang);
const Attack blackwing = ORR_ATTACK(blackwing);

// Ganyu 80 with the weapon applied at level 80, the default pieces (plume 311, sands ATK
// 46.6 %, Cryo goblet, CRIT DMG circlet), enemy 80 at 10 %:
//   allCR = 45 (blizzard), allCD = 78.8 + 62.2 = 141 with every weapon below;
//   M = 0.5, R = 0.9: nc = ATK × m / 100 × (1 + (Physical + all) / 100) × 0.45,
//   c = nc × 2.41, exp = nc × (1 + 1.41 × 0.45) = nc × 1.6345.
struct WeaponRow {
    const char* name;
    const char* weapon;
    int64_t refinement;
    double allatk;
    std::vector<TripleRow> hits;
};

TEST(WeaponExtraHits, EachWeaponsHitsWorkedByHand) {
    const WeaponRow rows[] = {
        // "amos": 827 + 45.3 % (374.631) + 311 + 46.6 % (385.382) = 1898.013; no bonus.
        {"amos, the three hits of every rebuild",
         "amos",
         1,
         1898.013,
         {
             // 125 %: B = 2372.51625
             {echoingballad, 1067.6323125, 1745.04501478125, 2572.993873125},
             // 5r + 15 = 20 %: B = 379.6026
             {skypiercingfang, 170.82117, 279.207202365, 411.6790197},
             // 15r + 25 = 40 %: B = 759.2052
             {blackwing, 341.64234, 558.41440473, 823.3580394},
         }},
        // "skywardpride": 295 + 590 = 885 + 311 + 412.41 = 1608.41; all-damage 2r + 6 = 8.
        {"skywardpride",
         "skywardpride",
         1,
         1608.41,
         {
             // 20r + 60 = 80 %: B = 1286.728, factor 1.08
             {vacuumblade, 625.349808, 1022.134261176, 1507.09303728},
             // B = 2010.5125, factor 1.08
             {echoingballad, 977.109075, 1597.0847830875, 2354.83287075},
         }},
        // "skywardatlas": 885 + ATK 30.2 % (267.27) + 311 + 412.41 = 1875.68; all-damage 12,
        // which the atlas hit leaves out: factor 1 + 0 + 0.12 − 0.12 = 1.
        {"skywardatlas",
         "skywardatlas",
         1,
         1875.68,
         {
             // 40r + 120 = 160 %: B = 3001.088
             {atlas, 1350.4896, 2207.3752512, 3254.679936},
             // B = 2344.6, factor 1.12
             {echoingballad, 1181.6784, 1931.4533448, 2847.844944},
         }},
        // Refinement 5: all-damage 24, atlas 320 %, fang 40 %, blackwing 100 %.
        {"skywardatlas r5",
         "skywardatlas",
         5,
         1875.68,
         {
             {atlas, 2700.9792, 4414.7505024, 6509.359872},
             {echoingballad, 1308.2868, 2138.3947746, 3152.971188},
             {skypiercingfang, 418.651776, 684.286327872, 1008.95078016},
             {blackwing, 1046.62944, 1710.71581968, 2522.3769504},
         }},
        // "sealord": 295 + 401 = 696 + ATK 50.3 % (350.088) + 311 + 324.336 = 1681.424.
        {"sealord",
         "sealord",
         1,
         1681.424,
         {
             // 25r + 75 = 100 %: B = 1681.424
             {tuna, 756.6408, 1236.7293876, 1823.504328},
         }},
        // Refinement 5: 200 %.
        {"sealord r5",
         "sealord",
         5,
         1681.424,
         {
             {tuna, 1513.2816, 2473.4587752, 3647.008656},
         }},
        // "crescentpike": 295 + 497 = 792 + 311 + 369.072 = 1472.072; Physical 31.5.
        {"crescentpike",
         "crescentpike",
         1,
         1472.072,
         {
             // 5r + 15 = 20 %: B = 294.4144, factor 1.315
             {crescentpike, 174.2197212, 284.7621343014, 419.869528092},
             // B = 1840.09, factor 1.315
             {echoingballad, 1088.8732575, 1779.76333938375, 2624.184550575},
         }},
        // "dragonspine": 696 + 311 + 324.336 = 1331.336; Physical 62.9.
        {"dragonspine",
         "dragonspine",
         1,
         1331.336,
         {
             // 15r + 65 = 80 %: B = 1065.0688, factor 1.629
             {dragonspine, 780.74868384, 1276.13372373648, 1881.6043280544},
             // 40r + 160 = 200 %: B = 2662.672
             {dragonspineice, 1951.8717096, 3190.3343093412, 4704.010820136},
         }},
        // "snowtomb": 792 + 311 + 369.072 = 1472.072; Physical 31.5.
        {"snowtomb",
         "snowtomb",
         1,
         1472.072,
         {
             // 80 %: B = 1177.6576; 200 %: B = 2944.144; factor 1.315
             {everfrost, 696.8788848, 1139.0485372056, 1679.478112368},
             {everfrostice, 1742.197212, 2847.621343014, 4198.69528092},
         }},
    };
    for (const auto& row : rows) {
        MyHomePageState s;
        s.weaponref = row.refinement;
        rebuild(s, kGanyu);
        weaponstatcontrol(s, row.weapon);
        rebuild(s, kGanyu);
        ASSERT_EQ(s.weapon, row.weapon) << row.name;
        expectNear(s.allatk, row.allatk, std::string(row.name) + ": allatk");
        for (const auto& hit : row.hits) {
            expectTriple(s, hit, row.name);
        }
    }
}

// A hit of another weapon is not computed: it stays at its start value, or at the value of
// the last rebuild with its weapon, while the three hits of every rebuild follow the totals.
TEST(WeaponExtraHits, GatedHitsKeepTheirLastValues) {
    MyHomePageState s;
    rebuild(s, kGanyu);
    for (const auto& f : {vacuumblade, atlas, tuna, crescentpike, dragonspine, dragonspineice,
                          everfrost, everfrostice}) {
        EXPECT_EQ(s.*f.fields.nc, 0.0) << f.name;
        EXPECT_EQ(s.*f.fields.expected, 0.0) << f.name;
        EXPECT_EQ(s.*f.fields.c, 0.0) << f.name;
    }

    weaponstatcontrol(s, "sealord");
    rebuild(s, kGanyu);
    expectNear(s.tunadmgexp, 1236.7293876);
    weaponstatcontrol(s, "amos");
    rebuild(s, kGanyu);
    expectNear(s.tunadmgexp, 1236.7293876);
    // Back with "amos": 1898.013 × 1.25 × 0.45 × 1.6345.
    expectNear(s.echoingballaddmgexp, 1745.04501478125);

    // More ATK from a flower ATK % sub-stat (10 % of 827 = 82.7) reaches the hits of every
    // rebuild only: blackwing B = 1980.713 × 0.4 = 792.2852 → nc = 356.52834.
    s.stat1atkpercentOn = true;
    s.stat1atkpercent = 10.0;
    rebuild(s, kGanyu);
    expectNear(s.allatk, 1980.713);
    expectNear(s.blackwingdmgnc, 356.52834);
    expectNear(s.tunadmgexp, 1236.7293876);
}

} // namespace
} // namespace orr
