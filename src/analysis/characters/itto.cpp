#include "analysis/characters/characters.h"
#include "analysis/shared_rows.h"
#include "engine/elements.h"
#include "engine/weapon_passives.h"
#include "state/my_home_page_state.h"

namespace orr {

namespace {

// The combo slash: Geo while the burst is on, else Physical; CRIT Rate `allCR`. The Crit rows
// read `allCD` as it stands, on purpose: the sixth constellation's CRIT DMG, which the page
// adds to this attack, changes no gain.
SharedRowInputs comboSlash(const MyHomePageState& s) {
    const Element& element = ittoBurstElement.in(s);
    return {s.allCR,
            s.allCD,
            {s.*element.bonus, s.bonusChargedATKDMGpercent, s.bonusDMGpercent},
            element.key,
            s.*element.resistance};
}

double multiplier(const MyHomePageState& s) {
    return s.aratakikesagiricomboslashdmgpercent / 100.0;
}

// The talent's 35 % of DEF.
double talentTerm(const MyHomePageState& s, double def) {
    return s.ittotalentOn ? 0.35 * def : 0.0;
}

// "redhorn": (10r + 30) % of DEF.
double redhornTerm(const MyHomePageState& s, double def) {
    if (s.weapon != "redhorn") {
        return 0.0;
    }
    return def * static_cast<double>(weapon_passive::redhornAddition.at(s.weaponref)) / 100.0;
}

// The base of the combo slash, the part an ATK or DEF step changes: ATK × P / 100, then the
// talent term, then the Redhorn term. The multipliers after it cancel in every gain.
double comboSlashBase(const MyHomePageState& s) {
    return (s.allatk * multiplier(s) + talentTerm(s, s.alldef)) + redhornTerm(s, s.alldef);
}

// ATK row: the base's rise for a × `basicatk` more ATK, in percent of the base. Nothing is
// subtracted.
double ittoAtkGain(const MyHomePageState& s, double a) {
    return a * static_cast<double>(s.basicatk) * multiplier(s) * 100.0 / comboSlashBase(s);
}

// DEF row: d × `lvldef` more DEF reaches the attack through ATK while the burst is on, through
// the talent term and through the Redhorn term.
double defGain(const MyHomePageState& s, double d) {
    const double addedDef = d * static_cast<double>(s.lvldef);
    const double Q =
        s.ittoqOn ? addedDef * s.royaldescentbeholdittotheevildef2atkpercent / 100.0 : 0.0;
    const double raisedDef = s.alldef + addedDef;
    const double N =
        ((s.allatk + Q) * multiplier(s) + talentTerm(s, raisedDef)) + redhornTerm(s, raisedDef);
    return N * 100.0 / comboSlashBase(s) - 100.0;
}

} // namespace

double ittoGain(const MyHomePageState& s, GainRowKind kind, double step) {
    switch (kind) {
    case GainRowKind::atk:
        return ittoAtkGain(s, step);
    case GainRowKind::def:
        return defGain(s, step);
    default:
        return sharedGain(s, comboSlash(s), kind, step);
    }
}

} // namespace orr
