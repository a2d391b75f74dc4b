// The cards of the stats column: texts, colours and widths worked out by hand from the rules of
// each card and the reference tables, one scenario per row.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/rebuild.h"
#include "rules/artifact_sets.h"
#include "rules/weapon_catalogue.h"
#include "rules/weapon_control.h"
#include "state/field_registry.h"
#include "state/number_text.h"
#include "style/palette.h"
#include "style/themes.h"
#include "support/engine_test_support.h"
#include "views/cards/stats_cards.h"
#include "views/cards/stats_tables.h"
#include "views/page/page_cards.h"

namespace orr {
namespace {

using namespace enginetest;

// Wraps a key in angle brackets, so every expected text shows the key that was looked up; "ATK"
// becomes "<ATK>". The same function is set as the context's tr below.
std::string bracketed(std::string_view key) {
    return "<" + std::string(key) + ">";
}

// Every panel in these tests is built with this context, which is why all expected texts carry
// bracketed keys.
PageContext contextFor(int64_t themeId) {
    PageContext context;
    context.tr = bracketed;
    context.themeId = themeId;
    return context;
}

// The shade defaults to s500, so shade(Swatch::red) and palette(Swatch::red, Shade::s500) give the
// same colour.
Colour shade(Swatch swatch, Shade s = Shade::s500) {
    return palette(swatch, s);
}

// A linear search that returns the first panel with that objectName, or nullptr when none has it.
// The pointer refers into panels and is valid only while that vector lives.
const PanelView* findPanel(const std::vector<PanelView>& panels, std::string_view objectName) {
    for (const PanelView& panel : panels) {
        if (panel.objectName == objectName) {
            return &panel;
        }
    }
    return nullptr;
}

// The same search over a panel's rows by key. A nullptr result is what the absent lists of the
// scenarios check for.
const PanelRow* findRow(const PanelView& panel, std::string_view key) {
    for (const PanelRow& row : panel.rows) {
        if (row.key == key) {
            return &row;
        }
    }
    return nullptr;
}

// One row as it must be drawn; widths are compared within a relative 1e-9 (worked out by hand
// in another order of operations), texts and colours exactly.
struct ExpectedRow {
    std::string key;
    // Compared exactly and in order, so an extra, missing or reordered text fails the row.
    std::vector<std::string> texts;
    std::vector<Colour> colours;
    // An empty vector requires the row to carry no widths at all, because the sizes are asserted
    // equal before any width is compared.
    std::vector<double> widths;
};

// A scenario: how the state is set up (ending with its rebuild), the card looked at, rows that
// must be there as given, rows that must not be there, and keys that must follow one another
// directly.
struct Scenario {
    std::string name;
    // Runs after the first rebuild. It must call rebuild itself after changing inputs, since
    // nothing rebuilds after it.
    std::function<void(MyHomePageState&)> setUp;
    // Used both for the first rebuild and for the page context that the panels are built with.
    int64_t themeId;
    std::string panel;
    std::vector<ExpectedRow> rows;
    // Keys that must yield no row in the panel. Zero-valued sources and switched-off blocks are
    // checked this way.
    std::vector<std::string> absent;
    // Keys that must form a run. The first may be anywhere, and each following one must sit in the
    // row directly after the one before it.
    std::vector<std::string> consecutive;
};

// The state after one rebuild for `themeId`, a weapon applied and the switches given, then
// rebuilt again; `lastcharacter` keeps the weapon.
MyHomePageState stateFor(const Scenario& scenario) {
    MyHomePageState s;
    rebuild(s, scenario.themeId);
    // No rebuild follows setUp here. For the empty setUp lambdas, the state is exactly what the
    // first rebuild left.
    scenario.setUp(s);
    return s;
}

void withWeapon(MyHomePageState& s, const char* weapon) {
    // Applies the weapon without rebuilding; every caller rebuilds afterwards so the totals see
    // it.
    weaponstatcontrol(s, weapon);
}

void withSets(MyHomePageState& s, const char* a, const char* b) {
    // Fills slot A, then slot B. The scenarios pass the same set twice to get its four-piece
    // effect, and two different sets to get two-piece effects alone, as witch with blizzard does
    // below.
    artifactstatcontrol(s, "A", a);
    artifactstatcontrol(s, "B", b);
}

// Colours as "#AARRGGBB", so that a mismatch reads.
std::vector<std::string> colourTexts(const std::vector<Colour>& colours) {
    std::vector<std::string> texts;
    // Each colour is turned into its text, so a mismatch in count or value prints as readable
    // strings.
    for (const Colour& colour : colours) {
        texts.push_back(colourText(colour));
    }
    return texts;
}

void checkScenario(const Scenario& scenario) {
    SCOPED_TRACE(scenario.name);
    // The state and the panels are built once per scenario, and all expected rows are read from
    // this one buildPagePanels call.
    MyHomePageState s = stateFor(scenario);
    const auto panels = buildPagePanels(s, contextFor(scenario.themeId));
    const PanelView* panel = findPanel(panels, scenario.panel);
    // An ASSERT inside this helper returns from checkScenario only. A missing panel or row ends
    // this scenario, while the loop in the test goes on with the next one.
    ASSERT_NE(panel, nullptr) << scenario.panel;
    for (const ExpectedRow& expected : scenario.rows) {
        const PanelRow* row = findRow(*panel, expected.key);
        ASSERT_NE(row, nullptr) << expected.key;
        EXPECT_EQ(row->texts, expected.texts) << expected.key;
        // Colours are compared through their texts, so a failure prints each list in readable form
        // instead of raw structs.
        EXPECT_EQ(colourTexts(row->colours), colourTexts(expected.colours)) << expected.key;
        // The sizes are asserted first, so the loop below never indexes past row->widths.
        ASSERT_EQ(row->widths.size(), expected.widths.size()) << expected.key;
        for (size_t i = 0; i < expected.widths.size(); ++i) {
            expectNear(row->widths[i], expected.widths[i], expected.key + " width");
        }
    }
    // Each absent key must find no row at all; a row with empty texts would still fail.
    for (const std::string& key : scenario.absent) {
        EXPECT_EQ(findRow(*panel, key), nullptr) << key;
    }
    if (!scenario.consecutive.empty()) {
        // Only the first key is searched for. The rest are checked by position from there, so a
        // key occurring elsewhere in the panel does not satisfy the run.
        const auto first =
            std::find_if(panel->rows.begin(), panel->rows.end(),
                         [&](const PanelRow& r) { return r.key == scenario.consecutive[0]; });
        ASSERT_NE(first, panel->rows.end()) << scenario.consecutive[0];
        for (size_t i = 0; i < scenario.consecutive.size(); ++i) {
            // Bounds are checked before first + i is dereferenced. With the first key at index 5
            // and four keys in the run, rows 5 to 8 must exist.
            ASSERT_LT(static_cast<size_t>(first - panel->rows.begin()) + i, panel->rows.size());
            EXPECT_EQ((first + static_cast<std::ptrdiff_t>(i))->key, scenario.consecutive[i]);
        }
    }
}

// The colour that every total and headline row in these scenarios expects: black at 0.87 opacity.
const Colour kText = withOpacity(black, 0.87);

// Default ganyu at level 80 with "amos" at 80 (refinement 1): base ATK 295 + 532 = 827; the
// bow's ATK % 45.3 gives 827 x 0.453 = 374.631; the plume's 311; the sands' ATK % 46.6 gives
// 827 x 0.466 = 385.382; allatk = 827 + 1071.013 = 1898.013. HP 8643 + the flower's 4780 =
// 13423. DEF 556. CRIT Rate 5 + blizzard 20 + 20; CRIT DMG 78.8 + the circlet's 62.2.
TEST(StatPanels, BasicAndCritCards) {
    // Each entry fills Scenario in field order: name, setUp, themeId, panel, expected rows, absent
    // keys and consecutive keys. In the default case, legend items 3 and 5 are absent because
    // their sources are zero. The gap.1 row sits between ATK's last segment and the HP total.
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
             // Both switches are on, yet the expected totals rise by 16 only once. The consecutive
             // keys put legend item 5 directly between items 4 and 7, with no row for the plume's
             // value.
             s.stat1atkOn = true;
             s.stat1atk = 16;
             s.stat2atkOn = true;
             s.stat2atk = 16;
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
             // Plain and HP widths are multiplied by statscale / 10, so 295 / 7 x 5 / 10 is about
             // 21.07. The Energy Recharge segment is a percent segment and stays 100 x 2 = 200.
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
             // Legend 43 belongs to this weapon and legend 44 to vortex, which stays absent. No
             // shield total appears even though this weapon's shield switch is on.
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
             // With zero stacks, both the legend item and the segment are dropped rather than
             // shown as 0.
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
             // The shield is off, so the ATK share is 4 x 3 = 12 with no doubling. The shield
             // block shows only its third item, and 20 is drawn as a percent segment of 40. The
             // consecutive keys place this block directly after the Energy Recharge segment.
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
             // 396.96 is shown rounded to one decimal as 397.0, while the segment uses the
             // unrounded value.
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
             // 827 x 30 / 100 = 248.1. The text check alone confirms the three-stack formula
             // differs from the four-stack one.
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
             // Energy Recharge adds up to 100 + 12 + 158 + 30 = 300. The ATK share applies to the
             // base ATK of 341, not to allatk. The passive's 30 is drawn as a percent segment of
             // 60.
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
             // 258 instead of 158 gives an allER of 400. Then (400 - 100) x 28 / 100 = 84, which
             // exceeds the cap of 80, so 80 is used.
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
             // With no stacks, neither legend 32 nor its segment appears.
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
             // This weapon's base ATK of 497 makes the base 295 + 497 = 792. Its row uses plain
             // black rather than a palette shade.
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
             // With only this set switch on, the shield block shows item 1, its 30 is drawn as a
             // percent segment of 60, and no other shield items appear.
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
             // hutao C6 gives 100, drawn as 200, and Manual gives 10, drawn as 20. The consecutive
             // keys fix the legend order 13, 15, 16 and the segment order 1, 12, 13, 16, 15,
             // followed directly by the CRIT DMG total.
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
             // At refinement 5, the burst CRIT Rate line and the Catch items appear. In the
             // default crit scenario, burstcr and catch.legend.1 are absent and the Catch box is
             // empty.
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
    // All scenarios run in one test; the SCOPED_TRACE in checkScenario names the one that fails.
    for (const Scenario& scenario : scenarios) {
        checkScenario(scenario);
    }
}

TEST(StatPanels, DamageplusCard) {
    // In the default scenario, the first normal item is drawn 12 x 2 = 24 wide and the goblet's
    // Cryo bonus 46.6 x 2 = 93.2 wide, always from the unrounded value. The headline sums its
    // legend items, 12 + 8 = 20.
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
             // The charged bonus of -10 gets a headline and a legend item but no segment, and the
             // consecutive keys show its spacer still follows. At refinement 1, the normal group
             // gets 40, drawn as 80.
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
             // Energy Recharge of 150 gives 150 x 0.25 = 37.5. The headline keeps 37.5, the legend
             // shows a whole 38, and the segment uses the unrounded 37.5 x 2 = 75.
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
             withSets(s, "tsuba", "tsuba");
             s.stat1ERpercentOn = true;
             // 130 makes allER 250, so 250 x 0.25 = 62.5, shown as 63 and drawn as 125.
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
             // Two stacks give 30.0. The legend keeps one decimal, and the segment is 30 x 2 = 60.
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
             // With the 4-piece active but no stacks, the value still shows one decimal: 15.0.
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
             // The 2-piece alone shows a whole 15 with no decimal, unlike the 4-piece cases above.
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
             // At refinement 1, 3r + 9 = 12 and 7r + 21 = 28. Kazuha's 32 shows in the Pyro,
             // Electro, Hydro and Cryo groups here, but not in Anemo or Geo. Physical carries no
             // Mistsplitter item. In the Cryo group, the blizzard, M1, M2 and Kazuha items follow
             // one another.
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
             // The first rebuild switches to raiden. With level 1 and the generic polearm, allER
             // is 100. The Enlightened One item then reads 0.0 with a zero-width segment, while
             // the Electro headline is absent.
             rebuild(s, kRaiden);
             // Raiden's base Energy Recharge at 80 is 100 + 27; take the weapon's and that
             // 27 out with a custom weapon and no passive.
             withWeapon(s, "polearm");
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
             // xiaoqOn stays true after switching to ganyu. The absent list checks the four legend
             // slots it would fill.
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
    for (const Scenario& scenario : scenarios) {
        checkScenario(scenario);
    }
}

TEST(StatPanels, ReactionCard) {
    const std::vector<Scenario> scenarios{
        {"no Elemental Mastery with the witch 4-piece",
         [](MyHomePageState& s) {
             // With no mastery, the EM total is 0 and there are no EM items. The 4-piece's
             // vaporize 15 is drawn at a fifth, 3 x 2 = 6, and its overloaded 40 as 8 x 2 = 16.
             // The consecutive keys show the vaporize block directly after the EM segment.
             withSets(s, "witch", "witch");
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
             // Manual mastery of 100 is a plain segment, 100 / 7. The vaporize segment is the
             // unrounded 18.52 divided by 5 and doubled, about 7.41. Superconduct adds 76.19 and
             // 40 for 116.2. The EM items come before the set items in both the legend and bar
             // rows.
             withSets(s, "thunderbird", "thunderbird");
             s.manualEMOn = true;
             s.manualEM = 100;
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
             // The weapon's 201 appears both as the base mastery and as the weapon item. The
             // weapon's segment is blue even though its legend colour is red, and the total counts
             // 201 only once.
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
    for (const Scenario& scenario : scenarios) {
        checkScenario(scenario);
    }
}

TEST(StatPanels, EnemyCards) {
    // Slider rows take their two colours from the theme's primary colour and its light variant, so
    // the raiden scenario expects purple.
    const Theme& blue = themeFor(kGanyu);
    const Theme& purple = themeFor(kRaiden);
    const std::vector<Scenario> scenarios{
        {"default: Hilichurl, level 80, no reduction",
         [](MyHomePageState&) {},
         kGanyu,
         "enemyDefencePanel",
         {
             {"enemylv", {"<EnemyLv>: 80", "80"}, {blue.primary, blue.primaryLight}, {}},
             {"enemydefinput",
              {"<EnemyDefenceDebuff>%: 0%", "0"},
              {blue.primary, blue.primaryLight},
              {}},
         },
         {},
         {"enemylv", "enemydefinput"}},

        {"ayaka's fourth constellation: the text shows 20 + 30, the slider 20",
         [](MyHomePageState& s) {
             // The stored input stays 20 and drives the slider, while the text adds the
             // constellation's 30 to show 50 %.
             s.enemydefinput = 20;
             s.ayakac4On = true;
             rebuild(s, kRaiden);
         },
         kRaiden,
         "enemyDefencePanel",
         {{"enemydefinput",
           {"<EnemyDefenceDebuff>%: 50%", "20"},
           {purple.primary, purple.primaryLight},
           {}}},
         {},
         {}},

        {"Pyro Slime with superconduct: immune Pyro stays 999, Physical 10 - 40",
         [](MyHomePageState& s) {
             // Superconduct takes 40 from Physical, turning 10 into -30, but leaves the 999 alone.
             // Each element row pairs its element colour with black.
             s.enemytype = 5;
             s.superconductOn = true;
             rebuild(s, kGanyu);
         },
         kGanyu,
         "enemyResistancePanel",
         {
             {"res.physical", {"<Physical>", "-30"}, {black, black}, {}},
             {"res.pyro", {"<Pyro>", "999"}, {shade(Swatch::red), black}, {}},
             {"res.anemo", {"<Anemo>", "10"}, {shade(Swatch::green, Shade::s700), black}, {}},
             {"res.cryo", {"<Cryo>", "10"}, {shade(Swatch::blue, Shade::s100), black}, {}},
         },
         {},
         {"enemytype", "res.physical", "res.pyro", "res.hydro", "res.dendro", "res.electro",
          "res.anemo", "res.cryo", "res.geo"}},
    };
    for (const Scenario& scenario : scenarios) {
        checkScenario(scenario);
    }
}

// A value that is not a number shows as "NaN", counts as not 0 and fails every "above" test.
TEST(StatPanels, ValuesThatAreNotNumbers) {
    // Engulfing Lightning at weapon level 1 (base ATK 295 + 46 = 341) with the tsuba sets and
    // an Energy Recharge sub-stat that is not a number: allER is not a number either.
    const auto setUp = [](MyHomePageState& s) {
        // Both scenarios share this build, and each gets its own state from stateFor.
        withWeapon(s, "engulfinglightning");
        s.weaponlv = 1;
        withSets(s, "tsuba", "tsuba");
        s.stat1ERpercentOn = true;
        // NaN flows into allER, so the ER total and legend print "NaN". Timeless Dream then takes
        // its cap of 80, giving 341 x 80 / 100 = 272.8, while the tsuba burst bonus, a share of
        // allER, is NaN too.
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

// The drop-down and the sliders as their controls draw them; a value outside the list or the
// range (only a build file brings one) shows no item and puts the thumb at the track's end.
TEST(StatPanels, EnemyControls) {
    // current is the drop-down index, or -1 when enemytype matches no item. level and reduction
    // are the number lists that the defence card gives its two sliders.
    struct Case {
        const char* name;
        int64_t enemytype, enemylv, enemydefinput;
        int64_t current;
        std::string shown;
        std::vector<double> level, reduction;
    };
    // In the last case, 150 and -5 put the sliders' third numbers at 100 and 0, and 99 matches no
    // item, so nothing is shown.
    const std::vector<Case> cases{
        {"the third item, Ruin Grader, is id 74",
         74,
         80,
         0,
         2,
         "<Ruin Grader>",
         {1, 100, 80, 0},
         {0, 100, 0, 0}},
        {"the fourth, Treasure Hoarder, id 3",
         3,
         57,
         35,
         3,
         "<Treasure Hoarder>",
         {1, 100, 57, 0},
         {0, 100, 35, 0}},
        {"the last, Hydro Mimic Raptor, id 73",
         73,
         1,
         100,
         81,
         "<Hydro Mimic Raptor>",
         {1, 100, 1, 0},
         {0, 100, 100, 0}},
        {"values no control makes", 99, 150, -5, -1, "", {1, 100, 100, 0}, {0, 100, 0, 0}},
    };
    for (const Case& c : cases) {
        MyHomePageState s;
        // The inputs are set between two rebuilds, so the second derives the panels' values from
        // them.
        rebuild(s, kGanyu);
        s.enemytype = c.enemytype;
        s.enemylv = c.enemylv;
        s.enemydefinput = c.enemydefinput;
        rebuild(s, kGanyu);
        const PageContext context = contextFor(kGanyu);
        const PanelView resistance = buildEnemyResistancePanel(s, context);
        const PanelRow* enemy = findRow(resistance, "enemytype");
        ASSERT_NE(enemy, nullptr);
        EXPECT_EQ(enemy->kind, PanelRowKind::dropDown);
        // The list keeps 82 items whatever is selected. Ids are not positions: the third item
        // carries id 74.
        EXPECT_EQ(enemy->items.size(), 82u);
        EXPECT_EQ(enemy->current, c.current) << c.name;
        EXPECT_EQ(enemy->texts, (std::vector<std::string>{"<Enemytype>: ", c.shown})) << c.name;
        EXPECT_EQ(enemy->field, "enemytype");
        const PanelView defence = buildEnemyDefencePanel(s, context);
        // Each slider's third number follows the stored value until it passes the ends that the
        // first two give.
        EXPECT_EQ(findRow(defence, "enemylv")->numbers, c.level) << c.name;
        EXPECT_EQ(findRow(defence, "enemydefinput")->numbers, c.reduction) << c.name;
        // The label shows the stored value whatever the thumb shows.
        EXPECT_EQ(findRow(defence, "enemylv")->texts[1], std::to_string(c.enemylv)) << c.name;
    }
    // The item list is read here from a state that was never rebuilt. Item 0 has id 1, and item 41
    // has id 41.
    MyHomePageState s;
    const PanelView resistance = buildEnemyResistancePanel(s, contextFor(kGanyu));
    const auto& items = findRow(resistance, "enemytype")->items;
    EXPECT_EQ(items[0], (PanelItem{"<Hilichurl>", 1}));
    EXPECT_EQ(items[41], (PanelItem{"<Abyss Heralds>", 41}));
}

// The unrounded amount of every source a breakdown lists (as a legend item or a segment).
double listedAmount(const Breakdown& breakdown, const MyHomePageState& s) {
    // Each listed row counts once, even when it has both a legend item and a segment.
    double sum = 0;
    for (const SourceRow& row : breakdown.rows) {
        // A row gets a segment unless noSegment is set. When segmentShown is present, it decides
        // the segment instead of shown.
        const bool segment =
            !row.noSegment && (row.segmentShown != nullptr ? row.segmentShown(s) : row.shown(s));
        if (row.shown(s) || segment) {
            // The unrounded value is used, so rounding in legend texts cannot cause a mismatch
            // with the engine totals.
            sum += row.value(s).value();
        }
    }
    return sum;
}

// A state with random inputs: character, weapon, sets, every switch, stack counts and
// sub-stat values, rebuilt.
MyHomePageState randomState(std::mt19937& random) {
    // Both ends are inclusive, as with any uniform_int_distribution.
    const auto pick = [&random](int64_t from, int64_t to) {
        return std::uniform_int_distribution<int64_t>(from, to)(random);
    };
    // The five generic weapon keys plus every catalogue key, each equally likely below.
    std::vector<std::string> weapons{"bow", "sword", "claymore", "polearm", "catalyst"};
    for (const auto& weapon : weaponCatalogue()) {
        weapons.emplace_back(weapon.key);
    }
    // A std::set drops repeated set keys and sorts the rest, so the same seed picks the same sets
    // on every run.
    std::set<std::string> setKeys;
    for (const auto& flag : setFlags()) {
        setKeys.emplace(flag.set);
    }
    const std::vector<std::string> sets(setKeys.begin(), setKeys.end());

    MyHomePageState s;
    // The same theme id is used for the first rebuild and for the final one.
    const int64_t themeId = pick(0, 9);
    rebuild(s, themeId);
    weaponstatcontrol(
        s, weapons[static_cast<size_t>(pick(0, static_cast<int64_t>(weapons.size()) - 1))]);
    withSets(s, sets[static_cast<size_t>(pick(0, static_cast<int64_t>(sets.size()) - 1))].c_str(),
             sets[static_cast<size_t>(pick(0, static_cast<int64_t>(sets.size()) - 1))].c_str());
    // Every switch field gets a random value. Integer fields ending in "stacks" get 0 to 5, and
    // those starting with "stat" or "manual" get 0 to 300. Real fields starting with "stat" get
    // 0.0 to 60.0 in steps of 0.1. All other fields keep their values.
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
    // These are set after the field loop, so their ranges win over anything the loop wrote to the
    // same fields.
    s.weaponref = pick(1, 5);
    s.kazuhaem = pick(0, 1000);
    s.widsithsong = pick(0, 3);
    s.artifact3mainstatcat = pick(1, 5);
    s.artifact4mainstatcat = pick(1, 11);
    s.artifact5mainstatcat = pick(1, 7);
    // The final rebuild derives the totals that the breakdown test compares against.
    rebuild(s, themeId);
    return s;
}

// The sources each card lists add up to the totals the engine computed (but for Elemental
// Mastery, whose base and weapon rows repeat one number).
TEST(StatPanels, BreakdownAmountsAddUpToTheEngineTotals) {
    using S = MyHomePageState;
    // Pairs a breakdown with a captureless lambda, which converts to the total function pointer.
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
    // The seed is fixed, so every run checks the same 3000 states, and a failing index can be
    // reproduced.
    std::mt19937 random(20240611);
    for (int i = 0; i < 3000; ++i) {
        const MyHomePageState s = randomState(random);
        // Each failure message names the state index, character and weapon.
        const std::string state =
            "state " + std::to_string(i) + " (" + s.currentcharacter + ", " + s.weapon + ")";
        for (const Total& total : totals) {
            expectNear(listedAmount(total.breakdown, s), total.total(s),
                       state + " " + std::string(total.breakdown.name));
        }
        // Bonus groups store their total as a member pointer into the state, read here with .*.
        for (const BonusGroup& group : bonusGroups()) {
            expectNear(listedAmount(group.breakdown, s), s.*group.total,
                       state + " " + std::string(group.breakdown.name));
        }
        // A reaction's headline is the sum of its line's items.
        for (const ReactionLine& line : reactionLines()) {
            // percent holds 100 plus the bonus. For example, a fraction of 0.185 with no set items
            // requires a percent of 118.5.
            double sum = s.*line.fraction * 100;
            for (const ReactionSetItem& item : line.sets) {
                sum += static_cast<double>(valueOf(*item.term, s));
            }
            expectNear(sum, s.*line.percent - 100, state + " " + std::string(line.name));
        }
    }
}

// Cards in page order, the stats column's then the damage column's, each titled with its
// translated name: from the start edge in the font's own line box, except the reaction damage
// card's, centred across its card (whose items are centred), and the line box of 1.1 that the
// normal attack and reaction damage cards give their titles.
TEST(StatPanels, PageOrderAndTitles) {
    MyHomePageState s;
    rebuild(s, kGanyu);
    // Titles come from bracketed keys, so each expected name shows the key used for its panel.
    const auto panels = buildPagePanels(s, contextFor(kGanyu));
    std::vector<std::string> names;
    for (const PanelView& panel : panels) {
        std::string name = panel.objectName + " " + panel.title;
        if (panel.titleCentred) {
            name += " centred";
        }
        // A line height of 0 means the card sets none. plainText prints the 1.1 that two cards set
        // as "1.1".
        if (panel.titleLineHeight != 0) {
            name += " line " + plainText(panel.titleLineHeight);
        }
        names.push_back(name);
    }
    // Eleven cards: seven in the stats column ending with optionsPanel, then four damage cards, of
    // which only the last is centred.
    EXPECT_EQ(names, (std::vector<std::string>{
                         "basicPanel <Basic Panel>", "critPanel <Crit Panel>",
                         "damageplusPanel <Damageplus Panel>", "reactionPanel <Reaction Panel>",
                         "enemyResistancePanel <EnemyResistance Panel>",
                         "enemyDefencePanel <EnemyDefence Panel>", "optionsPanel <Options Panel>",
                         "normalAttackPanel <Normal ATK DMG Panel> line 1.1",
                         "skillPanel <Elemental Skill Panel>", "burstPanel <Elemental Burst Panel>",
                         "reactionDamagePanel <Elemental Reactions Panel> centred line 1.1"}));
}

} // namespace
} // namespace orr
