#include "page/layout/input_column_views.h"

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "state/my_home_page_state.h"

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
            if (row.key != "splash") {
                expected.push_back(row.key);
                EXPECT_EQ(drawn[row.key], row) << row.key;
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

} // namespace
