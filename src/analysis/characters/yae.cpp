#include "analysis/characters/characters.h"
#include "analysis/shared_rows.h"
#include "engine/stat_terms.h"
#include "state/my_home_page_state.h"

namespace orr {

namespace {

// Sesshou Sakura: Electro, a skill attack.
SharedRowInputs sesshouSakura(const MyHomePageState& s) {
    return {s.allCR,
            s.allCD,
            {s.bonusElectroDMGpercent, s.bonusSkillDMGpercent, s.bonusDMGpercent},
            "electro",
            s.enemyElectroresv};
}

// EM row: Elemental Mastery raises the skill bonus by 0.15 points per point, so a step of e
// points is a rise t = 0.15 × e / 100 of the bonus factor, added after its terms like the
// Damage Bonus row's 0.1. The roll step's t is the double 0.15 × 23 / 100 gives, just below
// 0.0345.
double emGain(const SharedRowInputs& in, double e) {
    const double t = enlightenedBlessingRate * e / 100.0;
    return damageBonusGain(in.bonus.factor(), t);
}

} // namespace

double yaeGain(const MyHomePageState& s, GainRowKind kind, double step) {
    const SharedRowInputs in = sesshouSakura(s);
    if (kind == GainRowKind::em) {
        return emGain(in, step);
    }
    return sharedGain(s, in, kind, step);
}

} // namespace orr
