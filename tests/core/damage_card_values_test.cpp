// The values and bars of the damage cards: each row's own attack, the value lines, HP bars
// and shield, and the widths at each damage scale.

#include "views/cards/damage_cards.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/damage.h"
#include "engine/rebuild.h"
#include "support/damage_cards_test_support.h"

namespace orr {
namespace {

using namespace damagetest;

// ---------------------------------------------------------------------------------------------
// Values

struct StemRow {
    // fields holds the pointers to the row's three attack members, which the setup writes through
    // below.
    const char* character;
    const char* panel;
    const char* key;
    TripleFields fields;
};

// Each row shows its own attack's three values: hits and plunge rows take the stems of their
// place, weapon rows without "dmg" in their names too. Only the row's own triple is set, to
// 12.34, 56.78 and 90.15 (shown 12.3, 56.8, 90.2; widths 0.2468, 1.1356, 1.803).
TEST(DamagePanels, EachRowShowsItsOwnAttack) {
    // clang-format off
    const StemRow rows[] = {
        {"ayaka", "normalAttackPanel", "E.cyrohit3", ORR_TRIPLE(cyrohit3)},
        {"ayaka", "normalAttackPanel", "C.hit3", ORR_TRIPLE(hit3)},
        {"hutao", "normalAttackPanel", "F.hutaolplunge", ORR_TRIPLE(hutaolplunge)},
        {"itto", "normalAttackPanel", "G.ittohit4", ORR_TRIPLE(ittohit4)},
        {"xiao", "normalAttackPanel", "I.xiaohit6", ORR_TRIPLE(xiaohit6)},
        {"yae", "normalAttackPanel", "L.yaehplunge", ORR_TRIPLE(yaehplunge)},
        {"yoimiya", "skillPanel", "S3.teikafiredancehit4", ORR_TRIPLE(teikafiredancehit4)},
        {"raiden", "burstPanel", "B6.musoushinsetsuhit2", ORR_TRIPLE(musoushinsetsuhit2)},
        {"zhongli", "normalAttackPanel", "M.dragonspineice", ORR_TRIPLE_NO_DMG(dragonspineice)},
        {"zhongli", "normalAttackPanel", "M.crescentpike", ORR_TRIPLE_NO_DMG(crescentpike)},
    };
    // clang-format on
    for (const StemRow& row : rows) {
        // Names the failing row by its key.
        SCOPED_TRACE(row.key);
        const auto panels = panelsFor(stateFor(row.character, [&](MyHomePageState& s) {
            // Only the M.crescentpike key starts with "M.crescent", so it gets crescentpike. Every
            // other row, M.dragonspineice included, gets dragonspine, so each weapon row has its
            // weapon equipped.
            s.weapon =
                std::string(row.key).starts_with("M.crescent") ? "crescentpike" : "dragonspine";
            // Only this row's triple is set, so a row reading any other attack would not show
            // these values.
            s.*row.fields.nc = 12.34;
            s.*row.fields.expected = 56.78;
            s.*row.fields.c = 90.15;
        }));
        const PageRow r = rowOf(panels, row.panel, row.key);
        // The values sit at positions 2, 4 and 6 of the texts and are rounded to one decimal:
        // 12.34 to 12.3 and 56.78 to 56.8.
        EXPECT_EQ(r.texts.at(2), "12.3");
        EXPECT_EQ(r.texts.at(4), "56.8");
        EXPECT_EQ(r.texts.at(6), "90.2");
        // value / 50 at scale 10
        EXPECT_DOUBLE_EQ(r.widths.at(0), 0.2468);
        EXPECT_DOUBLE_EQ(r.widths.at(1), 1.1356);
        EXPECT_DOUBLE_EQ(r.widths.at(2), 1.803);
    }
}

// After a real rebuild every damage row of the current character reads an attack that the
// rebuild worked out: none shows a non-critical value of 0.0.
TEST(DamagePanels, EveryRowReadsAnAttackOfTheRebuild) {
    // Each theme id drives one rebuild, and the current character is traced on failure.
    for (int64_t themeId = 0; themeId < 10; ++themeId) {
        MyHomePageState s;
        // The state is rebuilt once, then the switches are turned on and the stacks raised, then
        // it is rebuilt again. The second rebuild sees them, so the rows that the switches and
        // stacks add are also filled with worked-out attacks.
        rebuild(s, themeId);
        s.hutaoeOn = s.ittoqOn = s.xiaoqOn = true;
        s.raidenresolvestacks = 60;
        s.eulalightfallstacks = 5;
        rebuild(s, themeId);
        SCOPED_TRACE(s.currentcharacter);
        for (const PagePanel& panel : panelsFor(s)) {
            for (const PageRow& r : panel.rows) {
                // Only damage rows are checked, because lines and bars do not keep a non-crit
                // value at position 2.
                if (r.kind == "damage") {
                    EXPECT_NE(r.texts.at(2), "0.0") << r.key;
                }
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Value lines, HP bars and the shield

TEST(DamagePanels, ValueLinesHpBarsAndTheShield) {
    // One value gives two rows: a text line under its own key and a bar under the key with ".bar"
    // added.
    const auto qilin =
        panelsFor(stateFor("ganyu", [](MyHomePageState& s) { s.trailoftheqilinhp = 12345.678; }));
    const PageRow line = rowOf(qilin, "skillPanel", "trailoftheqilinhp");
    EXPECT_EQ(line.kind, "line");
    // The line shows all of 12345.678, unlike the shield label further down, which rounds to one
    // decimal.
    EXPECT_EQ(line.texts, std::vector<std::string>{"<Trail of the Qilin HP>:(12345.678)"});
    EXPECT_EQ(line.colours, std::vector<Colour>{black});
    const PageRow bar = rowOf(qilin, "skillPanel", "trailoftheqilinhp.bar");
    EXPECT_EQ(bar.kind, "hpBar");
    // The HP bar is a single grey 900 width, with no title colour.
    EXPECT_EQ(bar.colours, std::vector<Colour>{palette(Swatch::grey, Shade::s900)});
    // 12345.678 / 500
    EXPECT_DOUBLE_EQ(bar.widths.at(0), 24.691356);

    const auto itto = panelsFor(stateFor("itto", [](MyHomePageState& s) { s.allHP = 30000; }));
    const PageRow hp = rowOf(itto, "skillPanel", "S8.allHP");
    EXPECT_EQ(hp.kind, "line");
    // A whole HP of 30000 still shows one decimal, as 30000.0.
    EXPECT_EQ(hp.texts, std::vector<std::string>{"<Masatsu Zetsugi: Akaushi Burst HP>:(30000.0)"});
    // 30000 / 500 = 60.
    EXPECT_DOUBLE_EQ(rowOf(itto, "skillPanel", "S8.allHP.bar").widths.at(0), 60.0);

    // The shield's label rounds to one decimal; its bar 3456.789 / 50 = 69.13578 at scale 10.
    const auto zhongli = panelsFor(
        stateFor("zhongli", [](MyHomePageState& s) { s.jadeshieldabsorption = 3456.789; }));
    // The shield is a single labelledBar row that holds both its label and its width, unlike the
    // HP value, which is split into a line and a bar.
    const PageRow shield = rowOf(zhongli, "skillPanel", "S10.jadeshieldabsorption");
    EXPECT_EQ(shield.kind, "labelledBar");
    EXPECT_EQ(shield.texts, std::vector<std::string>{"<Jade Shield Absorption>:(3456.8)"});
    EXPECT_EQ(shield.colours, std::vector<Colour>{palette(Swatch::grey, Shade::s900)});
    EXPECT_DOUBLE_EQ(shield.widths.at(0), 69.13578);
    // 2000 rounds to 2000.0.
    const auto whole =
        panelsFor(stateFor("zhongli", [](MyHomePageState& s) { s.jadeshieldabsorption = 2000; }));
    // A whole shield value gains ".0", the same as the rounded 3456.8 case.
    EXPECT_EQ(rowOf(whole, "skillPanel", "S10.jadeshieldabsorption").texts.at(0),
              "<Jade Shield Absorption>:(2000.0)");
}

// ---------------------------------------------------------------------------------------------
// Widths

struct ScaleRow {
    // The expected widths for each scale, traced for dmgscale 5: 1000 / 50 × 5 / 10 = 10.0 and
    // 5000 / 50 × 5 / 10 = 50.0.
    int64_t dmgscale;
    double damage1000; // 1000 / 50 × d / 10
    double shield5000; // 5000 / 50 × d / 10
};

// The damage bars and the shield's bar follow "Dmg scale"; the HP bars (30000 / 500 = 60) and
// the reaction bars (1000 / 50 = 20) do not, nor does "Stat scale" move anything here.
TEST(DamagePanels, WidthsAtDmgScaleTenFiveAndOne) {
    // Scale 10, 5 and 1 give damage widths of 20, 10 and 2, and shield widths of 100, 50 and 10.
    const ScaleRow rows[] = {{10, 20.0, 100.0}, {5, 10.0, 50.0}, {1, 2.0, 10.0}};
    for (const ScaleRow& row : rows) {
        SCOPED_TRACE(row.dmgscale);
        const auto setup = [&](MyHomePageState& s) {
            s.dmgscale = row.dmgscale;
            // Stat scale is pinned at 1 for every row, so any width that followed it would break
            // the expected values.
            s.statscale = 1;
            // The press values are in the ratio 1:2:3, so each of its three widths must be scaled
            // on its own value.
            s.stonestelepressdmgnc = 1000;
            s.stonestelepressdmgexp = 2000;
            s.stonestelepressdmgc = 3000;
            s.jadeshieldabsorption = 5000;
            // Three equal natkall values give three equal widths, one for each of the non-crit,
            // expectation and crit bars.
            s.natkalldmgnc = 1000;
            s.natkalldmgexp = 1000;
            s.natkalldmgc = 1000;
            s.allHP = 30000;
            // Both reaction values are 1000, so their bars must stay at 1000 / 50 = 20 at every
            // scale.
            s.superconductDMG = 1000;
            s.swirlDMGonHydro = 1000;
        };
        const auto zhongli = panelsFor(stateFor("zhongli", setup));
        // At scale 10: 20, 40 and 60.
        const std::vector<double> press{row.damage1000, 2 * row.damage1000, 3 * row.damage1000};
        EXPECT_EQ(rowOf(zhongli, "skillPanel", "S10.stonestelepress").widths, press);
        EXPECT_EQ(rowOf(zhongli, "skillPanel", "S10.jadeshieldabsorption").widths,
                  std::vector<double>{row.shield5000});
        EXPECT_EQ(rowOf(zhongli, "normalAttackPanel", "J.natkall").widths,
                  std::vector<double>(3, row.damage1000));
        EXPECT_EQ(rowOf(zhongli, "reactionDamagePanel", "superconduct.bar").widths,
                  std::vector<double>{20.0});
        EXPECT_EQ(rowOf(zhongli, "reactionDamagePanel", "swirl.hydro.bar").widths,
                  std::vector<double>{20.0});
        const auto itto = panelsFor(stateFor("itto", setup));
        // The HP bar stays at 60 at every Dmg scale.
        EXPECT_EQ(rowOf(itto, "skillPanel", "S8.allHP.bar").widths, std::vector<double>{60.0});
    }
}

// NaN and negative attacks are neither clamped nor hidden: a NaN shows as "NaN" with a NaN width,
// and a negative value keeps its sign in both text and width.
TEST(DamagePanels, NotANumberAndNegativeValuesAreReportedAsComputed) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const auto panels = panelsFor(stateFor("yae", [&](MyHomePageState& s) {
        s.sesshousakuradmgnc = nan;
        // At scale 10, -500 / 50 gives a width of -10.0, and 100 / 50 gives 2.0.
        s.sesshousakuradmgexp = -500;
        s.sesshousakuradmgc = 100;
        s.overloadDMG = nan;
    }));
    const PageRow r = rowOf(panels, "skillPanel", "S11.sesshousakura");
    EXPECT_EQ(r.texts.at(2), "NaN");
    EXPECT_EQ(r.texts.at(4), "-500.0");
    EXPECT_TRUE(std::isnan(r.widths.at(0)));
    EXPECT_DOUBLE_EQ(r.widths.at(1), -10.0);
    EXPECT_DOUBLE_EQ(r.widths.at(2), 2.0);
    // A reaction's value row holds its number at position 1, and a NaN reaction value also gives a
    // NaN bar width.
    EXPECT_EQ(rowOf(panels, "reactionDamagePanel", "overloaded.value").texts.at(1), "NaN");
    EXPECT_TRUE(std::isnan(rowOf(panels, "reactionDamagePanel", "overloaded.bar").widths.at(0)));
}

} // namespace
} // namespace orr
