// Step 9: the Elemental Mastery reaction bonuses, the reaction bonuses in percent and the
// transformative reaction damages. No defence multiplier and no CRIT value enter them.

#include "engine/damage.h"
#include "engine/stat_terms.h"
#include "engine/steps.h"
#include "state/my_home_page_state.h"

namespace orr {

void reactions(MyHomePageState& s) {
    const int64_t E = s.allEM;
    // Fractions, not percent numbers.
    s.basicmeltpercent = amplifyingBonus(E);
    s.basicsuperconductpercent = static_cast<double>(16 * E) / static_cast<double>(E + 2000);

    const double T = s.basicsuperconductpercent;
    // The sets' terms are percents; the bonuses add them as fractions.
    const double thunderbird = static_cast<double>(valueOf(thunderbirdReaction, s)) / 100.0;
    const double witchOverload = static_cast<double>(valueOf(witchOverloadReaction, s)) / 100.0;
    const double witchAmplifying = static_cast<double>(valueOf(witchAmplifyingReaction, s)) / 100.0;

    // A character level without a reaction base (only a build file can bring one) keeps the
    // stored damages; the percents are still computed.
    const auto base = entry(s.reactionbasemap, s.level);
    const bool hasBase = base.has_value();
    const double L = static_cast<double>(base.value_or(0.0));

    s.superconductDMGpercent = (1.0 + T + thunderbird) * 100.0;
    if (hasBase) {
        s.superconductDMG = L * s.superconductDMGpercent / 100.0 * s.enemyCryores;
    }
    s.overloadDMGpercent = (1.0 + T + thunderbird + witchOverload) * 100.0;
    if (hasBase) {
        s.overloadDMG = L * 4.0 * s.overloadDMGpercent / 100.0 * s.enemyPyrores;
    }
    s.electrochargedDMGpercent = (1.0 + T + thunderbird) * 100.0;
    if (hasBase) {
        s.electrochargedDMG = L * 2.4 * s.electrochargedDMGpercent / 100.0 * s.enemyElectrores;
    }
    s.shatteredDMGpercent = (1.0 + T) * 100.0;
    if (hasBase) {
        s.shatteredDMG = L * 3.0 * s.shatteredDMGpercent / 100.0 * s.enemyPhysicalres;
    }
    s.vaporizeDMGpercent = (1.0 + s.basicmeltpercent + witchAmplifying) * 100.0;
    s.meltDMGpercent = (1.0 + s.basicmeltpercent + witchAmplifying) * 100.0;
    s.swirlDMGpercent = (1.0 + T) * 100.0;
    if (hasBase) {
        const double swirl = L * 1.2 * s.swirlDMGpercent / 100.0;
        s.swirlDMGonHydro = swirl * s.enemyHydrores;
        s.swirlDMGonPyro = swirl * s.enemyPyrores;
        s.swirlDMGonElectro = swirl * s.enemyElectrores;
        s.swirlDMGonCryo = swirl * s.enemyCryores;
    }
}

} // namespace orr
