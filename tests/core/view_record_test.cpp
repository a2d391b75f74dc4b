/*
 * Tests the view values that the page hands on: ViewRecord as an ordered list of named fields,
 * ViewList as rows of values under shared ViewRoles, KeyIndex for finding keys by hash, and node
 * trees that nodeList and nodeRecord turn into nested lists. The treetest namespace declares a
 * two-kind tree (Line and Group) and a Holder record through the same paired STRUCT and VISIT
 * macros the views use, so the tests exercise the code those macros generate. The helpers value,
 * names and role fetch fields by name or position and fail the test, naming the field, when it is
 * missing or of another type.
 */
#include "views/base/view_record.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "probe/panel_rows.h"
#include "views/base/key_index.h"
#include "views/base/view_nodes.h"
#include "views/elements/bar_element_views.h"

// Two kinds of row of a tree, declared as the views declare theirs: a line of text, and a group
// that holds nodes of the same tree.
namespace treetest {

// Declared ahead so that Group can hold a vector of Node before Node, which derives from
// ViewNode<Line, Group>, is complete.
struct Node;

// clang-format off
ORR_VIEW_STRUCT_ROW(Line, line)
ORR_VIEW_STRUCT_FIELD(Line,  std::string,       text,   text,   {})
ORR_VIEW_STRUCT_FIELD(Line,  orr::Colour,       colour, colour, {})
ORR_VIEW_STRUCT_END(Line)
ORR_VIEW_STRUCT_ROW(Group, group)
ORR_VIEW_STRUCT_FIELD(Group, bool,              open,   open,   false)
ORR_VIEW_STRUCT_FIELD(Group, std::vector<Node>, rows,   rows,   )
ORR_VIEW_STRUCT_FIELD(Group, std::string,       text,   text,   {})
ORR_VIEW_STRUCT_END(Group)

ORR_VIEW_VISIT_ROW(Line, line)
ORR_VIEW_VISIT_FIELD(Line,  std::string,       text,   text,   {})
ORR_VIEW_VISIT_FIELD(Line,  orr::Colour,       colour, colour, {})
ORR_VIEW_VISIT_END(Line)
ORR_VIEW_VISIT_ROW(Group, group)
ORR_VIEW_VISIT_FIELD(Group, bool,              open,   open,   false)
ORR_VIEW_VISIT_FIELD(Group, std::vector<Node>, rows,   rows,   )
ORR_VIEW_VISIT_FIELD(Group, std::string,       text,   text,   {})
ORR_VIEW_VISIT_END(Group)
// clang-format on

struct Node : orr::ViewNode<Line, Group> {
    using ViewNode::ViewNode;
};

// A record that holds nodes beside a value of its own, as a column holds its parts.
// clang-format off
ORR_VIEW_STRUCT_BEGIN(Holder)
ORR_VIEW_STRUCT_FIELD(Holder, std::string,       title,  title,  {})
ORR_VIEW_STRUCT_FIELD(Holder, std::vector<Node>, parts,  parts,  {})
ORR_VIEW_STRUCT_END(Holder)

ORR_VIEW_VISIT_BEGIN(Holder)
ORR_VIEW_VISIT_FIELD(Holder, std::string,       title,  title,  {})
ORR_VIEW_VISIT_FIELD(Holder, std::vector<Node>, parts,  parts,  {})
ORR_VIEW_VISIT_END(Holder)
// clang-format on

} // namespace treetest

