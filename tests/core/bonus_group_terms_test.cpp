// Each damage-bonus sum and its legend on the "Damageplus Panel" name the same terms: the
// engine adds the terms of bonusGroupTerms, the panel lists rows that each name the term they
// show. Where the two orders are the same, the lists must match term for term; where the
// legend lists them in another order, as the same terms.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/stat_terms.h"
#include "engine/steps.h"
#include "state/my_home_page_state.h"
#include "views/cards/stats_tables.h"

namespace orr {
namespace {

using G = BonusGroupName;

const BonusGroup* groupNamed(std::string_view name) {
    for (const BonusGroup& group : bonusGroups()) {
        if (group.breakdown.name == name) {
            return &group;
        }
    }
    return nullptr;
}

// A list of terms in a fixed order of their addresses, for comparing them as a multiset.
std::vector<GroupTerm> sorted(std::vector<GroupTerm> terms) {
    std::sort(terms.begin(), terms.end(), [](const GroupTerm& a, const GroupTerm& b) {
        const std::less<const void*> less;
        if (a.whole != b.whole) {
            return less(a.whole, b.whole);
        }
        return less(a.real, b.real);
    });
    return terms;
}

TEST(BonusGroupTerms, EachLegendNamesTheTermsOfItsSum) {
    // The orders of each group's sum and legend, compared by hand: the same for plunge,
    // Physical, Pyro, Geo and burst; another order elsewhere. The element groups' legends
    // start with their level, weapon and goblet parts, which are fields, not terms.
    const struct {
        std::string_view name;
        G group;
        bool sameOrder;
        size_t parts;
        size_t terms;
    } rows[] = {
        {"normal", G::normal, false, 0, 14}, {"charged", G::charged, false, 0, 12},
        {"plunge", G::plunge, true, 0, 3},   {"physical", G::physical, true, 3, 3},
        {"pyro", G::pyro, true, 3, 7},       {"hydro", G::hydro, false, 3, 3},
        {"cryo", G::cryo, false, 3, 7},      {"electro", G::electro, false, 3, 6},
        {"anemo", G::anemo, false, 3, 3},    {"geo", G::geo, true, 3, 5},
        {"skill", G::skill, false, 0, 5},    {"burst", G::burst, true, 0, 8},
        {"all", G::all, false, 0, 13},
    };
    EXPECT_EQ(bonusGroups().size(), std::size(rows));
    for (const auto& row : rows) {
        const BonusGroup* group = groupNamed(row.name);
        ASSERT_NE(group, nullptr) << row.name;
        std::vector<GroupTerm> legend;
        size_t parts = 0;
        for (const SourceRow& source : group->breakdown.rows) {
            if (source.term.named()) {
                legend.push_back(source.term);
            } else {
                EXPECT_TRUE(legend.empty()) << row.name << ": a part after a term";
                ++parts;
            }
        }
        const auto engineTerms = bonusGroupTerms(row.group);
        const std::vector<GroupTerm> sum(engineTerms.begin(), engineTerms.end());
        EXPECT_EQ(parts, row.parts) << row.name;
        EXPECT_EQ(sum.size(), row.terms) << row.name;
        if (row.sameOrder) {
            EXPECT_EQ(legend, sum) << row.name;
        } else {
            EXPECT_NE(legend, sum) << row.name << ": the orders are the same after all";
            EXPECT_EQ(sorted(legend), sorted(sum)) << row.name;
        }
    }
}

// The engine's step adds the plunge group's terms in turn: worked by hand with every plunge
// term on and Xiao's burst at 58.44 %, (50 + 15) + 58.44.
TEST(BonusGroupTerms, TheEnginesSumAddsItsTermsInTurn) {
    MyHomePageState s;
    s.currentcharacter = "xiao";
    s.xiaoqOn = true;
    s.baneofallevilbonusdmgpercent = 58.44;
    s.reminiscenceofshime4On = true;
    s.shenheeholdOn = true;
    bonusGroups(s);
    EXPECT_EQ(s.bonusPlungeATKDMGpercent, (50.0 + 15.0) + 58.44);
    double legendSum = 0.0;
    for (const GroupTerm& term : bonusGroupTerms(G::plunge)) {
        legendSum += valueOf(term, s);
    }
    EXPECT_EQ(legendSum, s.bonusPlungeATKDMGpercent);
}

} // namespace
} // namespace orr
