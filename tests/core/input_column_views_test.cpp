#include "views/controls/input_column_views.h"

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "state/field_registry.h"
#include "state/my_home_page_state.h"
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

const ViewList& listValue(const ViewList& list, const ViewRow& row, const std::string& role) {
    for (size_t i = 0; i < list.roles.size(); ++i) {
        if (list.roles[i] == role) {
            return std::get<ViewList>(row.values[i]);
        }
    }
    ADD_FAILURE() << "no role " << role;
    static const ViewList none;
    return none;
}

// Appends the rows of `part` to `drawn`, failing on a key drawn twice.
void draw(const ViewList& part, std::vector<std::string>& keys,
          std::map<std::string, ViewRow>& drawn) {
    for (const ViewRow& row : part.rows) {
        EXPECT_TRUE(drawn.emplace(row.key, row).second) << row.key << " drawn twice";
        keys.push_back(row.key);
    }
}

orr::PageContext english() {
    orr::PageContext context;
    context.tr = [](std::string_view key) { return std::string(key); };
    return context;
}

// Every row of a column is drawn by exactly one of its parts, the parts taken in the order the
// column lays them out give the column's own order, and a part's row is the column's row as it
// stands (the splash picture aside: the cell's background draws it).
TEST(InputColumnsView, EveryRowIsDrawnOnceInTheColumnsOrder) {
    orr::MyHomePageState state;
    state.stat3atkpercentOn = true;
    state.stat3atkpercent = 5.0;
    const ViewRecord view = orr::buildInputColumnsView(state, english());

    struct Column {
        const char* name;
        std::vector<const char*> parts;
    };
    const Column columns[] = {
        {"characterColumn", {"headerIcons", "headerNames", "gaps", "sliders"}},
        {"equipmentColumn", {"weaponCards", "weaponSliders", "setCards"}},
    };
    for (const Column& column : columns) {
        const ViewRecord& record = recordField(view, column.name);
        const ViewList& rows = listField(record, "rows");
        std::vector<std::string> keys;
        std::map<std::string, ViewRow> drawn;
        for (const char* part : column.parts) {
            draw(listField(record, part), keys, drawn);
        }
        if (std::string(column.name) == "equipmentColumn") {
            const ViewList& pieces = listField(record, "pieces");
            ASSERT_EQ(pieces.rows.size(), 5u);
            for (size_t n = 0; n < pieces.rows.size(); ++n) {
                const ViewRow& piece = pieces.rows[n];
                EXPECT_EQ(piece.key, "piece:" + std::to_string(n + 1));
                EXPECT_EQ(std::get<std::string>(piece.values[0]), piece.key);
                for (const char* role : {"cards", "lines", "dropDowns", "sliders", "subStats"}) {
                    draw(listValue(pieces, piece, role), keys, drawn);
                }
            }
        }
        std::vector<std::string> expected;
        for (const ViewRow& row : rows.rows) {
            if (row.key == "splash") {
                continue;
            }
            expected.push_back(row.key);
            // Every role of the column's row, the drop-down's items aside (they stand in its
            // control).
            const ViewRow& part = drawn[row.key];
            for (size_t i = 0; i < rows.roles.size(); ++i) {
                if (rows.roles[i] != "items") {
                    ASSERT_LT(i, part.values.size()) << row.key;
                    EXPECT_EQ(part.values[i], row.values[i]) << row.key << " " << rows.roles[i];
                }
            }
        }
        EXPECT_EQ(keys, expected) << column.name;
    }
    // The sands' card lists its one sub-stat; the flower's main stat is a line, the sands' a
    // drop-down.
    const ViewList& pieces = listField(recordField(view, "equipmentColumn"), "pieces");
    EXPECT_EQ(listValue(pieces, pieces.rows[2], "subStats").rows.at(0).key, "subStatCard:3");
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

template <class T> T fieldOf(const ViewRecord& record, const char* name) {
    const orr::ViewField* field = record.find(name);
    EXPECT_NE(field, nullptr) << name;
    return field == nullptr ? T{} : std::get<T>(field->value);
}

// The control record is the last role of a part's row.
const ViewRecord& controlOf(const ViewList& list, const std::string& key) {
    return std::get<ViewRecord>(rowKeyed(list, key).values.back());
}

// The index sliders of both columns run over their stops 0..D in steps of 1, the thumb at the
// field's exact place between them; the value label is the field's value.
TEST(InputColumnsView, SlidersCarryTheirIndexSlidersRecord) {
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
        const ViewRecord& control = controlOf(row.list, row.key);
        // The key its slider hands back stores into the field the key names.
        ASSERT_NE(orr::findPageControl(row.key), nullptr) << row.name;
        EXPECT_EQ(orr::fieldName(orr::findPageControl(row.key)->field),
                  std::string(row.key).substr(7))
            << row.name;
        EXPECT_EQ(fieldOf<double>(control, "from"), 0.0) << row.name;
        EXPECT_EQ(fieldOf<double>(control, "to"), row.to) << row.name;
        EXPECT_EQ(fieldOf<double>(control, "stepSize"), 1.0) << row.name;
        EXPECT_EQ(fieldOf<double>(control, "position"), row.position) << row.name;
        EXPECT_EQ(fieldOf<std::string>(control, "valueText"), row.valueText) << row.name;
    }
}

// A main-stat drop-down's record holds its items and the one whose code the field holds; a code
// without an item (only a build file brings one) shows none.
TEST(InputColumnsView, MainStatDropDownsCarryTheirRecord) {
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
    };
    const Row rows[] = {
        {2, "dropDown:artifact3mainstatcat", 5, 4, "Energy Recharge%"},
        {3, "dropDown:artifact4mainstatcat", 11, 10, "Geo Damage%"},
        {4, "dropDown:artifact5mainstatcat", 7, -1, "Healing Bonus%"},
    };
    for (const Row& row : rows) {
        const ViewList& dropDowns = listValue(pieces, pieces.rows[row.piece], "dropDowns");
        const ViewRecord& control = controlOf(dropDowns, row.key);
        ASSERT_NE(orr::findPageControl(row.key), nullptr) << row.key;
        EXPECT_EQ(orr::fieldName(orr::findPageControl(row.key)->field),
                  std::string(row.key).substr(9));
        EXPECT_EQ(fieldOf<int64_t>(control, "currentIndex"), row.current) << row.key;
        const ViewList items = fieldOf<ViewList>(control, "items");
        ASSERT_EQ(items.rows.size(), row.items) << row.key;
        EXPECT_EQ(std::get<std::string>(items.rows.back().values[0]), row.lastItem) << row.key;
        EXPECT_EQ(std::get<int64_t>(items.rows.back().values[1]), int64_t(row.items)) << row.key;
    }
}

} // namespace
