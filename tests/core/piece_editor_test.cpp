#include "editors/piece_editor.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules/pickers.h"
#include "state/field_registry.h"
#include "state/my_home_page_state.h"
#include "state/number_text.h"

namespace {

using orr::MyHomePageState;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// Stores `value` into piece N's row as a file would: a whole row takes it as an integer.
void storeValue(MyHomePageState& state, int64_t piece, int64_t row, double value) {
    const orr::FieldInfo* field = orr::subStatValueField(piece, row);
    ASSERT_NE(field, nullptr);
    if (field->kind == orr::FieldKind::Real) {
        orr::writeField(state, *field, orr::FieldValue(value));
    } else {
        orr::writeField(state, *field, orr::FieldValue(static_cast<int64_t>(value)));
    }
}

void storeSwitch(MyHomePageState& state, int64_t piece, int64_t row, bool on) {
    orr::writeField(state, *orr::subStatSwitchField(piece, row), orr::FieldValue(on));
}

int64_t counter(const MyHomePageState& state, int64_t piece) {
    return std::get<int64_t>(orr::readField(state, *orr::subStatCountField(piece)));
}

TEST(PieceEditorRows, TenRowsWithTheirFieldsForEveryPiece) {
    struct Row {
        int64_t row;
        const char* label;
        const char* suffix;
        const char* field; // piece 5's
        orr::FieldKind kind;
        double maximum;
    };
    const Row rows[] = {
        {1, "ATK", "%:", "stat5atkpercent", orr::FieldKind::Real, 34.8},
        {2, "HP", "%:", "stat5hppercent", orr::FieldKind::Real, 34.8},
        {3, "DEF", "%:", "stat5defpercent", orr::FieldKind::Real, 43.8},
        {4, "Critical Rate", "%:", "stat5CRpercent", orr::FieldKind::Real, 23.4},
        {5, "Critical Damage", "%:", "stat5CDpercent", orr::FieldKind::Real, 46.8},
        {6, "Elemental Mastery", ":", "stat5EM", orr::FieldKind::Integer, 138},
        {7, "Energy Recharge", "%:", "stat5ERpercent", orr::FieldKind::Real, 39},
        {8, "HP", ":", "stat5hp", orr::FieldKind::Integer, 1794},
        {9, "ATK", ":", "stat5atk", orr::FieldKind::Integer, 114},
        {10, "DEF", ":", "stat5def", orr::FieldKind::Integer, 138},
    };
    ASSERT_EQ(orr::subStatRows().size(), 10u);
    for (const Row& row : rows) {
        const orr::SubStatRow* info = orr::subStatRow(row.row);
        ASSERT_NE(info, nullptr) << row.row;
        EXPECT_EQ(info->label, row.label) << row.row;
        EXPECT_EQ(info->suffix, row.suffix) << row.row;
        EXPECT_EQ(info->maximum, row.maximum) << row.row;
        EXPECT_EQ(info->kind == orr::SubStatKind::decimal, row.kind == orr::FieldKind::Real);
        const orr::FieldInfo* value = orr::subStatValueField(5, row.row);
        ASSERT_NE(value, nullptr) << row.row;
        EXPECT_EQ(value->name, row.field);
        EXPECT_EQ(value->kind, row.kind) << row.field;
        EXPECT_EQ(orr::subStatSwitchField(5, row.row)->name, std::string(row.field) + "On");
        // Piece 2 uses the same names with 2 in place of 5.
        std::string plume = row.field;
        plume[4] = '2';
        EXPECT_EQ(orr::subStatValueField(2, row.row)->name, plume);
    }
    for (int64_t piece = 1; piece <= 5; ++piece) {
        EXPECT_EQ(orr::subStatCountField(piece)->name, "stat" + std::to_string(piece) + "count");
    }
    EXPECT_EQ(orr::subStatRow(0), nullptr);
    EXPECT_EQ(orr::subStatRow(11), nullptr);
    EXPECT_EQ(orr::subStatValueField(0, 1), nullptr);
    EXPECT_EQ(orr::subStatValueField(6, 1), nullptr);
    EXPECT_EQ(orr::subStatCountField(6), nullptr);
}

enum class Action { slider, right, left, rowTap };

// One handler call on one row holding `start`, what the row then holds (its value text) and
// what is handed on to setLabel.
struct HandlerRow {
    const char* name;
    int64_t piece;
    int64_t row;
    double start;
    Action action;
    double v; // slider position
    const char* stored;
    std::optional<std::string> handed;
};

TEST(PieceEditorHandlers, EachHandlerStoresAndHandsOnAsWorkedOut) {
    using enum Action;
    const HandlerRow rows[] = {
        // Slider, decimal: v clamped to 0..maximum, then rounded to one decimal.
        {"an exact tie goes away from zero: 0.25", 1, 1, 0, slider, 0.25, "0.3", "0.3"},
        {"1.45 is a double just below the half", 1, 1, 0, slider, 1.45, "1.4", "1.4"},
        {"12.26 rounds up", 2, 1, 0, slider, 12.26, "12.3", "12.3"},
        {"12.37 rounds up", 3, 4, 0, slider, 12.37, "12.4", "12.4"},
        {"0.04 rounds to 0.0", 4, 7, 5, slider, 0.04, "0.0", "0.0"},
        {"the far end stores the maximum", 5, 1, 0, slider, 34.8, "34.8", "34.8"},
        {"DEF% far end", 5, 3, 0, slider, 43.8, "43.8", "43.8"},
        {"Energy Recharge far end", 5, 7, 0, slider, 39, "39.0", "39.0"},
        {"beyond the maximum is clamped", 1, 5, 0, slider, 50, "46.8", "46.8"},
        {"infinity is clamped", 1, 5, 0, slider, inf, "46.8", "46.8"},
        {"below 0 is clamped", 1, 2, 7, slider, -1, "0.0", "0.0"},
        {"-0.0 is stored as 0.0", 1, 2, 7, slider, -0.0, "0.0", "0.0"},
        {"no number stores and hands on nothing", 1, 2, 7, slider, nan, "7.0", std::nullopt},
        // Slider, whole: truncated toward zero, so only the far end gives the maximum.
        {"Elemental Mastery 137.9 -> 137", 5, 6, 0, slider, 137.9, "137", "137"},
        {"57.9 -> 57", 1, 6, 0, slider, 57.9, "57", "57"},
        {"flat HP far end", 2, 8, 0, slider, 1794, "1794", "1794"},
        {"flat HP just below the end", 2, 8, 0, slider, 1793.99, "1793", "1793"},
        {"flat ATK beyond the end is clamped", 3, 9, 0, slider, 120, "114", "114"},
        {"flat DEF below 0 is clamped", 3, 10, 9, slider, -3, "0", "0"},
        // Right arrow, decimal: 34.7 + 0.1 = 34.800000000000004 rounds to 34.8.
        {"34.7 -> 34.8", 1, 1, 34.7, right, 0, "34.8", "34.8"},
        {"at the maximum: unchanged, handed on", 1, 1, 34.8, right, 0, "34.8", "34.8"},
        // 12.25 + 0.1 = 12.349999999999999645 rounds to 12.3.
        {"12.25 from a file -> 12.3", 1, 1, 12.25, right, 0, "12.3", "12.3"},
        // 5.83 + 0.1 = 5.92999999999999971 rounds to 5.9.
        {"5.83 from a file -> 5.9", 1, 3, 5.83, right, 0, "5.9", "5.9"},
        // 34.79 + 0.1 = 34.89 rounds to 34.9, above the maximum: the maximum is stored.
        {"34.79 from a file stops at 34.8", 1, 2, 34.79, right, 0, "34.8", "34.8"},
        // 23.3 + 0.1 = 23.400000000000002 rounds to 23.4, the maximum.
        {"CRIT Rate 23.3 -> 23.4", 1, 4, 23.3, right, 0, "23.4", "23.4"},
        {"above the range: unchanged", 1, 1, 50, right, 0, "50.0", "50.0"},
        // -3.0 + 0.1 = -2.9 (a step towards the range stays as written).
        {"-3.0 from a file -> -2.9", 1, 1, -3, right, 0, "-2.9", "-2.9"},
        // Right arrow, whole.
        {"Elemental Mastery 137 -> 138", 2, 6, 137, right, 0, "138", "138"},
        {"flat HP at 1794: unchanged", 2, 8, 1794, right, 0, "1794", "1794"},
        {"flat ATK 113 -> 114", 2, 9, 113, right, 0, "114", "114"},
        {"flat DEF 138: unchanged", 2, 10, 138, right, 0, "138", "138"},
        {"whole above the range: unchanged", 2, 6, 200, right, 0, "200", "200"},
        {"whole below the range -5 -> -4", 2, 6, -5, right, 0, "-4", "-4"},
        // Left arrow, decimal.
        {"0.1 -> 0.0", 4, 1, 0.1, left, 0, "0.0", "0.0"},
        {"at 0: unchanged, handed on", 4, 1, 0, left, 0, "0.0", "0.0"},
        // 12.25 - 0.1 = 12.15000000000000036 rounds to 12.2.
        {"12.25 from a file -> 12.2", 4, 1, 12.25, left, 0, "12.2", "12.2"},
        // 0.04 - 0.1 = -0.06 rounds to -0.1, below 0: 0.0 is stored.
        {"0.04 from a file stops at 0.0", 4, 2, 0.04, left, 0, "0.0", "0.0"},
        // 0.06 - 0.1 = -0.04 rounds to -0.0: stored as 0.0.
        {"0.06 from a file gives 0.0, not -0.0", 4, 2, 0.06, left, 0, "0.0", "0.0"},
        // 50.0 - 0.1 = 49.9 (a step towards the range stays as written).
        {"50.0 from a file -> 49.9", 4, 5, 50, left, 0, "49.9", "49.9"},
        {"below the range: unchanged", 4, 5, -3, left, 0, "-3.0", "-3.0"},
        // Left arrow, whole.
        {"flat ATK at 0: unchanged", 4, 9, 0, left, 0, "0", "0"},
        {"flat ATK 5 -> 4", 4, 9, 5, left, 0, "4", "4"},
        {"whole above the range 200 -> 199", 4, 6, 200, left, 0, "199", "199"},
        // Row tap: hands the value text on, nothing else.
        {"row tap on a decimal", 5, 1, 12.25, rowTap, 0, "12.25", "12.25"},
        {"row tap on a whole", 5, 8, 57, rowTap, 0, "57", "57"},
    };
    for (const HandlerRow& row : rows) {
        MyHomePageState state;
        storeValue(state, row.piece, row.row, row.start);
        std::optional<std::string> handed;
        switch (row.action) {
        case Action::slider:
            handed = orr::editorSlider(state, row.piece, row.row, row.v);
            break;
        case Action::right:
            handed = orr::editorRightArrow(state, row.piece, row.row);
            break;
        case Action::left:
            handed = orr::editorLeftArrow(state, row.piece, row.row);
            break;
        case Action::rowTap:
            handed = orr::editorRowTap(state, row.piece, row.row);
            break;
        }
        EXPECT_EQ(orr::subStatValueText(state, row.piece, row.row), row.stored) << row.name;
        EXPECT_EQ(handed, row.handed) << row.name;
        // No handler touches a switch or the counter.
        EXPECT_EQ(orr::subStatSwitchesOn(state, row.piece), 0) << row.name;
        EXPECT_EQ(counter(state, row.piece), 0) << row.name;
    }
}

TEST(PieceEditorHandlers, ArrowsWalkADecimalRowOnTheGrid) {
    // From 34.5 up to the maximum and on, then down to 0 and on: every step lands on the grid.
    MyHomePageState state;
    storeValue(state, 1, 1, 34.5);
    std::vector<std::string> texts;
    for (int i = 0; i < 5; ++i) {
        texts.push_back(*orr::editorRightArrow(state, 1, 1));
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"34.6", "34.7", "34.8", "34.8", "34.8"}));
    storeValue(state, 1, 1, 0.3);
    texts.clear();
    for (int i = 0; i < 5; ++i) {
        texts.push_back(*orr::editorLeftArrow(state, 1, 1));
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"0.2", "0.1", "0.0", "0.0", "0.0"}));
    EXPECT_FALSE(std::signbit(state.stat1atkpercent));
}

