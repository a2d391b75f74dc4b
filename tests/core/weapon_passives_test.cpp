// The weapons' passive numbers, each named once, against the formulas of the weapon passives
// worked out by hand at refinements 1 and 5.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/weapon_passives.h"

namespace orr {
namespace {

namespace wp = weapon_passive;

// Each row pairs a Refined passive with the whole numbers its formula gives at refinements 1 and
// 5. For example, Widsith EM is 60r + 180, which gives 240 and 480. A formula with no r term, such
// as Echoing Ballad hit, gives 125 at both.
TEST(WeaponPassives, WholeNumbersAtRefinementsOneAndFive) {
    const struct {
        const char* name;
        // The reference binds to the named passive in weapon_passive, so the row checks the
        // engine's own object.
        const Refined& passive;
        int64_t atOne, atFive;
    } rows[] = {
        {"Amos 3r + 9", wp::amosDamage, 12, 24},
        {"Amos flight 2r + 6", wp::amosStackDamage, 8, 16},
        {"Echoing Ballad CRIT DMG 5r + 15", wp::echoingBalladCritDamage, 20, 40},
        {"Echoing Ballad hit 125", wp::echoingBalladHit, 125, 125},
        {"Unreturning 9r + 27", wp::prototypeCrescentAtk, 36, 72},
        {"Protector's Virtue HP 5r + 15", wp::jadeCutterHp, 20, 40},
        {"Rapid Firing 10r + 30", wp::rustNormal, 40, 80},
        {"Rule by Thunder ATK 5r + 15", wp::thunderingPulseAtk, 20, 40},
        {"Thunder Seal one stack 3r + 9", wp::thunderSealOne, 12, 24},
        {"Thunder Seal two stacks 6r + 18", wp::thunderSealTwo, 24, 48},
        {"Thunder Seal three stacks 10r + 30", wp::thunderSealThree, 40, 80},
        {"Mistsplitter's Edge 3r + 9", wp::mistsplitterElement, 12, 24},
        {"Emblem one stack 2r + 6", wp::mistsplitterEmblemOne, 8, 16},
        {"Emblem two stacks 4r + 12", wp::mistsplitterEmblemTwo, 16, 32},
        {"Emblem three stacks 7r + 21", wp::mistsplitterEmblemThree, 28, 56},
        {"Sky-Piercing Fang CRIT Rate r + 3", wp::skywardBladeCritRate, 4, 8},
        {"Sky-Piercing Fang hit 5r + 15", wp::skyPiercingFangHit, 20, 40},
        {"Hamayumi normal 4r + 12", wp::hamayumiNormal, 16, 32},
        {"Hamayumi normal, full 8r + 24", wp::hamayumiFullNormal, 32, 64},
        {"Hamayumi charged 3r + 9", wp::hamayumiCharged, 12, 24},
        {"Hamayumi charged, full 6r + 18", wp::hamayumiFullCharged, 24, 48},
        {"Reckless Cinnabar HP 5r + 15", wp::homaHp, 20, 40},
        {"Justice 5r + 15", wp::blackSwordDamage, 20, 40},
        {"White Tassel 6r + 18", wp::whiteTasselNormal, 24, 48},
        {"Press the Advantage 3r + 9", wp::blackcliffAtk, 12, 24},
        {"Widsith ATK 15r + 45", wp::widsithAtk, 60, 120},
        {"Widsith DMG 12r + 36", wp::widsithDamage, 48, 96},
        {"Widsith EM 60r + 180", wp::widsithEm, 240, 480},
        {"Kagura skill 3r + 9", wp::kaguraSkill, 12, 24},
        {"Kagura DMG 3r + 9", wp::kaguraDamage, 12, 24},
        {"Timeless Dream share 7r + 21", wp::timelessDreamShare, 28, 56},
        {"Timeless Dream maximum 10r + 70", wp::timelessDreamMaximum, 80, 120},
        {"Timeless Dream ER 5r + 25", wp::timelessDreamEnergyRecharge, 30, 50},
        {"Black Wing CRIT Rate 2r + 6", wp::blackWingCritRate, 8, 16},
        {"Black Wing hit 15r + 25", wp::blackWingHit, 40, 100},
        {"The Catch burst 4r + 12", wp::catchBurst, 16, 32},
        {"Gladiator, two opponents 4r + 12", wp::deathmatchMulti, 16, 32},
        {"Gladiator, fewer 6r + 18", wp::deathmatchSingle, 24, 48},
        {"Bane of Flame and Water 4r + 16", wp::dragonsBaneDamage, 20, 36},
        {"Eagle Spear DMG 3r + 9", wp::eagleSpearDamage, 12, 24},
        {"Rebel's Banner ATK 4r + 12", wp::rebelsBannerAtk, 16, 32},
        {"Rebel's Banner second ATK 5r + 15", wp::rebelsBannerSecondAtk, 20, 40},
        {"Gokadaiou DEF 7r + 21", wp::redhornDef, 28, 56},
        {"Gokadaiou share of DEF 10r + 30", wp::redhornAddition, 40, 80},
        {"Wolfish Tracker 5r + 15", wp::wolfAtk, 20, 40},
        {"Wolfish Tracker party 10r + 30", wp::wolfSecondAtk, 40, 80},
        {"Sky-ripping Dragon Spine 2r + 6", wp::skywardPrideDamage, 8, 16},
        {"Vacuum Blade 20r + 60", wp::vacuumBladeHit, 80, 160},
        {"Skyward Atlas 3r + 9", wp::skywardAtlasDamage, 12, 24},
        {"Skyward Atlas hit 40r + 120", wp::skywardAtlasHit, 160, 320},
        {"Golden Majesty r + 3", wp::goldenMajestyAtk, 4, 8},
        {"Golden Majesty shield 5r + 15", wp::vortexShield, 20, 40},
        {"Polar Star skill and burst 3r + 9", wp::polarStarDamage, 12, 24},
        {"Polar Star ATK at four stacks 12r + 36", wp::polarStarFullAtk, 48, 96},
        {"Lost Prayer 2r + 6", wp::lostPrayerDamage, 8, 16},
        {"Wavesplitter r + 5", wp::wavesplitterDamage, 6, 10},
        {"Oceanic Victory 3r + 9", wp::sealordBurst, 12, 24},
        {"Tuna 25r + 75", wp::tunaHit, 100, 200},
        {"Crescent Pike 5r + 15", wp::crescentPikeHit, 20, 40},
        {"Dragonspine 15r + 65", wp::dragonspineHit, 80, 140},
        {"Dragonspine on Cryo 40r + 160", wp::dragonspineIceHit, 200, 360},
        {"Everfrost 15r + 65", wp::everfrostHit, 80, 140},
        {"Everfrost on Cryo 40r + 160", wp::everfrostIceHit, 200, 360},
    };
    for (const auto& row : rows) {
        // Both checks use exact integer equality, and the streamed row name tells which passive
        // failed. EXPECT keeps going, so every wrong row is reported in one run.
        EXPECT_EQ(row.passive.at(1), row.atOne) << row.name;
        EXPECT_EQ(row.passive.at(5), row.atFive) << row.name;
    }
}

// base + perRefinement x r, in that order; the values are the doubles the sums round to.
TEST(WeaponPassives, RealNumbersAtRefinementsOneAndFive) {
    // Real-valued passives are also compared with EXPECT_EQ, not a tolerance. So each expected
    // value is written as the same sum the formula forms, and equality holds only when both sides
    // round alike.
    const struct {
        const char* name;
        const RefinedReal& passive;
        double atOne, atFive;
    } rows[] = {
        {"Protector's Virtue 0.9 + 0.3r", wp::jadeCutterAtk, 0.9 + 0.3, 0.9 + 1.5},
        {"Reckless Cinnabar 0.6 + 0.2r", wp::homaAtk, 0.6 + 0.2, 0.6 + 1.0},
        {"Reckless Cinnabar low HP 0.8 + 0.2r", wp::homaLowHpAtk, 0.8 + 0.2, 0.8 + 1.0},
        {"The Catch CRIT Rate 4.5 + 1.5r", wp::catchBurstCritRate, 6.0, 12.0},
        {"Eagle Spear 2.5 + 0.7r", wp::eagleSpearAtk, 2.5 + 0.7, 2.5 + 0.7 * 5.0},
        {"Polar Star per stack 7.5 + 2.5r", wp::polarStarStackAtk, 10.0, 20.0},
    };
    for (const auto& row : rows) {
        // At r = 5 the per-refinement term is five times its step. For example, Reckless Cinnabar
        // gives 0.6 + 1.0, which must match the engine's 0.6 + 0.2 × 5 bit for bit.
        EXPECT_EQ(row.passive.at(1), row.atOne) << row.name;
        EXPECT_EQ(row.passive.at(5), row.atFive) << row.name;
    }
}

// thunderSealBonus and mistsplitterEmblemBonus take (r, stacks), and the Hamayumi pair take (r,
// full).
TEST(WeaponPassives, StackLevelsPickTheirNumber) {
    // r = 2: Thunder Seal 15, 30, 50; Emblem 10, 20, 35; any other count reads as three.
    EXPECT_EQ(thunderSealBonus(2, 1), 15);
    // Thunder Seal at r = 2 traces as 3r + 9 = 15, 6r + 18 = 30 and 10r + 30 = 50.
    EXPECT_EQ(thunderSealBonus(2, 2), 30);
    EXPECT_EQ(thunderSealBonus(2, 3), 50);
    // A count of 0 is below the first level, yet it returns 50, not zero.
    EXPECT_EQ(thunderSealBonus(2, 0), 50);
    // Emblem at r = 2 traces as 2r + 6 = 10, 4r + 12 = 20 and 7r + 21 = 35. The count 7 above the
    // top level also returns 35.
    EXPECT_EQ(mistsplitterEmblemBonus(2, 1), 10);
    EXPECT_EQ(mistsplitterEmblemBonus(2, 2), 20);
    EXPECT_EQ(mistsplitterEmblemBonus(2, 3), 35);
    EXPECT_EQ(mistsplitterEmblemBonus(2, 7), 35);
    // r = 3: Hamayumi 24 and 18, at full energy 48 and 36.
    EXPECT_EQ(hamayumiNormalBonus(3, false), 24);
    EXPECT_EQ(hamayumiChargedBonus(3, false), 18);
    // Passing true selects the full formulas, 8r + 24 = 48 and 6r + 18 = 36 at r = 3. Each is
    // double its plain counterpart, 4r + 12 = 24 and 3r + 9 = 18.
    EXPECT_EQ(hamayumiNormalBonus(3, true), 48);
    EXPECT_EQ(hamayumiChargedBonus(3, true), 36);
}

// The rows trace (allER − 100) × share / 100, capped from above at the maximum. Share is 7r + 21
// (28 at r 1, 56 at r 5), and the maximum is 10r + 70 (80 at r 1, 120 at r 5).
TEST(WeaponPassives, TimelessDreamIsTheShareUpToItsMaximum) {
    // NaN compares false with every bound. The last row fixes that the result for it is the
    // maximum, 120 at r = 5.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* name;
        double allER;
        int64_t r;
        // Expected results are whole numbers from these inputs, so exact comparison is used.
        double expected;
    } rows[] = {
        // (200 − 100) × 28 / 100 = 28.
        {"r 1, ER 200", 200.0, 1, 28.0},
        // (300 − 100) × 28 / 100 = 56, below the maximum 80.
        {"r 1, ER 300", 300.0, 1, 56.0},
        // (500 − 100) × 28 / 100 = 112, capped at 80.
        {"r 1, ER 500 reaches the maximum", 500.0, 1, 80.0},
        // (150 − 100) × 56 / 100 = 28.
        {"r 5, ER 150", 150.0, 5, 28.0},
        // Below 100 % the share is negative and stands.
        {"r 1, ER 50", 50.0, 1, -14.0},
        {"not a number shows the maximum", nan, 5, 120.0},
    };
    for (const auto& row : rows) {
        // The row name tags any mismatch. Each row calls the function afresh, so no state carries
        // between rows.
        EXPECT_EQ(timelessDreamAtkPercent(row.allER, row.r), row.expected) << row.name;
    }
}

} // namespace
} // namespace orr
