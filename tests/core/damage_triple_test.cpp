/*
 * Checks the numeric building blocks of the damage engine: the defence multiplier, the crit
 * expectation factor, the amplifying bonus, the ordered bonus sum, the conditional flat additions,
 * and damageTriple, which combines them into non-critical, critical and expected values. Most
 * tests start from levelNinety, where M = 0.5, so a triple's nc is base × bonus factor ×
 * resistance × 0.5. Its c is nc × (1 + D / 100), and its expected value is nc × critExpectation(C,
 * D), where the rate is capped at 100 and NaN counts as 100. Values that are exact in doubles are
 * compared bit for bit with EXPECT_EQ, and the rest with EXPECT_DOUBLE_EQ.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/damage.h"
#include "state/my_home_page_state.h"

namespace orr {
namespace {

// Character and enemy at level 90 with no DEF reduction: M = 190 / (190 + 190) = 0.5.
MyHomePageState levelNinety() {
    // Sets only the two levels and the DEF reduction; every other field keeps its default, so
    // tests that need crit or stat fields set those fields themselves.
    MyHomePageState s;
    s.level = 90;
    s.enemylv = 90;
    s.enemydefdebuff = 0;
    return s;
}

// The rows fit M = (L + 100) / ((1 − r / 100) × k × (E + 100) + (L + 100)). The reduction r is not
// clamped: at r = 130 the enemy term is negative and M rises above 1.
TEST(DefenceMultiplier, FollowsLevelsReductionAndDefenceFactor) {
    struct Row {
        const char* name;
        int64_t level, enemylv, defdebuff;
        double k, expected;
    };
    const Row rows[] = {
        {"equal levels", 90, 90, 0, 1.0, 190.0 / 380.0},
        // 190 / (0.7 × 190 + 190) = 190 / 323
        {"thirty percent reduction", 90, 90, 30, 1.0, 190.0 / 323.0},
        // 190 / (190 × 0.4 + 190) = 190 / 266
        {"ignores sixty percent", 90, 90, 0, 0.4, 190.0 / 266.0},
        // (1 − 130/100) × 180 = −54: 180 / (−54 + 180) = 180 / 126
        {"reduction above one hundred", 80, 80, 130, 1.0, 180.0 / 126.0},
        // 101 / (1 × 200 + 101)
        {"low character, high enemy", 1, 100, 0, 1.0, 101.0 / 301.0},
    };
    for (const auto& row : rows) {
        MyHomePageState s;
        s.level = row.level;
        s.enemylv = row.enemylv;
        s.enemydefdebuff = row.defdebuff;
        // The row name goes into the failure message, because a plain loop has no SCOPED_TRACE to
        // show which row failed.
        EXPECT_DOUBLE_EQ(defenceMultiplier(s, row.k), row.expected) << row.name;
    }
}

TEST(DamageTriple, CritRateIsCappedAtOneHundredAndNotANumberCountsAsCapped) {
    // B 1000, bonuses 10 + 20 + 30 → factor 1.6, R 0.9, M 0.5, D 100:
    // non-critical 1000 × 1.6 × 0.5 × 0.9 = 720, critical 720 × 2 = 1440.
    struct Row {
        const char* name;
        double critRate, expected;
    };
    // A quiet NaN crit rate has to be treated like a rate of 100 or more, not spread through the
    // arithmetic, so its row expects the full critical value.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Row rows[] = {
        {"half the time", 50.0, 720.0 * 1.5},   {"exactly one hundred", 100.0, 1440.0},
        {"above one hundred", 120.0, 1440.0},   {"not a number", nan, 1440.0},
        {"no lower bound", -20.0, 720.0 * 0.8}, {"none", 0.0, 720.0},
    };
    const MyHomePageState s = levelNinety();
    for (const auto& row : rows) {
        // defenceFactor is left out here, and nc = 720 shows it then acts as 1, giving M = 190 /
        // 380 = 0.5.
        const DamageTriple t = damageTriple(s, {.base = 1000.0,
                                                .bonus = {10.0, 20.0, 30.0},
                                                .resistance = 0.9,
                                                .critRate = row.critRate,
                                                .critDamage = 100.0});
        // nc and c are checked on every row to show the crit rate changes only the expected value.
        EXPECT_DOUBLE_EQ(t.nc, 720.0) << row.name;
        EXPECT_DOUBLE_EQ(t.c, 1440.0) << row.name;
        EXPECT_DOUBLE_EQ(t.expected, row.expected) << row.name;
    }
}

// F(C, D) = 1 + ((D / 100) × cap(C)) / 100, worked out by hand; every value below is exact in
// doubles, so the factor must be bit for bit.
TEST(CritExpectation, RaisesByTheCritDamageShareOfTheCappedRate) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* name;
        double critRate, critDamage, expected;
    } rows[] = {
        // (1 × 50) / 100 = 0.5.
        {"half the time, double damage", 50.0, 100.0, 1.5},
        // (2 × 25) / 100 = 0.5.
        {"a quarter of the time, triple damage", 25.0, 200.0, 1.5},
        // (1 × 75) / 100 = 0.75.
        {"three quarters of the time", 75.0, 100.0, 1.75},
        // cap(150) = 100: (0.5 × 100) / 100 = 0.5.
        {"rate above one hundred counts as one hundred", 150.0, 50.0, 1.5},
        // cap(NaN) = 100: (0.75 × 100) / 100 = 0.75.
        {"rate that is not a number counts as one hundred", nan, 75.0, 1.75},
        // No lower limit: (1 × −25) / 100 = −0.25.
        {"negative rate lowers the expectation", -25.0, 100.0, 0.75},
        {"no CRIT DMG", 80.0, 0.0, 1.0},
        {"no CRIT Rate", 0.0, 300.0, 1.0},
    };
    for (const auto& row : rows) {
        // EXPECT_EQ demands the exact double, so the factor must be computed in the commented
        // order; a reordered formula could round differently.
        EXPECT_EQ(critExpectation(row.critRate, row.critDamage), row.expected) << row.name;
    }
}

// The triple's expectation is the non-critical value times that factor, whatever the attack.
TEST(CritExpectation, IsWhatTheTripleMultipliesTheNonCriticalValueBy) {
    const MyHomePageState s = levelNinety();
    const struct {
        double critRate, critDamage;
    } rows[] = {{5.0, 50.0}, {62.4, 188.8}, {100.0, 10.0}, {-3.0, 77.7}};
    for (const auto& row : rows) {
        const DamageTriple t = damageTriple(s, {.base = 1234.5,
                                                .bonus = {46.6, 15.0},
                                                .resistance = 0.9,
                                                .critRate = row.critRate,
                                                .critDamage = row.critDamage});
        // Exact equality ties damageTriple to critExpectation: the triple must produce its
        // expected value as nc times that factor, not by an equivalent path that rounds
        // differently.
        EXPECT_EQ(t.expected, t.nc * critExpectation(row.critRate, row.critDamage))
            << row.critRate << " " << row.critDamage;
    }
}

// amp(x) = (25x) / (9x + 12600), one division of two whole numbers.
TEST(AmplifyingBonus, IsOneDivisionOfWholeNumbers) {
    const struct {
        const char* name;
        int64_t elementalMastery;
        double expected;
    } rows[] = {
        {"no Elemental Mastery", 0, 0.0},
        // 2500 / 13500 = 5 / 27.
        {"one hundred", 100, 5.0 / 27.0},
        // 90000 / 45000.
        {"where the bonus doubles the damage", 3600, 2.0},
        // 5750 / 14670.
        {"one roll of twenty-three", 230, 5750.0 / 14670.0},
    };
    for (const auto& row : rows) {
        // Compared bit for bit: 100 gives 2500 / 13500, which is only equal to 5.0 / 27.0 as a
        // double if the result comes from one rounding.
        EXPECT_EQ(amplifyingBonus(row.elementalMastery), row.expected) << row.name;
    }
}

// burstCritRate adds allCR and burstCR without capping (95 + 7.5 = 102.5), and the cap is applied
// once, inside the triple, to that sum, so expected equals c.
TEST(DamageTriple, BurstSumIsCappedAsOneRate) {
    MyHomePageState s = levelNinety();
    s.allCR = 95.0;
    s.burstCR = 7.5;
    EXPECT_DOUBLE_EQ(burstCritRate(s), 102.5);
    const DamageTriple t = damageTriple(s, {.base = 1000.0,
                                            .bonus = {0.0, 0.0, 0.0},
                                            .resistance = 1.0,
                                            .critRate = burstCritRate(s),
                                            .critDamage = 50.0});
    // 1000 × 0.5 = 500 non-critical, 750 critical; the rate used is 100.
    EXPECT_DOUBLE_EQ(t.expected, t.c);
    EXPECT_DOUBLE_EQ(t.c, 750.0);
}

// CRIT DMG and the defence factor are passed in for each attack rather than read from the state,
// so one state can give different triples.
TEST(DamageTriple, CritDamageAndDefenceFactorAreTheAttacksOwn) {
    const MyHomePageState s = levelNinety();
    // D = 100 + 70 for an attack that adds its own CRIT DMG: critical 500 × 2.7 = 1350;
    // expected 500 × (1 + 1.7 × 0.5) = 925; the non-critical value is unchanged.
    const DamageTriple own = damageTriple(
        s, {.base = 1000.0, .bonus = {}, .resistance = 1.0, .critRate = 50.0, .critDamage = 170.0});
    EXPECT_DOUBLE_EQ(own.nc, 500.0);
    EXPECT_DOUBLE_EQ(own.c, 1350.0);
    EXPECT_DOUBLE_EQ(own.expected, 925.0);

    // k = 0.4: M = 190 / 266, the same factor on all three values.
    const DamageTriple ignoring = damageTriple(s, {.base = 1000.0,
                                                   .bonus = {},
                                                   .resistance = 1.0,
                                                   .critRate = 50.0,
                                                   .critDamage = 100.0,
                                                   .defenceFactor = 0.4});
    EXPECT_DOUBLE_EQ(ignoring.nc, 1000.0 * 190.0 / 266.0);
    EXPECT_DOUBLE_EQ(ignoring.c, ignoring.nc * 2.0);
    EXPECT_DOUBLE_EQ(ignoring.expected, ignoring.nc * 1.5);
}

// With resistance 0, nc is 0, and c and expected are multiples of nc, so all three are exactly
// zero whatever the crit settings.
TEST(DamageTriple, ImmuneResistanceGivesZeroEverywhere) {
    const MyHomePageState s = levelNinety();
    const DamageTriple t = damageTriple(s, {.base = 1000.0,
                                            .bonus = {46.6},
                                            .resistance = 0.0,
                                            .critRate = 100.0,
                                            .critDamage = 200.0});
    EXPECT_EQ(t.nc, 0.0);
    EXPECT_EQ(t.expected, 0.0);
    EXPECT_EQ(t.c, 0.0);
}

TEST(BonusTerms, EachPercentageIsAddedToOneInTurn) {
    EXPECT_DOUBLE_EQ(BonusTerms({}).factor(), 1.0);
    // ((1 + 0.1) + 0.2) + 0.3, summed in this order.
    EXPECT_EQ(BonusTerms({10.0, 20.0, 30.0}).factor(), ((1.0 + 0.1) + 0.2) + 0.3);
    // An extra fourth term (a constellation's 25 points) and a negative one both count.
    EXPECT_DOUBLE_EQ(BonusTerms({35.0, 0.0, 25.0, 25.0}).factor(), 1.85);
    EXPECT_DOUBLE_EQ(BonusTerms({12.0, -12.0}).factor(), 1.0);
}

// A term beyond the longest list is never dropped in silence: builds with assertions stop
// there (the sanitizer run of the core tests is one).
TEST(BonusTermsDeathTest, ATermBeyondTheLongestListIsReported) {
#ifdef NDEBUG
    GTEST_SKIP() << "the check is an assertion; this build has none";
#else
    // Four terms fill the object, so the fifth add has to end the process with the asserted
    // message.
    BonusTerms full({1.0, 2.0, 3.0, 4.0});
    EXPECT_EQ(full.factor(), (((1.0 + 0.01) + 0.02) + 0.03) + 0.04);
    EXPECT_DEATH(full.add(5.0), "more bonus terms than BonusTerms holds");
#endif
}

// Each addition returns 0 unless its weapon or character condition matches. Here the weapon is
// "amos" and the character is "ganyu", so all four return 0.
TEST(FlatAdditions, CountOnlyWhileTheirConditionHolds) {
    MyHomePageState s;
    s.alldef = 1000.0;
    s.allHP = 40000.0;
    s.weaponref = 1;
    s.weapon = "amos";
    s.currentcharacter = "ganyu";
    EXPECT_EQ(redhornAddition(s), 0.0);
    EXPECT_EQ(zhongliAddition(s), 0.0);
    EXPECT_EQ(yunjinAddition(s), 0.0);
    EXPECT_EQ(quillAddition(s), 0.0);

    s.weapon = "redhorn";
    s.weaponref = 3;
    // The refinement sets the DEF share: 10 × 3 + 30 = 60 %, so 1000 DEF gives 600.
    EXPECT_DOUBLE_EQ(redhornAddition(s), 1000.0 * 60.0 / 100.0); // 10 × 3 + 30
    s.currentcharacter = "zhongli";
    // The Zhongli addition is 1.39 % of HP: 40000 × 0.0139 = 556.
    EXPECT_DOUBLE_EQ(zhongliAddition(s), 40000.0 * 1.39 / 100.0);
}

} // namespace
} // namespace orr
