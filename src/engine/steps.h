#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "state/lookup.h"
#include "state/reference_tables.h"

namespace orr {

struct MyHomePageState;

// The steps of one rebuild, in the order `rebuild` runs them. Each reads the results of the
// earlier ones and writes only computed fields of the state.

void characterSwitch(MyHomePageState& s, int64_t themeId); // step 1
void prelude(MyHomePageState& s);                          // step 2
void energyRechargeTotal(MyHomePageState& s);              // step 3
void hpTotal(MyHomePageState& s);
void defTotal(MyHomePageState& s);
void atkTotal(MyHomePageState& s);
void elementalMasteryTotal(MyHomePageState& s);
void critRateTotal(MyHomePageState& s); // step 4
void critDamageTotal(MyHomePageState& s);
void shieldStrength(MyHomePageState& s);
void bonusGroups(MyHomePageState& s);        // step 5
void elementBonuses(MyHomePageState& s);     // step 6
void enemyResistances(MyHomePageState& s);   // step 7
void talentMultipliers(MyHomePageState& s);  // step 8
void reactions(MyHomePageState& s);          // step 9
void genericAttacks(MyHomePageState& s);     // step 10
void normalAttackTotals(MyHomePageState& s); // step 12

// The rebuild steps that run the current character's attack block, by their numbers in the
// rebuild order and the characters whose blocks they run: one before the normal-attack totals
// (step 12), three after them.
enum class AttackStep {
    ayakaGanyuYoimiya = 11,
    raidenHutao = 13,
    eulaIttoXiao = 14,
    zhongliYae = 15, // then the weapons' extra hits
};

// The current character's attack block, when the character table puts it in `step`.
void characterAttacks(MyHomePageState& s, AttackStep step);
// The weapons' extra hits, the end of step 15.
void weaponExtraHits(MyHomePageState& s);

// A character's ascension stat, from whichever of `levelERmap`, `levelCRmap`, `levelCDmap` and
// `levelGeoDMGpercentmap` is given: `fallback` when the table has no row for the current
// character; else the row's value at `level`, and `field` keeps its value when the level is
// missing.
void ascensionStat(const MyHomePageState& s, const TextTable<NumberTable<double>>& table,
                   double fallback, double& field);

// `value` while `condition` holds, else 0: one conditional term of a sum.
template <class T> T when(bool condition, T value) {
    return condition ? value : T{};
}

// A talent table's row at a talent level, as a real number; nothing when the row or the
// level is missing (only a build file can bring a level outside 1 to 15).
template <class Table>
std::optional<double> talentValue(const Table& table, const char* row, int64_t level) {
    const auto* found = lookup(table, row, level);
    if (found == nullptr) {
        return std::nullopt;
    }
    return static_cast<double>(*found);
}

} // namespace orr
