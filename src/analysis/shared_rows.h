#pragma once

#include <cstdint>
#include <string_view>

#include "analysis/panel_analysis.h"
#include "engine/damage.h"

namespace orr {

// The quantities every card's gains are made of, and the rows that every card computes the
// same way. Each is evaluated term by term in the order written; integer fields stay integers
// until they meet a real, and every "/" is real division.

// The crit expectation factor F(C, D) and the amplifying bonus amp(x) are the engine's
// (`critExpectation`, `amplifyingBonus`).

// v × (`level` + 100) / ((1 − `enemydefdebuff` / 100) × (`enemylv` + 100) + 100 + `level`):
// the defence multiplier applied where a card's own rule puts it, numerator first.
// Not the engine's `defenceMultiplier`: v is multiplied by `level` + 100 before the one
// division, so the last bits follow the analysis's order rather than the page's quotient.
double throughDefence(const MyHomePageState& s, double value);

// The simple ATK row: ((a × `basicatk`) × 100) / `allatk`. Nothing is subtracted: the
// attack grows with `allatk` alone, so the quotient already is the rise.
double simpleAtkGain(const MyHomePageState& s, double a);

// F(C + c, D) × 100 / F(C, D) − 100; the cap applies to C + c.
double critRateGain(double critRate, double critDamage, double c);

// F(C, D + d) × 100 / F(C, D) − 100; the step is added to D before the division by 100.
double critDamageGain(double critRate, double critDamage, double d);

// (B + step) × 100 / B − 100, the step added after every term of B.
double damageBonusGain(double bonusFactor, double step);

// resmul(R − step) / resmul(R) × 100 − 100. Not a number when the enemy table gives 999 for
// `element`: the engine keeps an immune enemy immune whatever the reductions, so a lower RES
// gives no rise either.
double resDebuffGain(const MyHomePageState& s, std::string_view element, int64_t res, int64_t step);

// ((amp(`allEM` + e) + w) + 1) / ((amp(`allEM`) + w) + 1) × 100 − 100, w = 0.15 while
// `witch4On`: the rise of the attack's Melt or Vaporize damage.
double amplifyingEmGain(const MyHomePageState& s, int64_t e);

// What a card gives the shared rows.
struct SharedRowInputs {
    double critRate;          // C: `allCR`, or `allCR` + `burstCR` formed first
    double critDamage;        // D: `allCD`
    BonusTerms bonus;         // the card's bonus terms, in order
    std::string_view element; // the analysed attack's element key
    int64_t res;              // R: the enemy RES of that element
};

// The gain of a row kind that follows the shared rule: the simple ATK row, Crit Rate, Crit
// Damage, Damage Bonus, RES debuff and the amplifying EM row. The Energy Recharge, HP and DEF
// rows have no shared rule and give not a number here.
double sharedGain(const MyHomePageState& s, const SharedRowInputs& in, GainRowKind kind,
                  double step);

} // namespace orr
