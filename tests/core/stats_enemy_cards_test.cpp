// The EnemyResistance and EnemyDefence cards of the stats column and their controls.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/rebuild.h"
#include "style/palette.h"
#include "style/themes.h"
#include "support/engine_test_support.h"
#include "support/stats_cards_test_support.h"
#include "views/cards/stats_cards.h"
#include "views/page/page_cards.h"

namespace orr {
namespace {

using namespace enginetest;
using namespace statstest;

TEST(StatPanels, EnemyCards) {
    // Each slider takes the primary and light colours of the theme of the character passed in, so
    // ganyu and raiden give different expected colours.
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
             // Ayaka's fourth constellation adds 30 to the reduction text only, making 20 + 30 =
             // 50, while the slider keeps the stored 20.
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
             // Enemy type 5's Pyro resistance of 999 is left alone, while superconduct takes 40
             // off Physical: 10 - 40 = -30.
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

// The drop-down and the sliders as their controls draw them; a value outside the list or the
// range (only a build file brings one) shows no item and puts the thumb at the track's end.
TEST(StatPanels, EnemyControls) {
    // A case writes the three enemy fields and gives the drop-down's expected selected index and
    // label and the two sliders' numbers.
    struct Case {
        const char* name;
        int64_t enemytype, enemylv, enemydefinput;
        int64_t current;
        std::string shown;
        std::vector<double> level, reduction;
    };
    // The selected index is the item's position, not its id: id 74 sits at index 2 and id 73 at
    // 81. Id 99 matches no item, giving -1 and an empty label, and 150 and -5 put the thumbs at
    // 100 and 0.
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
        // The first rebuild sets up a full state; the enemy fields are written afterwards, and the
        // second rebuild derives values from them.
        rebuild(s, kGanyu);
        s.enemytype = c.enemytype;
        s.enemylv = c.enemylv;
        s.enemydefinput = c.enemydefinput;
        rebuild(s, kGanyu);
        const PageContext context = contextFor(kGanyu);
        const PagePanel resistance = probe::pagePanel(buildEnemyResistancePanel(s, context));
        const PageRow* enemy = findRow(resistance, "enemytype");
        ASSERT_NE(enemy, nullptr);
        EXPECT_EQ(enemy->kind, "dropDown");
        // 82 items means selectable indexes 0 to 81, which the last case's 81 reaches.
        EXPECT_EQ(enemy->items.size(), 82u);
        EXPECT_EQ(enemy->current, c.current) << c.name;
        EXPECT_EQ(enemy->texts, (std::vector<std::string>{"<Enemytype>: ", c.shown})) << c.name;
        EXPECT_EQ(enemy->field, "enemytype");
        const PagePanel defence = probe::pagePanel(buildEnemyDefencePanel(s, context));
        // The sliders' numbers hold their bounds (1 to 100 for level, 0 to 100 for reduction)
        // followed by the thumb position.
        EXPECT_EQ(findRow(defence, "enemylv")->numbers, c.level) << c.name;
        EXPECT_EQ(findRow(defence, "enemydefinput")->numbers, c.reduction) << c.name;
        // The label shows the stored value whatever the thumb shows.
        EXPECT_EQ(findRow(defence, "enemylv")->texts[1], std::to_string(c.enemylv)) << c.name;
    }
    // A state that was never rebuilt still yields the full item list. Its first item has id 1, and
    // index 41 holds id 41.
    MyHomePageState s;
    const PagePanel resistance = probe::pagePanel(buildEnemyResistancePanel(s, contextFor(kGanyu)));
    const auto& items = findRow(resistance, "enemytype")->items;
    EXPECT_EQ(items[0], (PanelItem{"<Hilichurl>", 1}));
    EXPECT_EQ(items[41], (PanelItem{"<Abyss Heralds>", 41}));
}

} // namespace
} // namespace orr
