#pragma once

// What the tests of the rebuild and the attack evaluation share: the characters' theme ids, the
// comparison with a value worked out by hand, an attack's three result fields under a name, the
// hand-worked triples they are checked against, and the states the tests start from.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/damage.h"
#include "engine/rebuild.h"
#include "state/my_home_page_state.h"

namespace orr::enginetest {

// Theme ids of the characters.
inline constexpr int64_t kGanyu = 0;
inline constexpr int64_t kYoimiya = 1;
inline constexpr int64_t kAyaka = 2;
inline constexpr int64_t kRaiden = 3;
inline constexpr int64_t kHutao = 4;
inline constexpr int64_t kEula = 5;
inline constexpr int64_t kItto = 6;
inline constexpr int64_t kXiao = 7;
inline constexpr int64_t kZhongli = 8;
inline constexpr int64_t kYae = 9;

// Relative tolerance for values worked out by hand in a different order of operations.
inline void expectNear(double actual, double expected, const std::string& what = {}) {
    EXPECT_NEAR(actual, expected, 1e-9 * std::max(1.0, std::abs(expected))) << what;
}

// An attack's three result fields, with the name a failure is reported under.
struct Attack {
    const char* name;
    TripleFields fields;
};

// The attack `stem` named by its stem (ORR_TRIPLE / ORR_TRIPLE_NO_DMG give its fields).
// clang-format off
#define ORR_ATTACK(stem) ::orr::enginetest::Attack{#stem, ORR_TRIPLE(stem)}
#define ORR_ATTACK_NO_DMG(stem) ::orr::enginetest::Attack{#stem, ORR_TRIPLE_NO_DMG(stem)}
// clang-format on

// Non-critical, expected and critical damage worked out by hand.
struct Triple {
    double nc, expected, c;
};

// The three values of `attack` against `expected`; `context` (a scenario or a table row)
// leads the failure message.
inline void expectTriple(const MyHomePageState& s, const Attack& attack, const Triple& expected,
                         const std::string& context = {}) {
    const std::string what =
        context.empty() ? std::string(attack.name) : context + ": " + attack.name;
    expectNear(s.*attack.fields.nc, expected.nc, what + " nc");
    expectNear(s.*attack.fields.expected, expected.expected, what + " exp");
    expectNear(s.*attack.fields.c, expected.c, what + " c");
}

// Each attack's expected value equal to its critical one, as with a CRIT Rate of 100 or more.
inline void expectExpectedEqualsCritical(const MyHomePageState& s,
                                         const std::vector<Attack>& attacks) {
    for (const auto& attack : attacks) {
        expectNear(s.*attack.fields.expected, s.*attack.fields.c, attack.name);
    }
}

// One row of a table of attacks and their hand-worked triples.
struct TripleRow {
    Attack attack;
    double nc, expected, c;
};

inline void expectTriple(const MyHomePageState& s, const TripleRow& row,
                         const std::string& context = {}) {
    expectTriple(s, row.attack, {row.nc, row.expected, row.c}, context);
}

inline void expectTriples(const MyHomePageState& s, std::initializer_list<TripleRow> rows,
                          const std::string& context) {
    for (const auto& row : rows) {
        expectTriple(s, row, context);
    }
}

// A row worked out from the attack's base B: nc = B × perBase (perBase = bonus factor ×
// defence multiplier × resistance multiplier).
struct BaseRow {
    Attack attack;
    double base;
    double perBase;
};

// nc = B × perBase; expected = nc × expFactor; critical = nc × critFactor.
inline void expectFromBase(const MyHomePageState& s, const BaseRow& row, double expFactor,
                           double critFactor) {
    const double nc = row.base * row.perBase;
    expectTriple(s, row.attack, {nc, nc * expFactor, nc * critFactor});
}

// The damage rule with M = 0.5 (character and enemy at one level, no DEF reduction):
// nc = B × (1 + P/100) × 0.5 × R, c = nc × (1 + D/100), exp = nc × (1 + D/100 × min(C, 100)/100).
// Used where a test works B, P, R and D out by hand.
inline Triple tripleAtHalfDefence(double B, double P, double R, double D, double C) {
    const double nc = B * (1.0 + P / 100.0) * 0.5 * R;
    return {nc, nc * (1.0 + D / 100.0 * std::min(C, 100.0) / 100.0), nc * (1.0 + D / 100.0)};
}

// A state for one character's attack block alone, its totals, groups and resistances set by
// hand, each bonus to its own value so that a wrong pick shows: ATK 2000, DEF 1000, CRIT Rate
// 50 and CRIT DMG 100 (burst CRIT Rate 30, which none of these attacks takes); normal 10,
// charged 20, plunge 30, skill 40 and burst 50; all-damage 5; Physical 1 against a Physical
// resistance multiplier of 0.9. Character and enemy at level 90 with no DEF reduction:
// M = 190 / 380 = 0.5. The caller adds the element and the talent multipliers.
inline MyHomePageState handSetTotals(const char* character) {
    MyHomePageState s;
    s.currentcharacter = character;
    s.level = 90;
    s.enemylv = 90;
    s.enemydefdebuff = 0;
    s.allatk = 2000.0;
    s.alldef = 1000.0;
    s.allCR = 50.0;
    s.allCD = 100.0;
    s.burstCR = 30.0;
    s.bonusNormalATKDMGpercent = 10.0;
    s.bonusChargedATKDMGpercent = 20.0;
    s.bonusPlungeATKDMGpercent = 30.0;
    s.bonusSkillDMGpercent = 40.0;
    s.bonusBurstDMGpercent = 50.0;
    s.bonusDMGpercent = 5.0;
    s.bonusPhysicalDMGpercent = 1.0;
    s.enemyPhysicalres = 0.9;
    return s;
}

using StateSetup = std::function<void(MyHomePageState&)>;

// A new state changed by `setup`, then rebuilt once for `themeId`.
inline MyHomePageState rebuiltWith(int64_t themeId, const StateSetup& setup = {}) {
    MyHomePageState s;
    if (setup) {
        setup(s);
    }
    rebuild(s, themeId);
    return s;
}

// The same with all three talents at level 1 first, where the talent rows hold their level-1
// values.
inline MyHomePageState atTalentLevelOne(int64_t themeId, const StateSetup& setup = {}) {
    return rebuiltWith(themeId, [&](MyHomePageState& s) {
        s.normalatklv = s.eskilllv = s.eburstlv = 1;
        if (setup) {
            setup(s);
        }
    });
}

// A new state shown for a character (which applies its default weapon), then changed by
// `setup` as the player would, then rebuilt.
inline MyHomePageState shownThenRebuilt(int64_t themeId, const StateSetup& setup = {}) {
    MyHomePageState s;
    rebuild(s, themeId);
    if (setup) {
        setup(s);
    }
    rebuild(s, themeId);
    return s;
}

} // namespace orr::enginetest
