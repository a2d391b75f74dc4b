// Each gain is the rise the page would show: for every row of every card, the state after a
// real rebuild is given the row's step through an input (a sub-stat of the flower, a manual
// adjustment), rebuilt again, and the rise of the page's own value for the analysed attack is
// compared with the gain the card showed before. Only the departures the cards make on purpose
// are left out: `burstCR` on Eula's card (0 with her claymores), Itto's sixth constellation (off)
// and the caps of Raiden's Energy Recharge row (below them here).

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "analysis/panel_analysis.h"
#include "engine/rebuild.h"
#include "rules/artifact_sets.h"
#include "state/my_home_page_state.h"
#include "support/engine_test_support.h"

namespace orr {
namespace {

using enginetest::expectNear;
using enginetest::shownThenRebuilt;
using K = GainRowKind;
using S = MyHomePageState;

// The input that raises the stat of a row kind by `size` of the row's rule (a share of base
// ATK, HP or DEF; points of CRIT Rate, CRIT DMG, Energy Recharge or Elemental Mastery; 0.1 on
// the bonus factor; 10 off the enemy RES).
void applyStep(S& s, K kind, double size) {
    switch (kind) {
    case K::atk:
        s.stat1atkpercentOn = true;
        s.stat1atkpercent = size * 100;
        break;
    case K::critRate:
        s.stat1CRpercentOn = true;
        s.stat1CRpercent = size;
        break;
    case K::critDamage:
        s.stat1CDpercentOn = true;
        s.stat1CDpercent = size;
        break;
    case K::damageBonus:
        // 10 percentage points more of the bonus that every attack takes.
        s.manualDMGpercentOn = true;
        s.manualDMGpercent = static_cast<int64_t>(size * 100);
        break;
    case K::resDebuff:
        s.manualresdebuffOn = true;
        s.manualresdebuff = static_cast<int64_t>(size);
        break;
    case K::em:
        s.stat1EMOn = true;
        s.stat1EM = static_cast<int64_t>(size);
        break;
    case K::energyRecharge:
        s.stat1ERpercentOn = true;
        s.stat1ERpercent = size;
        break;
    case K::hp:
        s.stat1hppercentOn = true;
        s.stat1hppercent = size * 100;
        break;
    case K::def:
        s.stat1defpercentOn = true;
        s.stat1defpercent = size * 100;
        break;
    }
}

struct Prediction {
    const char* name;
    int64_t theme;
    std::function<void(S&)> setup;
    double S::*value;   // the page's value whose rise the gains describe
    double S::*emValue; // the value an amplifying EM row describes; null: `value`
};

void noSetup(S&) {}

TEST(AnalysisPredictsThePage, EveryRowsGainIsThePagesRise) {
    const Prediction cases[] = {
        {"ganyu, quill and Amos' stacks", enginetest::kGanyu,
         [](S& s) {
             s.shenheepressOn = true;
             s.amosstacks = 2;
         },
         &S::frostflakealldmgexp, &S::meltDMGpercent},
        {"yoimiya with Yun Jin", enginetest::kYoimiya, [](S& s) { s.yunjinqOn = true; },
         &S::teikafiredanceallhitdmgexp, nullptr},
        {"ayaka with the quill", enginetest::kAyaka, [](S& s) { s.shenheeholdOn = true; },
         &S::soumetsucuttingdmgexp, &S::meltDMGpercent},
        {"raiden", enginetest::kRaiden, noSetup, &S::musounohitotachidmgexp, nullptr},
        {"raiden with the tsuba 4-piece", enginetest::kRaiden,
         [](S& s) {
             artifactstatcontrol(s, "A", "tsuba");
             artifactstatcontrol(s, "B", "tsuba");
         },
         &S::musounohitotachidmgexp, nullptr},
        {"hutao, Paramita Papilio, homa at low HP", enginetest::kHutao,
         [](S& s) {
             s.hutaoeOn = true;
             s.lowhpOn = true;
         },
         &S::hutaochargedatkdmgexp, &S::vaporizeDMGpercent},
        {"hutao, Physical", enginetest::kHutao, noSetup, &S::hutaochargedatkdmgexp,
         &S::vaporizeDMGpercent},
        {"eula, fourth constellation", enginetest::kEula, [](S& s) { s.eulac4On = true; },
         &S::lightfallsworddmgexp, nullptr},
        {"itto, burst and talent", enginetest::kItto,
         [](S& s) {
             s.ittoqOn = true;
             s.ittotalentOn = true;
         },
         &S::aratakikesagiricomboslashdmgexp, nullptr},
        {"xiao, burst state", enginetest::kXiao, [](S& s) { s.xiaoqOn = true; },
         &S::xiaohplungedmgexp, nullptr},
        {"xiao, Physical", enginetest::kXiao, noSetup, &S::xiaohplungedmgexp, nullptr},
        {"yae", enginetest::kYae, noSetup, &S::sesshousakuradmgexp, nullptr},
    };
    for (const Prediction& c : cases) {
        const S before = shownThenRebuilt(c.theme, c.setup);
        ASSERT_GT(before.*c.value, 0) << c.name;
        ASSERT_LT(before.allCR + before.burstCR, 90) << c.name << ": a step would reach the cap";
        const PanelAnalysis analysis = panelAnalysis(before);
        ASSERT_NE(analysis.card, nullptr) << c.name;
        for (const RowGains& row : analysis.rows) {
            const GainRowKindInfo& info = gainRowKind(row.kind);
            const bool amplifying = row.kind == K::em && c.emValue != nullptr;
            double S::*const value = amplifying ? c.emValue : c.value;
            auto rise = [&](double size) {
                S after = before;
                applyStep(after, row.kind, size);
                rebuild(after, c.theme);
                return after.*value / (before.*value) * 100 - 100;
            };
            const std::string what = std::string(c.name) + ": " + std::string(info.labelKey);
            expectNear(row.main, rise(info.main.size), what + " " + std::string(info.main.text));
            if (info.roll) {
                expectNear(*row.roll, rise(info.roll->size),
                           what + " " + std::string(info.roll->text));
            }
        }
    }
}

} // namespace
} // namespace orr
