#include "analysis/characters/characters.h"
#include "analysis/shared_rows.h"
#include "engine/damage.h"
#include "state/my_home_page_state.h"

namespace orr {

namespace {

// Lightfall Sword: Physical, a burst attack. The card counts `burstCR` although the page's
// own expectation of this attack does not, and the fourth constellation's 25 comes last.
SharedRowInputs lightfallSword(const MyHomePageState& s) {
    const double c4 = s.eulac4On ? 25.0 : 0.0;
    return {burstCritRate(s),
            s.allCD,
            {s.bonusPhysicalDMGpercent, s.bonusDMGpercent, s.bonusBurstDMGpercent, c4},
            "physical",
            s.enemyPhysicalresv};
}

} // namespace

// Every row is a shared one.
double eulaGain(const MyHomePageState& s, GainRowKind kind, double step) {
    return sharedGain(s, lightfallSword(s), kind, step);
}

} // namespace orr
