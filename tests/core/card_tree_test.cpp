// The cards' trees: what a builder nests is what the page's lists hold, node list by node list,
// and what calc-probe reads out row by row, markers included.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/rebuild.h"
#include "probe/probe_page_rows.h"
#include "views/cards/card_rows.h"
#include "views/cards/damage_cards.h"
#include "views/cards/stats_cards.h"

namespace {

using orr::CardNode;
using orr::CardView;
using orr::ViewList;
using orr::ViewNone;
using orr::ViewRow;
using orr::ViewValue;

// The value of role `name` of a row of `list`, or no value when the row's kind has none.
const ViewValue& valueOf(const ViewList& list, const ViewRow& node, const std::string& name) {
    // Kept static because the function returns a reference; a local would be destroyed before the
    // caller reads it.
    static const ViewValue none{ViewNone{}};
    // The role's index is its position among the list's role names. A name missing from them gives
    // the index one past the last.
    const auto& names = list.roles.names();
    const auto role =
        static_cast<size_t>(std::find(names.begin(), names.end(), name) - names.begin());
    // slotOf maps the row's kind and the role index to a position in node.values. A negative slot
    // means the kind has no such role, so the shared none value is returned.
    const int64_t slot = list.roles.slotOf(node.kind, role);
    return slot < 0 ? none : node.values[static_cast<size_t>(slot)];
}

// Reads the name of the row's kind from the list's roles; the row itself holds only the kind as
// stored in node.kind.
std::string kindOf(const ViewList& list, const ViewRow& node) {
    return list.roles.kindName(node.kind);
}

// get_if yields null when the role's value is not a nested list, including the none value for a
// role the kind lacks. Callers can therefore test for a child list with a plain if.
const ViewList* listOf(const ViewList& list, const ViewRow& node, const std::string& name) {
    return std::get_if<ViewList>(&valueOf(list, node, name));
}

// The lists a node holds, by role, in the order they are drawn.
const std::vector<std::string> childRoles{"headingRows", "rows", "legend", "segments"};

// The tree as text: each node's key, then each list it holds in brackets, after the list's role
// ("rows" left unnamed): "A[headingRows: A.ganyucaim][A.hit1]".
std::string shape(const ViewList& list) {
    // Recurses into each child list. A node with an empty list still prints its brackets, so an
    // empty legend shows as "[legend: ]" and empty rows as "[]".
    std::string out;
    for (const ViewRow& node : list.rows) {
        // The space goes only between sibling nodes, so an empty list prints as an empty string.
        if (!out.empty()) {
            out += " ";
        }
        out += node.key;
        // Walking childRoles in its fixed order puts headingRows before rows and legend before
        // segments. This matches the order in which the expected shapes are written.
        for (const std::string& role : childRoles) {
            if (const ViewList* children = listOf(list, node, role)) {
                out +=
                    "[" + (role == "rows" ? std::string() : role + ": ") + shape(*children) + "]";
            }
        }
    }
    return out;
}

// The keys calc-probe reads out of a card, in order.
std::vector<std::string> readKeys(const CardView& card) {
    // Each row the probe reads becomes "key:kind", so one vector comparison checks both the order
    // and the kind of every row.
    std::vector<std::string> keys;
    for (const orr::probe::PageRow& row : orr::probe::pagePanel(card).rows) {
        keys.push_back(row.key + ":" + row.kind);
    }
    return keys;
}

// A text line row; the text and colour do not matter to these tests, only the key and the kind.
CardNode line(std::string key) {
    return CardNode(std::move(key), orr::TextLine{"text", orr::black});
}

// A gap row of height 10.
CardNode gap(std::string key) {
    return CardNode(std::move(key), orr::Gap{10});
}

// A default damage entry; only its key and kind are checked.
CardNode damage(std::string key) {
    return CardNode(std::move(key), orr::DamageEntry{});
}

// A breakdown named `name` with the legend items and segments of the ids given, in a box of its
// own when `boxed`; keyed as the stats cards key theirs.
CardNode breakdown(const std::string& name, bool boxed, std::vector<std::string> legend,
                   std::vector<std::string> segments) {
    // For example, breakdown("atk", true, {"1", "4"}, {"1"}) gives a node keyed "atk.box" with
    // legend items atk.legend.1 and atk.legend.4 and segment atk.segment.1.
    orr::StatBreakdown out;
    out.name = name;
    // The walk below reads an inset above zero as the sign that the probe shows a box marker
    // before the breakdown. Unboxed breakdowns therefore keep an inset of 0.
    out.inset = boxed ? orr::breakdownBoxInset : 0;
    for (const std::string& id : legend) {
        out.legend.emplace_back(name + ".legend." + id, orr::LegendItem{});
    }
    for (const std::string& id : segments) {
        out.segments.emplace_back(name + ".segment." + id, orr::StatSegment{});
    }
    // A boxed breakdown is keyed "<name>.box"; an unboxed one is keyed
    // "breakdown:<name>.legendRow". Either way, the probe reads the legend and bar row markers
    // under "<name>.legendRow" and "<name>.barRow".
    return CardNode(boxed ? name + ".box" : "breakdown:" + name + ".legendRow", std::move(out));
}

// A tile with the given heading rows and body rows; the leading false is passed as it stands.
CardNode tile(std::string key, std::vector<CardNode> heading, std::vector<CardNode> rows) {
    return CardNode(std::move(key), orr::Tile{false, std::move(heading), std::move(rows)});
}

// Each case feeds the same rows both to the probe and to nodeList. It then checks the probe's flat
// read-out and the nested shape of the node lists.
TEST(CardTree, ReadOutAsTheRowsThatStandInsideOthers) {
    // One table row: a label for failure messages, the card's rows, and the two expected results.
    struct Case {
        const char* name;
        std::vector<CardNode> rows;
        const char* shape;                 // the node lists
        std::vector<std::string> readKeys; // calc-probe's rows, "key:kind"
    };
    // Cases whose rows need setup are built in their own blocks so their locals do not leak into
    // the next case.
    std::vector<Case> cases;
    cases.push_back(
        {"a total line and its boxed breakdown",
         {line("atk.total"), breakdown("atk", true, {"1", "4"}, {"1", "4"}), gap("gap.1")},
         "atk.total atk.box[legend: atk.legend.1 atk.legend.4][segments: atk.segment.1 "
         "atk.segment.4] gap.1",
         {"atk.total:line", "atk.box:box", "atk.legendRow:legendRow", "atk.legend.1:legend",
          "atk.legend.4:legend", "atk.barRow:barRow", "atk.segment.1:segment",
          "atk.segment.4:segment", "gap.1:gap"}});
    // Even with no legend items or segments, the probe still reads the legendRow and barRow
    // markers. The node keeps both empty lists.
    cases.push_back({"an empty box keeps both markers with nothing in them",
                     {breakdown("catch", true, {}, {})},
                     "catch.box[legend: ][segments: ]",
                     {"catch.box:box", "catch.legendRow:legendRow", "catch.barRow:barRow"}});
    // Unboxed breakdowns read with no box marker. The gap after "charged" stays a sibling in the
    // card and is not pulled into the breakdown.
    cases.push_back(
        {"breakdowns without a box share an area each; a spacer stands after its breakdown",
         {line("normal.headline"), breakdown("normal", false, {"1"}, {"1"}),
          breakdown("charged", false, {"5"}, {}), gap("charged.spacer"),
          breakdown("plunge", false, {}, {})},
         "normal.headline breakdown:normal.legendRow[legend: normal.legend.1][segments: "
         "normal.segment.1] breakdown:charged.legendRow[legend: charged.legend.5][segments: ] "
         "charged.spacer breakdown:plunge.legendRow[legend: ][segments: ]",
         {"normal.headline:line", "normal.legendRow:legendRow", "normal.legend.1:legend",
          "normal.barRow:barRow", "normal.segment.1:segment", "charged.legendRow:legendRow",
          "charged.legend.5:legend", "charged.barRow:barRow", "charged.spacer:gap",
          "plunge.legendRow:legendRow", "plunge.barRow:barRow"}});
    {
        // Three resistances held by a single node; the probe reads the members but no row for the
        // holder itself.
        orr::Resistances resistances;
        for (const char* element : {"physical", "pyro", "geo"}) {
            resistances.rows.emplace_back(std::string("res.") + element, orr::Resistance{});
        }
        std::vector<CardNode> rows;
        rows.emplace_back("enemytype", orr::DropDownRow{});
        // The holder is keyed "resistances:" plus its first member's key.
        rows.emplace_back("resistances:res.physical", std::move(resistances));
        cases.push_back({"the resistances make one line after the drop-down",
                         std::move(rows),
                         "enemytype resistances:res.physical[res.physical res.pyro res.geo]",
                         {"enemytype:dropDown", "res.physical:resistance", "res.pyro:resistance",
                          "res.geo:resistance"}});
    }
    {
        std::vector<CardNode> rows;
        // The heading goes into headingRows and the rest into rows, and neither list absorbs the
        // gap that follows.
        rows.push_back(
            tile("A", {damage("A.ganyucaim")}, {damage("A.hit1"), damage("A.ganyucaim.melt")}));
        rows.push_back(gap("gap.1"));
        rows.push_back(tile("K1", {damage("K1.frostflake")}, {}));
        cases.push_back(
            {"a tile holds its heading and its rows, and no more",
             std::move(rows),
             "A[headingRows: A.ganyucaim][A.hit1 A.ganyucaim.melt] gap.1 "
             "K1[headingRows: K1.frostflake][]",
             {"A:tile", "A.ganyucaim:damage", "A.hit1:damage", "A.ganyucaim.melt:damage",
              "gap.1:gap", "K1:tile", "K1.frostflake:damage"}});
    }
    {
        std::vector<CardNode> rows;
        rows.push_back(tile("G",
                            {damage("G.aratakikesagiricomboslash"), gap("gap.2"),
                             damage("G.aratakikesagirifinalslash")},
                            {damage("G.saichimonjislash")}));
        cases.push_back({"a heading of two rows with a gap between them",
                         std::move(rows),
                         "G[headingRows: G.aratakikesagiricomboslash gap.2 "
                         "G.aratakikesagirifinalslash][G.saichimonjislash]",
                         {"G:tile", "G.aratakikesagiricomboslash:damage", "gap.2:gap",
                          "G.aratakikesagirifinalslash:damage", "G.saichimonjislash:damage"}});
    }
    {
        std::vector<CardNode> rows;
        // A tile with no heading and no rows reads only as its own tile row, and the next tile
        // stands beside it.
        rows.push_back(tile("B2", {}, {}));
        rows.push_back(tile("B3", {damage("B3.soumetsubloom")}, {}));
        cases.push_back({"a tile right after a tile, the first with no rows",
                         std::move(rows),
                         "B2[headingRows: ][] B3[headingRows: B3.soumetsubloom][]",
                         {"B2:tile", "B3:tile", "B3.soumetsubloom:damage"}});
    }
    {
        std::vector<CardNode> rows;
        rows.push_back(tile("S7", {damage("S7.icetidevortexpress")}, {}));
        rows.push_back(damage("S7.roilingrime"));
        rows.push_back(line("S8.allHP"));
        // A bare StatSegment outside any breakdown reads as "hpBar" in this card.
        rows.emplace_back("S8.allHP.bar", orr::StatSegment{});
        cases.push_back({"rows after a tile stand in the card",
                         std::move(rows),
                         "S7[headingRows: S7.icetidevortexpress][] S7.roilingrime S8.allHP "
                         "S8.allHP.bar",
                         {"S7:tile", "S7.icetidevortexpress:damage", "S7.roilingrime:damage",
                          "S8.allHP:line", "S8.allHP.bar:hpBar"}});
    }
    {
        // The column box nests its rows, breakdowns included, exactly as given. The probe reads
        // them flat after the box row.
        orr::ColumnBox box;
        box.rows.push_back(breakdown("em", false, {"1"}, {"1"}));
        box.rows.push_back(line("vaporize.headline"));
        box.rows.push_back(breakdown("vaporize", false, {}, {}));
        box.rows.push_back(gap("charged.spacer"));
        std::vector<CardNode> rows;
        rows.push_back(line("em.total"));
        rows.emplace_back("reactions.box", std::move(box));
        cases.push_back(
            {"a column box holds every row after it, nested as in the card",
             std::move(rows),
             "em.total reactions.box[breakdown:em.legendRow[legend: em.legend.1][segments: "
             "em.segment.1] vaporize.headline breakdown:vaporize.legendRow[legend: ][segments: ] "
             "charged.spacer]",
             {"em.total:line", "reactions.box:columnBox", "em.legendRow:legendRow",
              "em.legend.1:legend", "em.barRow:barRow", "em.segment.1:segment",
              "vaporize.headline:line", "vaporize.legendRow:legendRow", "vaporize.barRow:barRow",
              "charged.spacer:gap"}});
    }
    {
        std::vector<CardNode> rows;
        // An empty column box reads as one row and shows an empty bracket.
        rows.emplace_back("groups.box", orr::ColumnBox{});
        cases.push_back({"a column box at the card's end holds nothing",
                         std::move(rows),
                         "groups.box[]",
                         {"groups.box:columnBox"}});
    }
    // No rows: the probe reads nothing and the shape is the empty string.
    cases.push_back({"no rows", {}, "", {}});
    // Iterated by non-const reference so c.rows can be moved into nodeList after the card has
    // taken its copy.
    for (Case& c : cases) {
        CardView card;
        card.objectName = "card";
        // Copied here, before the move below. Swapping the two steps would give the card a
        // moved-from vector.
        card.rows = c.rows;
        EXPECT_EQ(readKeys(card), c.readKeys) << c.name;
        // The prefix "card/" only affects each row's rowName; shape prints keys alone.
        EXPECT_EQ(shape(orr::nodeList(std::move(c.rows), "card/")), c.shape) << c.name;
    }
}

// Checks the values a breakdown node and a resistances node carry, and that nested rows keep their
// own.
TEST(CardTree, ABreakdownAndALineOfResistancesAreNodesOfTheirOwn) {
    orr::Resistances resistances;
    // The label "Pyro" and value "10" are read back below through the inner list's roles.
    resistances.rows.emplace_back("res.pyro",
                                  orr::Resistance{"Pyro", orr::black, "10", orr::black});
    std::vector<CardNode> rows;
    rows.push_back(breakdown("n", false, {"1"}, {}));
    rows.emplace_back("resistances:res.pyro", std::move(resistances));
    // Every rowName in the tree, nested ones included, becomes this prefix plus the row's key.
    const ViewList tree = orr::nodeList(std::move(rows), "damageplusPanel/");
    // ASSERT rather than EXPECT, since the lines below index rows[0] and rows[1].
    ASSERT_EQ(tree.rows.size(), 2U);
    EXPECT_EQ(kindOf(tree, tree.rows[0]), "breakdown");
    EXPECT_EQ(kindOf(tree, tree.rows[1]), "resistances");
    EXPECT_EQ(tree.rows[0].key, "breakdown:n.legendRow");
    EXPECT_EQ(valueOf(tree, tree.rows[0], "name"), ViewValue(std::string("n")));
    // An unboxed breakdown's inset is 0, read back as a double.
    EXPECT_EQ(valueOf(tree, tree.rows[0], "inset"), ViewValue(0.0));
    // A kind answers only its own roles.
    EXPECT_EQ(valueOf(tree, tree.rows[1], "text"), ViewValue(ViewNone{}));
    // Named within the card, as the rows are.
    EXPECT_EQ(valueOf(tree, tree.rows[0], "rowName"),
              ViewValue(std::string("damageplusPanel/breakdown:n.legendRow")));
    // The rows inside keep their own values and names.
    const ViewList* inside = listOf(tree, tree.rows[1], "rows");
    // Stops the test before a null list is dereferenced.
    ASSERT_NE(inside, nullptr);
    EXPECT_EQ(kindOf(*inside, inside->rows[0]), "resistance");
    EXPECT_EQ(valueOf(*inside, inside->rows[0], "label"), ViewValue(std::string("Pyro")));
    EXPECT_EQ(valueOf(*inside, inside->rows[0], "value"), ViewValue(std::string("10")));
    EXPECT_EQ(valueOf(*inside, inside->rows[0], "rowName"),
              ViewValue(std::string("damageplusPanel/res.pyro")));
    // The breakdown's legend items are a nested list of their own, with rowNames under the same
    // prefix.
    const ViewList* legend = listOf(tree, tree.rows[0], "legend");
    ASSERT_NE(legend, nullptr);
    EXPECT_EQ(kindOf(*legend, legend->rows[0]), "legend");
    EXPECT_EQ(valueOf(*legend, legend->rows[0], "rowName"),
              ViewValue(std::string("damageplusPanel/n.legend.1")));
}

// Every row the page's lists hold, in the order a reader meets them, with the markers calc-probe
// reads in place of a breakdown, a column box and a tile; and where each stands.
void walk(const ViewList& list, const std::string& parentKind, const std::string& parentKey,
          const std::string& panel, const std::string& where, std::vector<std::string>& met) {
    // Rebuilds the probe's read-out from the node tree. For example, boxed "atk" emits
    // atk.box:box, atk.legendRow:legendRow, its legend items, atk.barRow:barRow and then its
    // segments. Along the way it checks that each node's rowName is the panel plus its key, and
    // that each kind stands inside the list it belongs to.
    for (const ViewRow& node : list.rows) {
        const std::string kind = kindOf(list, node);
        const std::string here = where + " " + node.key;
        EXPECT_EQ(valueOf(list, node, "rowName"), ViewValue(panel + "/" + node.key)) << here;
        // A legend item may stand only in a breakdown's legend list.
        if (kind == "legend") {
            EXPECT_EQ(parentKind, "breakdown legend") << here;
        } else if (kind == "bar" && parentKind == "breakdown segments") {
            met.push_back(node.key + ":segment");
            continue;
        } else if (kind == "resistance") {
            EXPECT_EQ(parentKind, "resistances") << here;
        } else {
            // Any other kind must stand at the card's top level, in a column box, or in either
            // list of a tile. A node of another kind inside a breakdown's segments therefore fails
            // here.
            EXPECT_TRUE(parentKind == "card" || parentKind == "columnBox" ||
                        parentKind == "tile headingRows" || parentKind == "tile rows")
                << here << " in " << parentKind << " " << parentKey;
        }
        // A breakdown emits its markers around its two lists, in the probe's order: the optional
        // box, legendRow, legend items, barRow, then segments.
        if (kind == "breakdown") {
            const std::string name = std::get<std::string>(valueOf(list, node, "name"));
            if (std::get<double>(valueOf(list, node, "inset")) > 0) {
                met.push_back(node.key + ":box");
            }
            met.push_back(name + ".legendRow:legendRow");
            // The parent labels passed down let the nested checks above tell a legend list from a
            // segments list.
            walk(*listOf(list, node, "legend"), "breakdown legend", node.key, panel, where, met);
            met.push_back(name + ".barRow:barRow");
            walk(*listOf(list, node, "segments"), "breakdown segments", node.key, panel, where,
                 met);
            // The breakdown's markers are already emitted, so the generic push and the rows walk
            // below are skipped.
            continue;
        }
        // A bar outside a breakdown reads as "bar" only in reactionDamagePanel and as "hpBar" in
        // every other card.
        if (kind == "bar") {
            met.push_back(node.key + (panel == "reactionDamagePanel" ? ":bar" : ":hpBar"));
        } else if (kind != "resistances") {
            met.push_back(node.key + ":" + kind);
        }
        // The heading is walked before the body, matching the read-out "A:tile",
        // "A.ganyucaim:damage", "A.hit1:damage".
        if (kind == "tile") {
            walk(*listOf(list, node, "headingRows"), "tile headingRows", node.key, panel, where,
                 met);
        }
        if (const ViewList* rows = listOf(list, node, "rows")) {
            // A tile's body is labelled "tile rows". Other holders pass their own kind, so a
            // column box's children see "columnBox" and resistance rows see "resistances".
            walk(*rows, kind == "tile" ? "tile rows" : kind, node.key, panel, where, met);
        }
    }
}

// For two settings and theme ids 0 to 9 (twenty states), every stats card and damage panel must
// read out exactly as the walk rebuilds it from the node tree.
TEST(CardTree, EveryRowOfEveryCardStandsOnceInOrderWhereItBelongs) {
    struct Setting {
        const char* name;
        // Changes one page state before it is rebuilt.
        std::function<void(orr::MyHomePageState&)> apply;
    };
    const std::vector<Setting> settings{
        {"defaults", [](orr::MyHomePageState&) {}},
        {"switches on",
         [](orr::MyHomePageState& s) {
             // Chained assignment sets every listed switch to true.
             s.hutaoeOn = s.ittoqOn = s.xiaoqOn = s.lowhpOn = true;
             s.rustOn = s.witch4On = s.thunderbird4On = s.tenacity4On = true;
             s.skywardharpOn = s.skywardbladefangOn = s.skywardspinebladeOn = true;
         }},
    };
    orr::PageContext context;
    // The translator returns each key unchanged, so the read-out does not depend on translations.
    context.tr = [](std::string_view key) { return std::string(key); };
    for (const Setting& setting : settings) {
        for (int64_t themeId = 0; themeId < 10; ++themeId) {
            // A fresh state for each theme, so no setting or theme carries over between runs.
            orr::MyHomePageState s;
            setting.apply(s);
            // The state is rebuilt for this theme before any card is built from it.
            orr::rebuild(s, themeId);
            std::vector<CardView> cards = orr::buildStatsCards(s, context);
            // Damage panels are appended after the stats cards. Each card is still walked and
            // compared on its own.
            for (CardView& card : orr::buildDamagePanels(s, context)) {
                cards.push_back(std::move(card));
            }
            for (const CardView& card : cards) {
                const std::string name = std::string(setting.name) + " " + std::to_string(themeId) +
                                         " " + card.objectName;
                std::vector<std::string> met;
                // A copy of the card feeds nodeList, because card is const and is still needed for
                // readKeys below.
                walk(orr::nodeList(CardView(card).rows, card.objectName + "/"), "card", "",
                     card.objectName, name, met);
                EXPECT_EQ(met, readKeys(card)) << name;
            }
        }
    }
}

// The keys of a list's nodes, in order.
std::vector<std::string> keysOf(const ViewList& list) {
    // Only the top-level keys are collected; nested lists are ignored.
    std::vector<std::string> keys;
    for (const ViewRow& node : list.rows) {
        keys.push_back(node.key);
    }
    return keys;
}

// Takes the card by value so its rows can be moved into nodeList, under the card's objectName as
// prefix.
ViewList treeOf(CardView card) {
    return orr::nodeList(std::move(card.rows), card.objectName + "/");
}

// Checks the top-level layout of two panels built from one state, witch4On with theme 0.
TEST(CardTree, DamageplusAndReactionCardsHoldTheirLinesInOneBox) {
    orr::PageContext context;
    context.tr = [](std::string_view key) { return std::string(key); };
    orr::MyHomePageState s;
    s.witch4On = true;
    orr::rebuild(s, 0);

    // Below the title, the Damageplus Panel is one box holding every group.
    const ViewList damageplus = treeOf(orr::buildDamageplusPanel(s, context));
    // ASSERT, since the next lines index rows[0].
    ASSERT_EQ(keysOf(damageplus), std::vector<std::string>{"groups.box"});
    EXPECT_EQ(kindOf(damageplus, damageplus.rows[0]), "columnBox");
    const ViewList* groups = listOf(damageplus, damageplus.rows[0], "rows");
    ASSERT_NE(groups, nullptr);
    // Default ganyu: the amos bonuses give the normal and charged groups their headlines.
    const std::vector<std::string> groupKeys = keysOf(*groups);
    // Guards the four-element slice taken below.
    ASSERT_GE(groupKeys.size(), 4U);
    EXPECT_EQ(std::vector<std::string>(groupKeys.begin(), groupKeys.begin() + 4),
              (std::vector<std::string>{"normal.headline", "breakdown:normal.legendRow",
                                        "charged.headline", "breakdown:charged.legendRow"}));
    // In this state, the burst breakdown is the last group.
    EXPECT_EQ(groupKeys.back(), "breakdown:burst.legendRow");

    // The Reaction Panel: the total line, then one box holding the Elemental Mastery breakdown
    // and the seven reaction lines, each line's rows scrolling in an area of their own.
    const ViewList reaction = treeOf(orr::buildReactionPanel(s, context));
    // The total line stands outside the box; everything else is inside reactions.box.
    ASSERT_EQ(keysOf(reaction), (std::vector<std::string>{"em.total", "reactions.box"}));
    EXPECT_EQ(kindOf(reaction, reaction.rows[1]), "columnBox");
    const ViewList* lines = listOf(reaction, reaction.rows[1], "rows");
    ASSERT_NE(lines, nullptr);
    // Only vaporize, melt and overloaded have a headline here; the other reactions appear as
    // breakdowns alone.
    EXPECT_EQ(keysOf(*lines),
              (std::vector<std::string>{
                  "breakdown:em.legendRow", "vaporize.headline", "breakdown:vaporize.legendRow",
                  "melt.headline", "breakdown:melt.legendRow", "breakdown:superconduct.legendRow",
                  "overloaded.headline", "breakdown:overloaded.legendRow",
                  "breakdown:electrocharged.legendRow", "breakdown:shattered.legendRow",
                  "breakdown:swirl.legendRow"}));
}

// cardsList turns cards into a list whose roles are the card fields in a fixed order. The values
// are read by position: 1 is title, 2 is titleCentred, 3 is titleLineHeight and 4 is the nested
// rows.
TEST(CardTree, CardsAreKeyedByObjectName) {
    CardView a;
    a.objectName = "basicPanel";
    a.title = "Basic Panel";
    a.rows.push_back(line("atk.total"));
    CardView b;
    b.objectName = "reactionDamagePanel";
    b.title = "Elemental Reactions Panel";
    b.titleCentred = true;
    b.titleLineHeight = 1.1;
    // The cards are copied into the vector, and then that vector is moved into cardsList.
    std::vector<CardView> cards{a, b};
    const ViewList list = orr::cardsList(std::move(cards));
    EXPECT_EQ(list.roles.names(), (std::vector<std::string>{"objectName", "title", "titleCentred",
                                                            "titleLineHeight", "rows"}));
    ASSERT_EQ(list.rows.size(), 2U);
    EXPECT_EQ(list.rows[0].key, "basicPanel");
    EXPECT_EQ(list.rows[0].values[1], ViewValue(std::string("Basic Panel")));
    // Card a sets neither centring nor line height, and they read back as false and 0.0.
    EXPECT_EQ(list.rows[0].values[2], ViewValue(false));
    EXPECT_EQ(list.rows[0].values[3], ViewValue(0.0));
    // Slot 4 holds the card's rows as a nested node list, here the single line.
    EXPECT_EQ(shape(std::get<ViewList>(list.rows[0].values[4])), "atk.total");
    EXPECT_EQ(list.rows[1].key, "reactionDamagePanel");
    EXPECT_EQ(list.rows[1].values[2], ViewValue(true));
    EXPECT_EQ(list.rows[1].values[3], ViewValue(1.1));
    // Card b has no rows, so its nested list prints as the empty string.
    EXPECT_EQ(shape(std::get<ViewList>(list.rows[1].values[4])), "");
}

} // namespace
