#include "analysis/characters/characters.h"
#include "analysis/shared_rows.h"
#include "state/my_home_page_state.h"

namespace orr {

namespace {

// The high plunge: Anemo while the burst state is on, else Physical. Its plunge bonus comes
// after the all-damage bonus.
SharedRowInputs highPlunge(const MyHomePageState& s) {
    const bool anemo = s.xiaoqOn;
    return {s.allCR,
            s.allCD,
            {anemo ? s.bonusAnemoDMGpercent : s.bonusPhysicalDMGpercent, s.bonusDMGpercent,
             s.bonusPlungeATKDMGpercent},
            anemo ? "anemo" : "physical",
            anemo ? s.enemyAnemoresv : s.enemyPhysicalresv};
}

} // namespace

// Every row is a shared one.
double xiaoGain(const MyHomePageState& s, GainRowKind kind, double step) {
    return sharedGain(s, highPlunge(s), kind, step);
}

} // namespace orr
