// The cards of the page in order, each with its title.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/rebuild.h"
#include "state/number_text.h"
#include "style/palette.h"
#include "support/engine_test_support.h"
#include "support/stats_cards_test_support.h"
#include "views/cards/stats_cards.h"
#include "views/page/page_cards.h"

namespace orr {
namespace {

using namespace enginetest;
using namespace statstest;

// Cards in page order, the stats column's then the damage column's, each titled with its
// translated name: from the start edge in the font's own line box, except the reaction damage
// card's, centred across its card (whose items are centred), and the line box of 1.1 that the
// normal attack and reaction damage cards give their titles.
TEST(StatPanels, PageOrderAndTitles) {
    MyHomePageState s;
    rebuild(s, kGanyu);
    const auto panels = pagePanelsFor(s, contextFor(kGanyu));
    std::vector<std::string> names;
    for (const PagePanel& panel : panels) {
        std::string name = panel.objectName + " " + panel.title;
        if (panel.titleCentred) {
            name += " centred";
        }
        if (panel.titleLineHeight != 0) {
            name += " line " + plainText(panel.titleLineHeight);
        }
        names.push_back(name);
    }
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
