// Raiden's own attacks, Electro throughout: the skill hit and its coordinated attack, the
// burst slash and the hits, charged attack and plunges of her burst state with their Resolve
// stacks, then the energy her burst-state hits restore.

#include <array>

#include "engine/attack_rows.h"
#include "engine/characters/characters.h"
#include "engine/damage.h"
#include "state/my_home_page_state.h"

namespace orr {

namespace {

using S = MyHomePageState;

// The burst attacks' defence factor: k = 1 − 0.6 while her second constellation
// `raidenc2On` ignores 60 % of the enemy's defence, else 1.
double burstDefenceFactor(const S& s) {
    return s.raidenc2On ? 1.0 - 0.6 : 1.0;
}

constexpr OwnRules burstDefence{.defenceFactor = burstDefenceFactor};

// A burst attack and its Resolve percent per stack.
struct BurstAttack {
    AttackRow attack;
    double S::*resolvePerStack;
};

// Her attacks in their order: the skill attacks, then the burst slash and the burst-state
// hits, charged attack and plunges. These count as burst damage: they take the burst group,
// not the normal, charged or plunge groups. No flat addition enters her attacks.
// clang-format off
// triple, multiplier, flat additions, element, group, group place, CRIT Rate, own rules
const auto skillRows = std::to_array<AttackRow>({
    {ORR_TRIPLE(transcendence), &S::transcendencedmgpercent, NoAdditions, electroElement, &S::bonusSkillDMGpercent},
    {ORR_TRIPLE(transcendenceco), &S::transcendencecodmgpercent, NoAdditions, electroElement, &S::bonusSkillDMGpercent},
});

// {attack row}, Resolve percent per stack
const auto burstRows = std::to_array<BurstAttack>({
    {{ORR_TRIPLE(musounohitotachi), &S::musounohitotachidmgpercent, NoAdditions, electroElement, &S::bonusBurstDMGpercent, GroupPlace::BeforeAll, CritRateOf::Burst, burstDefence}, &S::resolveinitpercent},
    {{ORR_TRIPLE(musoushinsetsuhit1), &S::musoushinsetsuhit1dmgpercent, NoAdditions, electroElement, &S::bonusBurstDMGpercent, GroupPlace::BeforeAll, CritRateOf::Burst, burstDefence}, &S::resolvepercent},
    {{ORR_TRIPLE(musoushinsetsuhit2), &S::musoushinsetsuhit2dmgpercent, NoAdditions, electroElement, &S::bonusBurstDMGpercent, GroupPlace::BeforeAll, CritRateOf::Burst, burstDefence}, &S::resolvepercent},
    {{ORR_TRIPLE(musoushinsetsuhit3), &S::musoushinsetsuhit3dmgpercent, NoAdditions, electroElement, &S::bonusBurstDMGpercent, GroupPlace::BeforeAll, CritRateOf::Burst, burstDefence}, &S::resolvepercent},
    {{ORR_TRIPLE(musoushinsetsuhit4), &S::musoushinsetsuhit4dmgpercent, NoAdditions, electroElement, &S::bonusBurstDMGpercent, GroupPlace::BeforeAll, CritRateOf::Burst, burstDefence}, &S::resolvepercent},
    {{ORR_TRIPLE(musoushinsetsuhit5), &S::musoushinsetsuhit5dmgpercent, NoAdditions, electroElement, &S::bonusBurstDMGpercent, GroupPlace::BeforeAll, CritRateOf::Burst, burstDefence}, &S::resolvepercent},
    {{ORR_TRIPLE(musoushinsetsuchargedatk), &S::musoushinsetsuchargedatkdmgpercent, NoAdditions, electroElement, &S::bonusBurstDMGpercent, GroupPlace::BeforeAll, CritRateOf::Burst, burstDefence}, &S::resolvepercent},
    {{ORR_TRIPLE(musoushinsetsuplunge), &S::musoushinsetsuplungedmgpercent, NoAdditions, electroElement, &S::bonusBurstDMGpercent, GroupPlace::BeforeAll, CritRateOf::Burst, burstDefence}, &S::resolvepercent},
    {{ORR_TRIPLE(musoushinsetsulplunge), &S::musoushinsetsulplungedmgpercent, NoAdditions, electroElement, &S::bonusBurstDMGpercent, GroupPlace::BeforeAll, CritRateOf::Burst, burstDefence}, &S::resolvepercent},
    {{ORR_TRIPLE(musoushinsetsuhplunge), &S::musoushinsetsuhplungedmgpercent, NoAdditions, electroElement, &S::bonusBurstDMGpercent, GroupPlace::BeforeAll, CritRateOf::Burst, burstDefence}, &S::resolvepercent},
});
// Her burst has ten attacks.
static_assert(burstRows.size() == 10);
// clang-format on

// The scaled part of a burst attack with its Resolve stacks:
// `allatk` × (m / 100 + p × `raidenresolvestacks` / 100), p the row's percent per stack.
double resolveScaledPart(const S& s, const BurstAttack& burst) {
    const double m = s.*burst.attack.multiplier;
    const double p = s.*burst.resolvePerStack;
    const double stacks = static_cast<double>(s.raidenresolvestacks);
    return s.allatk * (m / 100.0 + p * stacks / 100.0);
}

// The energy a burst-state hit restores: the talent value raised by 60 % of the Energy
// Recharge above 100. Neither value is clamped.
void energyRestoration(S& s) {
    s.musouisshinenergyrestorationpercent = (s.allER - 100.0) * 0.6;
    s.musouisshinenergyrestorationvalue =
        (1.0 + s.musouisshinenergyrestorationpercent / 100.0) * s.musouisshinenergyrestoration;
}

} // namespace

void raidenAttacks(MyHomePageState& s) {
    for (const auto& row : skillRows) {
        computeAttack(s, row);
    }
    for (const auto& burst : burstRows) {
        computeAttack(s, burst.attack, resolveScaledPart(s, burst));
    }
    energyRestoration(s);
}

} // namespace orr