TEST(PieceEditorHandlers, NoPieceOrRowOutsideTheDialogIsEdited) {
    MyHomePageState state;
    const MyHomePageState before;
    EXPECT_EQ(orr::editorSlider(state, 0, 1, 5), std::nullopt);
    EXPECT_EQ(orr::editorSlider(state, 6, 1, 5), std::nullopt);
    EXPECT_EQ(orr::editorRightArrow(state, 1, 0), std::nullopt);
    EXPECT_EQ(orr::editorLeftArrow(state, 1, 11), std::nullopt);
    EXPECT_EQ(orr::editorCheckbox(state, 1, 11, true), std::nullopt);
    EXPECT_EQ(orr::editorRowTap(state, 0, 0), std::nullopt);
    for (const auto& field : orr::allFields()) {
        EXPECT_TRUE(orr::readField(state, field) == orr::readField(before, field)) << field.name;
    }
}

// One tick of a sequence: the checkbox of `row` changed to `s`, and what follows.
struct Tick {
    int64_t row;
    bool s;
    bool accepted;
    bool switchAfter;
    int64_t counterAfter;
};

void runTicks(MyHomePageState& state, int64_t piece, const std::vector<Tick>& ticks,
              const std::string& name) {
    int step = 0;
    for (const Tick& tick : ticks) {
        ++step;
        const auto handed = orr::editorCheckbox(state, piece, tick.row, tick.s);
        EXPECT_EQ(handed.has_value(), tick.accepted) << name << " step " << step;
        if (handed) {
            EXPECT_EQ(*handed, orr::subStatValueText(state, piece, tick.row));
        }
        EXPECT_EQ(orr::subStatSwitch(state, piece, tick.row), tick.switchAfter)
            << name << " step " << step;
        EXPECT_EQ(counter(state, piece), tick.counterAfter) << name << " step " << step;
    }
}

