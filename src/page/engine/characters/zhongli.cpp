#include <array>

#include "page/engine/characters/characters.h"

#include "page/engine/damage.h"
#include "state/my_home_page_state.h"

namespace orr {

namespace {

using S = MyHomePageState;

// Shares of max HP, in percent, added to the base of the skill attacks and of the burst.
constexpr double skillHPShare = 1.9;
constexpr double burstHPShare = 33.0;
// The Jade Shield's absorption is worth 1.5 times its listed amount, whatever the talent level.
constexpr double jadeShieldFactor = 1.5;

struct SkillAttack {
    TripleFields triple;
    double S::*multiplier;
};

// clang-format off

// The skill attacks, each scaling on ATK and adding the same share of max HP.
const std::array<SkillAttack, 3> skillAttacks{{
    {ORR_TRIPLE(stonestelepress), &S::stonestelepressdmgpercent},
    {ORR_TRIPLE(stonestelehold), &S::stonesteleholddmgpercent},
    {ORR_TRIPLE(resonance), &S::resonancedmgpercent},
}};

const TripleFields planetBefall = ORR_TRIPLE(planetbefall);

// clang-format on

// A Geo attack with the given base and attack-kind group, at the character's own CRIT Rate.
DamageTriple geoAttack(const S& s, double base, double group) {
    const ElementPair geo = geoElement(s);
    return damageTriple(s, {.base = base,
                            .bonus = {geo.bonus, group, s.bonusDMGpercent},
                            .resistance = geo.resistance,
                            .critRate = s.allCR,
                            .critDamage = s.allCD});
}

// (base absorption + additional percent / 100 × max HP) × (1 + shield strength / 100) × 1.5.
double jadeShieldAbsorption(const S& s) {
    const double listed = s.zhonglishieldbaseabsorption +
                          s.zhongliadditionalshieldabsorptionpercent / 100.0 * s.allHP;
    return listed * (1.0 + s.bonusshieldstrength / 100.0) * jadeShieldFactor;
}

} // namespace

// Zhongli's skill, burst and Jade Shield.
void zhongliAttacks(MyHomePageState& s) {
    for (const auto& attack : skillAttacks) {
        const double base = scaled(s.allatk, s.*attack.multiplier) + scaled(s.allHP, skillHPShare);
        store(s, attack.triple, geoAttack(s, base, s.bonusSkillDMGpercent));
    }

    // Planet Befall weighs its expectation with `allCR` alone: unlike the other characters'
    // bursts it takes no burst CRIT Rate of the weapon.
    const double burstBase =
        scaled(s.allatk, s.planetbefalldmgpercent) + scaled(s.allHP, burstHPShare);
    store(s, planetBefall, geoAttack(s, burstBase, s.bonusBurstDMGpercent));

    s.jadeshieldabsorption = jadeShieldAbsorption(s);
}

} // namespace orr
