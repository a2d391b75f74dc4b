// The rows every analysis card computes alike, the row kinds and the cards as the dialog
// lists them.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "analysis/panel_analysis.h"
#include "analysis/shared_rows.h"
#include "state/my_home_page_state.h"
#include "support/analysis_test_support.h"

namespace orr {
namespace {

using analysistest::shown;
using K = GainRowKind;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct CritCase {
    const char* name;
    double C, D, step;
    const char* expected;
};

// F(C, D) = 1 + (D/100 × cap(C))/100. C 50, D 100: F = 1.5.
TEST(AnalysisSharedRows, CritRateRaisesTheCappedRate) {
    const CritCase cases[] = {
        // F(60, 100) = 1.6: 160 / 1.5 − 100 = 6.67.
        {"C 50 D 100, +10%", 50, 100, 10, "6.7"},
        // F(53.9, 100) = 1.539: 153.9 / 1.5 − 100 = 2.6.
        {"C 50 D 100, +3.9%", 50, 100, 3.9, "2.6"},
        // C + c = 105 counts as 100: F = 2 against 1.95, 2.56.
        {"C 95 D 100, step cut at 100", 95, 100, 10, "2.6"},
        // Both rates capped: the same F on both sides, a remainder of either sign.
        {"C 120 D 50", 120, 50, 10, "0.0"},
        {"C 120 D 28.2 leaves a negative remainder", 120, 28.2, 10, "-0.0"},
        // A rate that is not a number counts as 100 on both sides.
        {"C not a number", kNaN, 100, 10, "0.0"},
        // No lower limit: F(−40, 100) = 0.6 against F(−50, 100) = 0.5, 20 %.
        {"negative C is used as it stands", -50, 100, 10, "20.0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shown(critRateGain(c.C, c.D, c.step)), c.expected) << c.name;
    }
}

TEST(AnalysisSharedRows, CritDamageAddsTheStepBeforeDividing) {
    const CritCase cases[] = {
        // F(50, 110) = 1.55: 155 / 1.5 − 100 = 3.33.
        {"C 50 D 100, +10%", 50, 100, 10, "3.3"},
        // F(50, 107.8) = 1.539: 2.6.
        {"C 50 D 100, +7.8%", 50, 100, 7.8, "2.6"},
        // C 150 counts as 100: F(., 110) = 2.1 against 2, 5.0.
        {"C above 100 counts as 100", 150, 100, 10, "5.0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shown(critDamageGain(c.C, c.D, c.step)), c.expected) << c.name;
    }
}

TEST(AnalysisSharedRows, CappedCritRateIsTheEnginesCap) {
    EXPECT_EQ(cappedCritRate(99.5), 99.5);
    EXPECT_EQ(cappedCritRate(100.0), 100.0);
    EXPECT_EQ(cappedCritRate(250.0), 100.0);
    EXPECT_EQ(cappedCritRate(kNaN), 100.0);
    EXPECT_EQ(cappedCritRate(-30.0), -30.0);
    EXPECT_EQ(critExpectation(50, 100), 1.5);
}

TEST(AnalysisSharedRows, DamageBonusAddsATenthAfterEveryTerm) {
    const struct {
        const char* name;
        BonusTerms terms;
        const char* expected;
    } cases[] = {
        // B = 1.466: 156.6 / 1.466 − 100 = 6.82.
        {"46.6, 0, 0", {46.6, 0, 0}, "6.8"},
        {"every term 0", {0, 0, 0}, "10.0"},
        // B = 2: 5.0.
        {"terms summing to 100", {0, 100, 0}, "5.0"},
        // B = 1 − 0.5: 0.6 / 0.5, 20 %.
        {"a negative sum", {-50}, "20.0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shown(damageBonusGain(c.terms.factor(), 0.1)), c.expected) << c.name;
    }
}

// Electro 35, Skill 105, all-damage 0 (the yae card): B term by term is
// ((1 + 0.35) + 1.05) + 0 = 2.4000000000000004, and its EM gain (B + 0.15) × 100 / B − 100 is
// exactly the tie 6.25, shown 6.3; a B formed from the sum 140 is 2.4 and gives 6.2499...,
// shown 6.2.
TEST(AnalysisSharedRows, BonusFactorIsFormedTermByTerm) {
    const BonusTerms termByTerm{35, 105, 0};
    const BonusTerms summed{35 + 105 + 0};
    EXPECT_EQ(termByTerm.factor(), ((1.0 + 0.35) + 1.05) + 0.0);
    EXPECT_EQ(summed.factor(), 1.0 + 140.0 / 100.0);
    EXPECT_NE(termByTerm.factor(), summed.factor());
    EXPECT_EQ(shown(damageBonusGain(termByTerm.factor(), 0.15)), "6.3");
    EXPECT_EQ(shown(damageBonusGain(summed.factor(), 0.15)), "6.2");
}

TEST(AnalysisSharedRows, ResDebuffLowersTheResistanceByTen) {
    const MyHomePageState s; // enemy type 1, immune to nothing
    const struct {
        const char* name;
        int64_t R;
        const char* expected;
    } cases[] = {
        // 1 / 0.9.
        {"R 10", 10, "11.1"},
        // resmul(−10) = 1.05.
        {"R 0", 0, "5.0"},
        // resmul(−30) = 1.15 against resmul(−20) = 1.1.
        {"R −20", -20, "4.5"},
        // R − 10 = 70 in the 0-to-75 range, R = 80 beyond: 0.3 × (3.2 + 1) = 1.26.
        {"R 80 crosses a branch", 80, "26.0"},
        // 0.34 × (3.04 + 1) = 1.3736.
        {"R 76", 76, "37.4"},
        // 0.35 / 0.25.
        {"R 75", 75, "40.0"},
        // Both multipliers 0.
        {"R 999", 999, "NaN"},
        // resmul(795) > 0 over resmul(805) = 0.
        {"R 805", 805, "Infinity"},
        {"R 810", 810, "NaN"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shown(resDebuffGain(s, "cryo", c.R, 10)), c.expected) << c.name;
    }
}

// An enemy whose table gives 999 for the element stays immune whatever the reductions: the
// Cryo Slime with every Cryo reduction has a RES of 785, whose formula would give 1.3.
TEST(AnalysisSharedRows, ResDebuffAgainstAnImmuneEnemyIsNotANumber) {
    MyHomePageState s;
    s.enemytype = 10; // Cryo Slime: Cryo 999, everything else 10
    EXPECT_EQ(shown(resDebuffGain(s, "cryo", 785, 10)), "NaN");
    EXPECT_EQ(shown(resDebuffGain(s, "pyro", 10, 10)), "11.1");
    s.enemytype = 1;
    EXPECT_EQ(shown(resDebuffGain(s, "cryo", 785, 10)), "1.3");
}

TEST(AnalysisSharedRows, AmplifyingEmRow) {
    const struct {
        const char* name;
        int64_t em;
        bool witch;
        int64_t step;
        const char* expected;
    } cases[] = {
        // amp(100) = 2500 / 13500 = 0.185.
        {"EM 0, +100", 0, false, 100, "18.5"},
        // (1.15 + 0.185) / 1.15.
        {"EM 0, +100 with witch", 0, true, 100, "16.1"},
        // amp(23) = 575 / 12807 = 0.0449.
        {"EM 0, +23", 0, false, 23, "4.5"},
        // amp(300) = 7500 / 15300 = 0.490 against amp(200) = 5000 / 14400 = 0.347.
        {"EM 200, +100", 200, false, 100, "10.6"},
    };
    for (const auto& c : cases) {
        MyHomePageState s;
        s.allEM = c.em;
        s.witch4On = c.witch;
        EXPECT_EQ(shown(amplifyingEmGain(s, c.step)), c.expected) << c.name;
    }
}

TEST(AnalysisSharedRows, SimpleAtkRow) {
    const struct {
        const char* name;
        int64_t basicatk;
        double allatk, a;
        const char* expected;
    } cases[] = {
        {"900 of 2000, +10%", 900, 2000, 0.1, "4.5"},
        // 52.2 / 20.
        {"900 of 2000, +5.8%", 900, 2000, 0.058, "2.6"},
        // 0.1 × 1000 is exactly 100, so the gain is the tie 6.25, shown away from zero.
        {"1000 of 1600, +10% an exact tie", 1000, 1600, 0.1, "6.3"},
        // 58 × 100 / 1600 = 3.625.
        {"1000 of 1600, +5.8%", 1000, 1600, 0.058, "3.6"},
    };
    for (const auto& c : cases) {
        MyHomePageState s;
        s.basicatk = c.basicatk;
        s.allatk = c.allatk;
        EXPECT_EQ(shown(simpleAtkGain(s, c.a)), c.expected) << c.name;
    }
}

// The defence multiplier as the cards apply it: × (level + 100), then ÷ the divisor.
TEST(AnalysisSharedRows, ThroughDefence) {
    MyHomePageState s;
    s.level = 90;
    s.enemylv = 90;
    s.enemydefdebuff = 0;
    EXPECT_EQ(throughDefence(s, 1000), 500.0); // 190000 / 380
    s.enemydefdebuff = 50;
    s.level = 80;
    s.enemylv = 100;
    EXPECT_EQ(throughDefence(s, 280), 180.0); // 280 × 180 / (0.5 × 200 + 100 + 80)
}

// The row kinds of the cards: label keys, step texts and the sizes the rules add.
TEST(AnalysisRowKinds, TableInKindOrder) {
    const struct {
        GainRowKind kind;
        const char* label;
        const char* mainText;
        double mainSize;
        const char* rollText; // null: no roll step
        double rollSize;
    } expected[] = {
        {K::atk, "ATK", "+10%", 0.1, "+5.8%", 0.058},
        {K::critRate, "Crit Rate", "+10%", 10, "+3.9%", 3.9},
        {K::critDamage, "Crit Damage", "+10%", 10, "+7.8%", 7.8},
        {K::damageBonus, "Damage Bonus", "+10%", 0.1, nullptr, 0},
        {K::resDebuff, "RES debuff", "+10%", 10, nullptr, 0},
        {K::em, "EM", "+100", 100, "+23", 23},
        {K::energyRecharge, "Energy Recharge", "+10%", 10, "+6.5%", 6.5},
        {K::hp, "HP", "+10%", 0.1, "+5.8%", 0.058},
        {K::def, "DEF", "+10%", 0.1, "+7.3%", 0.073},
    };
    ASSERT_EQ(gainRowKinds().size(), std::size(expected));
    for (const auto& e : expected) {
        const GainRowKindInfo& info = gainRowKind(e.kind);
        EXPECT_EQ(info.kind, e.kind) << e.label;
        EXPECT_EQ(info.labelKey, e.label);
        EXPECT_EQ(info.main.text, e.mainText) << e.label;
        EXPECT_EQ(info.main.size, e.mainSize) << e.label;
        if (e.rollText == nullptr) {
            EXPECT_FALSE(info.roll.has_value()) << e.label;
        } else {
            ASSERT_TRUE(info.roll.has_value()) << e.label;
            EXPECT_EQ(info.roll->text, e.rollText) << e.label;
            EXPECT_EQ(info.roll->size, e.rollSize) << e.label;
        }
    }
}

std::string untranslated(std::string_view key) {
    return std::string(key);
}
std::string bracketed(std::string_view key) {
    return "<" + std::string(key) + ">";
}

// The cards in the dialog's test order: key, target line parts, size, rows.
TEST(AnalysisCards, TableInTestOrder) {
    const std::vector<K> five{K::atk, K::critRate, K::critDamage, K::damageBonus, K::resDebuff};
    auto plus = [&](K extra) {
        std::vector<K> rows = five;
        rows.push_back(extra);
        return rows;
    };
    std::vector<K> hutaoRows = plus(K::em);
    hutaoRows.push_back(K::hp);
    const struct {
        const char* key;
        const char* target; // parts bracketed as translated
        double width, height;
        std::vector<K> rows;
    } expected[] = {
        {"ganyu", "<Frostflake Arrow All>", 500, 500, plus(K::em)},
        {"yoimiya", "<Teika Fire Dance>/<per loop>", 500, 500, five},
        {"ayaka", "<Soumetsu(Cutting)>", 500, 500, plus(K::em)},
        {"raiden", "<Musounohitotachi>", 560, 500, plus(K::energyRecharge)},
        {"hutao", "<Charged Attack Damage>", 500, 500, hutaoRows},
        {"eula", "<Lightfall Sword>", 500, 500, five},
        {"itto", "<Arataki Kesagiri Combo Slash>", 500, 500, plus(K::def)},
        {"xiao", "<High Plunge Damage>", 500, 500, five},
        {"zhongli", "", 300, 300, {}},
        {"yae", "<Yakan Evocation: Sesshou Sakura DMG>", 560, 500, plus(K::em)},
    };
    const auto& cards = analysisCards();
    ASSERT_EQ(cards.size(), std::size(expected));
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const auto& e = expected[i];
        EXPECT_EQ(cards[i].character, e.key);
        EXPECT_EQ(targetText(cards[i], bracketed), e.target) << e.key;
        EXPECT_EQ(cards[i].width, e.width) << e.key;
        EXPECT_EQ(cards[i].height, e.height) << e.key;
        EXPECT_EQ(cards[i].rows, e.rows) << e.key;
        EXPECT_EQ(cards[i].gain == nullptr, e.rows.empty()) << e.key;
        EXPECT_EQ(analysisCardFor(e.key), &cards[i]);
    }
    EXPECT_EQ(targetText(*analysisCardFor("yoimiya"), untranslated), "Teika Fire Dance/per loop");
}

TEST(AnalysisCards, KeyOutsideTheTenGetsNoCard) {
    for (const char* key : {"", "Ganyu", "ganyu ", "keqing"}) {
        MyHomePageState s;
        s.currentcharacter = key;
        const PanelAnalysis analysis = panelAnalysis(s);
        EXPECT_EQ(analysis.card, nullptr) << key;
        EXPECT_TRUE(analysis.rows.empty()) << key;
    }
    MyHomePageState s;
    s.currentcharacter = "zhongli";
    const PanelAnalysis zhongli = panelAnalysis(s);
    ASSERT_NE(zhongli.card, nullptr);
    EXPECT_TRUE(zhongli.rows.empty());
}

// Each row carries the gains of its kind's steps: the main one, and the roll one where the
// kind has it.
TEST(AnalysisCards, RowsFollowTheCardWithBothSteps) {
    MyHomePageState s;
    s.currentcharacter = "hutao";
    s.allatk = 2000;
    s.basicatk = 1000;
    const PanelAnalysis analysis = panelAnalysis(s);
    ASSERT_EQ(analysis.rows.size(), 7u);
    for (std::size_t i = 0; i < analysis.rows.size(); ++i) {
        const K kind = analysis.card->rows[i];
        EXPECT_EQ(analysis.rows[i].kind, kind);
        EXPECT_EQ(analysis.rows[i].roll.has_value(), gainRowKind(kind).roll.has_value()) << i;
    }
    EXPECT_EQ(analysis.rows[0].main, 5.0); // 0.1 × 1000 × 100 / 2000
    EXPECT_EQ(shown(*analysis.rows[0].roll), "2.9");
}

} // namespace
} // namespace orr
