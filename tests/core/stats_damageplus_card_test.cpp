// The Damageplus card of the stats column: texts, colours and widths worked out by hand from
// the rules of the card and the reference tables, one scenario per row.

#include <gtest/gtest.h>

#include <vector>

#include "engine/rebuild.h"
#include "rules/weapon_catalogue.h"
#include "style/palette.h"
#include "support/engine_test_support.h"
#include "support/stats_cards_test_support.h"
#include "views/cards/stats_cards.h"
#include "views/page/page_cards.h"

namespace orr {
namespace {

using namespace enginetest;
using namespace statstest;

// Each scenario checks the Damageplus card, where segments are twice their value wide (12 becomes
// 24, 46.6 becomes 93.2). A group whose total is 0 either vanishes or shows empty legend and bar
// rows, as the default case lists.
TEST(StatPanels, DamageplusCard) {
    const std::vector<Scenario> scenarios{
        {"default ganyu: the amos bonuses, the goblet's and blizzard's Cryo bonus",
         [](MyHomePageState&) {},
         kGanyu,
         "damageplusPanel",
         {
             {"normal.headline", {"<Normal Attack Damage>:20.0%"}, {kText}, {}},
             {"normal.legend.1",
              {"<Strong Willed1>", "12"},
              {shade(Swatch::purple, Shade::s300)},
              {}},
             {"normal.legend.2", {"<Strong Willed2>", "8"}, {shade(Swatch::blue, Shade::s300)}, {}},
             {"normal.segment.1", {}, {shade(Swatch::purple, Shade::s300)}, {24}},
             // 46.6 + 15 = 61.6.
             {"cryo.headline", {"<Cryo Damage>:61.6%"}, {kText}, {}},
             {"cryo.legend.C3", {"<a4>", "46.6"}, {shade(Swatch::purple)}, {}},
             {"cryo.legend.Y1", {"<Blizzard2>", "15"}, {shade(Swatch::blue, Shade::s300)}, {}},
             {"cryo.segment.C3", {}, {shade(Swatch::purple)}, {93.2}},
         },
         // Groups whose total is 0: the normal, charged, Pyro and all-damage groups show
         // nothing, the others their (empty) legend and bar rows.
         {"pyro.headline", "pyro.legendRow", "all.legendRow", "plunge.headline", "charged.spacer"},
         {"charged.segment.2", "plunge.legendRow", "plunge.barRow", "physical.legendRow",
          "physical.barRow", "hydro.legendRow"}},

        {"Rapid Firing as the only charged source",
         [](MyHomePageState& s) {
             // Rapid Firing gives -10 to charged attacks and 10r + 30 = 40 to normal ones. The
             // negative charged bonus gets a legend item and headline but no segment, while the
             // normal one is drawn 80 wide.
             withWeapon(s, "rust");
             rebuild(s, kGanyu);
         },
         kGanyu,
         "damageplusPanel",
         {
             {"charged.headline", {"<Charged Attack Damage>:-10.0%"}, {kText}, {}},
             {"charged.legend.5",
              {"<Rapid Firing>", "-10"},
              {shade(Swatch::teal, Shade::s300)},
              {}},
             // The normal group's 10r + 30 at r = 1.
             {"normal.legend.4", {"<Rapid Firing>", "40"}, {shade(Swatch::teal, Shade::s300)}, {}},
             {"normal.segment.4", {}, {shade(Swatch::teal, Shade::s300)}, {80}},
         },
         {"charged.segment.5"},
         {"charged.headline", "charged.legendRow", "charged.legend.5", "charged.barRow",
          "charged.spacer", "plunge.legendRow"}},

        {"tsuba 4-piece at allER 150: 37.5 shown as 38",
         [](MyHomePageState& s) {
             // A quarter of allER 150 gives the burst bonus 37.5. The headline keeps the one
             // decimal, the legend item rounds it to 38, and the segment is 37.5 x 2 = 75 wide.
             withSets(s, "tsuba", "tsuba");
             s.stat1ERpercentOn = true;
             s.stat1ERpercent = 30; // 100 + 20 from the 2-piece + 30
             rebuild(s, kGanyu);
         },
         kGanyu,
         "damageplusPanel",
         {
             {"burst.headline", {"<Elemental Burst Damage>:37.5%"}, {kText}, {}},
             {"burst.legend.2",
              {"<Emblem of Severed Fate>", "38"},
              {shade(Swatch::deepPurple)},
              {}},
             {"burst.segment.2", {}, {shade(Swatch::deepPurple)}, {75}},
         },
         {},
         {}},

        {"tsuba 4-piece at allER 250: 62.5 shown as 63",
         [](MyHomePageState& s) {
             // 130 lifts allER to 250 and the bonus to 62.5, which the legend rounds up to 63 and
             // the segment draws 125 wide.
             withSets(s, "tsuba", "tsuba");
             s.stat1ERpercentOn = true;
             s.stat1ERpercent = 130;
             rebuild(s, kGanyu);
         },
         kGanyu,
         "damageplusPanel",
         {
             {"burst.legend.2",
              {"<Emblem of Severed Fate>", "63"},
              {shade(Swatch::deepPurple)},
              {}},
             {"burst.segment.2", {}, {shade(Swatch::deepPurple)}, {125}},
         },
         {},
         {}},

        {"witch 4-piece with 2 stacks: 15 + 7.5 x 2 = 30.0",
         [](MyHomePageState& s) {
             // The 4-piece adds 7.5 per stack to the 2-piece's 15, so 15 + 7.5 x 2 = 30, shown
             // with one decimal.
             withSets(s, "witch", "witch");
             s.witchstacks = 2;
             rebuild(s, kGanyu);
         },
         kGanyu,
         "damageplusPanel",
         {
             {"pyro.headline", {"<Pyro Damage>:30.0%"}, {kText}, {}},
             {"pyro.legend.P3", {"<witch2>", "30.0"}, {shade(Swatch::red, Shade::s600)}, {}},
             {"pyro.segment.P3", {}, {shade(Swatch::red, Shade::s600)}, {60}},
         },
         {},
         {}},

        {"witch 4-piece with no stacks: the real 15.0",
         [](MyHomePageState& s) {
             // With no stacks the 4-piece still formats its 15 as a real number, 15.0, unlike the
             // 2-piece-only case below.
             withSets(s, "witch", "witch");
             s.witchstacks = 0;
             rebuild(s, kGanyu);
         },
         kGanyu,
         "damageplusPanel",
         {{"pyro.legend.P3", {"<witch2>", "15.0"}, {shade(Swatch::red, Shade::s600)}, {}}},
         {},
         {}},

        {"witch 2-piece alone: the whole number 15",
         [](MyHomePageState& s) {
             // Pairing two witch pieces with blizzard leaves only the 2-piece's 15, shown as a
             // whole number.
             withSets(s, "witch", "blizzard");
             rebuild(s, kGanyu);
         },
         kGanyu,
         "damageplusPanel",
         {{"pyro.legend.P3", {"<witch2>", "15"}, {shade(Swatch::red, Shade::s600)}, {}}},
         {},
         {}},

        {"Mistsplitter at 3 stacks, r = 1, for cryo ganyu; Kazuha with 800",
         [](MyHomePageState& s) {
             // No stack count is written here, so the 3 stacks come from the state withWeapon
             // leaves. At r = 1 that gives 3r + 9 = 12 to each element group and 7r + 21 = 28 more
             // to Cryo. Kazuha adds 0.04 x 800 = 32 to every group listed except Anemo and Geo;
             // physical gets neither source.
             withWeapon(s, "mistsplitterreforged");
             s.kazuhatOn = true;
             s.kazuhaem = 800;
             rebuild(s, kGanyu);
         },
         kGanyu,
         "damageplusPanel",
         {
             // 3r + 9 in all six element groups; 7r + 21 in the Cryo group only.
             {"pyro.legend.M1", {"<mistsplitteredge1>", "12"}, {shade(Swatch::purple)}, {}},
             {"geo.legend.M1", {"<mistsplitteredge1>", "12"}, {shade(Swatch::purple)}, {}},
             {"cryo.legend.M2", {"<mistsplitteredge2>", "28"}, {shade(Swatch::amber)}, {}},
             {"cryo.segment.M2", {}, {shade(Swatch::amber)}, {56}},
             // 0.04 x 800 = 32.
             {"pyro.legend.K", {"<Kazuha(talent)>", "32.0"}, {shade(Swatch::green)}, {}},
             {"electro.legend.K", {"<Kazuha(talent)>", "32.0"}, {shade(Swatch::green)}, {}},
             {"hydro.segment.K", {}, {shade(Swatch::green)}, {64}},
         },
         {"physical.legend.M1", "pyro.legend.M2", "hydro.legend.M2", "anemo.legend.K",
          "geo.legend.K"},
         {"cryo.legend.Y1", "cryo.legend.M1", "cryo.legend.M2", "cryo.legend.K"}},

        {"raiden at allER 100: Enlightened One 0.0 with a segment of width 0",
         [](MyHomePageState& s) {
             // Switching to raiden first makes the weapon and level changes below apply to her
             // state.
             rebuild(s, kRaiden);
             // Raiden's base Energy Recharge at 80 is 100 + 27; take the weapon's and that
             // 27 out with a custom weapon and no passive.
             withWeapon(s, "polearm");
             // Level 1 with the custom polearm leaves allER at exactly 100, so Enlightened One's
             // bonus is 0.0. Its segment is still drawn, 0 wide, while the electro headline is
             // absent.
             s.level = 1;
             rebuild(s, kRaiden);
         },
         kRaiden,
         "damageplusPanel",
         {
             {"electro.legend.E2",
              {"<Enlightened One>", "0.0"},
              {shade(Swatch::purple, Shade::s400)},
              {}},
             {"electro.segment.E2", {}, {shade(Swatch::purple, Shade::s400)}, {0}},
         },
         {"electro.headline"},
         {}},

        {"xiao's burst left on after switching to ganyu adds nothing and shows nothing",
         [](MyHomePageState& s) {
             // xiaoqOn is set while xiao is current and survives the switch to ganyu, yet the card
             // then lists none of that burst's rows.
             rebuild(s, kXiao);
             s.xiaoqOn = true;
             rebuild(s, kGanyu);
         },
         kGanyu,
         "damageplusPanel",
         {},
         {"normal.legend.11", "charged.legend.10", "plunge.legend.3", "all.legend.11"},
         {}},
    };
    // Every scenario goes through the same checker.
    for (const Scenario& scenario : scenarios) {
        checkScenario(scenario);
    }
}

} // namespace
} // namespace orr
