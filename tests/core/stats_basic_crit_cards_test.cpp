// The Basic and Crit cards of the stats column: texts, colours and widths worked out by hand
// from the rules of each card and the reference tables, one scenario per row.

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

// Default ganyu at level 80 with "amos" at 80 (refinement 1): base ATK 295 + 532 = 827; the
// bow's ATK % 45.3 gives 827 x 0.453 = 374.631; the plume's 311; the sands' ATK % 46.6 gives
// 827 x 0.466 = 385.382; allatk = 827 + 1071.013 = 1898.013. HP 8643 + the flower's 4780 =
// 13423. DEF 556. CRIT Rate 5 + blizzard 20 + 20; CRIT DMG 78.8 + the circlet's 62.2.
TEST(StatPanels, BasicAndCritCards) {
    // Each Scenario gives a name, a setup, the character theme and the card, then the rows it
    // expects as id, texts, colours and widths. Of the two lists after that, the first holds ids
    // that must be absent, as the no-stacks Golden Majesty case shows. The second holds ids in the
    // order they must appear, which the CRIT Rate ordering case depends on.
    const std::vector<Scenario> scenarios{
        {"default ganyu: ATK, HP, DEF and Energy Recharge",
         [](MyHomePageState&) {},
         kGanyu,
         "basicPanel",
         {
             {"atk.total", {"<ATK>:827 + 1071.0 = 1898.0"}, {kText}, {}},
             {"atk.legend.1", {"<level>", "295"}, {shade(Swatch::red)}, {}},
             {"atk.legend.2", {"<weapon>", "532"}, {shade(Swatch::blue)}, {}},
             {"atk.legend.4", {"<weapon>%(45.3)", "374.6"}, {shade(Swatch::green)}, {}},
             {"atk.legend.7", {"<a2>", "311"}, {shade(Swatch::pink)}, {}},
             {"atk.legend.9", {"<a3>%(46.6)", "385.4"}, {shade(Swatch::blueGrey)}, {}},
             // Plain segments: value / 7 at stat scale 10.
             {"atk.segment.1", {}, {shade(Swatch::red)}, {295.0 / 7}},
             {"atk.segment.4", {}, {shade(Swatch::green)}, {374.631 / 7}},
             {"atk.segment.9", {}, {shade(Swatch::blueGrey)}, {385.382 / 7}},
             {"hp.total", {"<HP>:8643 + 4780.0 = 13423.0"}, {kText}, {}},
             {"hp.legend.5", {"<a1>", "4780"}, {shade(Swatch::yellow)}, {}},
             // HP segments: value / 75.
             {"hp.segment.1", {}, {shade(Swatch::red)}, {8643.0 / 75}},
             {"hp.segment.5", {}, {shade(Swatch::yellow)}, {4780.0 / 75}},
             {"def.total", {"<DEF>:556 + 0.0 = 556.0"}, {kText}, {}},
             {"def.segment.1", {}, {shade(Swatch::red)}, {556.0 / 7}},
             {"er.total", {"<Energy Recharge>:100.0% + 0.0% = 100.0%"}, {kText}, {}},
             {"er.legend.1", {"<baseER>%", "100.0"}, {shade(Swatch::red)}, {}},
             // Percent segments: value x 2.
             {"er.segment.1", {}, {shade(Swatch::red)}, {200}},
         },
         {"atk.legend.3", "atk.legend.5", "atk.segment.5", "hp.legend.2", "def.legend.2",
          "shield.total", "shield.box"},
         {"atk.segment.9", "gap.1", "hp.total", "hp.box", "hp.legendRow", "hp.legend.1"}},

        {"a flat ATK sub-stat of 16 on the flower counts, on the plume it has no row",
         [](MyHomePageState& s) {
             // Both the flower's (stat1) and the plume's (stat2) flat ATK are set to 16, but the
             // total rises by 16, not 32. The flower's value gets the <a1> row, which the order
             // list places between the bow's ATK % row and the plume's main stat.
             s.stat1atkOn = true;
             s.stat1atk = 16;
             s.stat2atkOn = true;
             s.stat2atk = 16;
             // Every setup ends with rebuild, so the card reads totals derived from the changed
             // inputs rather than those of the state before.
             rebuild(s, kGanyu);
         },
         kGanyu,
         "basicPanel",
         {
             // 1071.013 + 16 = 1087.013; 1898.013 + 16 = 1914.013.
             {"atk.total", {"<ATK>:827 + 1087.0 = 1914.0"}, {kText}, {}},
             {"atk.legend.5", {"<a1>", "16.0"}, {shade(Swatch::yellow)}, {}},
             {"atk.segment.5", {}, {shade(Swatch::yellow)}, {16.0 / 7}},
         },
         {},
         {"atk.legend.4", "atk.legend.5", "atk.legend.7"}},

        {"stat scale 5 halves the ATK and HP segments, not the Energy Recharge one",
         [](MyHomePageState& s) {
             // ATK and HP segment widths are multiplied by statscale / 10, so 5 halves them. The
             // base ATK segment goes from 295 / 7 ≈ 42.14 to about 21.07. The Energy Recharge
             // segment keeps its value x 2 = 200.
             s.statscale = 5;
             rebuild(s, kGanyu);
         },
         kGanyu,
         "basicPanel",
         {
             {"atk.segment.1", {}, {shade(Swatch::red)}, {295.0 / 7 * 5 / 10}},
             {"hp.segment.1", {}, {shade(Swatch::red)}, {8643.0 / 75 * 5 / 10}},
             {"er.segment.1", {}, {shade(Swatch::red)}, {200}},
         },
         {},
         {}},

        {"unforged, 5 stacks, shield up, r = 1: G = 4 x 5 x 2 = 40",
         [](MyHomePageState& s) {
             // At r = 1 Golden Majesty gives 4% per stack and doubles with a shield up, so 5
             // stacks give 40% and 827 x 0.40 = 330.8. These rows use id 43; id 44 and the shield
             // block stay absent because this weapon adds no shield strength.
             withWeapon(s, "unforged");
             s.unforgedstacks = 5;
             s.unforgedshieldOn = true;
             rebuild(s, kGanyu);
         },
         kGanyu,
         "basicPanel",
         {
             // 827 x 4 / 100 x 5 x 2 = 330.8; the same base ATK curve as "amos".
             {"atk.legend.43", {"<Golden Majesty>%(40.0)", "330.8"}, {shade(Swatch::yellow)}, {}},
             {"atk.segment.43", {}, {shade(Swatch::yellow)}, {330.8 / 7}},
         },
         {"atk.legend.44", "shield.total"},
         {}},

        {"unforged with no stacks shows no Golden Majesty",
         [](MyHomePageState& s) {
             // With 0 stacks the passive's legend item and segment drop out entirely rather than
             // showing a 0 entry.
             withWeapon(s, "unforged");
             s.unforgedstacks = 0;
             rebuild(s, kGanyu);
         },
         kGanyu,
         "basicPanel",
         {},
         {"atk.legend.43", "atk.segment.43"},
         {}},

        {"vortex, 3 stacks, no shield, r = 1: V = 12, and its shield strength 5r + 15",
         [](MyHomePageState& s) {
             // Without a shield this weapon's stacks are not doubled, so 4 x 3 = 12%. It also adds
             // 5r + 15 = 20 shield strength, drawn 20 x 2 = 40 wide. The order list puts the whole
             // shield block after the Energy Recharge bar.
             withWeapon(s, "vortex");
             s.vortexstacks = 3;
             s.vortexshieldOn = false;
             rebuild(s, kGanyu);
         },
         kGanyu,
         "basicPanel",
         {
             // 827 x 4 / 100 x 3 = 99.24.
             {"atk.legend.44", {"<Golden Majesty>%(12.0)", "99.2"}, {shade(Swatch::yellow)}, {}},
             {"shield.total", {"<Shield Strength>:20.0%"}, {kText}, {}},
             {"shield.legend.3", {"<Golden Majesty>", "20"}, {shade(Swatch::yellow)}, {}},
             {"shield.segment.3", {}, {shade(Swatch::yellow)}, {40}},
         },
         {"atk.legend.43", "shield.legend.1"},
         {"er.segment.1", "shield.total", "shield.box", "shield.legendRow", "shield.legend.3",
          "shield.barRow", "shield.segment.3"}},

        {"polarstar, 4 stacks, r = 1: P = 12 + 36 = 48",
         [](MyHomePageState& s) {
             // Four stacks reach the larger step, 12 + 36 = 48%, so 827 x 0.48 = 396.96, which
             // shows as 397.0.
             withWeapon(s, "polarstar");
             s.polarstarstacks = 4;
             rebuild(s, kGanyu);
         },
         kGanyu,
         "basicPanel",
         {
             // 827 x 48 / 100 = 396.96.
             {"atk.legend.45",
              {"<Polar Star>%(48.0)", "397.0"},
              {shade(Swatch::blue, Shade::s300)},
              {}},
             {"atk.segment.45", {}, {shade(Swatch::blue, Shade::s300)}, {396.96 / 7}},
         },
         {},
         {}},

        {"polarstar, 3 stacks, r = 1: P = (7.5 + 2.5) x 3 = 30",
         [](MyHomePageState& s) {
             // Three stacks count 7.5 + 2.5 = 10 per stack, giving 30%, and 827 x 0.30 = 248.1.
             withWeapon(s, "polarstar");
             s.polarstarstacks = 3;
             rebuild(s, kGanyu);
         },
         kGanyu,
         "basicPanel",
         {{"atk.legend.45",
           {"<Polar Star>%(30.0)", "248.1"},
           {shade(Swatch::blue, Shade::s300)},
           {}}},
         {},
         {}},

        {"Timeless Dream below its cap: allER 300 at r = 1, E = 200 x 28 / 100 = 56",
         [](MyHomePageState& s) {
             // At weapon level 1: base ATK 295 + 46 = 341, Energy Recharge 12.0; with the
             // passive's 30, 158 more from the flower make 300.
             withWeapon(s, "engulfinglightning");
             // The flower's 158 is chosen so that allER lands on exactly 300. The share is then
             // (300 - 100) x 28 / 100 = 56, below the cap. The passive's own 30 Energy Recharge is
             // drawn 30 x 2 = 60 wide.
             s.weaponlv = 1;
             s.stat1ERpercentOn = true;
             s.stat1ERpercent = 158;
             rebuild(s, kGanyu);
         },
         kGanyu,
         "basicPanel",
         {
             {"er.total", {"<Energy Recharge>:100.0% + 200.0% = 300.0%"}, {kText}, {}},
             {"er.legend.2", {"<weapon>%", "12.0"}, {shade(Swatch::blue)}, {}},
             {"er.legend.3", {"<a1>%", "158.0"}, {shade(Swatch::yellow, Shade::s700)}, {}},
             {"er.legend.10", {"<Timeless Dream>", "30"}, {shade(Swatch::amber)}, {}},
             {"er.segment.10", {}, {shade(Swatch::amber)}, {60}},
             // 341 / 100 x 56 = 190.96.
             {"atk.legend.34",
              {"<Timeless Dream%(>56.0)", "191.0"},
              {shade(Swatch::purple, Shade::s300)},
              {}},
             {"atk.segment.34", {}, {shade(Swatch::purple, Shade::s300)}, {190.96 / 7}},
         },
         {},
         {}},

        {"Timeless Dream at its cap: allER 400, E = min(84, 10 + 70) = 80",
         [](MyHomePageState& s) {
             // 258 raises allER to 400, so (400 - 100) x 28 / 100 = 84 is cut to the cap 10 + 70 =
             // 80, and 341 x 0.80 = 272.8.
             withWeapon(s, "engulfinglightning");
             s.weaponlv = 1;
             s.stat1ERpercentOn = true;
             s.stat1ERpercent = 258;
             rebuild(s, kGanyu);
         },
         kGanyu,
         "basicPanel",
         // 341 / 100 x 80 = 272.8.
         {{"atk.legend.34",
           {"<Timeless Dream%(>80.0)", "272.8"},
           {shade(Swatch::purple, Shade::s300)},
           {}}},
         {},
         {}},

        {"Press the Advantage at 0 stacks",
         [](MyHomePageState& s) {
             // Zero stacks of Press the Advantage leave no legend item and no segment, as with
             // Golden Majesty.
             withWeapon(s, "blackclifflongsword");
             s.blackcliffstacks = 0;
             rebuild(s, kGanyu);
         },
         kGanyu,
         "basicPanel",
         {},
         {"atk.legend.32", "atk.segment.32"},
         {}},

        {"Press the Advantage at 2 stacks, r = 1: (3 + 9) x 2 = 24",
         [](MyHomePageState& s) {
             // This sword's base ATK at 80 is 497, so the share is taken from 792, not 827. Both
             // its legend item and its segment are drawn in plain black.
             withWeapon(s, "blackclifflongsword");
             s.blackcliffstacks = 2;
             rebuild(s, kGanyu);
         },
         kGanyu,
         "basicPanel",
         {
             // Base ATK 295 + 497 = 792; 792 x 12 / 100 x 2 = 190.08.
             {"atk.legend.32", {"<Press the Advantage>%(24.0)", "190.1"}, {black}, {}},
             {"atk.segment.32", {}, {black}, {190.08 / 7}},
         },
         {},
         {}},

        {"tenacity 4-piece alone: the shield block with 30",
         [](MyHomePageState& s) {
             // The 4-piece's 30 shield strength alone makes the shield block appear, with its
             // segment 30 x 2 = 60 wide. No other shield source gets a row.
             s.tenacity4On = true;
             rebuild(s, kGanyu);
         },
         kGanyu,
         "basicPanel",
         {
             {"shield.total", {"<Shield Strength>:30.0%"}, {kText}, {}},
             {"shield.legend.1", {"<Tenacity4>", "30"}, {shade(Swatch::yellow, Shade::s300)}, {}},
             {"shield.segment.1", {}, {shade(Swatch::yellow, Shade::s300)}, {60}},
         },
         {"shield.legend.2", "shield.legend.3", "shield.legend.4"},
         {}},

        {"default ganyu: CRIT Rate and CRIT DMG, no burst line, an empty Catch box",
         [](MyHomePageState&) {},
         kGanyu,
         "critPanel",
         {
             {"cr.total", {"<Critical Rate>:5.0% + 40.0% = 45.0%"}, {kText}, {}},
             {"cr.legend.1", {"<character>", "5.0"}, {shade(Swatch::red)}, {}},
             {"cr.legend.12",
              {"<Blizzard Strayer 4 set(cryo)>", "20"},
              {shade(Swatch::blue, Shade::s300)},
              {}},
             {"cr.legend.13",
              {"<Blizzard Strayer 4 set(frozen)>", "20"},
              {shade(Swatch::blue, Shade::s400)},
              {}},
             {"cr.segment.12", {}, {shade(Swatch::blue, Shade::s300)}, {40}},
             {"cd.total", {"<Critical Damage>:78.8% + 62.2% = 141.0%"}, {kText}, {}},
             {"cd.legend.7", {"<a5>", "62.2"}, {shade(Swatch::teal)}, {}},
             {"cd.segment.1", {}, {shade(Swatch::red)}, {157.6}},
         },
         {"burstcr", "catch.legend.1", "catch.segment.1"},
         {"cd.segment.7", "catch.box", "catch.legendRow", "catch.barRow"}},

        {"CRIT Rate: Manual's segment stands before hutao C6's, their legend items after",
         [](MyHomePageState& s) {
             // With both sources on, the legend lists hutao C6 (15) before Manual (16). In the
             // bar, Manual's segment (10 x 2 = 20 wide) comes before hutao's (100 x 2 = 200 wide),
             // as the order list checks.
             s.hutaoc6On = true;
             s.manualCRpercentOn = true;
             s.manualCRpercent = 10;
             rebuild(s, kGanyu);
         },
         kGanyu,
         "critPanel",
         {
             {"cr.legend.15", {"<hutao C6>", "100"}, {shade(Swatch::grey)}, {}},
             {"cr.legend.16", {"<Manual>", "10.0"}, {shade(Swatch::red, Shade::s300)}, {}},
             {"cr.segment.15", {}, {shade(Swatch::grey)}, {200}},
             {"cr.segment.16", {}, {shade(Swatch::red, Shade::s300)}, {20}},
         },
         {},
         {"cr.legend.13", "cr.legend.15", "cr.legend.16", "cr.barRow", "cr.segment.1",
          "cr.segment.12", "cr.segment.13", "cr.segment.16", "cr.segment.15", "cd.total"}},

        {"The Catch at r = 5: 4.5 + 7.5 = 12.0",
         [](MyHomePageState& s) {
             // At r = 5 The Catch gives 4.5 + 7.5 = 12% burst CRIT Rate. This fills the separate
             // burst line and the Catch box, with a segment 12 x 2 = 24 wide; in the default state
             // those rows are absent.
             withWeapon(s, "catch");
             s.weaponref = 5;
             rebuild(s, kGanyu);
         },
         kGanyu,
         "critPanel",
         {
             {"burstcr", {"<Elemental Burst Critical Rate>:12.0%"}, {kText}, {}},
             {"catch.legend.1", {"<The Catch>", "12.0"}, {shade(Swatch::lightBlue)}, {}},
             {"catch.segment.1", {}, {shade(Swatch::lightBlue)}, {24}},
         },
         {},
         {"burstcr", "catch.box", "catch.legendRow", "catch.legend.1", "catch.barRow",
          "catch.segment.1"}},
    };
    // Every scenario goes through the same checker, so a new case only needs a new entry in the
    // list above.
    for (const Scenario& scenario : scenarios) {
        checkScenario(scenario);
    }
}

} // namespace
} // namespace orr
