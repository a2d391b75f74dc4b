// The reaction rows under an attack: their labels and values scale the attack above them.

#include "views/cards/damage_cards.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/damage.h"
#include "support/damage_cards_test_support.h"

namespace orr {
namespace {

using namespace damagetest;

// Each row names one reaction row to check: name labels a failure, character and setup build the
// state, panel and key locate the row, and the last four fields are the title and the three values
// expected at texts positions 0, 2, 4 and 6.
struct ReactionRow {
    const char* name;
    const char* character;
    StateSetup setup;
    const char* panel;
    const char* key;
    const char* title;
    const char* nc;
    const char* expected;
    const char* crit;
};

// The attack under every reaction row below: 1000, 1500 and 2000.
void setAttacks(MyHomePageState& s) {
    // Each ORR_TRIPLE yields three pointers to members of MyHomePageState, as the s.*nc
    // assignments show, so one loop fills the non-crit, expectation and crit attack of every tile
    // that has reaction rows.
    for (auto [nc, expected, c] :
         {ORR_TRIPLE(ganyucaim), ORR_TRIPLE(frostflake), ORR_TRIPLE(frostflakebloom),
          ORR_TRIPLE(frostflakeall), ORR_TRIPLE(hutaochargedatk), ORR_TRIPLE(ryukinsaxifrage),
          ORR_TRIPLE(aurousblaze), ORR_TRIPLE(spiritsoother), ORR_TRIPLE(trailoftheqilin),
          ORR_TRIPLE(hyouka), ORR_TRIPLE(celestialshower), ORR_TRIPLE(soumetsucutting),
          ORR_TRIPLE(soumetsubloom)}) {
        // The three attacks differ, so a reaction row that read the wrong one of the three would
        // show the wrong ratio: at 100 Cryo Melt, 1000 gives 1500.0 while 1500 would give 2250.0.
        s.*nc = 1000;
        s.*expected = 1500;
        s.*c = 2000;
    }
}

TEST(DamagePanels, ReactionRowsScaleTheirAttack) {
    // Builds each row's setup: it captures melt, vaporize and hutaoE by value, so every row keeps
    // its own copy after percents returns. It fills the attacks first and then the two reaction
    // percents. The Hu Tao rows of tile F pass true for hutaoeOn, and every other row leaves it
    // false.
    const auto percents = [](double melt, double vaporize, bool hutaoE = false) {
        return [=](MyHomePageState& s) {
            setAttacks(s);
            s.meltDMGpercent = melt;
            s.vaporizeDMGpercent = vaporize;
            s.hutaoeOn = hutaoE;
        };
    };
    // The value sits just below 115, so the products land just below a half: 172.49999999999997
    // must still show 172.5, which truncating to one decimal would turn into 172.4.
    const double noisy = 114.99999999999999;
    const ReactionRow rows[] = {
        // Cryo Melt at 100: 1.5 × 100 = 150.0; values × 1.5 × 100 / 100.
        {"Cryo Melt at 100", "ganyu", percents(100, 100), "normalAttackPanel", "A.ganyucaim.melt",
         "<Melt>:(150.0%)", "1500.0", "2250.0", "3000.0"},
        {"Cryo Melt of the key-alone heading", "ganyu", percents(100, 100), "normalAttackPanel",
         "K3.frostflakeall.melt", "<Melt>:(150.0%)", "1500.0", "2250.0", "3000.0"},
        // At 123.4: 1.5 × 123.4 = 185.1; 1000 × 1.5 × 123.4 / 100 = 1851.0, 2776.5, 3702.0.
        {"Cryo Melt at 123.4", "ganyu", percents(123.4, 100), "skillPanel",
         "S1.trailoftheqilin.melt", "<Melt>:(185.1%)", "1851.0", "2776.5", "3702.0"},
        // Pyro Melt at 100: 2 × 100 = 200.0, twice the values.
        {"Pyro Melt at 100", "yoimiya", percents(100, 100), "burstPanel", "B4.ryukinsaxifrage.melt",
         "<Melt>:(200.0%)", "2000.0", "3000.0", "4000.0"},
        {"Pyro Vaporize at 100", "yoimiya", percents(100, 100), "burstPanel",
         "B4.ryukinsaxifrage.vaporize", "<Vaporize>:(150.0%)", "1500.0", "2250.0", "3000.0"},
        // 1.5 × 114.99999999999999 = 172.49999999999997 shows 172.5; 2 × it = 229.99999999999997
        // shows 230.0. Values: 1000 × 1.5 × 114.99999999999999 / 100 = 1724.9999999999998,
        // 1500 × ... = 2587.4999999999995, 2000 × ... = 3449.9999999999995, each 1725.0 and
        // so on to one decimal; Melt doubles: 2300.0, 3450.0, 4600.0.
        {"Vaporize at 114.99999999999999", "hutao", percents(noisy, noisy, true),
         "normalAttackPanel", "F.hutaochargedatk.vaporize", "<Vaporize>:(172.5%)", "1725.0",
         "2587.5", "3450.0"},
        {"Melt at 114.99999999999999", "hutao", percents(noisy, noisy, true), "normalAttackPanel",
         "F.hutaochargedatk.melt", "<Melt>:(230.0%)", "2300.0", "3450.0", "4600.0"},
        // Spirit Soother: the reaction takes `vaporizeDMGpercent`, the other `meltDMGpercent`.
        {"Vaporize and Melt read their own percent", "hutao", percents(110, 120), "burstPanel",
         "B7.spiritsoother.vaporize", "<Vaporize>:(180.0%)", "1800.0", "2700.0", "3600.0"},
        {"Melt reads meltDMGpercent", "hutao", percents(110, 120), "burstPanel",
         "B7.spiritsoother.melt", "<Melt>:(220.0%)", "2200.0", "3300.0", "4400.0"},
        // The other tiles that end in reaction rows, each over its own heading: Cryo Melt at 100
        // gives 1500.0, 2250.0, 3000.0; at 123.4 it gives 1851.0, 2776.5, 3702.0 as above.
        {"K1's Melt", "ganyu", percents(100, 100), "normalAttackPanel", "K1.frostflake.melt",
         "<Melt>:(150.0%)", "1500.0", "2250.0", "3000.0"},
        {"K2's Melt at 123.4", "ganyu", percents(123.4, 100), "normalAttackPanel",
         "K2.frostflakebloom.melt", "<Melt>:(185.1%)", "1851.0", "2776.5", "3702.0"},
        {"S2's Melt", "ayaka", percents(100, 100), "skillPanel", "S2.hyouka.melt",
         "<Melt>:(150.0%)", "1500.0", "2250.0", "3000.0"},
        {"B1's Melt", "ganyu", percents(100, 100), "burstPanel", "B1.celestialshower.melt",
         "<Melt>:(150.0%)", "1500.0", "2250.0", "3000.0"},
        {"B2's Melt", "ayaka", percents(100, 100), "burstPanel", "B2.soumetsucutting.melt",
         "<Melt>:(150.0%)", "1500.0", "2250.0", "3000.0"},
        {"B3's Melt at 123.4", "ayaka", percents(123.4, 100), "burstPanel", "B3.soumetsubloom.melt",
         "<Melt>:(185.1%)", "1851.0", "2776.5", "3702.0"},
        // Pyro at 110 and 120: Vaporize 1.5 × 120 = 180.0 (1800.0, 2700.0, 3600.0), Melt
        // 2 × 110 = 220.0 (2200.0, 3300.0, 4400.0).
        {"B5's Vaporize", "yoimiya", percents(110, 120), "burstPanel", "B5.aurousblaze.vaporize",
         "<Vaporize>:(180.0%)", "1800.0", "2700.0", "3600.0"},
        {"B5's Melt", "yoimiya", percents(110, 120), "burstPanel", "B5.aurousblaze.melt",
         "<Melt>:(220.0%)", "2200.0", "3300.0", "4400.0"},
    };
    // Each row builds a fresh state and fresh panels, so one row's percents or switch never carry
    // over into the next.
    for (const ReactionRow& row : rows) {
        // Puts the row's name in the message of any failure inside this iteration.
        SCOPED_TRACE(row.name);
        const auto panels = panelsFor(stateFor(row.character, row.setup));
        // The row is found by its panel name and its dotted key, which starts with the tile's
        // letter and heading and ends in the reaction.
        const PageRow r = rowOf(panels, row.panel, row.key);
        // The texts alternate between fixed labels and values, so the value slots are positions 2,
        // 4 and 6 and the title is position 0.
        const std::vector<std::string> texts{
            row.title, "<Non-Crit>:", row.nc, "<Expectation>:", row.expected, "<Crit>:", row.crit};
        // The whole vector is compared, so an extra, missing or reordered text fails as well as a
        // wrong number.
        EXPECT_EQ(r.texts, texts);
    }
}

} // namespace
} // namespace orr