TEST(PieceEditorCheckbox, AFifthTickIsRefusedUntilOneOfTheFourIsCleared) {
    MyHomePageState state;
    storeValue(state, 2, 5, 12.4);
    runTicks(state, 2,
             {
                 {1, true, true, true, 1},
                 {2, true, true, true, 2},
                 {6, true, true, true, 3},
                 {8, true, true, true, 4},
                 {5, true, false, false, 4}, // the fifth: refused, nothing handed on
                 {2, false, true, false, 3}, // untick: accepted
                 {5, true, true, true, 4},   // now the fifth row fits
                 {2, true, false, false, 4},
             },
             "plume");
    // The value of a cleared row stays, and comes back with its switch.
    EXPECT_EQ(orr::subStatValueText(state, 2, 5), "12.4");
}

TEST(PieceEditorCheckbox, TheLimitIsPerPiece) {
    MyHomePageState state;
    for (int64_t row = 1; row <= 4; ++row) {
        ASSERT_TRUE(orr::editorCheckbox(state, 2, row, true));
    }
    runTicks(state, 4,
             {{1, true, true, true, 1},
              {2, true, true, true, 2},
              {3, true, true, true, 3},
              {4, true, true, true, 4},
              {5, true, false, false, 4}},
             "goblet beside a full plume");
    EXPECT_EQ(counter(state, 2), 4);
}

