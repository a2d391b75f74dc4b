#include "analysis/characters/characters.h"
#include "analysis/shared_rows.h"
#include "engine/damage.h"
#include "state/my_home_page_state.h"

namespace orr {

namespace {

// The cutting hit of the burst: Cryo, a burst attack, so `burstCR` counts.
SharedRowInputs soumetsuCutting(const MyHomePageState& s) {
    return {burstCritRate(s),
            s.allCD,
            {s.bonusCryoDMGpercent, s.bonusBurstDMGpercent, s.bonusDMGpercent},
            "cryo",
            s.enemyCryoresv};
}

// ATK row: the expected damage that a × `basicatk` more ATK adds, in percent of
// `soumetsucuttingdmgexp`. The quill addition does not grow with ATK, so it stays out of the
// numerator and makes the gain smaller. Nothing is subtracted.
double cuttingAtkGain(const MyHomePageState& s, const SharedRowInputs& in, double a) {
    double N = a * static_cast<double>(s.basicatk);
    N = N * (s.soumetsucuttingdmgpercent / 100.0);
    N = N * in.bonus.factor();
    N = throughDefence(s, N);
    N = N * s.enemyCryores;
    return ((N * critExpectation(in.critRate, in.critDamage)) * 100.0) / s.soumetsucuttingdmgexp;
}

} // namespace

double ayakaGain(const MyHomePageState& s, GainRowKind kind, double step) {
    const SharedRowInputs in = soumetsuCutting(s);
    if (kind == GainRowKind::atk) {
        return cuttingAtkGain(s, in, step);
    }
    return sharedGain(s, in, kind, step);
}

} // namespace orr
