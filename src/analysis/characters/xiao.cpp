#include "analysis/characters/characters.h"
#include "analysis/shared_rows.h"
#include "engine/elements.h"
#include "state/my_home_page_state.h"

namespace orr {

namespace {

// The high plunge: Anemo while the burst state is on, else Physical. Its plunge bonus comes
// after the all-damage bonus.
SharedRowInputs highPlunge(const MyHomePageState& s) {
    const Element& element = xiaoBurstElement.in(s);
    return {s.allCR,
            s.allCD,
            {s.*element.bonus, s.bonusDMGpercent, s.bonusPlungeATKDMGpercent},
            element.key,
            s.*element.resistance};
}

} // namespace

// Every row is a shared one.
double xiaoGain(const MyHomePageState& s, GainRowKind kind, double step) {
    return sharedGain(s, highPlunge(s), kind, step);
}

} // namespace orr
