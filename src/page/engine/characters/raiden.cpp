// Raiden's own attacks, Electro throughout: the skill hit and its coordinated attack, the
// burst slash and the hits, charged attack and plunges of her burst state with their Resolve
// stacks, then the energy her burst-state hits restore.

#include <array>

#include "page/engine/characters/characters.h"
#include "page/engine/damage.h"
#include "state/my_home_page_state.h"

namespace orr {

namespace {

using S = MyHomePageState;

// Which CRIT Rate an attack's expectation uses.
enum class CritRate { All, AllPlusBurst };

// Which defence factor an attack uses: always the full term, or 0.4 of it while her second
// constellation ignores 60 % of the enemy's defence.
enum class Defence { Full, BurstIgnore };

struct RaidenAttack {
    TripleFields triple;
    double S::*multiplier;
    double S::*resolvePerStack; // none for the skill attacks
    double S::*bonusGroup;
    CritRate critRate;
    Defence defence;
};

// Her attacks in their order. The burst-state hits, charged attack and plunges count as burst
// damage: they take the burst group, not the normal, charged or plunge groups.
// clang-format off
const std::array<RaidenAttack, 12> raidenAttackRows{{
    {ORR_TRIPLE(transcendence), &S::transcendencedmgpercent, nullptr, &S::bonusSkillDMGpercent, CritRate::All, Defence::Full},
    {ORR_TRIPLE(transcendenceco), &S::transcendencecodmgpercent, nullptr, &S::bonusSkillDMGpercent, CritRate::All, Defence::Full},
    {ORR_TRIPLE(musounohitotachi), &S::musounohitotachidmgpercent, &S::resolveinitpercent, &S::bonusBurstDMGpercent, CritRate::AllPlusBurst, Defence::BurstIgnore},
    {ORR_TRIPLE(musoushinsetsuhit1), &S::musoushinsetsuhit1dmgpercent, &S::resolvepercent, &S::bonusBurstDMGpercent, CritRate::AllPlusBurst, Defence::BurstIgnore},
    {ORR_TRIPLE(musoushinsetsuhit2), &S::musoushinsetsuhit2dmgpercent, &S::resolvepercent, &S::bonusBurstDMGpercent, CritRate::AllPlusBurst, Defence::BurstIgnore},
    {ORR_TRIPLE(musoushinsetsuhit3), &S::musoushinsetsuhit3dmgpercent, &S::resolvepercent, &S::bonusBurstDMGpercent, CritRate::AllPlusBurst, Defence::BurstIgnore},
    {ORR_TRIPLE(musoushinsetsuhit4), &S::musoushinsetsuhit4dmgpercent, &S::resolvepercent, &S::bonusBurstDMGpercent, CritRate::AllPlusBurst, Defence::BurstIgnore},
    {ORR_TRIPLE(musoushinsetsuhit5), &S::musoushinsetsuhit5dmgpercent, &S::resolvepercent, &S::bonusBurstDMGpercent, CritRate::AllPlusBurst, Defence::BurstIgnore},
    {ORR_TRIPLE(musoushinsetsuchargedatk), &S::musoushinsetsuchargedatkdmgpercent, &S::resolvepercent, &S::bonusBurstDMGpercent, CritRate::AllPlusBurst, Defence::BurstIgnore},
    {ORR_TRIPLE(musoushinsetsuplunge), &S::musoushinsetsuplungedmgpercent, &S::resolvepercent, &S::bonusBurstDMGpercent, CritRate::AllPlusBurst, Defence::BurstIgnore},
    {ORR_TRIPLE(musoushinsetsulplunge), &S::musoushinsetsulplungedmgpercent, &S::resolvepercent, &S::bonusBurstDMGpercent, CritRate::AllPlusBurst, Defence::BurstIgnore},
    {ORR_TRIPLE(musoushinsetsuhplunge), &S::musoushinsetsuhplungedmgpercent, &S::resolvepercent, &S::bonusBurstDMGpercent, CritRate::AllPlusBurst, Defence::BurstIgnore},
}};
// clang-format on

// B = `allatk` × m / 100 for the skill attacks; with Resolve stacks,
// B = `allatk` × (m / 100 + p × `raidenresolvestacks` / 100), p the row's percent per stack.
// No flat addition enters her attacks.
double raidenBase(const S& s, const RaidenAttack& attack) {
    const double m = s.*attack.multiplier;
    if (attack.resolvePerStack == nullptr) {
        return scaled(s.allatk, m);
    }
    const double p = s.*attack.resolvePerStack;
    const double stacks = static_cast<double>(s.raidenresolvestacks);
    return s.allatk * (m / 100.0 + p * stacks / 100.0);
}

double critRateOf(const S& s, CritRate rate) {
    return rate == CritRate::AllPlusBurst ? burstCritRate(s) : s.allCR;
}

// k = 1 − 0.6 for the burst attacks while `raidenc2On`, else 1.
double defenceFactorOf(const S& s, Defence defence) {
    return defence == Defence::BurstIgnore && s.raidenc2On ? 1.0 - 0.6 : 1.0;
}

void computeRaidenAttack(S& s, const RaidenAttack& attack) {
    const ElementPair electro = electroElement(s);
    store(s, attack.triple,
          damageTriple(s, {.base = raidenBase(s, attack),
                           .bonus = {electro.bonus, s.*attack.bonusGroup, s.bonusDMGpercent},
                           .resistance = electro.resistance,
                           .critRate = critRateOf(s, attack.critRate),
                           .critDamage = s.allCD,
                           .defenceFactor = defenceFactorOf(s, attack.defence)}));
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
    for (const auto& attack : raidenAttackRows) {
        computeRaidenAttack(s, attack);
    }
    energyRestoration(s);
}

} // namespace orr
