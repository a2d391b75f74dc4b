#include "analysis/characters/characters.h"
#include "analysis/shared_rows.h"
#include "engine/characters/characters.h"
#include "state/my_home_page_state.h"

namespace orr {

namespace {

// One loop of Teika Fire Dance: seven Pyro normal hits, CRIT Rate `allCR`.
SharedRowInputs teikaLoop(const MyHomePageState& s) {
    return {s.allCR,
            s.allCD,
            {s.bonusPyroDMGpercent, s.bonusNormalATKDMGpercent, s.bonusDMGpercent},
            "pyro",
            s.enemyPyroresv};
}

// H = 2 × hit 1 + hit 2 + hit 3 + 2 × hit 4 + hit 5, the multipliers of one loop.
double loopMultiplier(const MyHomePageState& s) {
    return teikaFireDanceLoop(s.hit1dmgpercent, s.hit2dmgpercent, s.hit3dmgpercent,
                              s.hit4dmgpercent, s.hit5dmgpercent);
}

// ATK row: the rise of the loop's expected damage for a × `basicatk` more ATK, in percent of
// the loop. Yun Jin's flat addition does not grow with ATK, so it stands in the loop alone and
// makes the gain smaller. Nothing is subtracted.
double loopAtkGain(const MyHomePageState& s, const SharedRowInputs& in, double a) {
    double rise = a * static_cast<double>(s.basicatk) * (loopMultiplier(s) / 100.0) *
                  (s.teikafiredancebonuspercent / 100.0) * in.bonus.factor();
    rise = throughDefence(s, rise);
    rise = rise * s.enemyPyrores;
    const double F = critExpectation(in.critRate, in.critDamage);
    return rise * F * 100.0 / s.teikafiredanceallhitdmgexp;
}

} // namespace

double yoimiyaGain(const MyHomePageState& s, GainRowKind kind, double step) {
    const SharedRowInputs in = teikaLoop(s);
    if (kind == GainRowKind::atk) {
        return loopAtkGain(s, in, step);
    }
    return sharedGain(s, in, kind, step);
}

} // namespace orr