TEST(PieceEditorCheckbox, TheLimitCountsTheSwitchesAsAFileLeftThem) {
    // Five on from a file, the counter still 0: a sixth is refused and the counter becomes 5;
    // with more than four on, only unticking is accepted until fewer than four remain.
    MyHomePageState five;
    for (const int64_t row : {1, 3, 5, 7, 9}) {
        storeSwitch(five, 3, row, true);
    }
    runTicks(five, 3,
             {
                 {2, true, false, false, 5},
                 {1, false, true, false, 4},
                 {2, true, false, false, 4},
                 {3, false, true, false, 3},
                 {2, true, true, true, 4},
             },
             "five on from a file");

    // Four on from a file: a fifth is refused at once.
    MyHomePageState four;
    for (const int64_t row : {6, 7, 8, 9}) {
        storeSwitch(four, 1, row, true);
    }
    runTicks(four, 1, {{10, true, false, false, 4}}, "four on from a file");

    // All off from a file (the counter left at 4 by an earlier count): four can be ticked.
    MyHomePageState none;
    none.stat5count = 4;
    runTicks(none, 5,
             {{1, true, true, true, 1},
              {2, true, true, true, 2},
              {3, true, true, true, 3},
              {4, true, true, true, 4}},
             "all off from a file");

    // A tick on a row already on stores it again; the counter counts what stands.
    runTicks(none, 5, {{4, true, false, true, 4}}, "ticking a ticked row with four on");
    runTicks(none, 5, {{4, false, true, false, 3}, {4, false, true, false, 3}}, "unticking twice");
}

// Every field whose value differs between two states.
std::vector<std::string> changedFields(const MyHomePageState& a, const MyHomePageState& b) {
    std::vector<std::string> changed;
    for (const auto& field : orr::allFields()) {
        if (!(orr::readField(a, field) == orr::readField(b, field))) {
            changed.emplace_back(field.name);
        }
    }
    return changed;
}

TEST(PieceEditorHandlers, APiecesHandlersChangeOnlyItsOwnFieldsAndTheLabel) {
    for (int64_t piece = 1; piece <= 5; ++piece) {
        const std::string own = "stat" + std::to_string(piece);
        MyHomePageState state;
        for (int64_t row = 1; row <= 10; ++row) {
            storeValue(state, piece, row, 3);
        }
        for (int64_t row = 1; row <= 10; ++row) {
            std::vector<std::optional<std::string>> handed;
            const MyHomePageState before = state;
            handed.push_back(orr::editorSlider(state, piece, row, 7.25));
            handed.push_back(orr::editorRightArrow(state, piece, row));
            handed.push_back(orr::editorLeftArrow(state, piece, row));
            handed.push_back(orr::editorLeftArrow(state, piece, row));
            handed.push_back(orr::editorCheckbox(state, piece, row, row <= 4));
            handed.push_back(orr::editorRowTap(state, piece, row));
            for (const auto& text : handed) {
                orr::setLabel(state, text);
            }
            const auto changed = changedFields(before, state);
            EXPECT_FALSE(changed.empty()) << "piece " << piece << " row " << row;
            for (const auto& name : changed) {
                EXPECT_TRUE(name.rfind(own, 0) == 0 || name == "dialoglabel")
                    << "piece " << piece << " row " << row << " changed " << name;
            }
        }
    }
}

} // namespace
