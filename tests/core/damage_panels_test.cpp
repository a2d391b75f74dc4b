/*
 * Tests for buildDamagePanels, the builder of the damage cards. Each test makes a state with
 * stateFor, which sets the character and then runs an optional setup, and builds every card
 * through a context whose lookup wraps each key in angle brackets. The test then finds cards by
 * object name and rows by key with findPanel and rowOf, and compares kinds, tile membership,
 * labels, colours and bar widths with tables written out by hand. rowOf reports a missing row
 * without stopping, so one absent row does not end a table loop. Some tests run rebuild or
 * reactions first, so their values come from the engine instead of being set by hand.
 */
#include "views/cards/damage_cards.h"

#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/damage.h"
#include "engine/rebuild.h"
#include "engine/steps.h"
#include "services/translations.h"
#include "support/text_test_support.h"
#include "support/translation_checks.h"

namespace orr {
namespace {

// Every translated piece shows in angle brackets, so a test sees which parts of a text went
// through the lookup and which were appended as they stand.
std::string bracketed(std::string_view key) {
    // The key comes back unchanged inside the brackets, so every expected label can be written
    // from the keys alone with no translation table loaded. In "<Melt>:(150.0%)" only "Melt" went
    // through the lookup, and ":(150.0%)" was appended as it stands.
    return "<" + std::string(key) + ">";
}

// Every build in these tests starts from this context. The translation test copies it and replaces
// only tr, so the window size is the same there as everywhere else.
PageContext bracketedContext() {
    PageContext c;
    c.tr = bracketed;
    c.windowWidth = 1280;
    c.windowHeight = 1000;
    return c;
}

using StateSetup = std::function<void(MyHomePageState&)>;

// Starts from a default-constructed state, so every field a test does not touch keeps its default.
// The setup runs after the character is set, so it may overwrite any field, the character
// included.
MyHomePageState stateFor(const char* character, const StateSetup& setup = {}) {
    MyHomePageState s;
    s.currentcharacter = character;
    // Many tables pass {} for "no setup". Calling an empty std::function would throw
    // std::bad_function_call, so it is skipped here.
    if (setup) {
        setup(s);
    }
    return s;
}

// Each call builds every card afresh from the given state. Nothing is kept between calls, so two
// builds in one test cannot affect each other.
std::vector<PanelView> panelsFor(const MyHomePageState& s) {
    return buildDamagePanels(s, bracketedContext());
}

// A linear search that returns the first card with that object name, or nullptr when there is
// none. Several tests dereference the result at once, so they rely on the card being built for
// that character; the normal attack card is built for every character.
const PanelView* findPanel(const std::vector<PanelView>& panels, std::string_view objectName) {
    for (const PanelView& p : panels) {
        if (p.objectName == objectName) {
            return &p;
        }
    }
    return nullptr;
}

// The row `key` of panel `objectName`; fails the test and gives an empty row when absent.
PanelRow rowOf(const std::vector<PanelView>& panels, std::string_view objectName,
               std::string_view key) {
    // A missing card or row is reported with ADD_FAILURE, which does not end the test, so a table
    // loop goes on to its remaining cases. The empty row returned instead then fails the
    // comparisons that follow, and indexing its empty texts with at() throws, which gtest reports
    // as a failure.
    const PanelView* panel = findPanel(panels, objectName);
    if (panel == nullptr) {
        ADD_FAILURE() << "no panel " << objectName;
        return {};
    }
    // The first row with a matching key is returned by copy. Keys are unique within one card, as
    // KeysUniqueAndEachTileRowsDirectlyAfterItsTile checks, so the first match is the only one.
    for (const PanelRow& r : panel->rows) {
        if (r.key == key) {
            return r;
        }
    }
    ADD_FAILURE() << "no row " << key << " in " << objectName;
    return {};
}

// Collects the keys of the rows that pick accepts and keeps them in card order. Callers compare
// whole vectors, so both the set of keys and their order are checked.
std::vector<std::string> keysOf(const PanelView& panel,
                                const std::function<bool(const PanelRow&)>& pick) {
    std::vector<std::string> keys;
    for (const PanelRow& r : panel.rows) {
        if (pick(r)) {
            keys.push_back(r.key);
        }
    }
    return keys;
}

// The rows that stand in the card itself: tiles (by their tile row) and rows outside a tile.
std::vector<std::string> topLevelKeys(const PanelView& panel) {
    // Tile rows have an empty tile themselves, as the uniqueness test expects. A tile therefore
    // shows here under its own key, while the rows it gathers are left out.
    return keysOf(panel, [](const PanelRow& r) { return r.tile.empty(); });
}

// The ten characters the card tests loop over. itto and xiao are the two without a burst card, and
// CardsInPageOrderWithTheirTitles relies on that.
const char* const allCharacters[] = {"ganyu", "yoimiya", "ayaka", "raiden",  "hutao",
                                     "eula",  "itto",    "xiao",  "zhongli", "yae"};

// ---------------------------------------------------------------------------------------------
// Cards and blocks

TEST(DamagePanels, CardsInPageOrderWithTheirTitles) {
    // Each character is tried in its default state, with no setup, so only the cards that every
    // state gets are counted.
    for (const char* character : allCharacters) {
        SCOPED_TRACE(character);
        const auto panels = panelsFor(stateFor(character));
        std::vector<std::string> names;
        for (const PanelView& p : panels) {
            names.push_back(p.objectName);
        }
        // itto and xiao get three cards and every other character gets four. The normal attack
        // card always comes first and the reaction card always comes last.
        const bool noBurst = std::string(character) == "itto" || std::string(character) == "xiao";
        const std::vector<std::string> expected =
            noBurst
                ? std::vector<std::string>{"normalAttackPanel", "skillPanel", "reactionDamagePanel"}
                : std::vector<std::string>{"normalAttackPanel", "skillPanel", "burstPanel",
                                           "reactionDamagePanel"};
        EXPECT_EQ(names, expected);
        // Titles come through the bracketed lookup. The skill card is always second, and the burst
        // card, when there is one, is third, so its title is checked only then.
        EXPECT_EQ(panels.front().title, "<Normal ATK DMG Panel>");
        EXPECT_EQ(panels[1].title, "<Elemental Skill Panel>");
        EXPECT_EQ(panels.back().title, "<Elemental Reactions Panel>");
        if (!noBurst) {
            EXPECT_EQ(panels[2].title, "<Elemental Burst Panel>");
        }
    }
}

// The expected top-level keys of one character's three cards, as topLevelKeys returns them. Tiles
// appear by their own key, followed by bare rows and gaps; gaps are numbered within each card
// starting from gap.1.
struct BlockRow {
    const char* character;
    std::vector<std::string> normal; // tiles by key, bare rows and gaps, in card order
    std::vector<std::string> skill;
    std::vector<std::string> burst; // empty: no burst card
};

// With weapon "amos" and its switches off, no weapon row shows.
TEST(DamagePanels, BlocksAndTilesOfEachCharacter) {
    // Default states only, so no switch is on: hutao's switched reactions and the weapon rows are
    // absent. Ganyu's skill card shows the HP line and its bar outside any tile, and yoimiya's
    // Kindling Arrow stands outside tile B with a gap after it.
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
    // The trace names the character, so a failing comparison of key lists shows whose cards it
    // was.
    for (const BlockRow& row : rows) {
        SCOPED_TRACE(row.character);
        const auto panels = panelsFor(stateFor(row.character));
        EXPECT_EQ(topLevelKeys(*findPanel(panels, "normalAttackPanel")), row.normal);
        EXPECT_EQ(topLevelKeys(*findPanel(panels, "skillPanel")), row.skill);
        // When a burst card is expected but missing, the last branch reports it instead of
        // dereferencing nullptr. When none is expected, the card must not be built at all.
        const PanelView* burst = findPanel(panels, "burstPanel");
        if (row.burst.empty()) {
            EXPECT_EQ(burst, nullptr);
        } else if (burst != nullptr) {
            EXPECT_EQ(topLevelKeys(*burst), row.burst);
        } else {
            ADD_FAILURE() << "no burst card";
        }
    }
}

// One tile's expected contents. name is only the trace label. panel and tile locate the tile row.
// heading lists the rows that carry a heading value, and inside lists the rest, each in card
// order.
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
    // Turns a pointer to a bool member of the state into a setup. The returned lambda sets only
    // that member to true, so a table entry can switch on one thing without spelling out a lambda.
    const auto on = [](bool MyHomePageState::*sw) {
        return [sw](MyHomePageState& s) { s.*sw = true; };
    };
    // A tile's heading can hold more than one row: G's heading holds both slash rows and the gap
    // between them. Reaction rows such as A.ganyucaim.melt count as inside and come after the
    // plunge rows, except in hutao's F, where they follow the heading directly.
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
    // Every case builds its own state, so a switch used in one case does not leak into the next.
    for (const TileRow& row : rows) {
        SCOPED_TRACE(row.name);
        const auto panels = panelsFor(stateFor(row.character, row.setup));
        const PanelView* panel = findPanel(panels, row.panel);
        // ASSERT ends this test at the first missing card, because every check below searches this
        // panel.
        ASSERT_NE(panel, nullptr);
        const std::string tile = row.tile;
        // The tile row is looked up by the tile's own key, the same string that its member rows
        // carry in their tile field.
        const PanelRow tileRow = rowOf(panels, row.panel, tile);
        // A tile row is a header with no texts of its own, and it starts collapsed. expanded must
        // hold false; an empty optional would not compare equal.
        EXPECT_EQ(tileRow.kind, PanelRowKind::tile);
        EXPECT_TRUE(tileRow.texts.empty());
        EXPECT_EQ(tileRow.expanded, std::optional<bool>(false));
        // heading is an optional, so testing it as a bool splits the tile's rows into those with a
        // heading value and those without. Both lists keep card order.
        EXPECT_EQ(keysOf(*panel, [&](const PanelRow& r) { return r.tile == tile && r.heading; }),
                  row.heading);
        EXPECT_EQ(keysOf(*panel, [&](const PanelRow& r) { return r.tile == tile && !r.heading; }),
                  row.inside);
    }
}

// Rows are drawn and found by "<panel>/<key>", and a tile gathers the rows that name it: in every
// state that adds or removes rows, each key shows once per card and a tile's rows come right
// after its tile row, with nothing of the card between them.
TEST(DamagePanels, KeysUniqueAndEachTileRowsDirectlyAfterItsTile) {
    // amos brings no weapon row of its own, while each of the other six adds one or two rows. This
    // way every weapon's rows go through the uniqueness and order checks.
    const char* weapons[] = {"amos",    "skywardpride", "skywardatlas", "snowtomb",
                             "sealord", "dragonspine",  "crescentpike"};
    for (const char* character : allCharacters) {
        // on sets all seven switches together. That gives 10 characters × 2 settings × 7 weapons =
        // 140 builds, and every card of each build is checked.
        for (const bool on : {false, true}) {
            for (const char* weapon : weapons) {
                SCOPED_TRACE(std::string(character) + " " + weapon + (on ? " on" : " off"));
                const auto panels = panelsFor(stateFor(character, [&](MyHomePageState& s) {
                    s.weapon = weapon;
                    // The chained assignments give all four character switches the same value, and
                    // likewise the three weapon switches on the next line.
                    s.hutaoeOn = s.ittoqOn = s.xiaoqOn = s.lowhpOn = on;
                    s.skywardharpOn = s.skywardbladefangOn = s.skywardspinebladeOn = on;
                }));
                for (const PanelView& panel : panels) {
                    // seen and openTile are fresh for each card, so the same key may appear in two
                    // different cards. insert(...).second is false only when the key was already
                    // in this card.
                    std::set<std::string> seen;
                    std::string openTile; // the tile whose rows may follow
                    for (const PanelRow& r : panel.rows) {
                        EXPECT_TRUE(seen.insert(r.key).second)
                            << panel.objectName << " repeats " << r.key;
                        // A tile row opens its tile. A row that names a tile must name the open
                        // one, and a row outside any tile, a gap included, closes it. A tile whose
                        // rows were split by a bare row would therefore fail.
                        if (r.kind == PanelRowKind::tile) {
                            EXPECT_TRUE(r.tile.empty()) << r.key;
                            openTile = r.key;
                        } else if (!r.tile.empty()) {
                            EXPECT_EQ(r.tile, openTile) << panel.objectName << " " << r.key;
                        } else {
                            openTile.clear();
                        }
                    }
                }
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Shades

struct ShadeTriple {
    // A swatch and the three shades for one damage row. The shades colour, in order, the
    // non-critical, expectation and critical values, which follow the title colour in the row's
    // colours.
    Swatch swatch;
    Shade nc, exp, c;
};

// Physical, pyro dance and electro use shades 500, 700 and 900 on different swatches. Cryo, pyro
// and anemo use 200, 400 and 600. Geo alone uses 600, 700 and 800.
constexpr ShadeTriple physicalSet{Swatch::grey, Shade::s500, Shade::s700, Shade::s900};
constexpr ShadeTriple cryoSet{Swatch::lightBlue, Shade::s200, Shade::s400, Shade::s600};
constexpr ShadeTriple pyroSet{Swatch::red, Shade::s200, Shade::s400, Shade::s600};
constexpr ShadeTriple pyroDanceSet{Swatch::red, Shade::s500, Shade::s700, Shade::s900};
constexpr ShadeTriple electroSet{Swatch::purple, Shade::s500, Shade::s700, Shade::s900};
constexpr ShadeTriple geoSet{Swatch::yellow, Shade::s600, Shade::s700, Shade::s800};
constexpr ShadeTriple anemoSet{Swatch::green, Shade::s200, Shade::s400, Shade::s600};

// One row's expected colours: the triple for the three values, and whether the title is red 500,
// as on reaction rows, or black.
struct ShadeRow {
    const char* name;
    const char* character;
    StateSetup setup;
    const char* panel;
    const char* key;
    ShadeTriple set;
    bool reactionTitle; // red 500 instead of black
};

// One row per case: the fixed element shading of each attack, the switches that recolour a whole
// tile, and the rows that keep their colour whatever a switch says.
TEST(DamagePanels, ShadeSetsFixedAndSwitched) {
    const auto on = [](bool MyHomePageState::*sw) {
        return [sw](MyHomePageState& s) { s.*sw = true; };
    };
    // An empty setup. stateFor skips it, so these cases use the default state of their character.
    const StateSetup off;
    const ShadeRow rows[] = {
        {"ganyu's aimed heading is Cryo", "ganyu", off, "normalAttackPanel", "A.ganyucaim", cryoSet,
         false},
        {"the other rows of A are Physical", "ganyu", off, "normalAttackPanel", "A.hit6",
         physicalSet, false},
        {"A's Melt takes the heading's Cryo shades", "ganyu", off, "normalAttackPanel",
         "A.ganyucaim.melt", cryoSet, true},
        {"yoimiya's aimed heading is Pyro", "yoimiya", off, "normalAttackPanel", "B.yoimiyacaim",
         pyroSet, false},
        {"Kindling Arrow is Pyro", "yoimiya", off, "normalAttackPanel", "N.kindlingarrow", pyroSet,
         false},
        {"the per-loop heading is Physical", "ayaka", off, "normalAttackPanel", "C.natkall",
         physicalSet, false},
        {"E is Cryo throughout", "ayaka", off, "normalAttackPanel", "E.cyrohplunge", cryoSet,
         false},
        {"F grey while hutaoeOn is off", "hutao", off, "normalAttackPanel", "F.hutaochargedatk",
         physicalSet, false},
        {"F's hits grey while off", "hutao", off, "normalAttackPanel", "F.hutaohit4", physicalSet,
         false},
        {"F red while hutaoeOn is on", "hutao", on(&MyHomePageState::hutaoeOn), "normalAttackPanel",
         "F.hutaochargedatk", pyroSet, false},
        {"F's plunge red while on", "hutao", on(&MyHomePageState::hutaoeOn), "normalAttackPanel",
         "F.hutaohplunge", pyroSet, false},
        {"F's Vaporize red with a red title", "hutao", on(&MyHomePageState::hutaoeOn),
         "normalAttackPanel", "F.hutaochargedatk.vaporize", pyroSet, true},
        {"G grey while ittoqOn is off", "itto", off, "normalAttackPanel",
         "G.aratakikesagirifinalslash", physicalSet, false},
        {"G yellow while ittoqOn is on", "itto", on(&MyHomePageState::ittoqOn), "normalAttackPanel",
         "G.ittohit2", geoSet, false},
        {"I grey while xiaoqOn is off", "xiao", off, "normalAttackPanel", "I.xiaohplunge",
         physicalSet, false},
        {"I green while xiaoqOn is on", "xiao", on(&MyHomePageState::xiaoqOn), "normalAttackPanel",
         "I.xiaolplunge", anemoSet, false},
        {"hutaoeOn recolours only tile F", "itto", on(&MyHomePageState::hutaoeOn),
         "normalAttackPanel", "G.ittohit1", physicalSet, false},
        {"L is Electro", "yae", off, "normalAttackPanel", "L.yaehit3", electroSet, false},
        {"the dance is Pyro dance", "yoimiya", off, "skillPanel", "S3.teikafiredancehit5",
         pyroDanceSet, false},
        {"S4 is Electro", "raiden", off, "skillPanel", "S4.transcendence", electroSet, false},
        {"Blood Blossom stays red with hutaoeOn off", "hutao", off, "skillPanel", "S6.bloodblossom",
         pyroSet, false},
        {"S7's tile is Cryo", "eula", off, "skillPanel", "S7.icewhirlbrand", cryoSet, false},
        {"Roiling Rime is Physical", "eula", off, "skillPanel", "S7.roilingrime", physicalSet,
         false},
        {"Akaushi is Geo with ittoqOn off", "itto", off, "skillPanel",
         "S8.masatsuzetsugiakaushiburst", geoSet, false},
        {"S9 is Anemo with xiaoqOn off", "xiao", off, "skillPanel", "S9.lemniscaticwindcycling",
         anemoSet, false},
        {"Zhongli's skill is Geo", "zhongli", off, "skillPanel", "S10.resonance", geoSet, false},
        {"Sesshou Sakura is Electro", "yae", off, "skillPanel", "S11.sesshousakura", electroSet,
         false},
        {"B4's Melt keeps the Pyro shades", "yoimiya", off, "burstPanel", "B4.ryukinsaxifrage.melt",
         pyroSet, true},
        {"B6 is Electro", "raiden", off, "burstPanel", "B6.musoushinsetsuhplunge", electroSet,
         false},
        {"Spirit Soother stays red with hutaoeOn off", "hutao", off, "burstPanel",
         "B7.spiritsoother", pyroSet, false},
        {"Glacial Illumination is Cryo", "eula", off, "burstPanel", "B8.glacialillumination",
         cryoSet, false},
        {"Lightfall Sword is Physical", "eula", off, "burstPanel", "B8.lightfallsword", physicalSet,
         false},
        {"Planet Befall is Geo", "zhongli", off, "burstPanel", "B9.planetbefall", geoSet, false},
        {"Tenko Thunderbolt is Electro", "yae", off, "burstPanel", "B10.tenkothunderbolt",
         electroSet, false},
        {"weapon rows are Physical", "ayaka", [](MyHomePageState& s) { s.weapon = "dragonspine"; },
         "normalAttackPanel", "M.dragonspineice", physicalSet, false},
    };
    for (const ShadeRow& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh build for each case, so a switch turned on in one case does not affect the next.
        const auto panels = panelsFor(stateFor(row.character, row.setup));
        const PanelRow r = rowOf(panels, row.panel, row.key);
        EXPECT_EQ(r.kind, PanelRowKind::damage);
        // Four colours are expected: the title colour, then the swatch at each of the set's three
        // shades. The whole vector is compared, so both the order and the count must match.
        const Colour title = row.reactionTitle ? palette(Swatch::red, Shade::s500) : black;
        const std::vector<Colour> expected{title, palette(row.set.swatch, row.set.nc),
                                           palette(row.set.swatch, row.set.exp),
                                           palette(row.set.swatch, row.set.c)};
        EXPECT_EQ(r.colours, expected);
    }
}

// ---------------------------------------------------------------------------------------------
// Labels

// Every percent field a label shows, each to its own value so that a wrong pick shows.
void setPercents(MyHomePageState& s) {
    // Whole values such as 180.0, 128.0 and 64.0 check that a whole percent keeps its ".0". Melt
    // and vaporize at 100 make every reaction label read 150.0 or 200.0.
    s.hit1dmgpercent = 11.1;
    s.hit2dmgpercent = 22.2;
    s.hit3dmgpercent = 33.3;
    s.hit4dmgpercent = 44.4;
    s.hit5dmgpercent = 55.5;
    s.hit6dmgpercent = 66.6;
    s.chargedattackdmgpercent = 180.0;
    s.aimdmgpercent = 87.5;
    s.plungedmgpercent = 101.1;
    s.lplungedmgpercent = 202.2;
    s.hplungedmgpercent = 252.5;
    s.ganyucaimdmgpercent = 230.4;
    s.yoimiyacaimdmgpercent = 124.4;
    s.kindlingdmgpercent = 17.75;
    s.aratakikesagiricomboslashdmgpercent = 91.16;
    s.aratakikesagirifinalslashdmgpercent = 190.92;
    s.saichimonjislashdmgpercent = 90.47;
    s.chargedattackspinningdmgpercent = 68.8;
    s.chargedattackfinaldmgpercent = 124.4;
    s.frostflakedmgpercent = 128.0;
    s.frostflakebloomdmgpercent = 217.6;
    s.trailoftheqilindmgpercent = 132.0;
    s.hyoukadmgpercent = 239.0;
    s.teikafiredancebonuspercent = 161.72;
    s.transcendencedmgpercent = 210.24;
    // The burst buff appears as " 0.3" in raiden's S4 label, right after the skill percent.
    s.transcendenceburstbuff = 0.3;
    s.transcendencecodmgpercent = 75.6;
    s.bloodblossomdmgpercent = 64.0;
    s.icetidevortexpressdmgpercent = 146.0;
    s.icetidevortexholddmgpercent = 245.0;
    s.icewhirlbranddmgpercent = 96.0;
    s.masatsuzetsugiakaushiburstdmgpercent = 307.2;
    s.lemniscaticwindcyclingdmgpercent = 253.0;
    s.stonestelepressdmgpercent = 16.0;
    s.stonesteleholddmgpercent = 80.0;
    s.resonancedmgpercent = 16.5;
    s.sesshousakuradmgpercent = 60.68;
    s.celestialshowerdmgpercent = 70.27;
    s.soumetsucuttingdmgpercent = 112.3;
    s.soumetsubloomdmgpercent = 168.45;
    s.ryukinsaxifragedmgpercent = 127.2;
    s.aurousblazedmgpercent = 122.0;
    s.musounohitotachidmgpercent = 721.44;
    s.musoushinsetsuhit1dmgpercent = 44.74;
    s.musoushinsetsuhit2dmgpercent = 43.95;
    s.musoushinsetsuhit3dmgpercent = 53.83;
    s.musoushinsetsuhit4dmgpercent = 30.94;
    s.musoushinsetsuhit5dmgpercent = 73.94;
    s.musoushinsetsuchargedatkdmgpercent = 61.6;
    s.musoushinsetsuplungedmgpercent = 163.67;
    s.musoushinsetsulplungedmgpercent = 327.32;
    s.musoushinsetsuhplungedmgpercent = 408.83;
    // 3.89 feeds the Resolve bonus of B6's heading, and 0.73 feeds each of its other rows; both
    // are multiplied by the Resolve stacks, which are 0 by default.
    s.resolveinitpercent = 3.89;
    s.resolvepercent = 0.73;
    s.spiritsootherdmgpercent = 303.0;
    s.spiritsootherlowhpdmgpercent = 379.0;
    s.glacialilluminationdmgpercent = 245.6;
    // The Lightfall Sword label adds perStack × stacks to this base, and the Roiling Rime label
    // shows half of the base alone.
    s.lightfallswordbasedmgpercent = 367.16;
    s.lighyfallswordperstackdmgpercent = 74.96;
    s.planetbefalldmgpercent = 401.0;
    s.tenkokenshindmgpercent = 260.0;
    s.tenkothunderboltdmgpercent = 333.82;
    s.meltDMGpercent = 100.0;
    s.vaporizeDMGpercent = 100.0;
}

// One expected label. The card is found by panel, the row by key, and the label is compared with
// the row's first text.
struct LabelRow {
    const char* character;
    const char* panel;
    const char* key;
    const char* title;
};

// Builds once from the given state and compares each listed row's first text, its label. This lets
// one state serve rows on two different cards.
void expectTitles(const MyHomePageState& s, std::initializer_list<LabelRow> rows) {
    const auto panels = panelsFor(s);
    for (const LabelRow& row : rows) {
        EXPECT_EQ(rowOf(panels, row.panel, row.key).texts.at(0), row.title) << row.key;
    }
}

// Builds a fresh state for each row: setPercents runs first and extra second, so extra can add
// stacks or switches on top of the percents. A failure names both the character and the key.
void expectTitlesPerCharacter(std::initializer_list<LabelRow> rows, const StateSetup& extra = {}) {
    for (const LabelRow& row : rows) {
        const MyHomePageState s = stateFor(row.character, [&](MyHomePageState& st) {
            setPercents(st);
            if (extra) {
                extra(st);
            }
        });
        const auto panels = panelsFor(s);
        EXPECT_EQ(rowOf(panels, row.panel, row.key).texts.at(0), row.title)
            << row.character << " " << row.key;
    }
}

// The plain label: translated key, ":(", the percent as plain number text, the suffix; the
// hits' suffixes in hit order as each tile marks them.
TEST(DamagePanels, PlainLabelsAndEverySuffixPattern) {
    // The suffix follows no single rule. The same hit number may end in "%)", "% × 2)", "% × 3)",
    // "% × 4)" or "% )" depending on the tile, so every pattern is pinned by at least one row
    // here.
    expectTitlesPerCharacter({
        // Tile A: every row "%)"; a whole percent shows with ".0".
        {"ganyu", "normalAttackPanel", "A.ganyucaim", "<Charged Aim Shoot Damage>:(230.4%)"},
        {"ganyu", "normalAttackPanel", "A.hit1", "<1-Hit Damage>:(11.1%)"},
        {"ganyu", "normalAttackPanel", "A.hit6", "<6-Hit Damage>:(66.6%)"},
        {"ganyu", "normalAttackPanel", "A.aim", "<Aim Shoot Damage>:(87.5%)"},
        {"ganyu", "normalAttackPanel", "A.plunge", "<Plunge Damage>:(101.1%)"},
        {"ganyu", "normalAttackPanel", "A.lplunge", "<Low Plunge Damage>:(202.2%)"},
        {"ganyu", "normalAttackPanel", "A.hplunge", "<High Plunge Damage>:(252.5%)"},
        {"ganyu", "normalAttackPanel", "K1.frostflake", "<Frostflake Arrow>:(128.0%)"},
        {"ganyu", "normalAttackPanel", "K2.frostflakebloom", "<Frostflake Bloom>:(217.6%)"},
        // Tile B: "% × 2)", "%)", "%)", "% × 2)", "%)".
        {"yoimiya", "normalAttackPanel", "B.yoimiyacaim", "<Charged Aim Shoot Damage>:(124.4%)"},
        {"yoimiya", "normalAttackPanel", "B.hit1", "<1-Hit Damage>:(11.1% × 2)"},
        {"yoimiya", "normalAttackPanel", "B.hit2", "<2-Hit Damage>:(22.2%)"},
        {"yoimiya", "normalAttackPanel", "B.hit3", "<3-Hit Damage>:(33.3%)"},
        {"yoimiya", "normalAttackPanel", "B.hit4", "<4-Hit Damage>:(44.4% × 2)"},
        {"yoimiya", "normalAttackPanel", "B.hit5", "<5-Hit Damage>:(55.5%)"},
        {"yoimiya", "normalAttackPanel", "N.kindlingarrow", "<Kindling Arrow>:(17.75% × 3)"},
        // Tile C: hit 4 "% × 3)", the charged attack "% × 3)".
        {"ayaka", "normalAttackPanel", "C.hit3", "<3-Hit Damage>:(33.3%)"},
        {"ayaka", "normalAttackPanel", "C.hit4", "<4-Hit Damage>:(44.4% × 3)"},
        {"ayaka", "normalAttackPanel", "C.chargedatk", "<Charged Attack Damage>:(180.0% × 3)"},
        // Tile E: the same hits over the Cryo stems.
        {"ayaka", "normalAttackPanel", "E.cyrohit4", "<4-Hit Damage>:(44.4% × 3)"},
        {"ayaka", "normalAttackPanel", "E.cyrohit5", "<5-Hit Damage>:(55.5%)"},
        {"ayaka", "normalAttackPanel", "E.cyroplunge", "<Plunge Damage>:(101.1%)"},
        // Tile D: hit 4 "% × 2)", the charged attack "%)".
        {"raiden", "normalAttackPanel", "D.hit4", "<4-Hit Damage>:(44.4% × 2)"},
        {"raiden", "normalAttackPanel", "D.chargedatk", "<Charged Attack Damage>:(180.0%)"},
        // Tile F: the charged attack "% )", hit 4 "% × 3)".
        {"hutao", "normalAttackPanel", "F.hutaochargedatk", "<Charged Attack Damage>:(180.0% )"},
        {"hutao", "normalAttackPanel", "F.hutaohit4", "<4-Hit Damage>:(44.4% × 3)"},
        {"hutao", "normalAttackPanel", "F.hutaolplunge", "<Low Plunge Damage>:(202.2%)"},
        // Tile G: the upper heading "%)", the lower and the finisher "% )", hits "%)".
        {"itto", "normalAttackPanel", "G.aratakikesagiricomboslash",
         "<Arataki Kesagiri Combo Slash>:(91.16%)"},
        {"itto", "normalAttackPanel", "G.aratakikesagirifinalslash",
         "<Arataki Kesagiri Final Slash>:(190.92% )"},
        {"itto", "normalAttackPanel", "G.saichimonjislash", "<Saichimonji Slash>:(90.47% )"},
        {"itto", "normalAttackPanel", "G.ittohit4", "<4-Hit Damage>:(44.4%)"},
        {"itto", "normalAttackPanel", "G.ittohplunge", "<High Plunge Damage>:(252.5%)"},
        // Tile H: "%)", "%)", "% × 2)", "% )", "% × 2)".
        {"eula", "normalAttackPanel", "H.hit2", "<2-Hit Damage>:(22.2%)"},
        {"eula", "normalAttackPanel", "H.hit3", "<3-Hit Damage>:(33.3% × 2)"},
        {"eula", "normalAttackPanel", "H.hit4", "<4-Hit Damage>:(44.4% )"},
        {"eula", "normalAttackPanel", "H.hit5", "<5-Hit Damage>:(55.5% × 2)"},
        {"eula", "normalAttackPanel", "H.chargedattackspinning",
         "<Charged Attack Spinning Damage>:(68.8%)"},
        {"eula", "normalAttackPanel", "H.chargedattackfinal",
         "<Charged Attack Final Damage>:(124.4%)"},
        // Tile I: "% × 2)", "%)", "%)", "% × 2)", "%)", "%)"; the charged attack "% )".
        {"xiao", "normalAttackPanel", "I.xiaohplunge", "<High Plunge Damage>:(252.5%)"},
        {"xiao", "normalAttackPanel", "I.xiaohit1", "<1-Hit Damage>:(11.1% × 2)"},
        {"xiao", "normalAttackPanel", "I.xiaohit4", "<4-Hit Damage>:(44.4% × 2)"},
        {"xiao", "normalAttackPanel", "I.xiaohit6", "<6-Hit Damage>:(66.6%)"},
        {"xiao", "normalAttackPanel", "I.xiaochargedatk", "<Charged Attack Damage>:(180.0% )"},
        {"xiao", "normalAttackPanel", "I.xiaoplunge", "<Plunge Damage>:(101.1%)"},
        {"xiao", "normalAttackPanel", "I.xiaolplunge", "<Low Plunge Damage>:(202.2%)"},
        // Tile J: "% × 2)", "%)", "%)", "%)", "% × 4)", "%)"; the charged attack "% )".
        {"zhongli", "normalAttackPanel", "J.hit1", "<1-Hit Damage>:(11.1% × 2)"},
        {"zhongli", "normalAttackPanel", "J.hit5", "<5-Hit Damage>:(55.5% × 4)"},
        {"zhongli", "normalAttackPanel", "J.hit6", "<6-Hit Damage>:(66.6%)"},
        {"zhongli", "normalAttackPanel", "J.chargedatk", "<Charged Attack Damage>:(180.0% )"},
        // Tile L: the charged attack "% )", hits "% × 2)", "%)", "%)".
        {"yae", "normalAttackPanel", "L.yaechargedatk", "<Charged Attack Damage>:(180.0% )"},
        {"yae", "normalAttackPanel", "L.yaehit1", "<1-Hit Damage>:(11.1% × 2)"},
        {"yae", "normalAttackPanel", "L.yaehit3", "<3-Hit Damage>:(33.3%)"},
        {"yae", "normalAttackPanel", "L.yaehplunge", "<High Plunge Damage>:(252.5%)"},
        // Skill and burst rows with a single percent field.
        {"ganyu", "skillPanel", "S1.trailoftheqilin", "<Trail of the Qilin DMG>:(132.0%)"},
        {"ayaka", "skillPanel", "S2.hyouka", "<Hyouka>:(239.0%)"},
        {"raiden", "skillPanel", "S5.transcendenceco",
         "<Transcendence: Baleful Omen Coordinated Atk>:(75.6%)"},
        {"hutao", "skillPanel", "S6.bloodblossom", "<Blood Blossom DMG>:(64.0%)"},
        {"eula", "skillPanel", "S7.icetidevortexpress", "<IceTide Vortex(press)>:(146.0%)"},
        {"eula", "skillPanel", "S7.icetidevortexhold", "<IceTide Vortex(hold)>:(245.0%)"},
        {"eula", "skillPanel", "S7.icewhirlbrand", "<Icewhirl Brand>:(96.0%)"},
        {"itto", "skillPanel", "S8.masatsuzetsugiakaushiburst",
         "<Masatsu Zetsugi: Akaushi Burst DMG>:(307.2%)"},
        {"xiao", "skillPanel", "S9.lemniscaticwindcycling",
         "<Lemniscatic Wind Cycling DMG>:(253.0%)"},
        {"zhongli", "skillPanel", "S10.stonestelepress", "<Stone Stele Press DMG>:(16.0%)"},
        {"zhongli", "skillPanel", "S10.stonestelehold", "<Stone Stele Hold DMG>:(80.0%)"},
        {"zhongli", "skillPanel", "S10.resonance", "<Resonance DMG>:(16.5%)"},
        {"yae", "skillPanel", "S11.sesshousakura",
         "<Yakan Evocation: Sesshou Sakura DMG>:(60.68%)"},
        {"ganyu", "burstPanel", "B1.celestialshower", "<Celestial Shower/per Ice Shard>:(70.27%)"},
        {"ayaka", "burstPanel", "B2.soumetsucutting", "<Soumetsu(Cutting)>:(112.3%)"},
        {"ayaka", "burstPanel", "B3.soumetsubloom", "<Soumetsu(Bloom)>:(168.45%)"},
        {"yoimiya", "burstPanel", "B4.ryukinsaxifrage", "<Ryukin Saxifrage>:(127.2%)"},
        {"yoimiya", "burstPanel", "B5.aurousblaze", "<Aurous Blaze>:(122.0%)"},
        {"eula", "burstPanel", "B8.glacialillumination", "<Glacial Illumination>:(245.6%)"},
        {"zhongli", "burstPanel", "B9.planetbefall", "<Planet Befall DMG>:(401.0%)"},
        {"yae", "burstPanel", "B10.tenkokenshin", "<Great Secret Art:Tenko Kenshin DMG>:(260.0%)"},
        {"yae", "burstPanel", "B10.tenkothunderbolt", "<Tenko Thunderbolt DMG>:(333.82%)"},
    });
}

// Labels built from more than one key and one percent: glued keys, a key alone, the dance bonus
// inside each hit, the per-energy buff, and values derived from stacks or switches.
TEST(DamagePanels, SpeltOutLabels) {
    // The first group uses setPercents only, with Resolve and Lightfall stacks at their default of
    // 0 and lowhpOn off. The later calls add one setting each.
    expectTitlesPerCharacter({
        // The per-loop heading has no percent field.
        {"ayaka", "normalAttackPanel", "C.natkall", "<Normal Attack Damage>/<per loop>:(100%)"},
        {"eula", "normalAttackPanel", "H.natkall", "<Normal Attack Damage>/<per loop>:(100%)"},
        // Two keys glued together, no space.
        {"ayaka", "normalAttackPanel", "E.cyrochargedatk",
         "<Senho><Charged Attack Damage>:(180.0% × 3)"},
        // The key alone.
        {"ganyu", "normalAttackPanel", "K3.frostflakeall", "<Frostflake Arrow All>"},
        // The dance: b = 161.72; hits 1 and 4 "% × b% × 2)", hits 2, 3 and 5 "%)×b%".
        {"yoimiya", "skillPanel", "S3.teikafiredanceallhit",
         "<Teika Fire Dance>/<per loop>:(161.72%)<Normal Attack Damage>"},
        {"yoimiya", "skillPanel", "S3.teikafiredancehit1", "<1-Hit Damage>:(11.1% × 161.72% × 2)"},
        {"yoimiya", "skillPanel", "S3.teikafiredancehit2", "<2-Hit Damage>:(22.2%)×161.72%"},
        {"yoimiya", "skillPanel", "S3.teikafiredancehit3", "<3-Hit Damage>:(33.3%)×161.72%"},
        {"yoimiya", "skillPanel", "S3.teikafiredancehit4", "<4-Hit Damage>:(44.4% × 161.72% × 2)"},
        {"yoimiya", "skillPanel", "S3.teikafiredancehit5", "<5-Hit Damage>:(55.5%)×161.72%"},
        // S4 adds the burst buff per energy point.
        {"raiden", "skillPanel", "S4.transcendence",
         "<Transcendence: Baleful Omen>:(210.24%) 0.3<% Per energy E-Burst DMG Bonus>"},
        // Roiling Rime: 367.16 / 2 = 183.58.
        {"eula", "skillPanel", "S7.roilingrime", "<Roiling Rime>:(183.58%)"},
        // Lightfall Sword at 0 stacks: the base rounded to two decimals.
        {"eula", "burstPanel", "B8.lightfallsword", "<Lightfall Sword>:(367.16%)"},
        // Spirit Soother with `lowhpOn` off: the plain percent.
        {"hutao", "burstPanel", "B7.spiritsoother", "<Spirit Soother DMG>:(303.0%)"},
        // Raiden's Resolve at 0 stacks: 0.00 on every row.
        {"raiden", "burstPanel", "B6.musounohitotachi",
         "<Musounohitotachi>:(721.44%) + <Resolve Bonus>:(0.00%)"},
        {"raiden", "burstPanel", "B6.musoushinsetsuhit1",
         "<1-Hit Damage>:(44.74%) + <Resolve Bonus>:(0.00%)"},
        {"raiden", "burstPanel", "B6.musoushinsetsuhplunge",
         "<High Plunge Damage>:(408.83%) + <Resolve Bonus>:(0.00%)"},
    });
    // Resolve at 60 stacks: the heading 3.89 × 60 = 233.4, the others 0.73 × 60 = 43.8, both
    // with two decimals.
    expectTitlesPerCharacter(
        {
            {"raiden", "burstPanel", "B6.musounohitotachi",
             "<Musounohitotachi>:(721.44%) + <Resolve Bonus>:(233.40%)"},
            {"raiden", "burstPanel", "B6.musoushinsetsuhit5",
             "<5-Hit Damage>:(73.94%) + <Resolve Bonus>:(43.80%)"},
            {"raiden", "burstPanel", "B6.musoushinsetsuchargedatk",
             "<Charged Attack Damage>:(61.6%) + <Resolve Bonus>:(43.80%)"},
            {"raiden", "burstPanel", "B6.musoushinsetsuplunge",
             "<Plunge Damage>:(163.67%) + <Resolve Bonus>:(43.80%)"},
            {"raiden", "burstPanel", "B6.musoushinsetsulplunge",
             "<Low Plunge Damage>:(327.32%) + <Resolve Bonus>:(43.80%)"},
        },
        [](MyHomePageState& s) { s.raidenresolvestacks = 60; });
    // Spirit Soother with `lowhpOn` on takes the low-HP percent.
    expectTitlesPerCharacter(
        {{"hutao", "burstPanel", "B7.spiritsoother", "<Spirit Soother DMG>:(379.0%)"}},
        [](MyHomePageState& s) { s.lowhpOn = true; });
    // Lightfall Sword at 3 stacks: 367.16 + 74.96 × 3 = 367.16 + 224.88 = 592.04.
    expectTitlesPerCharacter(
        {{"eula", "burstPanel", "B8.lightfallsword", "<Lightfall Sword>:(592.04%)"}},
        [](MyHomePageState& s) { s.eulalightfallstacks = 3; });
}

// One case for eula's two labels. base and perStack feed the sum, stacks multiplies perStack, and
// the two strings are the expected labels.
struct LightfallRow {
    const char* name;
    double base;
    double perStack;
    int64_t stacks;
    const char* lightfall;
    const char* roilingRime;
};

// Both labels round to two decimals, then drop trailing zeros but keep one digit after the
// point: a sum with rounding noise shows clean.
TEST(DamagePanels, LightfallSwordAndRoilingRimeRoundToTwoDecimals) {
    const LightfallRow rows[] = {
        // 34.7 + 0.1 × 1 = 34.800000000000004 in doubles: rounds to 34.8; half is 17.35.
        {"a noisy sum", 34.7, 0.1, 1, "<Lightfall Sword>:(34.8%)", "<Roiling Rime>:(17.35%)"},
        // 0.1 + 0.2 × 1 = 0.30000000000000004: 0.3; half of 0.1 is 0.05.
        {"noise below one", 0.1, 0.2, 1, "<Lightfall Sword>:(0.3%)", "<Roiling Rime>:(0.05%)"},
        // 725 + 14.8 × 30 = 725 + 444 = 1169: "1169.0"; half of 725 is 362.5.
        {"a whole sum keeps one digit", 725.0, 14.8, 30, "<Lightfall Sword>:(1169.0%)",
         "<Roiling Rime>:(362.5%)"},
        // 367.135 + 0 stacks: 367.135 is a little below the half in binary, so 367.13; half
        // 183.5675 rounds to 183.57.
        {"rounded to the nearest", 367.135, 74.96, 0, "<Lightfall Sword>:(367.13%)",
         "<Roiling Rime>:(183.57%)"},
    };
    // Both labels come from one state. In the first case the base is 34.7 with one stack and
    // Roiling Rime shows 17.35, which is half the base alone, so the stacks do not enter Roiling
    // Rime.
    for (const LightfallRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Only the three Lightfall inputs are set; every other field, the percents included, keeps
        // its default.
        const auto s = stateFor("eula", [&](MyHomePageState& st) {
            st.lightfallswordbasedmgpercent = row.base;
            st.lighyfallswordperstackdmgpercent = row.perStack;
            st.eulalightfallstacks = row.stacks;
        });
        // One build serves both checks, with the burst card for Lightfall Sword and the skill card
        // for Roiling Rime.
        expectTitles(s, {{"eula", "burstPanel", "B8.lightfallsword", row.lightfall},
                         {"eula", "skillPanel", "S7.roilingrime", row.roilingRime}});
    }
}

// ---------------------------------------------------------------------------------------------
// Every damage row of every card, as the tables of the cards list them

struct ListedRow {
    // One damage row as listed: its key, its full expected label and the shade set of its three
    // values.
    const char* key;
    const char* title;
    ShadeTriple set;
    bool reaction = false; // red 500 title instead of black
};

// Shorthand for a reaction row. It has the same fields with reaction set, so the expected title
// colour becomes red 500 instead of black.
ListedRow rx(const char* key, const char* title, ShadeTriple set) {
    return {key, title, set, true};
}

// Everything one state shows on its three cards. name is the trace label, character and setup make
// the state, and each vector lists the card's damage rows in card order.
struct CardListing {
    const char* name;
    const char* character;
    StateSetup setup; // applied after setPercents
    std::vector<ListedRow> normal;
    std::vector<ListedRow> skill;
    std::vector<ListedRow> burst; // empty: no burst card
};

// The damage rows of each card in card order (tiles, bare rows and weapon rows alike), with the
// label and the shade set each takes, written out from the cards' tables with the percents of
// setPercents. The reaction labels read 1.5 × 100 = 150.0 (Melt of a Cryo attack, Vaporize)
// and 2 × 100 = 200.0 (Melt of a Pyro attack).
TEST(DamagePanels, EveryDamageRowInOrderWithItsLabelAndShades) {
    // The switches are copied: an initializer list's elements end with the call that made it.
    const auto on = [](std::initializer_list<bool MyHomePageState::*> list) {
        // Each switch in the copied list is set true when the setup runs. One listing turns on
        // both hutaoeOn and lowhpOn with a single call.
        return [switches = std::vector<bool MyHomePageState::*>(list)](MyHomePageState& s) {
            for (bool MyHomePageState::*sw : switches) {
                s.*sw = true;
            }
        };
    };
    // A short alias keeps the long rows of Physical entries readable; it is the same set as
    // physicalSet.
    const auto ph = physicalSet;
    // clang-format off
    const CardListing listings[] = {
        {"ganyu", "ganyu", {},
         {{"A.ganyucaim", "<Charged Aim Shoot Damage>:(230.4%)", cryoSet},
          {"A.hit1", "<1-Hit Damage>:(11.1%)", ph},
          {"A.hit2", "<2-Hit Damage>:(22.2%)", ph},
          {"A.hit3", "<3-Hit Damage>:(33.3%)", ph},
          {"A.hit4", "<4-Hit Damage>:(44.4%)", ph},
          {"A.hit5", "<5-Hit Damage>:(55.5%)", ph},
          {"A.hit6", "<6-Hit Damage>:(66.6%)", ph},
          {"A.aim", "<Aim Shoot Damage>:(87.5%)", ph},
          {"A.plunge", "<Plunge Damage>:(101.1%)", ph},
          {"A.lplunge", "<Low Plunge Damage>:(202.2%)", ph},
          {"A.hplunge", "<High Plunge Damage>:(252.5%)", ph},
          rx("A.ganyucaim.melt", "<Melt>:(150.0%)", cryoSet),
          {"K1.frostflake", "<Frostflake Arrow>:(128.0%)", cryoSet},
          rx("K1.frostflake.melt", "<Melt>:(150.0%)", cryoSet),
          {"K2.frostflakebloom", "<Frostflake Bloom>:(217.6%)", cryoSet},
          rx("K2.frostflakebloom.melt", "<Melt>:(150.0%)", cryoSet),
          {"K3.frostflakeall", "<Frostflake Arrow All>", cryoSet},
          rx("K3.frostflakeall.melt", "<Melt>:(150.0%)", cryoSet)},
         {{"S1.trailoftheqilin", "<Trail of the Qilin DMG>:(132.0%)", cryoSet},
          rx("S1.trailoftheqilin.melt", "<Melt>:(150.0%)", cryoSet)},
         {{"B1.celestialshower", "<Celestial Shower/per Ice Shard>:(70.27%)", cryoSet},
          rx("B1.celestialshower.melt", "<Melt>:(150.0%)", cryoSet)}},
        {"yoimiya", "yoimiya", {},
         {{"B.yoimiyacaim", "<Charged Aim Shoot Damage>:(124.4%)", pyroSet},
          {"B.hit1", "<1-Hit Damage>:(11.1% × 2)", ph},
          {"B.hit2", "<2-Hit Damage>:(22.2%)", ph},
          {"B.hit3", "<3-Hit Damage>:(33.3%)", ph},
          {"B.hit4", "<4-Hit Damage>:(44.4% × 2)", ph},
          {"B.hit5", "<5-Hit Damage>:(55.5%)", ph},
          {"B.aim", "<Aim Shoot Damage>:(87.5%)", ph},
          {"B.plunge", "<Plunge Damage>:(101.1%)", ph},
          {"B.lplunge", "<Low Plunge Damage>:(202.2%)", ph},
          {"B.hplunge", "<High Plunge Damage>:(252.5%)", ph},
          {"N.kindlingarrow", "<Kindling Arrow>:(17.75% × 3)", pyroSet}},
         {{"S3.teikafiredanceallhit", "<Teika Fire Dance>/<per loop>:(161.72%)<Normal Attack Damage>", pyroDanceSet},
          {"S3.teikafiredancehit1", "<1-Hit Damage>:(11.1% × 161.72% × 2)", pyroDanceSet},
          {"S3.teikafiredancehit2", "<2-Hit Damage>:(22.2%)×161.72%", pyroDanceSet},
          {"S3.teikafiredancehit3", "<3-Hit Damage>:(33.3%)×161.72%", pyroDanceSet},
          {"S3.teikafiredancehit4", "<4-Hit Damage>:(44.4% × 161.72% × 2)", pyroDanceSet},
          {"S3.teikafiredancehit5", "<5-Hit Damage>:(55.5%)×161.72%", pyroDanceSet}},
         {{"B4.ryukinsaxifrage", "<Ryukin Saxifrage>:(127.2%)", pyroSet},
          rx("B4.ryukinsaxifrage.vaporize", "<Vaporize>:(150.0%)", pyroSet),
          rx("B4.ryukinsaxifrage.melt", "<Melt>:(200.0%)", pyroSet),
          {"B5.aurousblaze", "<Aurous Blaze>:(122.0%)", pyroSet},
          rx("B5.aurousblaze.vaporize", "<Vaporize>:(150.0%)", pyroSet),
          rx("B5.aurousblaze.melt", "<Melt>:(200.0%)", pyroSet)}},
        {"ayaka", "ayaka", {},
         {{"C.natkall", "<Normal Attack Damage>/<per loop>:(100%)", ph},
          {"C.hit1", "<1-Hit Damage>:(11.1%)", ph},
          {"C.hit2", "<2-Hit Damage>:(22.2%)", ph},
          {"C.hit3", "<3-Hit Damage>:(33.3%)", ph},
          {"C.hit4", "<4-Hit Damage>:(44.4% × 3)", ph},
          {"C.hit5", "<5-Hit Damage>:(55.5%)", ph},
          {"C.chargedatk", "<Charged Attack Damage>:(180.0% × 3)", ph},
          {"C.plunge", "<Plunge Damage>:(101.1%)", ph},
          {"C.lplunge", "<Low Plunge Damage>:(202.2%)", ph},
          {"C.hplunge", "<High Plunge Damage>:(252.5%)", ph},
          {"E.cyrochargedatk", "<Senho><Charged Attack Damage>:(180.0% × 3)", cryoSet},
          {"E.cyrohit1", "<1-Hit Damage>:(11.1%)", cryoSet},
          {"E.cyrohit2", "<2-Hit Damage>:(22.2%)", cryoSet},
          {"E.cyrohit3", "<3-Hit Damage>:(33.3%)", cryoSet},
          {"E.cyrohit4", "<4-Hit Damage>:(44.4% × 3)", cryoSet},
          {"E.cyrohit5", "<5-Hit Damage>:(55.5%)", cryoSet},
          {"E.cyroplunge", "<Plunge Damage>:(101.1%)", cryoSet},
          {"E.cyrolplunge", "<Low Plunge Damage>:(202.2%)", cryoSet},
          {"E.cyrohplunge", "<High Plunge Damage>:(252.5%)", cryoSet}},
         {{"S2.hyouka", "<Hyouka>:(239.0%)", cryoSet},
          rx("S2.hyouka.melt", "<Melt>:(150.0%)", cryoSet)},
         {{"B2.soumetsucutting", "<Soumetsu(Cutting)>:(112.3%)", cryoSet},
          rx("B2.soumetsucutting.melt", "<Melt>:(150.0%)", cryoSet),
          {"B3.soumetsubloom", "<Soumetsu(Bloom)>:(168.45%)", cryoSet},
          rx("B3.soumetsubloom.melt", "<Melt>:(150.0%)", cryoSet)}},
        // Resolve at 10 stacks: the heading 3.89 × 10 = 38.9, the others 0.73 × 10 = 7.3.
        {"raiden at 10 stacks", "raiden", [](MyHomePageState& s) { s.raidenresolvestacks = 10; },
         {{"D.natkall", "<Normal Attack Damage>/<per loop>:(100%)", ph},
          {"D.hit1", "<1-Hit Damage>:(11.1%)", ph},
          {"D.hit2", "<2-Hit Damage>:(22.2%)", ph},
          {"D.hit3", "<3-Hit Damage>:(33.3%)", ph},
          {"D.hit4", "<4-Hit Damage>:(44.4% × 2)", ph},
          {"D.hit5", "<5-Hit Damage>:(55.5%)", ph},
          {"D.chargedatk", "<Charged Attack Damage>:(180.0%)", ph},
          {"D.plunge", "<Plunge Damage>:(101.1%)", ph},
          {"D.lplunge", "<Low Plunge Damage>:(202.2%)", ph},
          {"D.hplunge", "<High Plunge Damage>:(252.5%)", ph}},
         {{"S4.transcendence", "<Transcendence: Baleful Omen>:(210.24%) 0.3<% Per energy E-Burst DMG Bonus>", electroSet},
          {"S5.transcendenceco", "<Transcendence: Baleful Omen Coordinated Atk>:(75.6%)", electroSet}},
         {{"B6.musounohitotachi", "<Musounohitotachi>:(721.44%) + <Resolve Bonus>:(38.90%)", electroSet},
          {"B6.musoushinsetsuhit1", "<1-Hit Damage>:(44.74%) + <Resolve Bonus>:(7.30%)", electroSet},
          {"B6.musoushinsetsuhit2", "<2-Hit Damage>:(43.95%) + <Resolve Bonus>:(7.30%)", electroSet},
          {"B6.musoushinsetsuhit3", "<3-Hit Damage>:(53.83%) + <Resolve Bonus>:(7.30%)", electroSet},
          {"B6.musoushinsetsuhit4", "<4-Hit Damage>:(30.94%) + <Resolve Bonus>:(7.30%)", electroSet},
          {"B6.musoushinsetsuhit5", "<5-Hit Damage>:(73.94%) + <Resolve Bonus>:(7.30%)", electroSet},
          {"B6.musoushinsetsuchargedatk", "<Charged Attack Damage>:(61.6%) + <Resolve Bonus>:(7.30%)", electroSet},
          {"B6.musoushinsetsuplunge", "<Plunge Damage>:(163.67%) + <Resolve Bonus>:(7.30%)", electroSet},
          {"B6.musoushinsetsulplunge", "<Low Plunge Damage>:(327.32%) + <Resolve Bonus>:(7.30%)", electroSet},
          {"B6.musoushinsetsuhplunge", "<High Plunge Damage>:(408.83%) + <Resolve Bonus>:(7.30%)", electroSet}}},
        {"hutao, hutaoeOn and lowhpOn off", "hutao", {},
         {{"F.hutaochargedatk", "<Charged Attack Damage>:(180.0% )", ph},
          {"F.hutaohit1", "<1-Hit Damage>:(11.1%)", ph},
          {"F.hutaohit2", "<2-Hit Damage>:(22.2%)", ph},
          {"F.hutaohit3", "<3-Hit Damage>:(33.3%)", ph},
          {"F.hutaohit4", "<4-Hit Damage>:(44.4% × 3)", ph},
          {"F.hutaohit5", "<5-Hit Damage>:(55.5%)", ph},
          {"F.hutaoplunge", "<Plunge Damage>:(101.1%)", ph},
          {"F.hutaolplunge", "<Low Plunge Damage>:(202.2%)", ph},
          {"F.hutaohplunge", "<High Plunge Damage>:(252.5%)", ph}},
         {{"S6.bloodblossom", "<Blood Blossom DMG>:(64.0%)", pyroSet}},
         {{"B7.spiritsoother", "<Spirit Soother DMG>:(303.0%)", pyroSet},
          rx("B7.spiritsoother.vaporize", "<Vaporize>:(150.0%)", pyroSet),
          rx("B7.spiritsoother.melt", "<Melt>:(200.0%)", pyroSet)}},
        {"hutao, hutaoeOn and lowhpOn on", "hutao", on({&MyHomePageState::hutaoeOn, &MyHomePageState::lowhpOn}),
         {{"F.hutaochargedatk", "<Charged Attack Damage>:(180.0% )", pyroSet},
          rx("F.hutaochargedatk.vaporize", "<Vaporize>:(150.0%)", pyroSet),
          rx("F.hutaochargedatk.melt", "<Melt>:(200.0%)", pyroSet),
          {"F.hutaohit1", "<1-Hit Damage>:(11.1%)", pyroSet},
          {"F.hutaohit2", "<2-Hit Damage>:(22.2%)", pyroSet},
          {"F.hutaohit3", "<3-Hit Damage>:(33.3%)", pyroSet},
          {"F.hutaohit4", "<4-Hit Damage>:(44.4% × 3)", pyroSet},
          {"F.hutaohit5", "<5-Hit Damage>:(55.5%)", pyroSet},
          {"F.hutaoplunge", "<Plunge Damage>:(101.1%)", pyroSet},
          {"F.hutaolplunge", "<Low Plunge Damage>:(202.2%)", pyroSet},
          {"F.hutaohplunge", "<High Plunge Damage>:(252.5%)", pyroSet}},
         {{"S6.bloodblossom", "<Blood Blossom DMG>:(64.0%)", pyroSet}},
         {{"B7.spiritsoother", "<Spirit Soother DMG>:(379.0%)", pyroSet},
          rx("B7.spiritsoother.vaporize", "<Vaporize>:(150.0%)", pyroSet),
          rx("B7.spiritsoother.melt", "<Melt>:(200.0%)", pyroSet)}},
        // Lightfall Sword at 2 stacks: 367.16 + 74.96 × 2 = 367.16 + 149.92 = 517.08; Roiling
        // Rime 367.16 / 2 = 183.58.
        {"eula at 2 stacks", "eula", [](MyHomePageState& s) { s.eulalightfallstacks = 2; },
         {{"H.natkall", "<Normal Attack Damage>/<per loop>:(100%)", ph},
          {"H.hit1", "<1-Hit Damage>:(11.1%)", ph},
          {"H.hit2", "<2-Hit Damage>:(22.2%)", ph},
          {"H.hit3", "<3-Hit Damage>:(33.3% × 2)", ph},
          {"H.hit4", "<4-Hit Damage>:(44.4% )", ph},
          {"H.hit5", "<5-Hit Damage>:(55.5% × 2)", ph},
          {"H.chargedattackspinning", "<Charged Attack Spinning Damage>:(68.8%)", ph},
          {"H.chargedattackfinal", "<Charged Attack Final Damage>:(124.4%)", ph},
          {"H.plunge", "<Plunge Damage>:(101.1%)", ph},
          {"H.lplunge", "<Low Plunge Damage>:(202.2%)", ph},
          {"H.hplunge", "<High Plunge Damage>:(252.5%)", ph}},
         {{"S7.icetidevortexpress", "<IceTide Vortex(press)>:(146.0%)", cryoSet},
          {"S7.icetidevortexhold", "<IceTide Vortex(hold)>:(245.0%)", cryoSet},
          {"S7.icewhirlbrand", "<Icewhirl Brand>:(96.0%)", cryoSet},
          {"S7.roilingrime", "<Roiling Rime>:(183.58%)", ph}},
         {{"B8.glacialillumination", "<Glacial Illumination>:(245.6%)", cryoSet},
          {"B8.lightfallsword", "<Lightfall Sword>:(517.08%)", ph}}},
        {"itto, ittoqOn off", "itto", {},
         {{"G.aratakikesagiricomboslash", "<Arataki Kesagiri Combo Slash>:(91.16%)", ph},
          {"G.aratakikesagirifinalslash", "<Arataki Kesagiri Final Slash>:(190.92% )", ph},
          {"G.saichimonjislash", "<Saichimonji Slash>:(90.47% )", ph},
          {"G.ittohit1", "<1-Hit Damage>:(11.1%)", ph},
          {"G.ittohit2", "<2-Hit Damage>:(22.2%)", ph},
          {"G.ittohit3", "<3-Hit Damage>:(33.3%)", ph},
          {"G.ittohit4", "<4-Hit Damage>:(44.4%)", ph},
          {"G.ittoplunge", "<Plunge Damage>:(101.1%)", ph},
          {"G.ittolplunge", "<Low Plunge Damage>:(202.2%)", ph},
          {"G.ittohplunge", "<High Plunge Damage>:(252.5%)", ph}},
         {{"S8.masatsuzetsugiakaushiburst", "<Masatsu Zetsugi: Akaushi Burst DMG>:(307.2%)", geoSet}},
         {}},
        {"itto, ittoqOn on", "itto", on({&MyHomePageState::ittoqOn}),
         {{"G.aratakikesagiricomboslash", "<Arataki Kesagiri Combo Slash>:(91.16%)", geoSet},
          {"G.aratakikesagirifinalslash", "<Arataki Kesagiri Final Slash>:(190.92% )", geoSet},
          {"G.saichimonjislash", "<Saichimonji Slash>:(90.47% )", geoSet},
          {"G.ittohit1", "<1-Hit Damage>:(11.1%)", geoSet},
          {"G.ittohit2", "<2-Hit Damage>:(22.2%)", geoSet},
          {"G.ittohit3", "<3-Hit Damage>:(33.3%)", geoSet},
          {"G.ittohit4", "<4-Hit Damage>:(44.4%)", geoSet},
          {"G.ittoplunge", "<Plunge Damage>:(101.1%)", geoSet},
          {"G.ittolplunge", "<Low Plunge Damage>:(202.2%)", geoSet},
          {"G.ittohplunge", "<High Plunge Damage>:(252.5%)", geoSet}},
         {{"S8.masatsuzetsugiakaushiburst", "<Masatsu Zetsugi: Akaushi Burst DMG>:(307.2%)", geoSet}},
         {}},
        {"xiao, xiaoqOn off", "xiao", {},
         {{"I.xiaohplunge", "<High Plunge Damage>:(252.5%)", ph},
          {"I.xiaohit1", "<1-Hit Damage>:(11.1% × 2)", ph},
          {"I.xiaohit2", "<2-Hit Damage>:(22.2%)", ph},
          {"I.xiaohit3", "<3-Hit Damage>:(33.3%)", ph},
          {"I.xiaohit4", "<4-Hit Damage>:(44.4% × 2)", ph},
          {"I.xiaohit5", "<5-Hit Damage>:(55.5%)", ph},
          {"I.xiaohit6", "<6-Hit Damage>:(66.6%)", ph},
          {"I.xiaochargedatk", "<Charged Attack Damage>:(180.0% )", ph},
          {"I.xiaoplunge", "<Plunge Damage>:(101.1%)", ph},
          {"I.xiaolplunge", "<Low Plunge Damage>:(202.2%)", ph}},
         {{"S9.lemniscaticwindcycling", "<Lemniscatic Wind Cycling DMG>:(253.0%)", anemoSet}},
         {}},
        {"xiao, xiaoqOn on", "xiao", on({&MyHomePageState::xiaoqOn}),
         {{"I.xiaohplunge", "<High Plunge Damage>:(252.5%)", anemoSet},
          {"I.xiaohit1", "<1-Hit Damage>:(11.1% × 2)", anemoSet},
          {"I.xiaohit2", "<2-Hit Damage>:(22.2%)", anemoSet},
          {"I.xiaohit3", "<3-Hit Damage>:(33.3%)", anemoSet},
          {"I.xiaohit4", "<4-Hit Damage>:(44.4% × 2)", anemoSet},
          {"I.xiaohit5", "<5-Hit Damage>:(55.5%)", anemoSet},
          {"I.xiaohit6", "<6-Hit Damage>:(66.6%)", anemoSet},
          {"I.xiaochargedatk", "<Charged Attack Damage>:(180.0% )", anemoSet},
          {"I.xiaoplunge", "<Plunge Damage>:(101.1%)", anemoSet},
          {"I.xiaolplunge", "<Low Plunge Damage>:(202.2%)", anemoSet}},
         {{"S9.lemniscaticwindcycling", "<Lemniscatic Wind Cycling DMG>:(253.0%)", anemoSet}},
         {}},
        {"zhongli", "zhongli", {},
         {{"J.natkall", "<Normal Attack Damage>/<per loop>:(100%)", ph},
          {"J.hit1", "<1-Hit Damage>:(11.1% × 2)", ph},
          {"J.hit2", "<2-Hit Damage>:(22.2%)", ph},
          {"J.hit3", "<3-Hit Damage>:(33.3%)", ph},
          {"J.hit4", "<4-Hit Damage>:(44.4%)", ph},
          {"J.hit5", "<5-Hit Damage>:(55.5% × 4)", ph},
          {"J.hit6", "<6-Hit Damage>:(66.6%)", ph},
          {"J.chargedatk", "<Charged Attack Damage>:(180.0% )", ph},
          {"J.plunge", "<Plunge Damage>:(101.1%)", ph},
          {"J.lplunge", "<Low Plunge Damage>:(202.2%)", ph},
          {"J.hplunge", "<High Plunge Damage>:(252.5%)", ph}},
         {{"S10.stonestelepress", "<Stone Stele Press DMG>:(16.0%)", geoSet},
          {"S10.stonestelehold", "<Stone Stele Hold DMG>:(80.0%)", geoSet},
          {"S10.resonance", "<Resonance DMG>:(16.5%)", geoSet}},
         {{"B9.planetbefall", "<Planet Befall DMG>:(401.0%)", geoSet}}},
        // With snowtomb at refinement 3 and the three weapon switches on, the weapon rows follow
        // the tiles: 125; 5 × 3 + 15 = 30; 15 × 3 + 25 = 70; 15 × 3 + 65 = 110; 40 × 3 + 160 = 280.
        {"yae with snowtomb r3 and the weapon switches", "yae",
         [](MyHomePageState& s) {
             // snowtomb at refinement 3 brings its two rows. The three switches add their own rows
             // whatever the weapon, so five weapon rows follow tile L.
             s.weapon = "snowtomb";
             s.weaponref = 3;
             s.skywardharpOn = s.skywardbladefangOn = s.skywardspinebladeOn = true;
         },
         {{"L.yaechargedatk", "<Charged Attack Damage>:(180.0% )", electroSet},
          {"L.yaehit1", "<1-Hit Damage>:(11.1% × 2)", electroSet},
          {"L.yaehit2", "<2-Hit Damage>:(22.2%)", electroSet},
          {"L.yaehit3", "<3-Hit Damage>:(33.3%)", electroSet},
          {"L.yaeplunge", "<Plunge Damage>:(101.1%)", electroSet},
          {"L.yaelplunge", "<Low Plunge Damage>:(202.2%)", electroSet},
          {"L.yaehplunge", "<High Plunge Damage>:(252.5%)", electroSet},
          {"M.echoingballad", "<Echoing Ballad Physical AoE>:(125%)", ph},
          {"M.skypiercingfang", "<Sky-Piercing Fang additional ATK>:(30%)", ph},
          {"M.blackwing", "<Black Wing Vacuum Blade AoE>:(70%)", ph},
          {"M.everfrost", "<Everfrost Icicle>:(110%)", ph},
          {"M.everfrostice", "<Everfrost Icicle(Affected by Cryo)>:(280%)", ph}},
         {{"S11.sesshousakura", "<Yakan Evocation: Sesshou Sakura DMG>:(60.68%)", electroSet}},
         {{"B10.tenkokenshin", "<Great Secret Art:Tenko Kenshin DMG>:(260.0%)", electroSet},
          {"B10.tenkothunderbolt", "<Tenko Thunderbolt DMG>:(333.82%)", electroSet}}},
    };
    // clang-format on
    const auto expectCard = [](const std::vector<PanelView>& panels, const char* objectName,
                               const std::vector<ListedRow>& listed) {
        // The trace names the card, so a failure shows which of the three cards it came from.
        SCOPED_TRACE(objectName);
        const PanelView* panel = findPanel(panels, objectName);
        // A missing card passes only when nothing is listed for it; itto and xiao list an empty
        // burst.
        if (panel == nullptr) {
            EXPECT_TRUE(listed.empty()) << "no card";
            return;
        }
        std::vector<std::string> shownKeys;
        std::vector<std::string> listedKeys;
        // Only damage rows are compared. Tile rows, gaps, value lines and bars are skipped, so the
        // order check covers headings, tile members, bare rows and weapon rows together.
        for (const PanelRow& r : panel->rows) {
            if (r.kind == PanelRowKind::damage) {
                shownKeys.push_back(r.key);
            }
        }
        for (const ListedRow& row : listed) {
            listedKeys.emplace_back(row.key);
        }
        // Comparing the full key lists catches rows that are missing and rows that are extra
        // before each listed row is checked on its own.
        EXPECT_EQ(shownKeys, listedKeys);
        for (const ListedRow& row : listed) {
            const PanelRow r = rowOf(panels, objectName, row.key);
            // Seven texts: the title, then three caption and value pairs. ASSERT_EQ returns from
            // this lambda only, so the rest of this card goes unchecked while the next card still
            // runs.
            ASSERT_EQ(r.texts.size(), 7u) << row.key;
            EXPECT_EQ(r.texts[0], row.title) << row.key;
            // Reaction rows listed through rx expect a red 500 title; every other row expects
            // black.
            const Colour title = row.reaction ? palette(Swatch::red, Shade::s500) : black;
            const std::vector<Colour> colours{title, palette(row.set.swatch, row.set.nc),
                                              palette(row.set.swatch, row.set.exp),
                                              palette(row.set.swatch, row.set.c)};
            EXPECT_EQ(r.colours, colours) << row.key;
        }
    };
    for (const CardListing& listing : listings) {
        SCOPED_TRACE(listing.name);
        // setPercents runs before the listing's setup, so a setup can change stacks, weapon or
        // switches without losing the percents that the labels are written against.
        const auto panels = panelsFor(stateFor(listing.character, [&](MyHomePageState& s) {
            setPercents(s);
            if (listing.setup) {
                listing.setup(s);
            }
        }));
        // All three cards are checked for every listing, including the burst card that itto and
        // xiao do not get.
        expectCard(panels, "normalAttackPanel", listing.normal);
        expectCard(panels, "skillPanel", listing.skill);
        expectCard(panels, "burstPanel", listing.burst);
    }
}

// ---------------------------------------------------------------------------------------------
// Reaction rows

struct ReactionRow {
    // One reaction row and its expected texts. nc, exp and crit are the value texts, with one
    // decimal each, that follow their captions in the row's seven texts.
    const char* name;
    const char* character;
    StateSetup setup;
    const char* panel;
    const char* key;
    const char* title;
    const char* nc;
    const char* exp;
    const char* crit;
};

// The attack under every reaction row below: 1000, 1500 and 2000.
void setAttacks(MyHomePageState& s) {
    // Each ORR_TRIPLE entry unpacks into three pointers to members of the state, and the body
    // writes through them. The thirteen headings listed are those with reaction rows under them,
    // so each reaction row scales 1000, 1500 and 2000.
    for (auto [nc, exp, c] :
         {ORR_TRIPLE(ganyucaim), ORR_TRIPLE(frostflake), ORR_TRIPLE(frostflakebloom),
          ORR_TRIPLE(frostflakeall), ORR_TRIPLE(hutaochargedatk), ORR_TRIPLE(ryukinsaxifrage),
          ORR_TRIPLE(aurousblaze), ORR_TRIPLE(spiritsoother), ORR_TRIPLE(trailoftheqilin),
          ORR_TRIPLE(hyouka), ORR_TRIPLE(celestialshower), ORR_TRIPLE(soumetsucutting),
          ORR_TRIPLE(soumetsubloom)}) {
        s.*nc = 1000;
        s.*exp = 1500;
        s.*c = 2000;
    }
}

TEST(DamagePanels, ReactionRowsScaleTheirAttack) {
    // Returns a setup that sets the attacks and then the two reaction percents separately. A row
    // that reads the wrong percent therefore shows a different number: melt at 110 and vaporize at
    // 120 give 220.0 and 180.0.
    const auto percents = [](double melt, double vaporize, bool hutaoE = false) {
        return [=](MyHomePageState& s) {
            setAttacks(s);
            s.meltDMGpercent = melt;
            s.vaporizeDMGpercent = vaporize;
            // hutao's F reaction rows exist only while hutaoeOn is on, so the cases that check
            // them pass true.
            s.hutaoeOn = hutaoE;
        };
    };
    // The double just below 115. 1.5 times it is 172.49999999999997, and the label must still show
    // 172.5, so the label rounds to one decimal instead of cutting off digits, which would give
    // 172.4.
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
    // A fresh build for each case, using that case's own percents and attacks.
    for (const ReactionRow& row : rows) {
        SCOPED_TRACE(row.name);
        const auto panels = panelsFor(stateFor(row.character, row.setup));
        const PanelRow r = rowOf(panels, row.panel, row.key);
        // Every reaction row carries exactly these seven texts. The captions come through the
        // lookup, and only the title and the three numbers change from case to case.
        const std::vector<std::string> texts{
            row.title, "<Non-Crit>:", row.nc, "<Expectation>:", row.exp, "<Crit>:", row.crit};
        EXPECT_EQ(r.texts, texts);
    }
}

// ---------------------------------------------------------------------------------------------
// Weapon rows

struct WeaponLabelRow {
    // rows holds pairs of key and label. A gap is written as ("gap", height), so the spacing
    // between one weapon's two rows is checked in the same vector.
    const char* weapon;
    StateSetup setup; // the switches that `weaponstatcontrol` sets for the weapon
    int64_t refinement;
    std::vector<std::pair<std::string, std::string>> rows; // key and title; "gap" and height
};

// Every weapon row with its integer percent at refinements 1 and 5, and the gaps between the
// two rows of one weapon; shown for every character by the state alone.
TEST(DamagePanels, WeaponRowsAtRefinementOneAndFive) {
    const auto on = [](bool MyHomePageState::*sw) {
        return [sw](MyHomePageState& s) { s.*sw = true; };
    };
    // Refinements 1 and 5 are the two ends of each formula, and the integer result prints with no
    // decimals: skywardspine at 5 gives 15 × 5 + 25 = 100, shown as (100%).
    const WeaponLabelRow rows[] = {
        // 125, whatever the refinement.
        {"skywardharp",
         on(&MyHomePageState::skywardharpOn),
         1,
         {{"M.echoingballad", "<Echoing Ballad Physical AoE>:(125%)"}}},
        {"skywardharp",
         on(&MyHomePageState::skywardharpOn),
         5,
         {{"M.echoingballad", "<Echoing Ballad Physical AoE>:(125%)"}}},
        // 5r + 15: 20, 40.
        {"skywardblade",
         on(&MyHomePageState::skywardbladefangOn),
         1,
         {{"M.skypiercingfang", "<Sky-Piercing Fang additional ATK>:(20%)"}}},
        {"skywardblade",
         on(&MyHomePageState::skywardbladefangOn),
         5,
         {{"M.skypiercingfang", "<Sky-Piercing Fang additional ATK>:(40%)"}}},
        // 15r + 25: 40, 100.
        {"skywardspine",
         on(&MyHomePageState::skywardspinebladeOn),
         1,
         {{"M.blackwing", "<Black Wing Vacuum Blade AoE>:(40%)"}}},
        {"skywardspine",
         on(&MyHomePageState::skywardspinebladeOn),
         5,
         {{"M.blackwing", "<Black Wing Vacuum Blade AoE>:(100%)"}}},
        // 20r + 60: 80, 160.
        {"skywardpride", {}, 1, {{"M.vacuumblade", "<Vacuum Blade>:(80%)"}}},
        {"skywardpride", {}, 5, {{"M.vacuumblade", "<Vacuum Blade>:(160%)"}}},
        // 40r + 120: 160, 320; two keys glued.
        {"skywardatlas", {}, 1, {{"M.atlas", "<Skyward Atlas><Physical DMG>:(160%)"}}},
        {"skywardatlas", {}, 5, {{"M.atlas", "<Skyward Atlas><Physical DMG>:(320%)"}}},
        // 15r + 65 and 40r + 160: 80 and 200, 140 and 360, a 5-pixel gap between.
        {"snowtomb",
         {},
         1,
         {{"M.everfrost", "<Everfrost Icicle>:(80%)"},
          {"gap", "5"},
          {"M.everfrostice", "<Everfrost Icicle(Affected by Cryo)>:(200%)"}}},
        {"snowtomb",
         {},
         5,
         {{"M.everfrost", "<Everfrost Icicle>:(140%)"},
          {"gap", "5"},
          {"M.everfrostice", "<Everfrost Icicle(Affected by Cryo)>:(360%)"}}},
        // 25r + 75: 100, 200.
        {"sealord", {}, 1, {{"M.tuna", "<a huge onrush of tuna>:(100%)"}}},
        {"sealord", {}, 5, {{"M.tuna", "<a huge onrush of tuna>:(200%)"}}},
        // 15r + 65 and 40r + 160 with a 10-pixel gap between.
        {"dragonspine",
         {},
         1,
         {{"M.dragonspine", "<Dragon Spine>:(80%)"},
          {"gap", "10"},
          {"M.dragonspineice", "<Dragon Spine><Cryo>:(200%)"}}},
        {"dragonspine",
         {},
         5,
         {{"M.dragonspine", "<Dragon Spine>:(140%)"},
          {"gap", "10"},
          {"M.dragonspineice", "<Dragon Spine><Cryo>:(360%)"}}},
        // 5r + 15: 20, 40.
        {"crescentpike", {}, 1, {{"M.crescentpike", "<Crescent Pike>:(20%)"}}},
        {"crescentpike", {}, 5, {{"M.crescentpike", "<Crescent Pike>:(40%)"}}},
    };
    // Two characters with different normal attack tiles. The same weapon rows must appear for
    // both, since they follow the weapon and the switches only.
    for (const char* character : {"itto", "raiden"}) {
        for (const WeaponLabelRow& row : rows) {
            SCOPED_TRACE(std::string(character) + " " + row.weapon + " r" +
                         std::to_string(row.refinement));
            const auto panels = panelsFor(stateFor(character, [&](MyHomePageState& s) {
                s.weapon = row.weapon;
                s.weaponref = row.refinement;
                if (row.setup) {
                    row.setup(s);
                }
            }));
            // Dereferenced without a check: the normal attack card is built for every character.
            const PanelView& card = *findPanel(panels, "normalAttackPanel");
            // The weapon rows come last: from the first "M." row on, gaps by their height.
            std::vector<std::pair<std::string, std::string>> shown;
            // inTableM latches at the first key starting with "M." and stays true. Every later
            // row, gap or not, is collected, so anything else placed after the weapon rows would
            // show up in shown and fail the comparison.
            bool inTableM = false;
            for (const PanelRow& r : card.rows) {
                inTableM = inTableM || r.key.starts_with("M.");
                if (!inTableM) {
                    continue;
                }
                // Weapon rows and their gaps stand outside any tile.
                EXPECT_TRUE(r.tile.empty());
                if (r.kind == PanelRowKind::gap) {
                    // The gap height is numbers[0], cast to int so that 5.0 prints as "5" and
                    // matches the table.
                    shown.emplace_back("gap", std::to_string(static_cast<int>(r.numbers.at(0))));
                } else {
                    EXPECT_EQ(r.kind, PanelRowKind::damage);
                    // Weapon rows are never heading rows; their label is the first text.
                    EXPECT_FALSE(r.heading.has_value());
                    shown.emplace_back(r.key, r.texts.at(0));
                }
            }
            EXPECT_EQ(shown, row.rows);
        }
    }
}

// amos sets no switch of its own, yet with the three switches on xiao's card shows their rows
// after tile I, in the order harp, blade, spine.
TEST(DamagePanels, WeaponRowsFollowTheStateNotTheWeaponKey) {
    // The three switched rows show while their switch is on, whatever the weapon.
    const auto panels = panelsFor(stateFor("xiao", [](MyHomePageState& s) {
        s.weapon = "amos";
        s.skywardharpOn = true;
        s.skywardbladefangOn = true;
        s.skywardspinebladeOn = true;
    }));
    const std::vector<std::string> expected{"gap.1", "I", "M.echoingballad", "M.skypiercingfang",
                                            "M.blackwing"};
    EXPECT_EQ(topLevelKeys(*findPanel(panels, "normalAttackPanel")), expected);
}

// ---------------------------------------------------------------------------------------------
// Values

struct StemRow {
    // One row and the three state fields that should feed its values. The existing comment below
    // ties ORR_TRIPLE_NO_DMG to the weapon rows whose field names lack "dmg".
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
        // The trace names the key, since several rows share a character.
        SCOPED_TRACE(row.key);
        const auto panels = panelsFor(stateFor(row.character, [&](MyHomePageState& s) {
            // A weapon must be set for the M rows to exist: crescentpike for its own row and
            // dragonspine for the rest. The other rows do not depend on the weapon.
            s.weapon =
                std::string(row.key).starts_with("M.crescent") ? "crescentpike" : "dragonspine";
            // Only this row's triple is written and every other value field keeps its default. A
            // row that read a neighbour's fields would therefore show that default instead of
            // 12.3.
            s.*row.fields.nc = 12.34;
            s.*row.fields.exp = 56.78;
            s.*row.fields.c = 90.15;
        }));
        const PanelRow r = rowOf(panels, row.panel, row.key);
        // Texts 2, 4 and 6 are the values after their captions, each rounded to one decimal: 12.34
        // → 12.3 and 56.78 → 56.8.
        EXPECT_EQ(r.texts.at(2), "12.3");
        EXPECT_EQ(r.texts.at(4), "56.8");
        EXPECT_EQ(r.texts.at(6), "90.2");
        // value / 50 at scale 10
        EXPECT_DOUBLE_EQ(r.widths.at(0), 0.2468);
        // With the default Dmg scale each width is value / 50, for example 56.78 / 50 = 1.1356. By
        // the formula value / 50 × d / 10 in the widths test, the default scale therefore acts as
        // 10.
        EXPECT_DOUBLE_EQ(r.widths.at(1), 1.1356);
        EXPECT_DOUBLE_EQ(r.widths.at(2), 1.803);
    }
}

// After a real rebuild every damage row of the current character reads an attack that the
// rebuild worked out: none shows a non-critical value of 0.0.
TEST(DamagePanels, EveryRowReadsAnAttackOfTheRebuild) {
    // Ten theme ids, each passed to rebuild. The trace prints whatever character the rebuilt state
    // holds, so a failure names the character rather than the id.
    for (int64_t themeId = 0; themeId < 10; ++themeId) {
        MyHomePageState s;
        rebuild(s, themeId);
        // The switches and stacks are set after the first rebuild and the state is rebuilt again,
        // so the switched rows and the stack terms are worked out too.
        s.hutaoeOn = s.ittoqOn = s.xiaoqOn = true;
        s.raidenresolvestacks = 60;
        s.eulalightfallstacks = 5;
        rebuild(s, themeId);
        SCOPED_TRACE(s.currentcharacter);
        for (const PanelView& panel : panelsFor(s)) {
            for (const PanelRow& r : panel.rows) {
                if (r.kind == PanelRowKind::damage) {
                    // Text 2 is the non-critical value. "0.0" there would mean the row read a
                    // field that the rebuild never wrote.
                    EXPECT_NE(r.texts.at(2), "0.0") << r.key;
                }
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Value lines, HP bars and the shield

TEST(DamagePanels, ValueLinesHpBarsAndTheShield) {
    // Only the HP field is set, so the line and the bar show exactly 12345.678.
    const auto qilin =
        panelsFor(stateFor("ganyu", [](MyHomePageState& s) { s.trailoftheqilinhp = 12345.678; }));
    const PanelRow line = rowOf(qilin, "skillPanel", "trailoftheqilinhp");
    EXPECT_EQ(line.kind, PanelRowKind::line);
    // The HP line keeps all three decimals of 12345.678, unlike damage values, and has a single
    // black text.
    EXPECT_EQ(line.texts, std::vector<std::string>{"<Trail of the Qilin HP>:(12345.678)"});
    EXPECT_EQ(line.colours, std::vector<Colour>{black});
    const PanelRow bar = rowOf(qilin, "skillPanel", "trailoftheqilinhp.bar");
    EXPECT_EQ(bar.kind, PanelRowKind::hpBar);
    // The HP bar has one grey 900 colour, and its width divides by 500 rather than 50.
    EXPECT_EQ(bar.colours, std::vector<Colour>{palette(Swatch::grey, Shade::s900)});
    // 12345.678 / 500
    EXPECT_DOUBLE_EQ(bar.widths.at(0), 24.691356);

    // A whole HP value gains a ".0" ("30000.0"), while 12345.678 kept its three decimals, so the
    // HP line is not rounded to a fixed number of places.
    const auto itto = panelsFor(stateFor("itto", [](MyHomePageState& s) { s.allHP = 30000; }));
    const PanelRow hp = rowOf(itto, "skillPanel", "S8.allHP");
    EXPECT_EQ(hp.kind, PanelRowKind::line);
    EXPECT_EQ(hp.texts, std::vector<std::string>{"<Masatsu Zetsugi: Akaushi Burst HP>:(30000.0)"});
    // 30000 / 500 = 60.
    EXPECT_DOUBLE_EQ(rowOf(itto, "skillPanel", "S8.allHP.bar").widths.at(0), 60.0);

    // The shield's label rounds to one decimal; its bar 3456.789 / 50 = 69.13578 at scale 10.
    const auto zhongli = panelsFor(
        stateFor("zhongli", [](MyHomePageState& s) { s.jadeshieldabsorption = 3456.789; }));
    // The shield is a labelled bar: one text, one grey 900 colour and one width. Its label rounds
    // 3456.789 to 3456.8.
    const PanelRow shield = rowOf(zhongli, "skillPanel", "S10.jadeshieldabsorption");
    EXPECT_EQ(shield.kind, PanelRowKind::labelledBar);
    EXPECT_EQ(shield.texts, std::vector<std::string>{"<Jade Shield Absorption>:(3456.8)"});
    EXPECT_EQ(shield.colours, std::vector<Colour>{palette(Swatch::grey, Shade::s900)});
    EXPECT_DOUBLE_EQ(shield.widths.at(0), 69.13578);
    // 2000 rounds to 2000.0.
    const auto whole =
        panelsFor(stateFor("zhongli", [](MyHomePageState& s) { s.jadeshieldabsorption = 2000; }));
    // A whole shield value still shows one decimal: 2000 → "2000.0".
    EXPECT_EQ(rowOf(whole, "skillPanel", "S10.jadeshieldabsorption").texts.at(0),
              "<Jade Shield Absorption>:(2000.0)");
}

// ---------------------------------------------------------------------------------------------
// Widths

struct ScaleRow {
    // One Dmg scale and the two widths it should give. The formulas are written beside each field.
    int64_t dmgscale;
    double damage1000; // 1000 / 50 × d / 10
    double shield5000; // 5000 / 50 × d / 10
};

// The damage bars and the shield's bar follow "Dmg scale"; the HP bars (30000 / 500 = 60) and
// the reaction bars (1000 / 50 = 20) do not, nor does "Stat scale" move anything here.
TEST(DamagePanels, WidthsAtDmgScaleTenFiveAndOne) {
    // For d = 10, 5 and 1, 1000 / 50 × d / 10 gives 20, 10 and 2, and 5000 / 50 × d / 10 gives
    // 100, 50 and 10.
    const ScaleRow rows[] = {{10, 20.0, 100.0}, {5, 10.0, 50.0}, {1, 2.0, 10.0}};
    for (const ScaleRow& row : rows) {
        SCOPED_TRACE(row.dmgscale);
        const auto setup = [&](MyHomePageState& s) {
            s.dmgscale = row.dmgscale;
            // Stat scale is set to 1, far from the Dmg scale, so a width that wrongly followed it
            // would change and fail.
            s.statscale = 1;
            // Press values of 1000, 2000 and 3000 give widths of w, 2w and 3w, which shows each
            // width is proportional to its own value.
            s.stonestelepressdmgnc = 1000;
            s.stonestelepressdmgexp = 2000;
            s.stonestelepressdmgc = 3000;
            s.jadeshieldabsorption = 5000;
            // The per-loop heading's triple is all 1000, so J.natkall shows three equal widths,
            // damage1000 each.
            s.natkalldmgnc = 1000;
            s.natkalldmgexp = 1000;
            s.natkalldmgc = 1000;
            s.allHP = 30000;
            // The two reaction damages of 1000 give bars of 1000 / 50 = 20 at every Dmg scale.
            s.superconductDMG = 1000;
            s.swirlDMGonHydro = 1000;
        };
        const auto zhongli = panelsFor(stateFor("zhongli", setup));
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
        // itto's HP bar reads 30000 / 500 = 60 at every Dmg scale.
        const auto itto = panelsFor(stateFor("itto", setup));
        EXPECT_EQ(rowOf(itto, "skillPanel", "S8.allHP.bar").widths, std::vector<double>{60.0});
    }
}

// Bad values pass straight through. NaN prints as "NaN" and keeps a NaN width, and a negative
// value keeps its sign in both text and width (-500 / 50 = -10 at the default scale); nothing is
// clamped to zero.
TEST(DamagePanels, NotANumberAndNegativeValuesAreReportedAsComputed) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const auto panels = panelsFor(stateFor("yae", [&](MyHomePageState& s) {
        s.sesshousakuradmgnc = nan;
        s.sesshousakuradmgexp = -500;
        s.sesshousakuradmgc = 100;
        s.overloadDMG = nan;
    }));
    const PanelRow r = rowOf(panels, "skillPanel", "S11.sesshousakura");
    // Text 2 holds the non-critical value and text 4 the expectation; the critical value of 100
    // gives 100 / 50 = 2.
    EXPECT_EQ(r.texts.at(2), "NaN");
    EXPECT_EQ(r.texts.at(4), "-500.0");
    EXPECT_TRUE(std::isnan(r.widths.at(0)));
    EXPECT_DOUBLE_EQ(r.widths.at(1), -10.0);
    EXPECT_DOUBLE_EQ(r.widths.at(2), 2.0);
    // On the reaction card a value row's number is its second text, after the "<DMG>:" caption.
    EXPECT_EQ(rowOf(panels, "reactionDamagePanel", "overloaded.value").texts.at(1), "NaN");
    EXPECT_TRUE(std::isnan(rowOf(panels, "reactionDamagePanel", "overloaded.bar").widths.at(0)));
}

// ---------------------------------------------------------------------------------------------
// The reaction card

struct ReactionCardCase {
    // One mastery and set combination. labels holds the five label texts, values holds the four
    // plain values plus the one shared swirl value, and overloadedBar is the expected overloaded
    // bar width.
    const char* name;
    int64_t allEM;
    bool thunderbird4On;
    bool witch4On;
    // label texts, then value texts, of superconduct, overloaded, electrocharged, shattered,
    // swirl; the four swirl values are equal.
    std::vector<std::string> labels;
    std::vector<std::string> values;
    // Only overloaded's bar is checked, with a tolerance, because its width is the unrounded
    // damage / 50, for example 2602.8 / 50 = 52.056.
    double overloadedBar;
};

// The reactions of level 90 (base 723) against resistance multipliers of 0.9 on every element,
// the percents and damages worked out from the reaction rules:
//   T = 16 E / (E + 2000); superconduct and electro-charged (1 + T + 0.4 thunderbird) × 100,
//   overloaded (1 + T + 0.4 thunderbird + 0.4 witch) × 100, shattered and swirl (1 + T) × 100;
//   damages 723 × factor × percent / 100 × 0.9 with factors 1, 4, 2.4, 3 and 1.2.
TEST(DamagePanels, ReactionCardAtMasteryZeroAndHundredWithSets) {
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
        MyHomePageState s = stateFor("ganyu");
        // Level 90 and the five resistance multipliers of 0.9 are the same in every case, so only
        // mastery and the two sets change the numbers.
        s.level = 90;
        s.allEM = c.allEM;
        s.thunderbird4On = c.thunderbird4On;
        s.witch4On = c.witch4On;
        s.enemyCryores = s.enemyPyrores = s.enemyHydrores = s.enemyElectrores = s.enemyPhysicalres =
            0.9;
        // reactions must run before the build. The card shows the damage fields as they stand, as
        // the widths test shows by setting superconductDMG directly; without this call the
        // defaults would show.
        reactions(s);
        const auto panels = panelsFor(s);
        const PanelView& card = *findPanel(panels, "reactionDamagePanel");
        // Every row of the card in order. Each of the first four reactions has a label, a value
        // and a bar; gaps are numbered through the whole card; swirl has one label over four
        // element value and bar pairs.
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
        // Accepting every row lists the whole card, gaps included, so an extra or moved row fails.
        EXPECT_EQ(keysOf(card, [](const PanelRow&) { return true; }), keys);
        const char* reactionKeys[] = {"superconduct", "overloaded", "electrocharged", "shattered",
                                      "swirl"};
        // Each of the five labels is a single black line. Only i < 4 has a plain value row;
        // swirl's value rows are per element and are checked below.
        for (int i = 0; i < 5; ++i) {
            const std::string k = reactionKeys[i];
            const PanelRow label = rowOf(panels, "reactionDamagePanel", k + ".label");
            EXPECT_EQ(label.kind, PanelRowKind::line);
            EXPECT_EQ(label.texts, std::vector<std::string>{c.labels[i]});
            EXPECT_EQ(label.colours, std::vector<Colour>{black});
            if (i < 4) {
                EXPECT_EQ(rowOf(panels, "reactionDamagePanel", k + ".value").texts,
                          (std::vector<std::string>{"<DMG>:", c.values[i]}));
            }
        }
        // The four swirl value rows differ only in their caption; each must show the same value,
        // values[4].
        const std::pair<const char*, const char*> swirlRows[] = {
            {"swirl.cryo.value", "<DMG on Cryo>:"},
            {"swirl.pyro.value", "<DMG on Pyro>:"},
            {"swirl.hydro.value", "<DMG on Hydro>:"},
            {"swirl.electro.value", "<DMG on Electro>:"}};
        for (const auto& [key, caption] : swirlRows) {
            EXPECT_EQ(rowOf(panels, "reactionDamagePanel", key).texts,
                      (std::vector<std::string>{caption, c.values[4]}));
        }
        // The expected widths carry the full quotient, for example 4585.886... / 50 = 91.7177...,
        // so an exact comparison would depend on the last bits of the division.
        EXPECT_NEAR(rowOf(panels, "reactionDamagePanel", "overloaded.bar").widths.at(0),
                    c.overloadedBar, 1e-9);
    }
}

TEST(DamagePanels, ReactionCardColoursAndGaps) {
    // The default ganyu state: the colours and gaps of the reaction card do not depend on the
    // values.
    const auto panels = panelsFor(stateFor("ganyu"));
    struct ColourRow {
        const char* key;
        Swatch swatch;
    };
    const ColourRow rows[] = {
        {"superconduct", Swatch::lightBlue}, {"overloaded", Swatch::red},
        {"electrocharged", Swatch::purple},  {"shattered", Swatch::grey},
        {"swirl.cryo", Swatch::lightBlue},   {"swirl.pyro", Swatch::red},
        {"swirl.hydro", Swatch::blue},       {"swirl.electro", Swatch::purple}};
    for (const ColourRow& row : rows) {
        SCOPED_TRACE(row.key);
        // Every reaction uses shade 400 of its swatch, for its value text and for its bar alike.
        const Colour c = palette(row.swatch, Shade::s400);
        const PanelRow value =
            rowOf(panels, "reactionDamagePanel", std::string(row.key) + ".value");
        EXPECT_EQ(value.kind, PanelRowKind::value);
        // A value row has two colours: black for the caption and the swatch for the number.
        EXPECT_EQ(value.colours, (std::vector<Colour>{black, c}));
        const PanelRow bar = rowOf(panels, "reactionDamagePanel", std::string(row.key) + ".bar");
        EXPECT_EQ(bar.kind, PanelRowKind::bar);
        EXPECT_EQ(bar.colours, std::vector<Colour>{c});
    }
    // Four gaps of 10 after the first four reactions, gaps of 5 between the swirl elements.
    const std::vector<double> heights{10, 10, 10, 10, 5, 5, 5};
    // Gap heights are collected in card order, so both their count and their sequence are
    // compared.
    std::vector<double> shown;
    for (const PanelRow& r : findPanel(panels, "reactionDamagePanel")->rows) {
        if (r.kind == PanelRowKind::gap) {
            shown.push_back(r.numbers.at(0));
        }
    }
    EXPECT_EQ(shown, heights);
}

// ---------------------------------------------------------------------------------------------
// Translations

// Every key the damage cards look up, for every character with every switch that adds rows
// on and off and every weapon with rows of its own.
TEST(DamagePanels, EveryKeyTheCardsShowIsInAllThreeTables) {
    // Collects every key looked up across all the builds below; the set drops duplicates.
    std::set<std::string> keys;
    PageContext context = bracketedContext();
    // The bracketed context is copied and only its lookup is replaced, so these builds differ from
    // the others only in what the lookup records.
    context.tr = texttest::recordingLookup(keys);
    // The same weapon list as the uniqueness test: amos plus the six weapons that bring rows of
    // their own.
    const char* weapons[] = {"amos",    "skywardpride", "skywardatlas", "snowtomb",
                             "sealord", "dragonspine",  "crescentpike"};
    for (const char* character : allCharacters) {
        for (const bool on : {false, true}) {
            for (const char* weapon : weapons) {
                MyHomePageState s = stateFor(character);
                s.weapon = weapon;
                s.hutaoeOn = s.ittoqOn = s.xiaoqOn = s.lowhpOn = on;
                s.skywardharpOn = s.skywardbladefangOn = s.skywardspinebladeOn = on;
                // The built cards are discarded; only the lookups made while building them matter
                // here.
                buildDamagePanels(s, context);
            }
        }
    }
    // Each of these keys comes from a different place: ganyu's K3 heading, a Pyro reaction row,
    // skywardatlas's glued label and the reaction card's swirl rows. Finding all four shows that
    // the loops reached each of them.
    EXPECT_TRUE(keys.count("Frostflake Arrow All"));
    EXPECT_TRUE(keys.count("Vaporize"));
    EXPECT_TRUE(keys.count("Physical DMG"));
    EXPECT_TRUE(keys.count("DMG on Electro"));
    // Every recorded key is checked against all three tables by the shared helper.
    texttest::expectInAllThreeTables(keys, texttest::English::keepsEveryKey);
    // Every key of these cards is English words, so a Chinese or Japanese text equal to its key
    // was left untranslated.
    for (const std::string tag : {"zh-Hans", "ja-JP"}) {
        // Each table is read once per tag. Every recorded key must look up to a text that differs
        // from the key itself.
        const auto table = texttest::readTable(tag);
        for (const auto& key : keys) {
            EXPECT_NE(table.lookup(key), key) << tag << " leaves \"" << key << "\" in English";
        }
    }
}

} // namespace
} // namespace orr
