#include "analysis/characters/characters.h"
#include "analysis/shared_rows.h"
#include "engine/elements.h"
#include "engine/weapon_passives.h"
#include "state/lookup.h"
#include "state/my_home_page_state.h"

namespace orr {

namespace {

// The charged attack: Pyro while Paramita Papilio is on, else Physical.
SharedRowInputs chargedAttack(const MyHomePageState& s) {
    const Element& element = hutaoSkillElement.in(s);
    return {s.allCR,
            s.allCD,
            {s.*element.bonus, s.bonusChargedATKDMGpercent, s.bonusDMGpercent},
            element.key,
            s.*element.resistance};
}

// HP row: h × `lvlhp` more HP, turned into ATK by the three terms that take a share of HP,
// in the order homa, low HP, Paramita Papilio, none capped. Only these three count, on
// purpose: the row gives the rise of ATK alone.
double hpGain(const MyHomePageState& s, double h) {
    const double addedHp = static_cast<double>(s.lvlhp) * h;
    const bool homa = s.weapon == "homa";
    double A = s.allatk;
    if (homa) {
        A = A + (addedHp * weapon_passive::homaAtk.at(s.weaponref)) / 100.0;
    }
    if (homa && s.lowhpOn) {
        A = A + (addedHp * weapon_passive::homaLowHpAtk.at(s.weaponref)) / 100.0;
    }
    if (s.currentcharacter == "hutao" && s.hutaoeOn) {
        // A skill level outside the talent table (only a build file can bring one) adds nothing,
        // as on the page.
        const auto percent = entry(s.hutaotalents, "paramita atk increase", s.eskilllv);
        if (percent) {
            A = A + (addedHp * *percent) / 100.0;
        }
    }
    return (A * 100.0) / s.allatk - 100.0;
}

} // namespace

// The EM row is the amplifying one, Physical or not.
double hutaoGain(const MyHomePageState& s, GainRowKind kind, double step) {
    if (kind == GainRowKind::hp) {
        return hpGain(s, step);
    }
    return sharedGain(s, chargedAttack(s), kind, step);
}

} // namespace orr
