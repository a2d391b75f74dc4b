// The panel analysis of a state that a real rebuild computed: the gains that divide by the
// page's own damage values agree with the same gains worked out another way from the stored
// totals, with and without the flat additions that do not grow with ATK.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "analysis/panel_analysis.h"
#include "analysis/shared_rows.h"
#include "engine/damage.h"
#include "engine/rebuild.h"
#include "state/my_home_page_state.h"
#include "support/analysis_test_support.h"
#include "support/engine_test_support.h"

namespace orr {
namespace {

using analysistest::shown;
using enginetest::expectNear;
using enginetest::kAyaka;
using enginetest::kGanyu;
using enginetest::kYoimiya;
using enginetest::shownThenRebuilt;
using K = GainRowKind;
using S = MyHomePageState;

const RowGains& row(const PanelAnalysis& analysis, K kind) {
    for (const RowGains& r : analysis.rows) {
        if (r.kind == kind) {
            return r;
        }
    }
    throw std::logic_error("no such row");
}

// a × `basicatk` × 100 / `allatk`: the ATK gain of an attack that scales with ATK alone.
double atkOnly(const S& s, double a) {
    return a * static_cast<double>(s.basicatk) * 100.0 / s.allatk;
}

// Ganyu's pair of hits, the bonus factor of each from the stored groups. With the flat quill
// Q on each hit's base and the multipliers after the base cancelling, the ATK gain is
// a × basicatk × Σ m × K / Σ (allatk × m + Q) × K, and the Damage Bonus gain
// Σ (allatk × m + Q) × (K + 0.1) / Σ (allatk × m + Q) × K − 1, both in percent.
void expectGanyuFromTotals(const S& s, const std::string& context) {
    const double Q = quillAddition(s);
    const double kBloom = 1 + s.bonusCryoDMGpercent / 100 + s.bloomBonusChargedATKDMGpercent / 100 +
                          s.bonusDMGpercent / 100;
    const double kArrow = 1 + s.bonusCryoDMGpercent / 100 + s.bonusChargedATKDMGpercent / 100 +
                          s.bonusDMGpercent / 100;
    const double mBloom = s.frostflakebloomdmgpercent / 100;
    const double mArrow = s.frostflakedmgpercent / 100;
    const double baseBloom = s.allatk * mBloom + Q;
    const double baseArrow = s.allatk * mArrow + Q;
    const double whole = baseBloom * kBloom + baseArrow * kArrow;

    const PanelAnalysis analysis = panelAnalysis(s);
    const double perAtk = (mBloom * kBloom + mArrow * kArrow) / whole * 100;
    expectNear(row(analysis, K::atk).main, 0.1 * s.basicatk * perAtk, context + " ATK +10%");
    expectNear(*row(analysis, K::atk).roll, 0.058 * s.basicatk * perAtk, context + " ATK +5.8%");
    const double raised = baseBloom * (kBloom + 0.1) + baseArrow * (kArrow + 0.1);
    expectNear(row(analysis, K::damageBonus).main, (raised / whole - 1) * 100,
               context + " Damage Bonus");
}

TEST(AnalysisAfterRebuild, GanyuWithAndWithoutTheQuill) {
    const S plain = shownThenRebuilt(kGanyu);
    ASSERT_EQ(plain.currentcharacter, "ganyu");
    ASSERT_GT(plain.frostflakealldmgexp, 0);
    expectGanyuFromTotals(plain, "quill off");
    // Without the quill every factor but ATK cancels.
    expectNear(row(panelAnalysis(plain), K::atk).main, atkOnly(plain, 0.1), "quill off");
    expectNear(*row(panelAnalysis(plain), K::atk).roll, atkOnly(plain, 0.058), "quill off");

    // Amos' Bow with its stacks gives the bloom a larger charged bonus than the arrow.
    const S quill = shownThenRebuilt(kGanyu, [](S& s) {
        s.shenheepressOn = true;
        s.amosstacks = 2;
    });
    ASSERT_GT(quill.bloomBonusChargedATKDMGpercent, quill.bonusChargedATKDMGpercent);
    expectGanyuFromTotals(quill, "quill on");
    EXPECT_LT(row(panelAnalysis(quill), K::atk).main, atkOnly(quill, 0.1));
    EXPECT_LT(*row(panelAnalysis(quill), K::atk).roll, atkOnly(quill, 0.058));
}

// The Cryo Slime with every Cryo reduction (999 − 15 − 25 − 40 − 20 − 99 − 15; Eula's Icetide
// 25, stored while she was shown at skill level 10, is kept): the RES falls to 785, but the
// enemy stays immune: the page deals 0, so the rows that divide by it and the RES debuff row
// are not numbers, while the rows that do not read the enemy keep their values.
TEST(AnalysisAfterRebuild, GanyuAgainstAnImmuneEnemyWithEveryReduction) {
    S s;
    s.enemytype = 10;
    s.eskilllv = 10;
    s.ganyuc1On = s.eulagrimheart1On = s.vsetOn = s.zhonglieOn = true;
    s.manualresdebuffOn = true;
    s.manualresdebuff = 99;
    s.shenheqOn = true;
    s.shenheqlv = 10;
    rebuild(s, enginetest::kEula);
    rebuild(s, kGanyu);
    ASSERT_EQ(s.enemyCryoresv, 785);
    ASSERT_EQ(s.frostflakealldmgexp, 0.0);
    const PanelAnalysis analysis = panelAnalysis(s);
    EXPECT_EQ(shown(row(analysis, K::resDebuff).main), "NaN");
    EXPECT_EQ(shown(row(analysis, K::atk).main), "NaN");
    EXPECT_EQ(shown(row(analysis, K::damageBonus).main), "NaN");
    EXPECT_EQ(row(analysis, K::critRate).main, critRateGain(s.allCR, s.allCD, 10));
    EXPECT_EQ(row(analysis, K::em).main, amplifyingEmGain(s, 100));
}

// Yoimiya's loop: seven hits, each with Yun Jin's flat addition f while her burst is on. The
// ATK gain is a × basicatk × H × T / (allatk × H × T + 7 × 100 × f) × 100, H the loop's
// multipliers and T the Teika factor; the hits share every multiplier after the base.
TEST(AnalysisAfterRebuild, YoimiyaWithAndWithoutYunJin) {
    for (const bool yunjin : {false, true}) {
        const std::string context = yunjin ? "Yun Jin on" : "Yun Jin off";
        const S s = shownThenRebuilt(kYoimiya, [&](S& s) { s.yunjinqOn = yunjin; });
        ASSERT_EQ(s.currentcharacter, "yoimiya");
        const double H = 2 * s.hit1dmgpercent + s.hit2dmgpercent + s.hit3dmgpercent +
                         2 * s.hit4dmgpercent + s.hit5dmgpercent;
        const double T = s.teikafiredancebonuspercent / 100;
        const double f = yunjinAddition(s);
        EXPECT_EQ(f > 0, yunjin) << context;
        const double perAtk = H * T / (s.allatk * H * T + 7 * 100 * f) * 100;
        const PanelAnalysis analysis = panelAnalysis(s);
        expectNear(row(analysis, K::atk).main, 0.1 * s.basicatk * perAtk, context);
        expectNear(*row(analysis, K::atk).roll, 0.058 * s.basicatk * perAtk, context);
        if (!yunjin) {
            expectNear(row(analysis, K::atk).main, atkOnly(s, 0.1), context);
        } else {
            EXPECT_LT(row(analysis, K::atk).main, atkOnly(s, 0.1)) << context;
        }
        // The buff changes no other row.
        EXPECT_EQ(shown(row(analysis, K::damageBonus).main),
                  shown(damageBonusGain(BonusTerms{s.bonusPyroDMGpercent,
                                                   s.bonusNormalATKDMGpercent, s.bonusDMGpercent}
                                            .factor(),
                                        0.1)))
            << context;
    }
}

// Ayaka's cutting hit: the quill on the base, the rest cancelling:
// a × basicatk × m / (allatk × m + Q) × 100.
TEST(AnalysisAfterRebuild, AyakaWithAndWithoutTheQuill) {
    for (const bool quill : {false, true}) {
        const std::string context = quill ? "quill on" : "quill off";
        const S s = shownThenRebuilt(kAyaka, [&](S& s) { s.shenheeholdOn = quill; });
        ASSERT_EQ(s.currentcharacter, "ayaka");
        const double Q = quillAddition(s);
        EXPECT_EQ(Q > 0, quill) << context;
        const double m = s.soumetsucuttingdmgpercent / 100;
        const double perAtk = m / (s.allatk * m + Q) * 100;
        const PanelAnalysis analysis = panelAnalysis(s);
        expectNear(row(analysis, K::atk).main, 0.1 * s.basicatk * perAtk, context);
        expectNear(*row(analysis, K::atk).roll, 0.058 * s.basicatk * perAtk, context);
        // Burst attack: its CRIT Rate takes the weapon's burst CRIT Rate.
        EXPECT_EQ(row(analysis, K::critRate).main, critRateGain(s.allCR + s.burstCR, s.allCD, 10))
            << context;
    }
}

} // namespace
} // namespace orr
