/*
 * Implements the rules most cards share: each forms the attack's factor with the step and without
 * it, and returns the rise in percent; sharedGain routes a row kind to its rule using the inputs a
 * card supplies.
 */
#include "analysis/shared_rows.h"

#include <limits>

#include "rules/resistance.h"
#include "state/my_home_page_state.h"

namespace orr {

// At level 90, enemy level 90 and no debuff, levelTerm is 190 and the divisor is 190 + 100 + 90 =
// 380, which halves the value.
double throughDefence(const MyHomePageState& s, double value) {
    const int64_t levelTerm = s.level + 100;
    const int64_t enemyLevelTerm = s.enemylv + 100;
    const double defenceLeft = 1.0 - static_cast<double>(s.enemydefdebuff) / 100.0;
    const double divisor =
        defenceLeft * static_cast<double>(enemyLevelTerm) + 100.0 + static_cast<double>(s.level);
    return value * static_cast<double>(levelTerm) / divisor;
}

double simpleAtkGain(const MyHomePageState& s, double a) {
    // With a = 0.1, basicatk 800 and allatk 2000, the gain is 80 × 100 / 2000 = 4 %.
    return ((a * static_cast<double>(s.basicatk)) * 100.0) / s.allatk;
}

double critRateGain(double critRate, double critDamage, double c) {
    const double N = critExpectation(critRate + c, critDamage) * 100.0;
    return N / critExpectation(critRate, critDamage) - 100.0;
}

double critDamageGain(double critRate, double critDamage, double d) {
    const double N = critExpectation(critRate, critDamage + d) * 100.0;
    return N / critExpectation(critRate, critDamage) - 100.0;
}

double damageBonusGain(double bonusFactor, double step) {
    // With B = 1.5 and the 0.1 step, the gain is 160 / 1.5 − 100, about 6.7 %.
    const double N = (bonusFactor + step) * 100.0;
    return N / bonusFactor - 100.0;
}

double resDebuffGain(const MyHomePageState& s, std::string_view element, int64_t res,
                     int64_t step) {
    if (enemyImmuneTo(s, element)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return (enemyresvtores(res - step) / enemyresvtores(res)) * 100.0 - 100.0;
}

double amplifyingEmGain(const MyHomePageState& s, int64_t e) {
    // w appears in both quotients, so while the set is on, the same EM step gives a smaller rise.
    const double w = s.witch4On ? 0.15 : 0.0;
    const double N = (amplifyingBonus(s.allEM + e) + w) + 1.0;
    const double M = (amplifyingBonus(s.allEM) + w) + 1.0;
    return (N / M) * 100.0 - 100.0;
}

double sharedGain(const MyHomePageState& s, const SharedRowInputs& in, GainRowKind kind,
                  double step) {
    switch (kind) {
    case GainRowKind::atk:
        return simpleAtkGain(s, step);
    case GainRowKind::critRate:
        return critRateGain(in.critRate, in.critDamage, step);
    case GainRowKind::critDamage:
        return critDamageGain(in.critRate, in.critDamage, step);
    case GainRowKind::damageBonus:
        return damageBonusGain(in.bonus.factor(), step);
    case GainRowKind::resDebuff:
        // The RES and EM steps are cut to whole numbers here; every table size for these kinds is
        // already whole.
        return resDebuffGain(s, in.element, in.res, static_cast<int64_t>(step));
    case GainRowKind::em:
        return amplifyingEmGain(s, static_cast<int64_t>(step));
    case GainRowKind::energyRecharge:
    case GainRowKind::hp:
    case GainRowKind::def:
        break;
    }
    return std::numeric_limits<double>::quiet_NaN();
}

} // namespace orr
