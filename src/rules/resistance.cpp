/*
 * Turns enemy resistance percentages into damage multipliers and checks immunity in the enemy
 * table.
 */
#include "rules/resistance.h"

#include "state/lookup.h"
#include "state/my_home_page_state.h"

namespace orr {

namespace {

constexpr int64_t kImmuneResistance = 999;

} // namespace

double enemyresvtores(int64_t res) {
    if (res < 0) {
        // A negative resistance raises damage by half its size.
        return 1.0 - static_cast<double>(res) / 2.0 / 100.0;
    }
    // For example, -20 gives 1.1 and 10 gives 0.9.
    if (res < 76) {
        return 1.0 - static_cast<double>(res) / 100.0;
    }
    // 75 gives 0.25 in the branch above, while 100 gives 1 / (4 + 1) = 0.2 here.
    if (res < 800) {
        const int64_t fourTimesRes = 4 * res;
        return 1.0 / (static_cast<double>(fourTimesRes) / 100.0 + 1.0);
    }
    return 0.0;
}

bool isImmuneResistance(int64_t tableResistance) {
    return tableResistance == kImmuneResistance;
}

bool enemyImmuneTo(const MyHomePageState& s, std::string_view element) {
    const auto* tableValue = lookup(s.enemyresmap, s.enemytype, element);
    return tableValue != nullptr && isImmuneResistance(*tableValue);
}

} // namespace orr
