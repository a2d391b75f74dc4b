#include "analysis/characters/characters.h"
#include "analysis/shared_rows.h"
#include "state/my_home_page_state.h"

namespace orr {

namespace {

// One charged Frostflake Arrow with its Bloom: Cryo, CRIT Rate `allCR`.
SharedRowInputs frostflakeAll(const MyHomePageState& s) {
    return {s.allCR,
            s.allCD,
            {s.bonusCryoDMGpercent, s.bonusChargedATKDMGpercent, s.bonusDMGpercent},
            "cryo",
            s.enemyCryoresv};
}

// The two hits differ in their talent multiplier and their charged-attack bonus.
struct Hit {
    double multiplierPercent;
    double kindBonusPercent;
};

Hit bloom(const MyHomePageState& s) {
    return {s.frostflakebloomdmgpercent, s.bloomBonusChargedATKDMGpercent};
}
Hit arrow(const MyHomePageState& s) {
    return {s.frostflakedmgpercent, s.bonusChargedATKDMGpercent};
}

// A hit's expected damage from the base b: its bonus factor (plus `extraBonus` after its
// terms), the defence multiplier, the Cryo multiplier and the crit expectation, in turn.
double hitValue(const MyHomePageState& s, const Hit& hit, double b, double extraBonus) {
    const BonusTerms bonus{s.bonusCryoDMGpercent, hit.kindBonusPercent, s.bonusDMGpercent};
    double V = b * (bonus.factor() + extraBonus);
    V = throughDefence(s, V);
    V = V * s.enemyCryores;
    return V * critExpectation(s.allCR, s.allCD);
}

// ATK row: what a × `basicatk` more ATK adds to both hits, in percent of the pair's expected
// damage. The quill addition does not grow with ATK, so it stays out of the numerator and
// makes the gain smaller. Nothing is subtracted.
double bothHitsAtkGain(const MyHomePageState& s, double a) {
    const double added = a * static_cast<double>(s.basicatk);
    const double vBloom = hitValue(s, bloom(s), added * (s.frostflakebloomdmgpercent / 100.0), 0.0);
    const double vArrow = hitValue(s, arrow(s), added * (s.frostflakedmgpercent / 100.0), 0.0);
    return ((vBloom + vArrow) * 100.0) / s.frostflakealldmgexp;
}

// Damage Bonus row: both hits rebuilt with 0.1 more on their own bonus factors.
double bothHitsDamageBonusGain(const MyHomePageState& s, double step) {
    const double quill = quillAddition(s);
    const double vBloom =
        hitValue(s, bloom(s), s.allatk * (s.frostflakebloomdmgpercent / 100.0) + quill, step);
    const double vArrow =
        hitValue(s, arrow(s), s.allatk * (s.frostflakedmgpercent / 100.0) + quill, step);
    return ((vBloom + vArrow) * 100.0) / s.frostflakealldmgexp - 100.0;
}

} // namespace

double ganyuGain(const MyHomePageState& s, GainRowKind kind, double step) {
    switch (kind) {
    case GainRowKind::atk:
        return bothHitsAtkGain(s, step);
    case GainRowKind::damageBonus:
        return bothHitsDamageBonusGain(s, step);
    default:
        return sharedGain(s, frostflakeAll(s), kind, step);
    }
}

} // namespace orr
