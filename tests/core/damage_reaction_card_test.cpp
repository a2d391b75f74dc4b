// The reaction damage card: labels, values, bars, colours and gaps.

#include "views/cards/damage_cards.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/steps.h"
#include "support/damage_cards_test_support.h"

namespace orr {
namespace {

using namespace damagetest;

// One table-driven case: the mastery and the two set flags as inputs, the texts expected on the
// card, and the overloaded bar width.
struct ReactionCardCase {
    const char* name;
    int64_t allEM;
    bool thunderbird4On;
    bool witch4On;
    // label texts, then value texts, of superconduct, overloaded, electrocharged, shattered,
    // swirl; the four swirl values are equal.
    std::vector<std::string> labels;
    std::vector<std::string> values;
    // Each width in the table is the unrounded overloaded damage divided by 50, for example 2602.8
    // / 50 = 52.056, so it is compared with a tolerance rather than as text.
    double overloadedBar;
};

// The reactions of level 90 (base 723) against resistance multipliers of 0.9 on every element,
// the percents and damages worked out from the reaction rules:
//   T = 16 E / (E + 2000); superconduct and electro-charged (1 + T + 0.4 thunderbird) × 100,
//   overloaded (1 + T + 0.4 thunderbird + 0.4 witch) × 100, shattered and swirl (1 + T) × 100;
//   damages 723 × factor × percent / 100 × 0.9 with factors 1, 4, 2.4, 3 and 1.2.
TEST(DamagePanels, ReactionCardAtMasteryZeroAndHundredWithSets) {
    // The values are shown rounded to one decimal: 1561.68 shows as 1561.7, and 910.98 as 911.0.
    // The two sets are only tested together, never one at a time.
    const ReactionCardCase cases[] = {
        // T = 0: 650.7, 2602.8 (bar 52.056), 1561.68, 1952.1, 780.84.
        {"mastery 0, no set",
         0,
         false,
         false,
         {"<Superconduct>:(100.0%)", "<Overloaded>:(400.0%)", "<Electro-Charged>:(240.0% × 2)",
          "<Shattered>:(100.0%)", "<Swirl>:(100.0%)"},
         {"650.7", "2602.8", "1561.7 × 2", "1952.1", "780.8"},
         52.056},
        // Both sets: superconduct 140, overloaded 180 (shown 720.0), electro-charged 140 (shown
        // 336.0): 723 × 1.4 × 0.9 = 910.98, 723 × 4 × 1.8 × 0.9 = 4685.04 (bar 93.7008),
        // 723 × 2.4 × 1.4 × 0.9 = 2186.352; shattered and swirl unchanged.
        {"mastery 0, thunderbird and witch",
         0,
         true,
         true,
         {"<Superconduct>:(140.0%)", "<Overloaded>:(720.0%)", "<Electro-Charged>:(336.0% × 2)",
          "<Shattered>:(100.0%)", "<Swirl>:(100.0%)"},
         {"911.0", "4685.0", "2186.4 × 2", "1952.1", "780.8"},
         93.7008},
        // E = 100: T = 1600 / 2100 = 0.761904...; shattered and swirl 176.190476...;
        // 723 × 3 × 1.76190476 × 0.9 = 3439.414..., 723 × 1.2 × 1.76190476 × 0.9 = 1375.766...;
        // superconduct 176.19 → 1146.471..., overloaded 176.19 × 4 = 704.76 → 4585.886...
        // (bar 91.71771...), electro-charged 176.19 × 2.4 = 422.857 → 2751.531...
        {"mastery 100, no set",
         100,
         false,
         false,
         {"<Superconduct>:(176.2%)", "<Overloaded>:(704.8%)", "<Electro-Charged>:(422.9% × 2)",
          "<Shattered>:(176.2%)", "<Swirl>:(176.2%)"},
         {"1146.5", "4585.9", "2751.5 × 2", "3439.4", "1375.8"},
         91.717714285714287},
        // E = 100 with both sets: superconduct 216.190476 → 1406.751...; overloaded
        // 256.190476 × 4 = 1024.762 → 6668.126... (bar 133.3625...); electro-charged
        // 216.190476 × 2.4 = 518.857 → 3376.203...
        {"mastery 100, thunderbird and witch",
         100,
         true,
         true,
         {"<Superconduct>:(216.2%)", "<Overloaded>:(1024.8%)", "<Electro-Charged>:(518.9% × 2)",
          "<Shattered>:(176.2%)", "<Swirl>:(176.2%)"},
         {"1406.8", "6668.1", "3376.2 × 2", "3439.4", "1375.8"},
         133.36251428571428},
    };
    for (const ReactionCardCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh state, so flags set by one case cannot reach the next.
        MyHomePageState s = stateFor("ganyu");
        s.level = 90;
        s.allEM = c.allEM;
        s.thunderbird4On = c.thunderbird4On;
        s.witch4On = c.witch4On;
        // Setting all five multipliers alike is what lets one 0.9 factor appear in every expected
        // damage and one value serve all four swirl rows.
        s.enemyCryores = s.enemyPyrores = s.enemyHydrores = s.enemyElectrores = s.enemyPhysicalres =
            0.9;
        // reactions(s) runs before panelsFor(s), so the card is built from the state after the
        // reaction values are worked out.
        reactions(s);
        const auto panels = panelsFor(s);
        const PagePanel& card = *findPanel(panels, "reactionDamagePanel");
        // Every reaction has label, value and bar rows, with gaps numbered 1 to 7 between groups.
        // Swirl has a single label followed by a value and bar pair for each of its four elements.
        const std::vector<std::string> keys{"superconduct.label",
                                            "superconduct.value",
                                            "superconduct.bar",
                                            "gap.1",
                                            "overloaded.label",
                                            "overloaded.value",
                                            "overloaded.bar",
                                            "gap.2",
                                            "electrocharged.label",
                                            "electrocharged.value",
                                            "electrocharged.bar",
                                            "gap.3",
                                            "shattered.label",
                                            "shattered.value",
                                            "shattered.bar",
                                            "gap.4",
                                            "swirl.label",
                                            "swirl.cryo.value",
                                            "swirl.cryo.bar",
                                            "gap.5",
                                            "swirl.pyro.value",
                                            "swirl.pyro.bar",
                                            "gap.6",
                                            "swirl.hydro.value",
                                            "swirl.hydro.bar",
                                            "gap.7",
                                            "swirl.electro.value",
                                            "swirl.electro.bar"};
        // The filter keeps every row, and the whole vector is compared, so an extra, missing or
        // reordered row fails.
        EXPECT_EQ(keysOf(card, [](const PageRow&) { return true; }), keys);
        const char* reactionKeys[] = {"superconduct", "overloaded", "electrocharged", "shattered",
                                      "swirl"};
        for (int i = 0; i < 5; ++i) {
            const std::string k = reactionKeys[i];
            const PageRow label = rowOf(panels, "reactionDamagePanel", k + ".label");
            EXPECT_EQ(label.kind, "line");
            EXPECT_EQ(label.texts, std::vector<std::string>{c.labels[i]});
            EXPECT_EQ(label.colours, std::vector<Colour>{black});
            // There is no "swirl.value" row, so i = 4 skips it; the swirl value is checked on its
            // four element rows below, using c.values[4].
            if (i < 4) {
                EXPECT_EQ(rowOf(panels, "reactionDamagePanel", k + ".value").texts,
                          (std::vector<std::string>{"<DMG>:", c.values[i]}));
            }
        }
        const std::pair<const char*, const char*> swirlRows[] = {
            {"swirl.cryo.value", "<DMG on Cryo>:"},
            {"swirl.pyro.value", "<DMG on Pyro>:"},
            {"swirl.hydro.value", "<DMG on Hydro>:"},
            {"swirl.electro.value", "<DMG on Electro>:"}};
        for (const auto& [key, caption] : swirlRows) {
            // All four swirl rows expect the same value text and differ only in their caption.
            EXPECT_EQ(rowOf(panels, "reactionDamagePanel", key).texts,
                      (std::vector<std::string>{caption, c.values[4]}));
        }
        // Only the first width of the bar row is checked.
        EXPECT_NEAR(rowOf(panels, "reactionDamagePanel", "overloaded.bar").widths.at(0),
                    c.overloadedBar, 1e-9);
    }
}

TEST(DamagePanels, ReactionCardColoursAndGaps) {
    // This uses the unmodified ganyu state, because only row kinds, colours and gap heights are
    // checked.
    const auto panels = panelsFor(stateFor("ganyu"));
    struct ColourRow {
        const char* key;
        Swatch swatch;
    };
    // The swirl element rows reuse the reaction shades: cryo is light blue like superconduct, pyro
    // red like overloaded, and electro purple like electro-charged. Blue appears only for hydro.
    const ColourRow rows[] = {
        {"superconduct", Swatch::lightBlue}, {"overloaded", Swatch::red},
        {"electrocharged", Swatch::purple},  {"shattered", Swatch::grey},
        {"swirl.cryo", Swatch::lightBlue},   {"swirl.pyro", Swatch::red},
        {"swirl.hydro", Swatch::blue},       {"swirl.electro", Swatch::purple}};
    for (const ColourRow& row : rows) {
        SCOPED_TRACE(row.key);
        const Colour c = palette(row.swatch, Shade::s400);
        const PageRow value = rowOf(panels, "reactionDamagePanel", std::string(row.key) + ".value");
        EXPECT_EQ(value.kind, "value");
        // A value row has two colours, black for the caption and the reaction's shade for the
        // number; a bar row has just the shade.
        EXPECT_EQ(value.colours, (std::vector<Colour>{black, c}));
        const PageRow bar = rowOf(panels, "reactionDamagePanel", std::string(row.key) + ".bar");
        EXPECT_EQ(bar.kind, "bar");
        EXPECT_EQ(bar.colours, std::vector<Colour>{c});
    }
    // Four gaps of 10 after the first four reactions, gaps of 5 between the swirl elements.
    const std::vector<double> heights{10, 10, 10, 10, 5, 5, 5};
    std::vector<double> shown;
    // Gap heights are collected in row order from each gap row's first number, so the count of
    // gaps (seven) and their order are checked along with the sizes.
    for (const PageRow& r : findPanel(panels, "reactionDamagePanel")->rows) {
        if (r.kind == "gap") {
            shown.push_back(r.numbers.at(0));
        }
    }
    EXPECT_EQ(shown, heights);
}

} // namespace
} // namespace orr
