// The damage cards in page order with their titles, and the blocks, tiles and rows each card
// holds.

#include "views/cards/damage_cards.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/damage_cards_test_support.h"

namespace orr {
namespace {

using namespace damagetest;

// Every character's page has its cards in a fixed order with fixed titles.
TEST(DamagePanels, CardsInPageOrderWithTheirTitles) {
    for (const char* character : allCharacters) {
        // Tags every failure below with the character being checked.
        SCOPED_TRACE(character);
        const auto panels = panelsFor(stateFor(character));
        std::vector<std::string> names;
        for (const PagePanel& p : panels) {
            names.push_back(p.objectName);
        }
        // Itto and xiao are built without a burst card, so their reactions card comes third.
        // panels[2] is checked as the burst card only for the others.
        const bool noBurst = std::string(character) == "itto" || std::string(character) == "xiao";
        const std::vector<std::string> expected =
            noBurst
                ? std::vector<std::string>{"normalAttackPanel", "skillPanel", "reactionDamagePanel"}
                : std::vector<std::string>{"normalAttackPanel", "skillPanel", "burstPanel",
                                           "reactionDamagePanel"};
        EXPECT_EQ(names, expected);
        // The first, second and last cards are checked by position, so these titles hold on both
        // three-card and four-card pages.
        EXPECT_EQ(panels.front().title, "<Normal ATK DMG Panel>");
        EXPECT_EQ(panels[1].title, "<Elemental Skill Panel>");
        EXPECT_EQ(panels.back().title, "<Elemental Reactions Panel>");
        if (!noBurst) {
            EXPECT_EQ(panels[2].title, "<Elemental Burst Panel>");
        }
    }
}

// One character's expected top-level keys per card, as topLevelKeys returns them: tile keys, rows
// outside any tile and gap entries, in card order.
struct BlockRow {
    const char* character;
    std::vector<std::string> normal; // tiles by key, bare rows and gaps, in card order
    std::vector<std::string> skill;
    std::vector<std::string> burst; // empty: no burst card
};

// With weapon "amos" and its switches off, no weapon row shows.
TEST(DamagePanels, BlocksAndTilesOfEachCharacter) {
    // Whole lists are compared, so a block added, dropped or moved fails. Gap keys are numbered
    // within each card, e.g. zhongli's skill card puts four gaps before its four rows.
    const BlockRow rows[] = {
        {"ganyu",
         {"A", "gap.1", "K1", "K2", "K3"},
         {"trailoftheqilinhp", "trailoftheqilinhp.bar", "gap.1", "S1"},
         {"B1"}},
        {"yoimiya", {"B", "gap.1", "N.kindlingarrow", "gap.2"}, {"gap.1", "S3"}, {"B4", "B5"}},
        {"ayaka", {"C", "gap.1", "E"}, {"gap.1", "S2"}, {"B2", "B3"}},
        {"raiden",
         {"D", "gap.1"},
         {"gap.1", "S4.transcendence", "gap.2", "S5.transcendenceco"},
         {"B6"}},
        {"hutao", {"gap.1", "F"}, {"gap.1", "S6.bloodblossom"}, {"B7"}},
        {"eula",
         {"gap.1", "H"},
         {"gap.1", "S7", "S7.roilingrime", "gap.2"},
         {"B8.glacialillumination", "gap.1", "B8.lightfallsword", "gap.2"}},
        {"itto",
         {"gap.1", "G"},
         {"gap.1", "S8.masatsuzetsugiakaushiburst", "gap.2", "S8.allHP", "S8.allHP.bar"},
         {}},
        {"xiao", {"gap.1", "I"}, {"gap.1", "S9.lemniscaticwindcycling"}, {}},
        {"zhongli",
         {"gap.1", "J"},
         {"gap.1", "S10.stonestelepress", "gap.2", "S10.stonestelehold", "gap.3", "S10.resonance",
          "gap.4", "S10.jadeshieldabsorption"},
         {"B9.planetbefall", "gap.1"}},
        {"yae",
         {"gap.1", "L"},
         {"gap.1", "S11.sesshousakura"},
         {"B10.tenkokenshin", "gap.1", "B10.tenkothunderbolt", "gap.2"}},
    };
    for (const BlockRow& row : rows) {
        SCOPED_TRACE(row.character);
        const auto panels = panelsFor(stateFor(row.character));
        // findPanel is dereferenced directly, so these two cards must exist for every character.
        EXPECT_EQ(topLevelKeys(*findPanel(panels, "normalAttackPanel")), row.normal);
        EXPECT_EQ(topLevelKeys(*findPanel(panels, "skillPanel")), row.skill);
        // An empty burst list means no burst card must exist. Otherwise the card must exist, and
        // its absence is reported as a failure instead of dereferencing null.
        const PagePanel* burst = findPanel(panels, "burstPanel");
        if (row.burst.empty()) {
            EXPECT_EQ(burst, nullptr);
        } else if (burst != nullptr) {
            EXPECT_EQ(topLevelKeys(*burst), row.burst);
        } else {
            ADD_FAILURE() << "no burst card";
        }
    }
}

// One tile's expected rows: the character, a setup applied first, the card and tile, then the rows
// flagged as heading and the other rows, each in card order.
struct TileRow {
    const char* name;
    const char* character;
    StateSetup setup;
    const char* panel;
    const char* tile;
    std::vector<std::string> heading; // rows of the tile's heading
    std::vector<std::string> inside;  // the other rows, in order
};

TEST(DamagePanels, RowsOfEveryTile) {
    // Builds a setup that sets one boolean of the state, given as a pointer to member, e.g.
    // on(&MyHomePageState::hutaoeOn) for hutao's second F case.
    const auto on = [](bool MyHomePageState::*sw) {
        return [sw](MyHomePageState& s) { s.*sw = true; };
    };
    // Each case names what it shows. Hutao's F tile gains Vaporize and Melt right after its
    // heading only with hutaoeOn on, while B7 shows them either way. Itto's G heading holds two
    // rows with a gap between.
    const TileRow rows[] = {
        {"A: hits 1 to 6, aim, plunges, then the heading's Melt",
         "ganyu",
         {},
         "normalAttackPanel",
         "A",
         {"A.ganyucaim"},
         {"A.hit1", "A.hit2", "A.hit3", "A.hit4", "A.hit5", "A.hit6", "A.aim", "A.plunge",
          "A.lplunge", "A.hplunge", "A.ganyucaim.melt"}},
        {"B: no reaction rows",
         "yoimiya",
         {},
         "normalAttackPanel",
         "B",
         {"B.yoimiyacaim"},
         {"B.hit1", "B.hit2", "B.hit3", "B.hit4", "B.hit5", "B.aim", "B.plunge", "B.lplunge",
          "B.hplunge"}},
        {"C: per-loop heading",
         "ayaka",
         {},
         "normalAttackPanel",
         "C",
         {"C.natkall"},
         {"C.hit1", "C.hit2", "C.hit3", "C.hit4", "C.hit5", "C.chargedatk", "C.plunge", "C.lplunge",
          "C.hplunge"}},
        {"D",
         "raiden",
         {},
         "normalAttackPanel",
         "D",
         {"D.natkall"},
         {"D.hit1", "D.hit2", "D.hit3", "D.hit4", "D.hit5", "D.chargedatk", "D.plunge", "D.lplunge",
          "D.hplunge"}},
        {"E: no Melt row",
         "ayaka",
         {},
         "normalAttackPanel",
         "E",
         {"E.cyrochargedatk"},
         {"E.cyrohit1", "E.cyrohit2", "E.cyrohit3", "E.cyrohit4", "E.cyrohit5", "E.cyroplunge",
          "E.cyrolplunge", "E.cyrohplunge"}},
        {"F with hutaoeOn off: no reaction rows",
         "hutao",
         {},
         "normalAttackPanel",
         "F",
         {"F.hutaochargedatk"},
         {"F.hutaohit1", "F.hutaohit2", "F.hutaohit3", "F.hutaohit4", "F.hutaohit5",
          "F.hutaoplunge", "F.hutaolplunge", "F.hutaohplunge"}},
        {"F with hutaoeOn on: Vaporize then Melt right after the heading",
         "hutao",
         on(&MyHomePageState::hutaoeOn),
         "normalAttackPanel",
         "F",
         {"F.hutaochargedatk"},
         {"F.hutaochargedatk.vaporize", "F.hutaochargedatk.melt", "F.hutaohit1", "F.hutaohit2",
          "F.hutaohit3", "F.hutaohit4", "F.hutaohit5", "F.hutaoplunge", "F.hutaolplunge",
          "F.hutaohplunge"}},
        {"G: two headline rows with their gap",
         "itto",
         {},
         "normalAttackPanel",
         "G",
         {"G.aratakikesagiricomboslash", "gap.2", "G.aratakikesagirifinalslash"},
         {"G.saichimonjislash", "G.ittohit1", "G.ittohit2", "G.ittohit3", "G.ittohit4",
          "G.ittoplunge", "G.ittolplunge", "G.ittohplunge"}},
        {"H",
         "eula",
         {},
         "normalAttackPanel",
         "H",
         {"H.natkall"},
         {"H.hit1", "H.hit2", "H.hit3", "H.hit4", "H.hit5", "H.chargedattackspinning",
          "H.chargedattackfinal", "H.plunge", "H.lplunge", "H.hplunge"}},
        {"I: the high plunge heads and does not repeat",
         "xiao",
         {},
         "normalAttackPanel",
         "I",
         {"I.xiaohplunge"},
         {"I.xiaohit1", "I.xiaohit2", "I.xiaohit3", "I.xiaohit4", "I.xiaohit5", "I.xiaohit6",
          "I.xiaochargedatk", "I.xiaoplunge", "I.xiaolplunge"}},
        {"J",
         "zhongli",
         {},
         "normalAttackPanel",
         "J",
         {"J.natkall"},
         {"J.hit1", "J.hit2", "J.hit3", "J.hit4", "J.hit5", "J.hit6", "J.chargedatk", "J.plunge",
          "J.lplunge", "J.hplunge"}},
        {"K1", "ganyu", {}, "normalAttackPanel", "K1", {"K1.frostflake"}, {"K1.frostflake.melt"}},
        {"K2",
         "ganyu",
         {},
         "normalAttackPanel",
         "K2",
         {"K2.frostflakebloom"},
         {"K2.frostflakebloom.melt"}},
        {"K3",
         "ganyu",
         {},
         "normalAttackPanel",
         "K3",
         {"K3.frostflakeall"},
         {"K3.frostflakeall.melt"}},
        {"L",
         "yae",
         {},
         "normalAttackPanel",
         "L",
         {"L.yaechargedatk"},
         {"L.yaehit1", "L.yaehit2", "L.yaehit3", "L.yaeplunge", "L.yaelplunge", "L.yaehplunge"}},
        {"S1",
         "ganyu",
         {},
         "skillPanel",
         "S1",
         {"S1.trailoftheqilin"},
         {"S1.trailoftheqilin.melt"}},
        {"S2", "ayaka", {}, "skillPanel", "S2", {"S2.hyouka"}, {"S2.hyouka.melt"}},
        {"S3: the dance",
         "yoimiya",
         {},
         "skillPanel",
         "S3",
         {"S3.teikafiredanceallhit"},
         {"S3.teikafiredancehit1", "S3.teikafiredancehit2", "S3.teikafiredancehit3",
          "S3.teikafiredancehit4", "S3.teikafiredancehit5"}},
        {"S7: the tile of group S7",
         "eula",
         {},
         "skillPanel",
         "S7",
         {"S7.icetidevortexpress"},
         {"S7.icetidevortexhold", "S7.icewhirlbrand"}},
        {"B1",
         "ganyu",
         {},
         "burstPanel",
         "B1",
         {"B1.celestialshower"},
         {"B1.celestialshower.melt"}},
        {"B2",
         "ayaka",
         {},
         "burstPanel",
         "B2",
         {"B2.soumetsucutting"},
         {"B2.soumetsucutting.melt"}},
        {"B3", "ayaka", {}, "burstPanel", "B3", {"B3.soumetsubloom"}, {"B3.soumetsubloom.melt"}},
        {"B4: Vaporize before Melt",
         "yoimiya",
         {},
         "burstPanel",
         "B4",
         {"B4.ryukinsaxifrage"},
         {"B4.ryukinsaxifrage.vaporize", "B4.ryukinsaxifrage.melt"}},
        {"B5",
         "yoimiya",
         {},
         "burstPanel",
         "B5",
         {"B5.aurousblaze"},
         {"B5.aurousblaze.vaporize", "B5.aurousblaze.melt"}},
        {"B6",
         "raiden",
         {},
         "burstPanel",
         "B6",
         {"B6.musounohitotachi"},
         {"B6.musoushinsetsuhit1", "B6.musoushinsetsuhit2", "B6.musoushinsetsuhit3",
          "B6.musoushinsetsuhit4", "B6.musoushinsetsuhit5", "B6.musoushinsetsuchargedatk",
          "B6.musoushinsetsuplunge", "B6.musoushinsetsulplunge", "B6.musoushinsetsuhplunge"}},
        {"B7: reactions whatever hutaoeOn says",
         "hutao",
         {},
         "burstPanel",
         "B7",
         {"B7.spiritsoother"},
         {"B7.spiritsoother.vaporize", "B7.spiritsoother.melt"}},
    };
    for (const TileRow& row : rows) {
        SCOPED_TRACE(row.name);
        // stateFor takes the case's setup as a second argument; an empty setup leaves the
        // character's defaults.
        const auto panels = panelsFor(stateFor(row.character, row.setup));
        const PagePanel* panel = findPanel(panels, row.panel);
        ASSERT_NE(panel, nullptr);
        const std::string tile = row.tile;
        // The tile row itself has kind "tile", no texts, and expanded set to false rather than
        // left unset.
        const PageRow tileRow = rowOf(panels, row.panel, tile);
        EXPECT_EQ(tileRow.kind, "tile");
        EXPECT_TRUE(tileRow.texts.empty());
        EXPECT_EQ(tileRow.expanded, std::optional<bool>(false));
        // A row belongs to the tile when its tile field names it. The heading flag splits those
        // rows into heading and inside, and each part must match in order.
        EXPECT_EQ(keysOf(*panel, [&](const PageRow& r) { return r.tile == tile && r.heading; }),
                  row.heading);
        EXPECT_EQ(keysOf(*panel, [&](const PageRow& r) { return r.tile == tile && !r.heading; }),
                  row.inside);
    }
}

// Rows are drawn and found by "<panel>/<key>", and a tile gathers the rows that name it: in every
// state that adds or removes rows, each key shows once per card and a tile's rows come right
// after its tile row, with nothing of the card between them.
TEST(DamagePanels, KeysUniqueAndEachTileRowsDirectlyAfterItsTile) {
    // Weapons that may add weapon rows, checked with every character, each with all switches off
    // and then all on.
    const char* weapons[] = {"amos",    "skywardpride", "skywardatlas", "snowtomb",
                             "sealord", "dragonspine",  "crescentpike"};
    for (const char* character : allCharacters) {
        for (const bool on : {false, true}) {
            for (const char* weapon : weapons) {
                SCOPED_TRACE(std::string(character) + " " + weapon + (on ? " on" : " off"));
                const auto panels = panelsFor(stateFor(character, [&](MyHomePageState& s) {
                    s.weapon = weapon;
                    // One flag drives every listed switch, so each state is either all-off or
                    // all-on, covering the reaction and weapon rows they add.
                    s.hutaoeOn = s.ittoqOn = s.xiaoqOn = s.lowhpOn = on;
                    s.skywardharpOn = s.skywardbladefangOn = s.skywardspinebladeOn = on;
                }));
                // Each card is scanned in order: seen catches a repeated key, and openTile holds
                // the tile whose rows may still follow.
                for (const PagePanel& panel : panels) {
                    std::set<std::string> seen;
                    std::string openTile; // the tile whose rows may follow
                    for (const PageRow& r : panel.rows) {
                        // insert returns false in second when the key is already in the set, which
                        // is the repeat this reports.
                        EXPECT_TRUE(seen.insert(r.key).second)
                            << panel.objectName << " repeats " << r.key;
                        // A tile row may not itself belong to a tile; it opens a new run for its
                        // own rows.
                        if (r.kind == "tile") {
                            EXPECT_TRUE(r.tile.empty()) << r.key;
                            openTile = r.key;
                        } else if (!r.tile.empty()) {
                            // A row naming a tile must name the open one, so only that tile's rows
                            // lie between it and its tile row.
                            EXPECT_EQ(r.tile, openTile) << panel.objectName << " " << r.key;
                        } else {
                            // A row outside any tile closes the run, so a later row of the earlier
                            // tile fails the check above.
                            openTile.clear();
                        }
                    }
                }
            }
        }
    }
}

} // namespace
} // namespace orr