namespace {

using orr::ViewList;
using orr::ViewNone;
using orr::ViewRecord;
using orr::ViewValue;

// Finds the field and checks that it holds a T. On either failure it records the failure and
// returns T{}, so the test goes on instead of dereferencing null.
template <class T> T value(const ViewRecord& record, std::string_view name) {
    const orr::ViewField* f = record.find(name);
    EXPECT_NE(f, nullptr) << name;
    // get_if yields null when the field holds a different alternative, which the next check
    // reports.
    const T* v = f == nullptr ? nullptr : std::get_if<T>(&f->value);
    EXPECT_NE(v, nullptr) << name;
    return v == nullptr ? T{} : *v;
}

// Field names in the record's own order, for comparing layouts.
std::vector<std::string> names(const ViewRecord& record) {
    std::vector<std::string> out;
    for (const auto& f : record.fields) {
        out.push_back(f.name);
    }
    return out;
}

// Records of 3 and of 40 fields: the short one is searched field by field, the long one
// through its index; both must behave alike.
TEST(ViewRecord, SetKeepsTheFirstPlaceAndTakesTheLastValue) {
    // For either size, the expected order is f0 up to the last field, then "late"; re-setting "f1"
    // and "f0" must not move them.
    for (const int size : {3, 40}) {
        SCOPED_TRACE(size);
        ViewRecord record;
        std::vector<std::string> expected;
        for (int i = 0; i < size; ++i) {
            record.set("f" + std::to_string(i), i);
            expected.push_back("f" + std::to_string(i));
        }
        // set returns the record, so calls chain. Setting an existing name replaces its value,
        // even with a value of another type, while a new name is appended at the end.
        record.set("f1", "again").set("f0", 2.5).set("late", true);
        expected.push_back("late");
        EXPECT_EQ(names(record), expected);
        EXPECT_EQ(value<std::string>(record, "f1"), "again");
        // "f0" was first set to an integer and now holds a double.
        EXPECT_EQ(value<double>(record, "f0"), 2.5);
        // An int passed to set is stored as int64_t: with 40 fields, "f39" holds 39.
        EXPECT_EQ(value<int64_t>(record, "f" + std::to_string(size - 1)), size - 1);
        EXPECT_TRUE(value<bool>(record, "late"));
        EXPECT_EQ(record.find("absent"), nullptr);

        // A copy finds its fields too, and fields appended directly are found.
        ViewRecord copy = record;
        // This field bypasses set. find must still reach it, as well as the old fields of the
        // copied record, so a record cannot depend only on the fields that went through set.
        copy.fields.push_back(orr::ViewField{"direct", int64_t(7)});
        EXPECT_EQ(value<int64_t>(copy, "direct"), 7);
        EXPECT_EQ(value<std::string>(copy, "f1"), "again");
    }
}

TEST(ViewRecord, AnOptionalIsItsValueOrNoValue) {
    ViewRecord record;
    // An optional with a value stores the value itself, while an empty optional still creates the
    // field, holding ViewNone.
    record.set("some", std::optional<int64_t>(4)).set("none", std::optional<bool>());
    EXPECT_EQ(value<int64_t>(record, "some"), 4);
    // find is dereferenced directly, so this also relies on the empty optional having made a
    // field.
    EXPECT_TRUE(std::holds_alternative<ViewNone>(record.find("none")->value));
}

// A record handed to addRow inside a braced row, whether as a named value or as a temporary, must
// arrive equal to the original, with none of its fields lost.
TEST(ViewRecord, NestedValuesHandedToAddRowArriveWhole) {
    ViewRecord inner;
    inner.set("title", "Burst").set("width", 12.5);
    ViewList list({"label", "entry"});
    orr::addRow(list, "a", {"A", inner});
    orr::addRow(list, "b", {"B", ViewRecord(inner)});
    ASSERT_EQ(list.rows.size(), 2u);
    // values[1] is the "entry" role, the second of the list's two roles.
    EXPECT_EQ(std::get<ViewRecord>(list.rows[0].values[1]), inner);
    EXPECT_EQ(std::get<ViewRecord>(list.rows[1].values[1]), inner);
    EXPECT_EQ(list.rows[1].key, "b");
}

// Two lists made for the same record type share one vector of role names, the same object by
// address. Lists made from equal names compare equal, while a different number of names does not.
TEST(ViewRoles, ListsOfOneRecordShareTheirRoles) {
    const ViewList a = orr::recordList<orr::DamageEntry>();
    const ViewList b = orr::recordList<orr::DamageEntry>();
    EXPECT_EQ(&a.roles.names(), &b.roles.names());
    EXPECT_EQ(ViewList({"x", "y"}).roles, ViewList({"x", "y"}).roles);
    EXPECT_FALSE(ViewList({"x", "y"}).roles == ViewList({"x"}).roles);
}

// The damage entry of DamageEntry.qml, worked by hand: 10000 / 50 x 10 / 10 = 200 wide for the
// non-critical value, 15000 -> 300, 20000 -> 400.
TEST(BarViews, ADamageEntryIsOneFieldPerRole) {
    // The translator wraps each key in angle brackets, so the expected labels, such as "<Crit>:",
    // show which texts went through translation.
    const orr::BarElements bars(10, 10,
                                [](std::string_view k) { return "<" + std::string(k) + ">"; });
    const orr::Colour red = orr::palette(orr::Swatch::red);
    const orr::Colour g5 = orr::palette(orr::Swatch::grey, orr::Shade::s500);
    const orr::Colour g7 = orr::palette(orr::Swatch::grey, orr::Shade::s700);
    const orr::Colour g9 = orr::palette(orr::Swatch::grey, orr::Shade::s900);
    // builddamagebarwithcrit receives the title colour, the title, three grey shades and the three
    // amounts, and damageEntryView turns the result into one field per role.
    const ViewRecord view = orr::damageEntryView(
        bars.builddamagebarwithcrit(red, "1-Hit Damage", g5, g7, g9, 10000, 15000, 20000));
    ViewRecord expected;
    // The amounts appear as text with one decimal place, and the field order here is the order
    // checked against the list's roles below.
    expected.set("titleColour", red)
        .set("title", "1-Hit Damage")
        .set("nonCritColour", g5)
        .set("expectedColour", g7)
        .set("critColour", g9)
        .set("nonCritLabel", "<Non-Crit>:")
        .set("expectedLabel", "<Expectation>:")
        .set("critLabel", "<Crit>:")
        .set("nonCritText", "10000.0")
        .set("expectedText", "15000.0")
        .set("critText", "20000.0")
        .set("nonCritWidth", 200.0)
        .set("expectedWidth", 300.0)
        .set("critWidth", 400.0);
    EXPECT_EQ(view, expected);

    // As a list row the same values stand in the order of the list's roles.
    ViewList list = orr::recordList<orr::DamageEntry>();
    // addRecordRow stores the same values positionally, with no field names in the row.
    orr::addRecordRow(
        list, "hit1",
        bars.builddamagebarwithcrit(red, "1-Hit Damage", g5, g7, g9, 10000, 15000, 20000));
    // The role count must equal the field count, and each role must name the field at the same
    // position.
    ASSERT_EQ(list.roles.size(), expected.fields.size());
    for (size_t i = 0; i < expected.fields.size(); ++i) {
        EXPECT_EQ(list.roles[i], expected.fields[i].name);
        EXPECT_EQ(list.rows[0].values[i], expected.fields[i].value) << list.roles[i];
    }
}

// Each record exposes exactly the names its component reads, in this order.
TEST(BarViews, TheOtherBarRecordsUseTheNamesTheirComponentsRead) {
    const orr::Colour red = orr::palette(orr::Swatch::red);
    EXPECT_EQ(names(orr::statSegmentView({red, 12})),
              (std::vector<std::string>{"barColour", "barWidth"}));
    EXPECT_EQ(names(orr::legendItemView({red, "ATK", "342"})),
              (std::vector<std::string>{"colour", "label", "value"}));
    EXPECT_EQ(names(orr::labelledBarView({"Shield", red, 200})),
              (std::vector<std::string>{"label", "barColour", "barWidth"}));
}

orr::PanelView samplePanel() {
    // A drop-down row with two items, the second current, and a selected chip row. Fields left
    // unset keep their defaults and are checked below as empty values or empty lists.
    orr::PanelView panel;
    panel.objectName = "samplePanel";
    orr::PanelRow drop;
    drop.key = "bennetqlv";
    drop.kind = orr::PanelRowKind::dropDown;
    drop.texts = {"Bennett burst level", "8"};
    drop.items = {{"7", 7}, {"8", 8}};
    drop.current = 1;
    drop.field = "bennetqlv";
    orr::PanelRow chip;
    chip.key = "huskstacks:4";
    chip.kind = orr::PanelRowKind::chip;
    chip.texts = {"4", "4"};
    chip.colours = {orr::palette(orr::Swatch::amber), orr::white};
    chip.selected = true;
    chip.enabled = true;
    chip.handler = "toggling";
    chip.group = "husk";
    chip.field = "huskstacks";
    chip.count = 4;
    panel.rows = {drop, chip};
    return panel;
}

// Finds the column of the named role and returns that row's value. For an unknown role it reports
// a failure and returns a static ViewNone, so the returned reference stays valid.
const ViewValue& role(const ViewList& list, size_t row, std::string_view name) {
    for (size_t i = 0; i < list.roles.size(); ++i) {
        if (list.roles[i] == name) {
            return list.rows[row].values[i];
        }
    }
    ADD_FAILURE() << "no role " << name;
    static const ViewValue none{ViewNone{}};
    return none;
}

// Every PanelRow field becomes a role in a fixed order, and the key is both a role and the row
// key. Unset optional fields read as ViewNone, a list field left empty stays an empty list, and
// the drop-down's items become a nested list.
TEST(PanelViews, EveryFieldOfARowIsARoleOfItsName) {
    const ViewList list = orr::panelRowsList(samplePanel());
    EXPECT_EQ(list.roles.names(),
              (std::vector<std::string>{"key", "kind", "texts", "colours", "widths", "numbers",
                                        "items", "current", "selected", "enabled", "heading",
                                        "expanded", "handler", "tile", "group", "field", "count"}));
    ASSERT_EQ(list.rows.size(), 2u);
    EXPECT_EQ(list.rows[0].key, "bennetqlv");
    EXPECT_EQ(list.rows[1].key, "huskstacks:4");

    struct Case {
        std::string name;
        size_t row;
        std::string role;
        ViewValue expected;
    };
    const std::vector<Case> cases{
        {"the key is also a role", 1, "key", std::string("huskstacks:4")},
        {"the kind by the name the probe prints", 0, "kind", std::string("dropDown")},
        {"texts as a list of texts", 0, "texts",
         std::vector<std::string>{"Bennett burst level", "8"}},
        {"colours as a list of colours", 1, "colours",
         std::vector<orr::Colour>{orr::palette(orr::Swatch::amber), orr::white}},
        {"an empty list of widths stays a list", 1, "widths", std::vector<double>{}},
        {"a drop-down's current item", 0, "current", int64_t(1)},
        {"a chip leaves current empty", 1, "current", ViewNone{}},
        {"a chip's selected state", 1, "selected", true},
        {"a drop-down leaves selected empty", 0, "selected", ViewNone{}},
        {"a chip without items has no items", 1, "items", ViewNone{}},
        {"the handler family", 1, "handler", std::string("toggling")},
        {"the group of a wrapping row", 1, "group", std::string("husk")},
        {"the bound field", 0, "field", std::string("bennetqlv")},
        {"a stack chip's count", 1, "count", int64_t(4)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(role(list, c.row, c.role), c.expected) << c.name;
    }

    // A drop-down's items: a list of text and value, keyed by position.
    const auto& items = std::get<ViewList>(role(list, 0, "items"));
    EXPECT_EQ(items.roles.names(), (std::vector<std::string>{"text", "value"}));
    ASSERT_EQ(items.rows.size(), 2u);
    // Items are keyed by their position, so the second item's key is "1".
    EXPECT_EQ(items.rows[1].key, "1");
    EXPECT_EQ(items.rows[1].values, (std::vector<ViewValue>{std::string("8"), int64_t(8)}));
}

// Building from a copy and from a moved panel must give equal lists.
TEST(PanelViews, MovingAPanelGivesTheSameList) {
    orr::PanelView panel = samplePanel();
    const ViewList copied = orr::panelRowsList(panel);
    EXPECT_EQ(orr::panelRowsList(std::move(panel)), copied);
}

// Keys found by their hash, for key sets short and long, with and without repeats, and grown one
// key at a time past the size the index was built for.
TEST(KeyIndex, FindsEveryKeyAtItsPlaceAndNoOther) {
    // unique is what build is expected to return: false once a key repeats.
    struct Case {
        const char* name;
        std::vector<std::string> keys;
        bool unique;
    };
    // 300 keys exceed the slots the index starts with.
    std::vector<std::string> many;
    for (int i = 0; i < 300; ++i) {
        many.push_back("row." + std::to_string(i));
    }
    const std::vector<Case> cases{
        {"no keys", {}, true},
        {"one key", {"atk.total"}, true},
        {"keys that differ in one letter", {"a", "b", "ab", "ba", ""}, true},
        {"more keys than the first slots", many, true},
        {"a repeated key", {"gap.1", "gap.2", "gap.1"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The index keeps no keys of its own; it reads key i through this callback, so it must be
        // queried with the same keys it was built from.
        const auto keyAt = [&c](size_t i) -> std::string_view { return c.keys[i]; };
        orr::KeyIndex index;
        // Before build, any lookup returns -1.
        EXPECT_EQ(index.find("atk.total", keyAt), -1); // nothing indexed yet
        // build indexes the first n keys and reports whether they were all distinct; every key is
        // counted, repeats included.
        EXPECT_EQ(index.build(c.keys.size(), keyAt), c.unique);
        EXPECT_EQ(index.indexed(), c.keys.size());
        for (size_t i = 0; i < c.keys.size(); ++i) {
            const int64_t found = index.find(c.keys[i], keyAt);
            ASSERT_GE(found, 0) << c.keys[i];
            // A repeated key is found at one of its places.
            EXPECT_EQ(c.keys[static_cast<size_t>(found)], c.keys[i]);
            if (c.unique) {
                EXPECT_EQ(found, static_cast<int64_t>(i));
            }
        }
        EXPECT_EQ(index.find("absent", keyAt), -1);
    }

    // Built for a few keys, then taken in one at a time.
    std::vector<std::string> keys{"first"};
    // The callback reads the vector by reference, so keys pushed later are visible to the index.
    const auto keyAt = [&keys](size_t i) -> std::string_view { return keys[i]; };
    orr::KeyIndex index;
    index.build(keys.size(), keyAt);
    for (int i = 0; i < 100; ++i) {
        keys.push_back("k" + std::to_string(i));
        // add takes in one more key, the one just pushed, and indexed() must then equal
        // keys.size(), so each key must be pushed before its add.
        index.add(keyAt);
        ASSERT_EQ(index.indexed(), keys.size());
    }
    for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(index.find(keys[i], keyAt), static_cast<int64_t>(i)) << keys[i];
    }
    // The keys added run from "k0" to "k99", so "k100" was never added.
    EXPECT_EQ(index.find("k100", keyAt), -1);
}

// Rows of several kinds: the list's roles are the union in the order first met; each kind's
// values stand where its own roles say.
TEST(ViewRoles, KindsShareOneListOfRolesAndKeepTheirOwnOrder) {
    // The union of names is built in the order first met: line adds rowName, text and colour; bar
    // adds barColour and barWidth; legend adds only label and value, because colour and text are
    // already present.
    const orr::ViewRoles roles =
        orr::ViewRoles::ofKinds({{"line", {"rowName", "text", "colour"}},
                                 {"bar", {"rowName", "barColour", "barWidth"}},
                                 {"legend", {"rowName", "colour", "label", "value", "text"}}});
    EXPECT_EQ(roles.names(), (std::vector<std::string>{"rowName", "text", "colour", "barColour",
                                                       "barWidth", "label", "value"}));
    ASSERT_EQ(roles.kindCount(), 3u);
    EXPECT_EQ(roles.kindName(1), "bar");
    EXPECT_EQ(roles.valueCount(0), 3u);
    EXPECT_EQ(roles.valueCount(2), 5u);
    struct Case {
        size_t kind;
        size_t role;
        int64_t slot;
    };
    // slotOf maps a kind and an index into the union to a position in that kind's own values, or
    // -1 when the kind lacks that role. For example, legend with union role 1 ("text") gives slot
    // 4, since text is legend's fifth role; role 7 lies past the seven names.
    const std::vector<Case> cases{
        {0, 0, 0},  {0, 1, 1}, {0, 2, 2}, {0, 3, -1}, {0, 6, -1}, {1, 3, 1},  {1, 4, 2},
        {1, 1, -1}, {2, 2, 1}, {2, 5, 2}, {2, 6, 3},  {2, 1, 4},  {2, 7, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(roles.slotOf(c.kind, c.role), c.slot) << c.kind << " " << c.role;
        if (c.slot >= 0) {
            // roleAt is the inverse of slotOf for each role a kind has.
            EXPECT_EQ(roles.roleAt(c.kind, static_cast<size_t>(c.slot)), c.role);
        }
    }
    // A list of one kind: every row holds every role, in order.
    const orr::ViewRoles plain(std::vector<std::string>{"a", "b"});
    EXPECT_EQ(plain.kindCount(), 0u);
    EXPECT_EQ(plain.valueCount(0), 2u);
    EXPECT_EQ(plain.slotOf(0, 1), 1);
    EXPECT_EQ(plain.slotOf(0, 2), -1);
    // Roles compare by their names and kinds.
    EXPECT_EQ(roles, orr::ViewRoles::ofKinds(
                         {{"line", {"rowName", "text", "colour"}},
                          {"bar", {"rowName", "barColour", "barWidth"}},
                          {"legend", {"rowName", "colour", "label", "value", "text"}}}));
    // The same kinds with bar's two roles swapped compare unequal, so the order within a kind
    // counts, and a plain set of the same union names differs as well.
    EXPECT_FALSE(roles == orr::ViewRoles::ofKinds(
                              {{"line", {"rowName", "text", "colour"}},
                               {"bar", {"rowName", "barWidth", "barColour"}},
                               {"legend", {"rowName", "colour", "label", "value", "text"}}}));
    EXPECT_FALSE(roles == orr::ViewRoles(roles.names()));
}

TEST(ViewNodes, ATreeIsAListPerLevelWithTheRolesOfItsKinds) {
    using treetest::Group;
    using treetest::Line;
    using treetest::Node;
    const orr::Colour red = orr::palette(orr::Swatch::red);
    std::vector<Node> tree;
    tree.emplace_back("total", Line{"ATK:100", red});
    tree.emplace_back("A", Group{true,
                                 {Node("A.hit1", Line{"1-Hit", orr::black}),
                                  Node("A.inner", Group{false, {}, "inner"})},
                                 "heading"});
    tree.emplace_back("gap", Line{});
    // as<T>() returns a pointer to the record when the node holds that kind, and null otherwise.
    ASSERT_NE(tree[1].as<Group>(), nullptr);
    EXPECT_EQ(tree[1].as<Line>(), nullptr);
    // A copy is kept because the tree is moved into nodeList below.
    const std::vector<Node> copy = tree;

    // The prefix is put in front of each node's key to form its rowName, the first value of every
    // row.
    const ViewList list = orr::nodeList(std::move(tree), "card/");
    // The roles are the union of Line's and Group's names, with Group's "text" sharing Line's
    // role.
    EXPECT_EQ(list.roles, Node::roles());
    EXPECT_EQ(&list.roles.names(), &Node::roles().names()); // one copy for every list of them
    EXPECT_EQ(list.roles.names(),
              (std::vector<std::string>{"rowName", "text", "colour", "open", "rows"}));
    ASSERT_EQ(list.rows.size(), 3u);
    // A ViewRow holds its key, its values and its kind; Line is kind 0, and its values follow
    // Line's own order.
    EXPECT_EQ(list.rows[0],
              (orr::ViewRow{"total", {std::string("card/total"), std::string("ATK:100"), red}, 0}));
    // A default Line is still kind 0, and its rowName still carries the prefix.
    EXPECT_EQ(list.rows[2].kind, 0u);
    EXPECT_EQ(list.rows[2].values[0], ViewValue(std::string("card/gap")));

    // A group: its own fields in its kind's order, its nodes a list of the same shape, named
    // within the same card.
    const orr::ViewRow& group = list.rows[1];
    EXPECT_EQ(group.key, "A");
    EXPECT_EQ(group.kind, 1u);
    // A group holds 4 values in Group's declared order (rowName, open, rows, text), not the union
    // order, where text comes second.
    ASSERT_EQ(group.values.size(), 4u);
    EXPECT_EQ(group.values[0], ViewValue(std::string("card/A")));
    EXPECT_EQ(group.values[1], ViewValue(true));
    EXPECT_EQ(group.values[3], ViewValue(std::string("heading")));
    // Nested rows get the same "card/" prefix, so "A.hit1" becomes "card/A.hit1" and not a path
    // under "A".
    const auto& inner = std::get<ViewList>(group.values[2]);
    EXPECT_EQ(inner.roles, Node::roles());
    ASSERT_EQ(inner.rows.size(), 2u);
    EXPECT_EQ(inner.rows[0],
              (orr::ViewRow{
                  "A.hit1", {std::string("card/A.hit1"), std::string("1-Hit"), orr::black}, 0}));
    EXPECT_EQ(inner.rows[1].kind, 1u);
    // A group with no children still gets an empty list at its rows slot.
    EXPECT_EQ(std::get<ViewList>(inner.rows[1].values[2]).rows.size(), 0u);
    // Nodes compare by key and record, children included.
    EXPECT_EQ(copy[1], Node("A", Group{true,
                                       {Node("A.hit1", Line{"1-Hit", orr::black}),
                                        Node("A.inner", Group{false, {}, "inner"})},
                                       "heading"}));
    // Nodes that differ only in their children compare unequal.
    EXPECT_FALSE(copy[1] == Node("A", Group{true, {}, "heading"}));
}

TEST(ViewNodes, EveryRowIsAppendedWithRoomForItsKind) {
    ViewList list(treetest::Node::roles());
    // appendRow adds an empty row of the given kind, with room for that kind's value count (4 for
    // Group), and leaves the caller to fill it.
    orr::ViewRow& row = orr::appendRow(list, "x", 1);
    EXPECT_EQ(row.key, "x");
    EXPECT_EQ(row.kind, 1u);
    EXPECT_TRUE(row.values.empty());
    EXPECT_GE(row.values.capacity(), 4u);
    ViewList plain({"a", "b", "c"});
    // addRow on a plain list stores 1 as int64_t and "two" as std::string, and the row is kind 0.
    orr::addRow(plain, "p", {1, "two", 3.0});
    EXPECT_EQ(plain.rows[0], (orr::ViewRow{"p", {int64_t(1), std::string("two"), 3.0}, 0}));
}

// A record whose fields hold nodes reaches the page as one record, or as one row of a list of
// such records: each field under its role, its nodes as their list, named as nodeList names
// them.
TEST(ViewNodes, ARecordOfNodesHasItsNodesAsLists) {
    using treetest::Group;
    using treetest::Holder;
    using treetest::Line;
    using treetest::Node;
    const orr::Colour red = orr::palette(orr::Swatch::red);
    const Holder holder{
        "Weapon",
        {Node("card", Line{"Amos", red}),
         Node("box", Group{true, {Node("box.lv", Line{"Lv: 80", orr::black})}, ""})}};
    // The expected parts list is built separately from a copy, since nodeList takes its nodes by
    // value.
    const ViewList parts = orr::nodeList(std::vector<Node>(holder.parts), "column/");

    // nodeRecord keeps Holder's fields in their declared order and turns each field of nodes into
    // a list made as nodeList makes it, with the same prefix.
    const ViewRecord record = orr::nodeRecord(Holder(holder), "column/");
    EXPECT_EQ(names(record), (std::vector<std::string>{"title", "parts"}));
    EXPECT_EQ(value<std::string>(record, "title"), "Weapon");
    EXPECT_EQ(value<ViewList>(record, "parts"), parts);
    const ViewList& nested = value<ViewList>(record, "parts");
    ASSERT_EQ(nested.rows.size(), 2u);
    EXPECT_EQ(nested.rows[1].values[0], ViewValue(std::string("column/box")));
    // Nodes nested inside a group get the same prefix, so "box.lv" becomes "column/box.lv".
    EXPECT_EQ(std::get<ViewList>(nested.rows[1].values[2]).rows.at(0).values[0],
              ViewValue(std::string("column/box.lv")));

    // recordRoles gives Holder's field names as the list's roles.
    ViewList list(orr::recordRoles<Holder>());
    orr::addNodeRecordRow(list, "weapon", Holder(holder), "column/");
    // A default Holder has no parts, which gives the empty case checked last.
    orr::addNodeRecordRow(list, "empty", Holder{}, "column/");
    EXPECT_EQ(list.roles.names(), (std::vector<std::string>{"title", "parts"}));
    ASSERT_EQ(list.rows.size(), 2u);
    EXPECT_EQ(list.rows[0], (orr::ViewRow{"weapon", {std::string("Weapon"), parts}, 0}));
    // No nodes: an empty list with the nodes' roles, not no value.
    EXPECT_EQ(list.rows[1].key, "empty");
    const auto& none = std::get<ViewList>(list.rows[1].values.at(1));
    // The empty list still carries the nodes' roles, so it has the same shape as a filled parts
    // list.
    EXPECT_EQ(none.roles, Node::roles());
    EXPECT_TRUE(none.rows.empty());
}

} // namespace
