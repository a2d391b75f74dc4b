#include "analysis/characters/characters.h"
#include "analysis/shared_rows.h"
#include "engine/damage.h"
#include "engine/stat_terms.h"
#include "engine/weapon_passives.h"
#include "state/my_home_page_state.h"

namespace orr {

namespace {

// Musounohitotachi: Electro, a burst attack, so `burstCR` counts.
SharedRowInputs musounohitotachi(const MyHomePageState& s) {
    return {burstCritRate(s),
            s.allCD,
            {s.bonusElectroDMGpercent, s.bonusBurstDMGpercent, s.bonusDMGpercent},
            "electro",
            s.enemyElectroresv};
}

// The ATK that "engulfinglightning" adds for e more Energy Recharge. The cap acts on the step
// as a whole, on purpose: a step whose raised share reaches 10r + 70 adds nothing, even the
// part of it below the cap.
double engulfingAtk(const MyHomePageState& s, double e) {
    if (!s.engulfingatkOn) {
        return 0.0;
    }
    const int64_t r = s.weaponref;
    const int64_t perPoint = weapon_passive::timelessDreamShare.at(r);
    const double share = (s.allER + e - 100.0) * static_cast<double>(perPoint) / 100.0;
    if (share >= static_cast<double>(weapon_passive::timelessDreamMaximum.at(r))) {
        return 0.0;
    }
    return (static_cast<double>(s.basicatk) / 100.0) * (e * static_cast<double>(perPoint) / 100.0);
}

// The burst bonus in percent that the "tsuba" 4-piece adds for e more Energy Recharge; all or
// nothing at its cap of 75, like the weapon's share.
double tsubaBurstBonus(const MyHomePageState& s, double e) {
    if (!s.tsuba4On) {
        return 0.0;
    }
    if ((s.allER + e) / 4.0 >= 75.0) {
        return 0.0;
    }
    return e / 4.0;
}

// Energy Recharge row: the three roads from Energy Recharge to this attack's damage, the
// weapon's ATK, the set's burst bonus and raiden's own Electro bonus of 0.4 per point (p, a
// fraction of the bonus factor, counted whatever the switches). The roll step's p is the
// double 0.4 × 6.5 / 100 gives, just above 0.026.
double energyRechargeGain(const MyHomePageState& s, const SharedRowInputs& in, double e) {
    const double A = s.allatk + engulfingAtk(s, e);
    const double E = tsubaBurstBonus(s, e);
    const double p = enlightenedOneRate * e / 100.0;
    const double B = in.bonus.factor();
    return A * (B + E / 100.0 + p) * 100.0 / (s.allatk * B) - 100.0;
}

} // namespace

double raidenGain(const MyHomePageState& s, GainRowKind kind, double step) {
    const SharedRowInputs in = musounohitotachi(s);
    if (kind == GainRowKind::energyRecharge) {
        return energyRechargeGain(s, in, step);
    }
    return sharedGain(s, in, kind, step);
}

} // namespace orr
