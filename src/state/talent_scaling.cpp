// Builds the talent tables from the talent data: sequence rows scaled level by level, then the
// values shared by rows of one level-1 value and sequence, then single rows' off-sequence
// values, then the rows given in full.

#include "state/talent_scaling.h"
#include "state/reference_data.h"

#include <cmath>
#include <string_view>
#include <vector>

namespace orr {

// Rounding to the nearest count absorbs binary error: 35.64 × 100 may come out a hair off 3564 as
// a double, and llround still gives 3564.
int64_t toHundredths(double value) {
    return std::llround(value * 100.0);
}

double scaledTalentValue(double level1, double factorPercent) {
    // level1 × factor / 100 in hundredths is (level1 in hundredths) × (factor in hundredths)
    // / 10000.
    const int64_t product = toHundredths(level1) * toHundredths(factorPercent);
    // Adding 5000 before dividing by 10000 rounds halves up; a negative product is rounded by its
    // magnitude and negated, so both signs go away from zero. Example: 31.73 at factor 108.14
    // gives 3173 × 10814 = 34312822, hence 3431, so 34.31.
    const int64_t hundredths =
        product >= 0 ? (product + 5000) / 10000 : -((-product + 5000) / 10000);
    return static_cast<double>(hundredths) / 100.0;
}

namespace data {
namespace {

struct PendingRow {
    TalentTableField table;
    std::string_view name;
    int64_t level1Hundredths;
    char sequence;
    std::array<double, TalentRow::levelCount> values;
};

// Returns the first sequence with that letter, or nullptr for an unknown letter, which makes
// fillTalentTables skip the row.
const TalentSequence* findSequence(char name) {
    for (const auto& sequence : talentSequences()) {
        if (sequence.name == name) {
            return &sequence;
        }
    }
    return nullptr;
}

} // namespace

// Order matters: each later step overwrites what an earlier one set, so an off-sequence value
// beats a shared value at the same level, and a full row replaces a scaled row of the same key.
void fillTalentTables(ReferenceTables& tables) {
    std::vector<PendingRow> rows;
    rows.reserve(talentSequenceRows().size());
    for (const auto& row : talentSequenceRows()) {
        const TalentSequence* sequence = findSequence(row.sequence);
        if (sequence == nullptr) {
            continue;
        }
        PendingRow pending{row.table, row.name, toHundredths(row.level1), row.sequence, {}};
        for (std::size_t i = 0; i < pending.values.size(); ++i) {
            pending.values[i] = scaledTalentValue(row.level1, sequence->factors[i]);
        }
        rows.push_back(pending);
    }

    const auto inRange = [](int64_t level) { return level >= 1 && level <= TalentRow::levelCount; };

    for (const auto& shared : talentSharedValues()) {
        if (!inRange(shared.level)) {
            continue;
        }
        const int64_t level1 = toHundredths(shared.level1);
        for (auto& row : rows) {
            // Level-1 values are compared as integer hundredths, not as doubles that might differ
            // in their last bits.
            if (row.level1Hundredths == level1 && row.sequence == shared.sequence) {
                row.values[shared.level - 1] = shared.value;
            }
        }
    }

    for (const auto& off : talentOffSequenceValues()) {
        if (!inRange(off.level)) {
            continue;
        }
        for (auto& row : rows) {
            if (row.table == off.table && row.name == off.name) {
                row.values[off.level - 1] = off.value;
            }
        }
    }

    // TalentRow's integers flag defaults to false here, so no scaled row reads as integers.
    for (const auto& row : rows) {
        (tables.*row.table).insert_or_assign(std::string(row.name), TalentRow(row.values));
    }
    for (const auto& row : talentFullRows()) {
        (tables.*row.table)
            .insert_or_assign(std::string(row.name), TalentRow(row.values, row.integers));
    }
}

} // namespace data
} // namespace orr
