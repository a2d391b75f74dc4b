/*
 * ResistanceRecord fills its eight entries in the fixed element order and answers find by a linear
 * scan over them. TalentRow stores level–value pairs at index level minus one, so its find is a
 * range check and an index.
 */
#include "state/reference_tables.h"

#include <cmath>

namespace orr {

// If `others` names an element twice, the later value wins, because the inner loop keeps
// overwriting; an entry whose key is not an element is ignored.
ResistanceRecord::ResistanceRecord(int64_t base, std::span<const value_type> others) {
    for (std::size_t i = 0; i < elements.size(); ++i) {
        entries_[i] = value_type{elements[i], base};
        for (const auto& [element, value] : others) {
            if (element == elements[i]) {
                entries_[i].second = value;
            }
        }
    }
}

ResistanceRecord::const_iterator ResistanceRecord::find(std::string_view element) const {
    for (const auto& entry : entries_) {
        if (entry.first == element) {
            return &entry;
        }
    }
    return end();
}

TalentRow::TalentRow(const std::array<double, levelCount>& values, bool integers)
    : integers_(integers) {
    for (std::size_t i = 0; i < levels_.size(); ++i) {
        levels_[i] = value_type{static_cast<int64_t>(i) + 1, values[i]};
    }
}

TalentRow::const_iterator TalentRow::find(int64_t level) const {
    return level >= 1 && level <= levelCount ? &levels_[level - 1] : end();
}

std::optional<int64_t> TalentRow::integerAt(int64_t level) const {
    const auto it = find(level);
    if (!integers_ || it == end()) {
        return std::nullopt;
    }
    // llround rounds a half away from zero, so a stored 24.5 would read as 25.
    return static_cast<int64_t>(std::llround(it->second));
}

} // namespace orr
