/*
 * Tests panelTreeList, which turns a card's flat PanelRow sequence into a nested ViewList. Boxes
 * and column boxes take the rows after them, and legend and bar rows take their items. Unboxed
 * breakdowns and runs of resistances get group nodes, and tiles gather the rows that name them.
 * The helpers read values by role name, print a tree as compact text with shape, and flatten it
 * back so it can be compared with panelRowsList's flat list. Cases cover hand-built rows, the
 * values on group nodes, every built card across settings and themes, two real card layouts, and
 * panelTreesList's card-level roles.
 */
#include "views/rows/panel_tree.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/rebuild.h"
#include "views/cards/damage_cards.h"
#include "views/cards/stats_cards.h"
#include "views/rows/panel_lists.h"

namespace {

using orr::PanelRow;
using orr::PanelRowKind;
using orr::PanelView;
using orr::ViewList;
using orr::ViewNone;
using orr::ViewRow;
using orr::ViewValue;

// The index of a role among the list's role names, used to index each node's values. An absent
// name gives names.size(), so callers pass only roles the list has.
size_t roleOf(const ViewList& list, const std::string& name) {
    const auto& names = list.roles.names();
    return static_cast<size_t>(std::find(names.begin(), names.end(), name) - names.begin());
}

// The nested list under a node's "rows" role, or null when that role holds something else, such as
// ViewNone on a leaf row. Null marks a leaf, while an empty list marks a group with nothing in it.
const ViewList* childrenOf(const ViewList& list, const ViewRow& node) {
    return std::get_if<ViewList>(&node.values[roleOf(list, "rows")]);
}

// The node's "kind" as text. std::get throws if the value is not a string, so every node visited
// here, group nodes included, must carry a string kind.
std::string kindOf(const ViewList& list, const ViewRow& node) {
    return std::get<std::string>(node.values[roleOf(list, "kind")]);
}

// A tile's heading rows under "headingRows", or null for any node holding no such list.
// checkPlaces expects only "tile" nodes to have one.
const ViewList* headingRowsOf(const ViewList& list, const ViewRow& node) {
    return std::get_if<ViewList>(&node.values[roleOf(list, "headingRows")]);
}

// The tree as text: each node's key, a tile's heading rows in braces, its children in brackets
// (empty brackets: a node that holds a list with nothing in it; none: a node that holds no
// list).
std::string shape(const ViewList& list) {
    // A box holding a legend row with one legend prints as "atk.box[atk.legendRow[atk.legend.1]]".
    // Braces come before brackets, so a tile prints as "A{A.ganyucaim}[A.hit1]".
    std::string out;
    for (const ViewRow& node : list.rows) {
        // Nodes are separated by single spaces with none before the first, so an empty list gives
        // "", as the "no rows" case expects.
        if (!out.empty()) {
            out += " ";
        }
        out += node.key;
        if (const ViewList* heading = headingRowsOf(list, node)) {
            out += "{" + shape(*heading) + "}";
        }
        if (const ViewList* children = childrenOf(list, node)) {
            out += "[" + shape(*children) + "]";
        }
    }
    return out;
}

// Builds a row with only key, kind and tile set. An empty tile means the row names no tile, and
// the tree then places it outside every tile.
PanelRow row(std::string key, PanelRowKind kind, std::string tile = {}) {
    PanelRow r;
    r.key = std::move(key);
    r.kind = kind;
    r.tile = std::move(tile);
    return r;
}

// A row of a tile's heading.
PanelRow headingRow(std::string key, PanelRowKind kind, std::string tile) {
    PanelRow r = row(std::move(key), kind, std::move(tile));
    // The heading flag sends a tiled row into its tile's braces rather than its brackets; the tile
    // name is the same either way.
    r.heading = true;
    return r;
}

// Each case gives rows in card order and the shape panelTreeList must make of them. A breakdown
// without a box becomes a group keyed "breakdown:" plus its first marker's key, and that group
// holds the marker rows themselves. A gap stays a sibling after the group, and a bar row followed
// directly by a legend row starts a second group. Rows after a tile that name no tile, such as
// S7.roilingrime, fall back to the card level.
TEST(PanelTree, NestsTheRowsThatStandInsideOthers) {
    using K = PanelRowKind;
    // One scenario: the name printed on failure, the input rows in card order, and the expected
    // shape text.
    struct Case {
        const char* name;
        std::vector<PanelRow> rows;
        const char* expected;
    };
    const std::vector<Case> cases{
        {"a total line and its boxed breakdown",
         {row("atk.total", K::line), row("atk.box", K::box), row("atk.legendRow", K::legendRow),
          row("atk.legend.1", K::legend), row("atk.legend.4", K::legend),
          row("atk.barRow", K::barRow), row("atk.segment.1", K::segment),
          row("atk.segment.4", K::segment), row("gap.1", K::gap)},
         "atk.total atk.box[atk.legendRow[atk.legend.1 atk.legend.4] "
         "atk.barRow[atk.segment.1 atk.segment.4]] gap.1"},
        {"an empty box keeps both markers with nothing in them",
         {row("catch.box", K::box), row("catch.legendRow", K::legendRow),
          row("catch.barRow", K::barRow)},
         "catch.box[catch.legendRow[] catch.barRow[]]"},
        {"breakdowns without a box share an area each; a spacer stands after its breakdown",
         {row("normal.headline", K::line), row("normal.legendRow", K::legendRow),
          row("normal.legend.1", K::legend), row("normal.barRow", K::barRow),
          row("normal.segment.1", K::segment), row("charged.legendRow", K::legendRow),
          row("charged.legend.5", K::legend), row("charged.barRow", K::barRow),
          row("charged.spacer", K::gap), row("plunge.legendRow", K::legendRow),
          row("plunge.barRow", K::barRow)},
         "normal.headline breakdown:normal.legendRow[normal.legendRow[normal.legend.1] "
         "normal.barRow[normal.segment.1]] breakdown:charged.legendRow[charged.legendRow["
         "charged.legend.5] charged.barRow[]] charged.spacer breakdown:plunge.legendRow["
         "plunge.legendRow[] plunge.barRow[]]"},
        {"a bar row alone, and a legend row right after it, make two areas",
         {row("a.barRow", K::barRow), row("a.segment.1", K::segment),
          row("b.legendRow", K::legendRow), row("b.legend.1", K::legend)},
         "breakdown:a.barRow[a.barRow[a.segment.1]] "
         "breakdown:b.legendRow[b.legendRow[b.legend.1]]"},
        {"the eight resistances make one line between the drop-down and the card's end",
         {row("enemytype", K::dropDown), row("res.physical", K::resistance),
          row("res.pyro", K::resistance), row("res.geo", K::resistance)},
         "enemytype resistances:res.physical[res.physical res.pyro res.geo]"},
        {"a tile holds the rows that name it, its heading apart, and no more",
         {row("A", K::tile), headingRow("A.ganyucaim", K::damage, "A"),
          row("A.hit1", K::damage, "A"), row("A.ganyucaim.melt", K::damage, "A"),
          row("gap.1", K::gap), row("K1", K::tile), headingRow("K1.frostflake", K::damage, "K1")},
         "A{A.ganyucaim}[A.hit1 A.ganyucaim.melt] gap.1 K1{K1.frostflake}[]"},
        {"a heading of two rows with a gap between them",
         {row("G", K::tile), headingRow("G.aratakikesagiricomboslash", K::damage, "G"),
          headingRow("gap.2", K::gap, "G"),
          headingRow("G.aratakikesagirifinalslash", K::damage, "G"),
          row("G.saichimonjislash", K::damage, "G")},
         "G{G.aratakikesagiricomboslash gap.2 G.aratakikesagirifinalslash}[G.saichimonjislash]"},
        {"a tile right after a tile, the first with no rows",
         {row("B2", K::tile), row("B3", K::tile), headingRow("B3.soumetsubloom", K::damage, "B3")},
         "B2{}[] B3{B3.soumetsubloom}[]"},
        {"rows after a tile that name no tile stand in the card",
         {row("S7", K::tile), headingRow("S7.icetidevortexpress", K::damage, "S7"),
          row("S7.roilingrime", K::damage), row("S8.allHP", K::line),
          row("S8.allHP.bar", K::hpBar)},
         "S7{S7.icetidevortexpress}[] S7.roilingrime S8.allHP S8.allHP.bar"},
        {"a column box holds every row after it, nested as in the card",
         {row("em.total", K::line), row("reactions.box", K::columnBox),
          row("em.legendRow", K::legendRow), row("em.legend.1", K::legend),
          row("em.barRow", K::barRow), row("em.segment.1", K::segment),
          row("vaporize.headline", K::line), row("vaporize.legendRow", K::legendRow),
          row("vaporize.barRow", K::barRow), row("charged.spacer", K::gap)},
         "em.total reactions.box[breakdown:em.legendRow[em.legendRow[em.legend.1] "
         "em.barRow[em.segment.1]] vaporize.headline breakdown:vaporize.legendRow["
         "vaporize.legendRow[] vaporize.barRow[]] charged.spacer]"},
        {"a column box at the card's end holds nothing",
         {row("groups.box", K::columnBox)},
         "groups.box[]"},
        {"items without their marker stand alone", {row("x.legend.1", K::legend)}, "x.legend.1"},
        {"no rows", {}, ""},
    };
    // A fresh PanelView for each case, so every field but rows keeps its default.
    for (const Case& c : cases) {
        PanelView panel;
        panel.rows = c.rows;
        // panelTreeList takes the view by value, so moving the local panel leaves c.rows untouched
        // for later cases.
        EXPECT_EQ(shape(orr::panelTreeList(std::move(panel))), c.expected) << c.name;
    }
}

// Checks the values a group node carries. Its kind names the group, and its key is "breakdown:"
// plus the first member's key. Its texts are an empty list even when a member has texts, and its
// rowName joins the card's objectName and its own key with "/".
TEST(PanelTree, GroupNodesCarryTheirKindAndABlankRow) {
    PanelView panel;
    panel.objectName = "damageplusPanel";
    panel.rows = {row("n.legendRow", PanelRowKind::legendRow),
                  row("res.pyro", PanelRowKind::resistance)};
    // Texts on the resistance row let the check tell the group's blank texts from the member's
    // own.
    panel.rows[1].texts = {"Pyro", "10"};
    const ViewList tree = orr::panelTreeList(std::move(panel));
    // One legend row and one resistance row give exactly two top-level nodes: a breakdown group
    // and a resistances group.
    ASSERT_EQ(tree.rows.size(), 2U);
    EXPECT_EQ(kindOf(tree, tree.rows[0]), "breakdown");
    EXPECT_EQ(kindOf(tree, tree.rows[1]), "resistances");
    EXPECT_EQ(std::get<std::string>(tree.rows[0].values[roleOf(tree, "key")]),
              "breakdown:n.legendRow");
    EXPECT_EQ(tree.rows[1].values[roleOf(tree, "texts")], ViewValue(std::vector<std::string>{}));
    // Named within the card, as the rows are.
    EXPECT_EQ(tree.rows[0].values[roleOf(tree, "rowName")],
              ViewValue(std::string("damageplusPanel/breakdown:n.legendRow")));
    // The row inside keeps its own values.
    const ViewList* inside = childrenOf(tree, tree.rows[1]);
    // The resistance row sits inside the resistances group; as a leaf, its "rows" role holds
    // ViewNone rather than an empty list.
    ASSERT_NE(inside, nullptr);
    EXPECT_EQ(inside->rows[0].values[roleOf(*inside, "texts")],
              ViewValue(std::vector<std::string>{"Pyro", "10"}));
    EXPECT_EQ(inside->rows[0].values[roleOf(*inside, "rows")], ViewValue(ViewNone{}));
    EXPECT_EQ(inside->rows[0].values[roleOf(*inside, "rowName")],
              ViewValue(std::string("damageplusPanel/res.pyro")));
}

// Every node that stands for a row, in the order a reader meets them, with the values of its
// row's roles (the node's last three roles, "rowName", "headingRows" and "rows", left out).
void flatten(const ViewList& list, std::vector<ViewRow>& out) {
    for (const ViewRow& node : list.rows) {
        const std::string kind = kindOf(list, node);
        // Group nodes stand for no card row, so they add nothing themselves, but their children
        // are still walked.
        if (kind != "breakdown" && kind != "resistances") {
            // Dropping the last three values leaves only the row's own roles, so each copy can be
            // compared with panelRowsList's rows. This depends on rowName, headingRows and rows
            // being the final roles.
            ViewRow copy{node.key, {node.values.begin(), node.values.end() - 3}};
            out.push_back(std::move(copy));
        }
        // Heading rows are walked before children, as they follow the tile row directly in the
        // card.
        if (const ViewList* heading = headingRowsOf(list, node)) {
            flatten(*heading, out);
        }
        if (const ViewList* children = childrenOf(list, node)) {
            flatten(*children, out);
        }
    }
}

// Where a row ended up: inside which node, and of what kind that node is; and its name.
void checkPlaces(const ViewList& list, const std::string& parentKind, const std::string& parentKey,
                 const std::string& panel, const std::string& card) {
    for (const ViewRow& node : list.rows) {
        const std::string kind = kindOf(list, node);
        const std::string tile = std::get<std::string>(node.values[roleOf(list, "tile")]);
        // Failure label: the card's description followed by this node's key.
        const std::string where = card + " " + node.key;
        // Every node at any depth, group or row, is named from the card's objectName and its own
        // key, never from its parent's key.
        EXPECT_EQ(node.values[roleOf(list, "rowName")], ViewValue(panel + "/" + node.key)) << where;
        // Items must sit directly under their own marker kind. Legend and bar rows must sit in a
        // box or a breakdown group, never at card level.
        if (kind == "legend") {
            EXPECT_EQ(parentKind, "legendRow") << where;
        } else if (kind == "segment") {
            EXPECT_EQ(parentKind, "barRow") << where;
        } else if (kind == "legendRow" || kind == "barRow") {
            EXPECT_TRUE(parentKind == "box" || parentKind == "breakdown") << where;
        } else if (kind == "resistance") {
            EXPECT_EQ(parentKind, "resistances") << where;
        }
        const bool heading = node.values[roleOf(list, "heading")] == ViewValue(true);
        // A row that names a tile must sit under that tile, in its heading list if flagged heading
        // and otherwise in its children. A row naming no tile must sit in neither.
        if (!tile.empty()) {
            EXPECT_EQ(parentKind, heading ? "tile heading" : "tile") << where;
            EXPECT_EQ(tile, parentKey) << where;
        } else {
            EXPECT_NE(parentKind, "tile") << where;
            EXPECT_NE(parentKind, "tile heading") << where;
        }
        // Only tiles may carry heading rows, and those rows are checked with "tile heading" as the
        // parent kind and the tile's key as the parent key.
        if (const ViewList* headingRows = headingRowsOf(list, node)) {
            EXPECT_EQ(kind, "tile") << where;
            checkPlaces(*headingRows, "tile heading", node.key, panel, card);
        }
        if (const ViewList* children = childrenOf(list, node)) {
            checkPlaces(*children, kind, node.key, panel, card);
        }
    }
}

// Builds every card for two settings and themes 0 to 9. Flattening each tree must give
// panelRowsList's rows exactly and in order, so no row is dropped, duplicated or moved.
// checkPlaces then confirms that every node sits where it belongs.
TEST(PanelTree, EveryRowOfEveryCardStandsOnceInOrderWhereItBelongs) {
    struct Setting {
        const char* name;
        std::function<void(orr::MyHomePageState&)> apply;
    };
    const std::vector<Setting> settings{
        {"defaults", [](orr::MyHomePageState&) {}},
        {"switches on",
         [](orr::MyHomePageState& s) {
             s.hutaoeOn = s.ittoqOn = s.xiaoqOn = s.lowhpOn = true;
             s.rustOn = s.witch4On = s.thunderbird4On = s.tenacity4On = true;
             s.skywardharpOn = s.skywardbladefangOn = s.skywardspinebladeOn = true;
         }},
    };
    orr::PageContext context;
    // An identity lookup, so every text is its own key and no translation table is needed.
    context.tr = [](std::string_view key) { return std::string(key); };
    for (const Setting& setting : settings) {
        for (int64_t themeId = 0; themeId < 10; ++themeId) {
            orr::MyHomePageState s;
            setting.apply(s);
            // Each state is rebuilt for its theme before any card is built from it.
            orr::rebuild(s, themeId);
            std::vector<PanelView> cards{orr::buildBasicPanel(s, context),
                                         orr::buildCritPanel(s, context),
                                         orr::buildDamageplusPanel(s, context),
                                         orr::buildReactionPanel(s, context),
                                         orr::buildEnemyResistancePanel(s, context),
                                         orr::buildEnemyDefencePanel(s, context)};
            // The damage cards come as a list of their own and are appended after the six fixed
            // cards.
            for (PanelView& card : orr::buildDamagePanels(s, context)) {
                cards.push_back(std::move(card));
            }
            for (PanelView& card : cards) {
                const std::string name = std::string(setting.name) + " " + std::to_string(themeId) +
                                         " " + card.objectName;
                const ViewList flat = orr::panelRowsList(card);
                // The card is copied because panelTreeList consumes its argument, and
                // card.objectName is still needed below.
                const ViewList tree = orr::panelTreeList(PanelView(card));
                std::vector<ViewRow> met;
                flatten(tree, met);
                EXPECT_EQ(met, flat.rows) << name;
                // The top level gets parent kind "card" and an empty key, so a tiled row left at
                // the top fails the tile check.
                checkPlaces(tree, "card", "", card.objectName, name);
            }
        }
    }
}

// The keys of a list's nodes, in order.
std::vector<std::string> keysOf(const ViewList& list) {
    std::vector<std::string> keys;
    for (const ViewRow& node : list.rows) {
        keys.push_back(node.key);
    }
    return keys;
}

// With witch4On set and theme 0, checks the real layout of two cards. The Damageplus card is a
// single column box of groups. The Reaction card keeps its total line outside a column box that
// holds the rest.
TEST(PanelTree, DamageplusAndReactionCardsHoldTheirLinesInOneBox) {
    orr::PageContext context;
    context.tr = [](std::string_view key) { return std::string(key); };
    orr::MyHomePageState s;
    s.witch4On = true;
    orr::rebuild(s, 0);

    // Below the title, the Damageplus Panel is one box holding every group.
    const ViewList damageplus = orr::panelTreeList(orr::buildDamageplusPanel(s, context));
    ASSERT_EQ(keysOf(damageplus), std::vector<std::string>{"groups.box"});
    EXPECT_EQ(kindOf(damageplus, damageplus.rows[0]), "columnBox");
    const ViewList* groups = childrenOf(damageplus, damageplus.rows[0]);
    ASSERT_NE(groups, nullptr);
    // Default ganyu: the amos bonuses give the normal and charged groups their headlines.
    const std::vector<std::string> groupKeys = keysOf(*groups);
    // Only the first four groups and the last are pinned, so groups between them may change
    // without failing here.
    ASSERT_GE(groupKeys.size(), 4U);
    EXPECT_EQ(std::vector<std::string>(groupKeys.begin(), groupKeys.begin() + 4),
              (std::vector<std::string>{"normal.headline", "breakdown:normal.legendRow",
                                        "charged.headline", "breakdown:charged.legendRow"}));
    EXPECT_EQ(groupKeys.back(), "breakdown:burst.legendRow");

    // The Reaction Panel: the total line, then one box holding the Elemental Mastery breakdown
    // and the seven reaction lines, each line's rows scrolling in an area of their own.
    const ViewList reaction = orr::panelTreeList(orr::buildReactionPanel(s, context));
    ASSERT_EQ(keysOf(reaction), (std::vector<std::string>{"em.total", "reactions.box"}));
    EXPECT_EQ(kindOf(reaction, reaction.rows[1]), "columnBox");
    const ViewList* lines = childrenOf(reaction, reaction.rows[1]);
    ASSERT_NE(lines, nullptr);
    // Some reactions have a headline and others do not; superconduct, for one, goes straight from
    // melt's breakdown to its own breakdown.
    EXPECT_EQ(keysOf(*lines),
              (std::vector<std::string>{
                  "breakdown:em.legendRow", "vaporize.headline", "breakdown:vaporize.legendRow",
                  "melt.headline", "breakdown:melt.legendRow", "breakdown:superconduct.legendRow",
                  "overloaded.headline", "breakdown:overloaded.legendRow",
                  "breakdown:electrocharged.legendRow", "breakdown:shattered.legendRow",
                  "breakdown:swirl.legendRow"}));
}

// panelTreesList makes one node per card, keyed by objectName, with the title fields and the
// card's tree as values in a fixed role order. The indices below rely on that order.
TEST(PanelTree, CardsAreKeyedByObjectName) {
    PanelView a;
    a.objectName = "basicPanel";
    a.title = "Basic Panel";
    a.rows = {row("atk.total", PanelRowKind::line)};
    PanelView b;
    b.objectName = "reactionDamagePanel";
    b.title = "Elemental Reactions Panel";
    b.titleCentred = true;
    b.titleLineHeight = 1.1;
    std::vector<PanelView> cards{a, b};
    const ViewList list = orr::panelTreesList(std::move(cards));
    EXPECT_EQ(list.roles.names(), (std::vector<std::string>{"objectName", "title", "titleCentred",
                                                            "titleLineHeight", "rows"}));
    ASSERT_EQ(list.rows.size(), 2U);
    EXPECT_EQ(list.rows[0].key, "basicPanel");
    EXPECT_EQ(list.rows[0].values[1], ViewValue(std::string("Basic Panel")));
    // Card a leaves titleCentred and titleLineHeight unset, so they show their defaults, false and
    // 0.0.
    EXPECT_EQ(list.rows[0].values[2], ViewValue(false));
    EXPECT_EQ(list.rows[0].values[3], ViewValue(0.0));
    EXPECT_EQ(shape(std::get<ViewList>(list.rows[0].values[4])), "atk.total");
    EXPECT_EQ(list.rows[1].key, "reactionDamagePanel");
    EXPECT_EQ(list.rows[1].values[2], ViewValue(true));
    EXPECT_EQ(list.rows[1].values[3], ViewValue(1.1));
    // A card with no rows still gets a tree, and that tree is empty.
    EXPECT_EQ(shape(std::get<ViewList>(list.rows[1].values[4])), "");
}

} // namespace
