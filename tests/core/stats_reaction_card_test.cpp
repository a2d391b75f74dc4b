// The Reaction card of the stats column: texts, colours and widths worked out by hand from the
// rules of the card and the reference tables, one scenario per row.

#include <gtest/gtest.h>

#include <vector>

#include "engine/rebuild.h"
#include "style/palette.h"
#include "support/engine_test_support.h"
#include "support/stats_cards_test_support.h"
#include "views/cards/stats_cards.h"
#include "views/page/page_cards.h"

namespace orr {
namespace {

using namespace enginetest;
using namespace statstest;

// Each scenario changes a fresh page state, rebuilds it for one character, and lists named items
// of the Reaction card with the texts, colours and widths they must show.
TEST(StatPanels, ReactionCard) {
    // A percent segment is its value times 2/5 wide, so the witch 4-piece's 15 gives 6 and its 40
    // gives 16. An Elemental Mastery segment is the mastery over 7, so 100 gives 100/7 and 201
    // gives 201/7.
    const std::vector<Scenario> scenarios{
        {"no Elemental Mastery with the witch 4-piece",
         [](MyHomePageState& s) {
             // Both arguments name the witch set, and the expected legends credit its 4-piece
             // bonus: 15 to vaporize and melt, 40 to overloaded.
             withSets(s, "witch", "witch");
             // The card is read from the rebuilt state, so rebuild comes after the last change
             // each scenario makes.
             rebuild(s, kGanyu);
         },
         kGanyu,
         "reactionPanel",
         {
             {"em.total", {"<Elemental Mastery>:0 + 0.0 = 0.0"}, {kText}, {}},
             {"vaporize.headline", {"<Vaporize Damage Plus>:15.0%"}, {kText}, {}},
             {"vaporize.legend.witch4On",
              {"<Crimson Witch of Flames 4 Set>", "15"},
              {shade(Swatch::red, Shade::s600)},
              {}},
             // A fifth of 15, as a percent segment: 3 x 2.
             {"vaporize.segment.witch4On", {}, {shade(Swatch::red, Shade::s600)}, {6}},
             {"melt.legend.witch4On",
              {"<Crimson Witch of Flames 4 Set>", "15"},
              {shade(Swatch::red, Shade::s600)},
              {}},
             {"overloaded.headline", {"<Overloaded Damage Plus>:40.0%"}, {kText}, {}},
             {"overloaded.legend.witch4On",
              {"<Crimson Witch of Flames 4 Set>", "40"},
              {shade(Swatch::red, Shade::s600)},
              {}},
             {"overloaded.segment.witch4On", {}, {shade(Swatch::red, Shade::s600)}, {16}},
         },
         {"vaporize.legend.EM", "vaporize.segment.EM", "swirl.headline", "em.legend.1",
          "overloaded.legend.thunderbird4On"},
         {"em.segment.1", "vaporize.headline", "vaporize.legendRow", "vaporize.legend.witch4On",
          "vaporize.barRow", "vaporize.segment.witch4On", "melt.headline"}},

        {"100 Elemental Mastery by hand with the thunderbird 4-piece",
         [](MyHomePageState& s) {
             withSets(s, "thunderbird", "thunderbird");
             // With manualEMOn set, manualEM counts as the second term of em.total and gets its
             // own legend and segment, numbered 13.
             s.manualEMOn = true;
             s.manualEM = 100;
             // The 100 mastery feeds both reaction kinds: 18.5% to amplifying reactions and 76.2%
             // to transformative ones. Superconduct's 116.2% is that 76.2 plus the thunderbird
             // 4-piece's 40, while swirl shows the 76.2 alone.
             rebuild(s, kGanyu);
         },
         kGanyu,
         "reactionPanel",
         {
             {"em.total", {"<Elemental Mastery>:0 + 100.0 = 100.0"}, {kText}, {}},
             {"em.legend.13", {"<Manual>", "100.0"}, {shade(Swatch::red, Shade::s300)}, {}},
             {"em.segment.13", {}, {shade(Swatch::red, Shade::s300)}, {100.0 / 7}},
             // Amplifying: 25 x 100 / (900 + 12600) = 0.185185...; 18.5 %.
             {"vaporize.headline", {"<Vaporize Damage Plus>:18.5%"}, {kText}, {}},
             {"vaporize.legend.EM", {"<EM>", "18.5"}, {shade(Swatch::amber, Shade::s400)}, {}},
             {"vaporize.segment.EM",
              {},
              {shade(Swatch::amber, Shade::s400)},
              {2500.0 / 13500 * 100 / 5 * 2}},
             // Transformative: 16 x 100 / 2100 = 0.761904...; with the 4-piece's 40.
             {"superconduct.headline", {"<Superconduct Damage Plus>:116.2%"}, {kText}, {}},
             {"superconduct.legend.EM", {"<EM>", "76.2"}, {shade(Swatch::amber, Shade::s400)}, {}},
             {"superconduct.legend.thunderbird4On",
              {"<Thundering Fury 4 Set>", "40"},
              {shade(Swatch::purple, Shade::s400)},
              {}},
             {"superconduct.segment.thunderbird4On",
              {},
              {shade(Swatch::purple, Shade::s400)},
              {16}},
             {"swirl.headline", {"<Swirl Damage Plus>:76.2%"}, {kText}, {}},
         },
         {"vaporize.legend.witch4On", "shattered.legend.thunderbird4On"},
         {"superconduct.legend.EM", "superconduct.legend.thunderbird4On", "superconduct.barRow",
          "superconduct.segment.EM", "superconduct.segment.thunderbird4On"}},

        {"a weapon's Elemental Mastery shows twice: as the base and as the weapon",
         [](MyHomePageState& s) {
             // The weapon's mastery goes into the first, base term of em.total. The card lists it
             // twice: under baseEM with a red segment and under weapon with a red legend but a
             // blue segment, each 201/7 wide.
             withWeapon(s, "dragonsbane"); // 201 at weapon level 80
             rebuild(s, kGanyu);
         },
         kGanyu,
         "reactionPanel",
         {
             {"em.total", {"<Elemental Mastery>:201 + 0.0 = 201.0"}, {kText}, {}},
             {"em.legend.1", {"<baseEM>", "201"}, {shade(Swatch::red)}, {}},
             {"em.legend.2", {"<weapon>", "201"}, {shade(Swatch::red)}, {}},
             {"em.segment.1", {}, {shade(Swatch::red)}, {201.0 / 7}},
             {"em.segment.2", {}, {shade(Swatch::blue)}, {201.0 / 7}},
         },
         {},
         {}},
    };
    // Scenarios are checked one after another, in the order listed.
    for (const Scenario& scenario : scenarios) {
        checkScenario(scenario);
    }
}

} // namespace
} // namespace orr
