// The values the stats cards list: a value that is not a number, and the sources of every
// card adding up to the totals the engine computed.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/rebuild.h"
#include "rules/weapon_catalogue.h"
#include "state/field_registry.h"
#include "style/palette.h"
#include "support/engine_test_support.h"
#include "support/stats_cards_test_support.h"
#include "views/cards/stats_cards.h"
#include "views/cards/stats_tables.h"
#include "views/page/page_cards.h"

namespace orr {
namespace {

using namespace enginetest;
using namespace statstest;

// A value that is not a number shows as "NaN", counts as not 0 and fails every "above" test.
TEST(StatPanels, ValuesThatAreNotNumbers) {
    // Engulfing Lightning at weapon level 1 (base ATK 295 + 46 = 341) with the tsuba sets and
    // an Energy Recharge sub-stat that is not a number: allER is not a number either.
    const auto setUp = [](MyHomePageState& s) {
        withWeapon(s, "engulfinglightning");
        s.weaponlv = 1;
        withSets(s, "tsuba", "tsuba");
        s.stat1ERpercentOn = true;
        s.stat1ERpercent = std::nan("");
        rebuild(s, kGanyu);
    };
    const std::vector<Scenario> scenarios{
        {"Energy Recharge, and Timeless Dream's share at its cap 10 + 70",
         setUp,
         kGanyu,
         "basicPanel",
         {
             {"er.total", {"<Energy Recharge>:100.0% + NaN% = NaN%"}, {kText}, {}},
             {"er.legend.3", {"<a1>%", "NaN"}, {shade(Swatch::yellow, Shade::s700)}, {}},
             // 341 / 100 x 80 = 272.8.
             {"atk.legend.34",
              {"<Timeless Dream%(>80.0)", "272.8"},
              {shade(Swatch::purple, Shade::s300)},
              {}},
         },
         {},
         {}},
        {"the tsuba 4-piece's burst bonus and its headline",
         setUp,
         kGanyu,
         "damageplusPanel",
         {
             {"burst.headline", {"<Elemental Burst Damage>:NaN%"}, {kText}, {}},
             {"burst.legend.2",
              {"<Emblem of Severed Fate>", "NaN"},
              {shade(Swatch::deepPurple)},
              {}},
         },
         {},
         {}},
    };
    for (const Scenario& scenario : scenarios) {
        checkScenario(scenario);
    }
}

// The unrounded amount of every source a breakdown lists (as a legend item or a segment).
double listedAmount(const Breakdown& breakdown, const MyHomePageState& s) {
    double sum = 0;
    for (const SourceRow& row : breakdown.rows) {
        const bool segment =
            !row.noSegment && (row.segmentShown != nullptr ? row.segmentShown(s) : row.shown(s));
        if (row.shown(s) || segment) {
            sum += row.value(s).value();
        }
    }
    return sum;
}

// A state with random inputs: character, weapon, sets, every switch, stack counts and
// sub-stat values, rebuilt.
MyHomePageState randomState(std::mt19937& random) {
    const auto pick = [&random](int64_t from, int64_t to) {
        return std::uniform_int_distribution<int64_t>(from, to)(random);
    };
    std::vector<std::string> weapons{"bow", "sword", "claymore", "polearm", "catalyst"};
    for (const auto& weapon : weaponCatalogue()) {
        weapons.emplace_back(weapon.key);
    }
    std::set<std::string> setKeys;
    for (const auto& flag : setFlags()) {
        setKeys.emplace(flag.set);
    }
    const std::vector<std::string> sets(setKeys.begin(), setKeys.end());

    MyHomePageState s;
    const int64_t themeId = pick(0, 9);
    rebuild(s, themeId);
    weaponstatcontrol(
        s, weapons[static_cast<size_t>(pick(0, static_cast<int64_t>(weapons.size()) - 1))]);
    withSets(s, sets[static_cast<size_t>(pick(0, static_cast<int64_t>(sets.size()) - 1))].c_str(),
             sets[static_cast<size_t>(pick(0, static_cast<int64_t>(sets.size()) - 1))].c_str());
    for (const FieldInfo& field : allFields()) {
        const std::string_view name = field.name;
        if (field.kind == FieldKind::Switch) {
            writeField(s, field, FieldValue(pick(0, 1) == 1));
        } else if (field.kind == FieldKind::Integer &&
                   (name.ends_with("stacks") || name.starts_with("stat") ||
                    name.starts_with("manual"))) {
            const int64_t top = name.ends_with("stacks") ? 5 : 300;
            writeField(s, field, FieldValue(pick(0, top)));
        } else if (field.kind == FieldKind::Real && name.starts_with("stat")) {
            writeField(s, field, FieldValue(static_cast<double>(pick(0, 600)) / 10));
        }
    }
    s.weaponref = pick(1, 5);
    s.kazuhaem = pick(0, 1000);
    s.widsithsong = pick(0, 3);
    s.artifact3mainstatcat = pick(1, 5);
    s.artifact4mainstatcat = pick(1, 11);
    s.artifact5mainstatcat = pick(1, 7);
    rebuild(s, themeId);
    return s;
}

// The sources each card lists add up to the totals the engine computed (but for Elemental
// Mastery, whose base and weapon rows repeat one number).
TEST(StatPanels, BreakdownAmountsAddUpToTheEngineTotals) {
    using S = MyHomePageState;
    struct Total {
        const Breakdown& breakdown;
        double (*total)(const S&);
    };
    const std::vector<Total> totals{
        {atkBreakdown(), [](const S& s) { return s.allatk; }},
        {hpBreakdown(), [](const S& s) { return s.allHP; }},
        {defBreakdown(), [](const S& s) { return s.alldef; }},
        {erBreakdown(), [](const S& s) { return s.allER; }},
        {shieldBreakdown(), [](const S& s) { return s.bonusshieldstrength; }},
        {crBreakdown(), [](const S& s) { return s.allCR; }},
        {cdBreakdown(), [](const S& s) { return s.allCD; }},
        {catchBreakdown(), [](const S& s) { return s.burstCR; }},
    };
    std::mt19937 random(20240611);
    for (int i = 0; i < 3000; ++i) {
        const MyHomePageState s = randomState(random);
        const std::string state =
            "state " + std::to_string(i) + " (" + s.currentcharacter + ", " + s.weapon + ")";
        for (const Total& total : totals) {
            expectNear(listedAmount(total.breakdown, s), total.total(s),
                       state + " " + std::string(total.breakdown.name));
        }
        for (const BonusGroup& group : bonusGroups()) {
            expectNear(listedAmount(group.breakdown, s), s.*group.total,
                       state + " " + std::string(group.breakdown.name));
        }
        // A reaction's headline is the sum of its line's items.
        for (const ReactionLine& line : reactionLines()) {
            double sum = s.*line.fraction * 100;
            for (const ReactionSetItem& item : line.sets) {
                sum += static_cast<double>(valueOf(*item.term, s));
            }
            expectNear(sum, s.*line.percent - 100, state + " " + std::string(line.name));
        }
    }
}

} // namespace
} // namespace orr
