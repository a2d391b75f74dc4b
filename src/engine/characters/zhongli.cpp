#include <array>

#include "engine/attack_rows.h"
#include "engine/characters/characters.h"
#include "engine/damage.h"
#include "state/my_home_page_state.h"

namespace orr {

namespace {

using S = MyHomePageState;

// Shares of max HP, in percent, added to the base of the skill attacks and of the burst.
constexpr double skillHPShare = 1.9;
constexpr double burstHPShare = 33.0;
// The Jade Shield's absorption is worth 1.5 times its listed amount, whatever the talent level.
constexpr double jadeShieldFactor = 1.5;

double skillHPAddition(const S& s) {
    return scaled(s.allHP, skillHPShare);
}

double burstHPAddition(const S& s) {
    return scaled(s.allHP, burstHPShare);
}

// Geo attacks, each adding its share of max HP to its base. Planet Befall weighs its
// expectation with `allCR` alone: unlike the other characters' bursts it takes no burst CRIT
// Rate of the weapon.
// clang-format off
// triple, multiplier, flat additions, element, group, group place, CRIT Rate, own rules
const auto skillAttacks = std::to_array<AttackRow>({
    {ORR_TRIPLE(stonestelepress), &S::stonestelepressdmgpercent, NoAdditions, geoElement, &S::bonusSkillDMGpercent, GroupPlace::BeforeAll, CritRateOf::Standard, {.addition = skillHPAddition}},
    {ORR_TRIPLE(stonestelehold), &S::stonesteleholddmgpercent, NoAdditions, geoElement, &S::bonusSkillDMGpercent, GroupPlace::BeforeAll, CritRateOf::Standard, {.addition = skillHPAddition}},
    {ORR_TRIPLE(resonance), &S::resonancedmgpercent, NoAdditions, geoElement, &S::bonusSkillDMGpercent, GroupPlace::BeforeAll, CritRateOf::Standard, {.addition = skillHPAddition}},
});
const AttackRow planetBefall{ORR_TRIPLE(planetbefall), &S::planetbefalldmgpercent, NoAdditions, geoElement, &S::bonusBurstDMGpercent, GroupPlace::BeforeAll, CritRateOf::Standard, {.addition = burstHPAddition}};
// clang-format on

// (base absorption + additional percent / 100 × max HP) × (1 + shield strength / 100) × 1.5.
double jadeShieldAbsorption(const S& s) {
    const double listed = s.zhonglishieldbaseabsorption +
                          s.zhongliadditionalshieldabsorptionpercent / 100.0 * s.allHP;
    return listed * (1.0 + s.bonusshieldstrength / 100.0) * jadeShieldFactor;
}

} // namespace

// Zhongli's skill, burst and Jade Shield.
void zhongliAttacks(MyHomePageState& s) {
    for (const auto& row : skillAttacks) {
        computeAttack(s, row);
    }
    computeAttack(s, planetBefall);
    s.jadeshieldabsorption = jadeShieldAbsorption(s);
}

} // namespace orr
