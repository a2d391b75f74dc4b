#include "views/controls/input_column_views.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "state/field_registry.h"
#include "state/my_home_page_state.h"
#include "support/piece_keys_test_support.h"
#include "views/page/page_controls.h"

namespace {

using orr::ViewList;
using orr::ViewRecord;
using orr::ViewRow;

const ViewRecord& recordField(const ViewRecord& record, const std::string& name) {
    const orr::ViewField* field = record.find(name);
    EXPECT_NE(field, nullptr) << name;
    return std::get<ViewRecord>(field->value);
}

const ViewList& listField(const ViewRecord& record, const std::string& name) {
    const orr::ViewField* field = record.find(name);
    EXPECT_NE(field, nullptr) << name;
    return std::get<ViewList>(field->value);
}

// The value of `role` in a row of `list` (whose rows may be of several kinds).
const orr::ViewValue& valueOf(const ViewList& list, const ViewRow& row, const std::string& role) {
    for (size_t i = 0; i < list.roles.size(); ++i) {
        if (list.roles[i] == role) {
            const int64_t slot = list.roles.slotOf(row.kind, i);
            if (slot >= 0) {
                return row.values.at(static_cast<size_t>(slot));
            }
        }
    }
    ADD_FAILURE() << row.key << " has no role " << role;
    static const orr::ViewValue none = orr::ViewNone{};
    return none;
}

const ViewList& listValue(const ViewList& list, const ViewRow& row, const std::string& role) {
    return std::get<ViewList>(valueOf(list, row, role));
}

// Appends the rows of `part` to `keys`, failing on a key drawn twice; every row is named by its
// key (the objectName the page gives what draws it) and of the kind `kind`.
void draw(const ViewList& part, const std::string& kind, std::vector<std::string>& keys,
          std::set<std::string>& drawn) {
    for (const ViewRow& row : part.rows) {
        EXPECT_TRUE(drawn.insert(row.key).second) << row.key << " drawn twice";
        keys.push_back(row.key);
        EXPECT_EQ(std::get<std::string>(valueOf(part, row, "rowName")), row.key);
        EXPECT_EQ(part.roles.kindName(row.kind), kind) << row.key;
    }
}

orr::PageContext english() {
    orr::PageContext context;
    context.tr = [](std::string_view key) { return std::string(key); };
    return context;
}

// Every row of a column is drawn by exactly one of its parts, each part of one kind, and the
// parts taken in the order the column lays them out give the column's own order.
TEST(InputColumnsView, EveryRowIsDrawnOnceInTheColumnsOrder) {
    orr::MyHomePageState state;
    state.stat3atkpercentOn = true;
    state.stat3atkpercent = 5.0;
    const ViewRecord view = orr::buildInputColumnsView(state, english());

    struct Part {
        const char* name;
        const char* kind;
    };
    struct Column {
        const char* name;
        std::vector<Part> parts;
        std::vector<std::string> keys;
    };
    std::vector<std::string> equipmentKeys{"weaponCard", "slider:weaponlv", "slider:weaponref",
                                           "setCard:A", "setCard:B"};
    for (int n = 1; n <= 5; ++n) {
        const std::vector<std::string> piece = orr::columntest::pieceRowKeys(n);
        equipmentKeys.insert(equipmentKeys.end(), piece.begin(), piece.end());
    }
    const Column columns[] = {
        {"characterColumn",
         {{"headerIcons", "picture"},
          {"headerNames", "line"},
          {"gaps", "gap"},
          {"sliders", "slider"}},
         {"elementIcon", "name", "gap.1", "slider:level", "slider:normalatklv", "slider:eskilllv",
          "slider:eburstlv", "slider:Constellation"}},
        {"equipmentColumn",
         {{"weaponCards", "card"}, {"weaponSliders", "slider"}, {"setCards", "card"}},
         equipmentKeys},
    };
    const Part pieceParts[] = {{"cards", "card"},
                               {"lines", "line"},
                               {"dropDowns", "dropDown"},
                               {"sliders", "slider"},
                               {"subStats", "subStats"}};
    for (const Column& column : columns) {
        const ViewRecord& record = recordField(view, column.name);
        std::vector<std::string> keys;
        std::set<std::string> drawn;
        for (const Part& part : column.parts) {
            draw(listField(record, part.name), part.kind, keys, drawn);
        }
        if (std::string(column.name) == "equipmentColumn") {
            const ViewList& pieces = listField(record, "pieces");
            ASSERT_EQ(pieces.rows.size(), 5u);
            for (size_t n = 0; n < pieces.rows.size(); ++n) {
                const ViewRow& piece = pieces.rows[n];
                EXPECT_EQ(piece.key, "piece:" + std::to_string(n + 1));
                EXPECT_EQ(std::get<std::string>(valueOf(pieces, piece, "rowName")), piece.key);
                for (const Part& part : pieceParts) {
                    draw(listValue(pieces, piece, part.name), part.kind, keys, drawn);
                }
            }
        }
        EXPECT_EQ(keys, column.keys) << column.name;
    }
    // The sands' card lists its one sub-stat; the flower's main stat is a line, the sands' a
    // drop-down.
    const ViewList& pieces = listField(recordField(view, "equipmentColumn"), "pieces");
    const ViewList& sandsCard = listValue(pieces, pieces.rows[2], "subStats");
    EXPECT_EQ(sandsCard.rows.at(0).key, "subStatCard:3");
    EXPECT_EQ(std::get<std::vector<std::string>>(valueOf(sandsCard, sandsCard.rows[0], "lines")),
              std::vector<std::string>{"ATK%:5.0"});
    EXPECT_EQ(listValue(pieces, pieces.rows[0], "lines").rows.size(), 2u);
    EXPECT_EQ(listValue(pieces, pieces.rows[0], "dropDowns").rows.size(), 0u);
    EXPECT_EQ(listValue(pieces, pieces.rows[2], "dropDowns").rows.at(0).key,
              "dropDown:artifact3mainstatcat");
}

const ViewRow& rowKeyed(const ViewList& list, const std::string& key) {
    for (const ViewRow& row : list.rows) {
        if (row.key == key) {
            return row;
        }
    }
    ADD_FAILURE() << "no row " << key;
    static const ViewRow none;
    return none;
}

template <class T> T roleOf(const ViewList& list, const std::string& key, const char* role) {
    const orr::ViewValue& value = valueOf(list, rowKeyed(list, key), role);
    return std::holds_alternative<T>(value) ? std::get<T>(value) : T{};
}

// The index sliders of both columns run over their stops 0..D in steps of 1, the thumb at the
// field's exact place between them; the value label is the field's value.
TEST(InputColumnsView, SlidersCarryTheirIndexSlidersFields) {
    orr::MyHomePageState state; // level 80, talents 8, weapon level 80, every piece 5 stars, 20
    state.Constellation = 3;
    state.glv = 4;
    const ViewRecord view = orr::buildInputColumnsView(state, english());
    const ViewRecord& character = recordField(view, "characterColumn");
    const ViewRecord& equipment = recordField(view, "equipmentColumn");
    const ViewList& pieces = listField(equipment, "pieces");

    struct Row {
        const char* name;
        const ViewList& list;
        const char* key;
        double to;
        double position;
        const char* valueText;
    };
    const Row rows[] = {
        // (80 - 1) x 9 / 89: just short of the eighth stop, which stores 80 too.
        {"level 80", listField(character, "sliders"), "slider:level", 9, 711.0 / 89, "80"},
        // The talent stops are the levels: (8 - 1) x 14 / 14.
        {"talent 8", listField(character, "sliders"), "slider:eskilllv", 14, 7, "8"},
        {"constellation 3", listField(character, "sliders"), "slider:Constellation", 6, 3, "3"},
        // (80 - 1) x 18 / 89.
        {"weapon level 80", listField(equipment, "weaponSliders"), "slider:weaponlv", 18,
         1422.0 / 89, "80"},
        {"refinement 1", listField(equipment, "weaponSliders"), "slider:weaponref", 4, 0, "1"},
        {"star 5", listValue(pieces, pieces.rows[0], "sliders"), "slider:fstar", 1, 1, "5"},
        // (4 - 1) x 5 / 19: short of stop 1 (4.8), which stores 4.
        {"goblet level 4", listValue(pieces, pieces.rows[3], "sliders"), "slider:glv", 5, 15.0 / 19,
         "4"},
        {"circlet level 20", listValue(pieces, pieces.rows[4], "sliders"), "slider:clv", 5, 5,
         "20"},
    };
    for (const Row& row : rows) {
        // The key its slider hands back stores into the field the key names.
        ASSERT_NE(orr::findPageControl(row.key), nullptr) << row.name;
        EXPECT_EQ(orr::fieldName(orr::findPageControl(row.key)->field),
                  std::string(row.key).substr(7))
            << row.name;
        EXPECT_EQ(roleOf<double>(row.list, row.key, "from"), 0.0) << row.name;
        EXPECT_EQ(roleOf<double>(row.list, row.key, "to"), row.to) << row.name;
        EXPECT_EQ(roleOf<double>(row.list, row.key, "stepSize"), 1.0) << row.name;
        EXPECT_EQ(roleOf<double>(row.list, row.key, "position"), row.position) << row.name;
        EXPECT_EQ(roleOf<std::string>(row.list, row.key, "valueText"), row.valueText) << row.name;
    }
}

// A main-stat drop-down's row holds its items and the one whose code the field holds; a code
// without an item (only a build file brings one) shows none.
TEST(InputColumnsView, MainStatDropDownsCarryTheirItems) {
    orr::MyHomePageState state;
    state.artifact3mainstatcat = 5; // Energy Recharge, the sands' last item
    state.artifact4mainstatcat = 11;
    state.artifact5mainstatcat = 8; // the circlet has 7 items
    const ViewRecord view = orr::buildInputColumnsView(state, english());
    const ViewList& pieces = listField(recordField(view, "equipmentColumn"), "pieces");

    struct Row {
        size_t piece;
        const char* key;
        size_t items;
        int64_t current;
        const char* lastItem;
        double shownTextSize;
    };
    const Row rows[] = {
        {2, "dropDown:artifact3mainstatcat", 5, 4, "Energy Recharge%", 10},
        {3, "dropDown:artifact4mainstatcat", 11, 10, "Geo Damage%", 10},
        {4, "dropDown:artifact5mainstatcat", 7, -1, "Healing Bonus%", 0},
    };
    for (const Row& row : rows) {
        const ViewList& dropDowns = listValue(pieces, pieces.rows[row.piece], "dropDowns");
        ASSERT_NE(orr::findPageControl(row.key), nullptr) << row.key;
        EXPECT_EQ(orr::fieldName(orr::findPageControl(row.key)->field),
                  std::string(row.key).substr(9));
        EXPECT_EQ(roleOf<int64_t>(dropDowns, row.key, "currentIndex"), row.current) << row.key;
        EXPECT_EQ(roleOf<std::string>(dropDowns, row.key, "caption"), "") << row.key;
        EXPECT_EQ(roleOf<double>(dropDowns, row.key, "shownTextSize"), row.shownTextSize)
            << row.key;
        const ViewList items = roleOf<ViewList>(dropDowns, row.key, "items");
        ASSERT_EQ(items.rows.size(), row.items) << row.key;
        const ViewRow& last = items.rows.back();
        EXPECT_EQ(last.key, std::to_string(row.items)) << row.key;
        EXPECT_EQ(std::get<std::string>(valueOf(items, last, "text")), row.lastItem) << row.key;
        EXPECT_EQ(std::get<int64_t>(valueOf(items, last, "value")), int64_t(row.items)) << row.key;
        EXPECT_EQ(std::get<double>(valueOf(items, last, "textSize")), 10.0) << row.key;
        EXPECT_EQ(std::get<double>(valueOf(items, items.rows.front(), "textSize")), 15.0)
            << row.key;
    }
}

} // namespace
