/*
 * Maps each piece's ten sub-stat rows to registry entries once, by names built from the row table,
 * then reads and writes the state through those entries. The readers fall back to 0, false or
 * empty text when a piece, row or field is missing. Each control handler first resolves a Target
 * holding the row, a value pointer of the row's kind, the switch and the counter. If that fails,
 * the handler writes nothing and returns nothing. Otherwise it changes the value or switch in
 * place and returns the row's value text, whether or not anything changed.
 */
#include "editors/piece_editor.h"

#include <array>
#include <cmath>

#include "state/field_registry.h"
#include "state/my_home_page_state.h"
#include "state/number_text.h"

namespace orr {

namespace {

// The registry entries of one row's value and its switch; the code treats a null entry as a row it
// cannot edit.
struct RowFields {
    const FieldInfo* value = nullptr;
    const FieldInfo* on = nullptr;
};

struct PieceFields {
    std::array<RowFields, subStatRowCount> rows;
    const FieldInfo* count = nullptr;
};

// Every piece's fields, found once in the registry by the names the rows give.
const std::array<PieceFields, pieceCount>& fieldTable() {
    // Built on the first call and kept for the program's life. For piece 3 and row 4 (part
    // CRpercent) it looks up stat3CRpercent and stat3CRpercentOn, and the piece's counter is
    // stat3count.
    static const auto table = [] {
        std::array<PieceFields, pieceCount> pieces{};
        for (int64_t piece = 1; piece <= pieceCount; ++piece) {
            const std::string prefix = "stat" + std::to_string(piece);
            PieceFields& fields = pieces[static_cast<std::size_t>(piece - 1)];
            for (const SubStatRow& row : subStatRows()) {
                const std::string value = prefix + std::string(row.part);
                // A row lands at its own number minus one, so the table follows the rows' numbers,
                // not their order in the span.
                fields.rows[static_cast<std::size_t>(row.row - 1)] = {findField(value),
                                                                      findField(value + "On")};
            }
            fields.count = findField(prefix + "count");
        }
        return pieces;
    }();
    return table;
}

const RowFields* rowFields(int64_t piece, int64_t row) {
    if (piece < 1 || piece > pieceCount || row < 1 || row > subStatRowCount) {
        return nullptr;
    }
    return &fieldTable()[static_cast<std::size_t>(piece - 1)]
                .rows[static_cast<std::size_t>(row - 1)];
}

// What one row of one piece edits, resolved in a state.
struct Target {
    const SubStatRow& row;
    double* decimal; // set for a decimal row
    int64_t* whole;  // set for a whole row
    bool* on;
    int64_t* count;
};

// The value field is resolved both as a double and as a whole number, and the row's kind decides
// which of the two must have been found. A row is refused when its field's kind and its row kind
// differ, or when its switch or counter is not found.
std::optional<Target> targetOf(MyHomePageState& state, int64_t piece, int64_t rowNumber) {
    const SubStatRow* row = subStatRow(rowNumber);
    const RowFields* fields = rowFields(piece, rowNumber);
    if (row == nullptr || fields == nullptr || fields->value == nullptr || fields->on == nullptr) {
        return std::nullopt;
    }
    Target target{*row, fieldPointer<double>(state, *fields->value),
                  fieldPointer<int64_t>(state, *fields->value),
                  fieldPointer<bool>(state, *fields->on),
                  fieldPointer<int64_t>(state, *subStatCountField(piece))};
    const bool valueFits =
        row->kind == SubStatKind::decimal ? target.decimal != nullptr : target.whole != nullptr;
    if (!valueFits || target.on == nullptr || target.count == nullptr) {
        return std::nullopt;
    }
    return target;
}

// A decimal result of zero is stored as 0.0, never as -0.0 (-0.04 rounds to -0.0).
double withoutNegativeZero(double value) {
    // The comparison is true for -0.0 as well, so both zeros come out as +0.0.
    return value == 0 ? 0.0 : value;
}

std::string valueText(const Target& target) {
    return target.decimal != nullptr ? plainText(*target.decimal) : plainText(*target.whole);
}

int64_t wholeMaximum(const SubStatRow& row) {
    return static_cast<int64_t>(row.maximum);
}

} // namespace

const SubStatRow* subStatRow(int64_t row) {
    const auto all = subStatRows();
    if (row < 1 || row > static_cast<int64_t>(all.size())) {
        return nullptr;
    }
    return &all[static_cast<std::size_t>(row - 1)];
}

// Matches by address, so only the registry's own entry is found; the row comes from its position
// within the piece, which is the same in each piece.
const SubStatRow* subStatRowOf(const FieldInfo& field) {
    for (const PieceFields& piece : fieldTable()) {
        for (size_t row = 0; row < piece.rows.size(); ++row) {
            if (piece.rows[row].value == &field) {
                return subStatRow(static_cast<int64_t>(row) + 1);
            }
        }
    }
    return nullptr;
}

const FieldInfo* subStatValueField(int64_t piece, int64_t row) {
    const RowFields* fields = rowFields(piece, row);
    return fields == nullptr ? nullptr : fields->value;
}

const FieldInfo* subStatSwitchField(int64_t piece, int64_t row) {
    const RowFields* fields = rowFields(piece, row);
    return fields == nullptr ? nullptr : fields->on;
}

const FieldInfo* subStatCountField(int64_t piece) {
    if (piece < 1 || piece > pieceCount) {
        return nullptr;
    }
    return fieldTable()[static_cast<std::size_t>(piece - 1)].count;
}

// Tries the field as a double first, then as a whole number; a field that is neither gives 0.0, as
// a missing row does.
double subStatValue(const MyHomePageState& state, int64_t piece, int64_t row) {
    const FieldInfo* field = subStatValueField(piece, row);
    if (field == nullptr) {
        return 0.0;
    }
    if (const double* decimal = fieldPointer<double>(state, *field)) {
        return *decimal;
    }
    const int64_t* whole = fieldPointer<int64_t>(state, *field);
    return whole == nullptr ? 0.0 : static_cast<double>(*whole);
}

bool subStatSwitch(const MyHomePageState& state, int64_t piece, int64_t row) {
    const FieldInfo* field = subStatSwitchField(piece, row);
    const bool* on = field == nullptr ? nullptr : fieldPointer<bool>(state, *field);
    return on != nullptr && *on;
}

std::string subStatValueText(const MyHomePageState& state, int64_t piece, int64_t row) {
    const FieldInfo* field = subStatValueField(piece, row);
    if (field == nullptr) {
        return {};
    }
    if (const double* decimal = fieldPointer<double>(state, *field)) {
        return plainText(*decimal);
    }
    const int64_t* whole = fieldPointer<int64_t>(state, *field);
    return whole == nullptr ? std::string() : plainText(*whole);
}

// A switch that cannot be found counts as off.
int64_t subStatSwitchesOn(const MyHomePageState& state, int64_t piece) {
    int64_t on = 0;
    for (int64_t row = 1; row <= subStatRowCount; ++row) {
        on += subStatSwitch(state, piece, row) ? 1 : 0;
    }
    return on;
}

std::optional<std::string> editorSlider(MyHomePageState& state, int64_t piece, int64_t row,
                                        double v) {
    const auto target = targetOf(state, piece, row);
    if (!target || std::isnan(v)) {
        return std::nullopt;
    }
    // The NaN check above matters because fmax would turn NaN into 0 and store it. Row 1 (maximum
    // 34.8) with v = 40 stores 34.8, and v = -3 stores 0; row 8 with v = 57.9 stores 57.
    const double position = std::fmin(std::fmax(v, 0.0), target->row.maximum);
    if (target->decimal != nullptr) {
        *target->decimal = withoutNegativeZero(roundToOneDecimal(position));
    } else {
        *target->whole = static_cast<int64_t>(std::trunc(position));
    }
    return valueText(*target);
}

std::optional<std::string> editorRightArrow(MyHomePageState& state, int64_t piece, int64_t row) {
    const auto target = targetOf(state, piece, row);
    if (!target) {
        return std::nullopt;
    }
    const double maximum = target->row.maximum;
    if (target->decimal != nullptr) {
        double& value = *target->decimal;
        // At or above the maximum nothing changes, yet the text is still returned; from 34.7 the
        // step gives 34.8.
        if (value < maximum) {
            const double next = roundToOneDecimal(value + 0.1);
            // A value brought in off the grid (34.79) would step past the maximum.
            value = withoutNegativeZero(next > maximum ? maximum : next);
        }
    } else if (*target->whole < wholeMaximum(target->row)) {
        *target->whole += 1;
    }
    return valueText(*target);
}

std::optional<std::string> editorLeftArrow(MyHomePageState& state, int64_t piece, int64_t row) {
    const auto target = targetOf(state, piece, row);
    if (!target) {
        return std::nullopt;
    }
    if (target->decimal != nullptr) {
        double& value = *target->decimal;
        // From 0.1 the step rounds to 0.0; at 0 nothing changes.
        if (value > 0) {
            const double next = roundToOneDecimal(value - 0.1);
            // A value brought in off the grid (0.04) would step below 0.
            value = withoutNegativeZero(next < 0 ? 0.0 : next);
        }
    } else if (*target->whole > 0) {
        *target->whole -= 1;
    }
    return valueText(*target);
}

std::optional<std::string> editorCheckbox(MyHomePageState& state, int64_t piece, int64_t row,
                                          bool s) {
    const auto target = targetOf(state, piece, row);
    if (!target) {
        return std::nullopt;
    }
    // The counter is brought in line with the switches before anything else, even when the
    // change is then refused; nothing reads it.
    *target->count = subStatSwitchesOn(state, piece);
    // The test uses the count just taken, before this row changes. With four on, switching on is
    // refused even for a row already on, while switching off always passes.
    if (*target->count >= subStatLimit && s) {
        return std::nullopt;
    }
    *target->on = s;
    *target->count = subStatSwitchesOn(state, piece);
    return valueText(*target);
}

std::optional<std::string> editorRowTap(MyHomePageState& state, int64_t piece, int64_t row) {
    // Resolving the target still checks the piece, the row and the field kinds, so a tap on a row
    // that cannot be edited hands on nothing.
    const auto target = targetOf(state, piece, row);
    if (!target) {
        return std::nullopt;
    }
    return valueText(*target);
}

} // namespace orr
