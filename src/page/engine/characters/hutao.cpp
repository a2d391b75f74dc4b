// Hu Tao's own attacks: her normal hits, charged attack and plunges, whose element follows her
// skill state; her skill's Blood Blossom; her burst Spirit Soother with its low-HP row.

#include <array>

#include "page/engine/characters/characters.h"
#include "page/engine/damage.h"
#include "state/my_home_page_state.h"

namespace orr {

namespace {

using S = MyHomePageState;

struct HutaoAttack {
    TripleFields triple;
    double S::*multiplier;
    bool yunjin; // takes the Yun Jin addition
    double S::*bonusGroup;
};

// Her attacks whose element switches with `hutaoeOn`, in their order; only the five hits take
// the Yun Jin addition.
// clang-format off
const std::array<HutaoAttack, 9> switchedAttackRows{{
    {ORR_TRIPLE(hutaohit1), &S::hit1dmgpercent, true, &S::bonusNormalATKDMGpercent},
    {ORR_TRIPLE(hutaohit2), &S::hit2dmgpercent, true, &S::bonusNormalATKDMGpercent},
    {ORR_TRIPLE(hutaohit3), &S::hit3dmgpercent, true, &S::bonusNormalATKDMGpercent},
    {ORR_TRIPLE(hutaohit4), &S::hit4dmgpercent, true, &S::bonusNormalATKDMGpercent},
    {ORR_TRIPLE(hutaohit5), &S::hit5dmgpercent, true, &S::bonusNormalATKDMGpercent},
    {ORR_TRIPLE(hutaochargedatk), &S::chargedattackdmgpercent, false, &S::bonusChargedATKDMGpercent},
    {ORR_TRIPLE(hutaoplunge), &S::plungedmgpercent, false, &S::bonusPlungeATKDMGpercent},
    {ORR_TRIPLE(hutaolplunge), &S::lplungedmgpercent, false, &S::bonusPlungeATKDMGpercent},
    {ORR_TRIPLE(hutaohplunge), &S::hplungedmgpercent, false, &S::bonusPlungeATKDMGpercent},
}};
// clang-format on

// Pyro while her skill state `hutaoeOn` is set, Physical otherwise.
ElementPair switchedElement(const S& s) {
    return s.hutaoeOn ? pyroElement(s) : physicalElement(s);
}

void computeSwitchedAttack(S& s, const HutaoAttack& attack) {
    double base = scaled(s.allatk, s.*attack.multiplier);
    if (attack.yunjin) {
        base = base + yunjinAddition(s);
    }
    const ElementPair element = switchedElement(s);
    store(s, attack.triple,
          damageTriple(s, {.base = base,
                           .bonus = {element.bonus, s.*attack.bonusGroup, s.bonusDMGpercent},
                           .resistance = element.resistance,
                           .critRate = s.allCR,
                           .critDamage = s.allCD}));
}

// Blood Blossom, always Pyro: B = `allatk` × m / 100, plus 10 % of `allHP` with her second
// constellation.
void bloodBlossom(S& s) {
    const double base =
        scaled(s.allatk, s.bloodblossomdmgpercent) + (s.hutaoc2On ? 0.1 * s.allHP : 0.0);
    const ElementPair pyro = pyroElement(s);
    store(damageTriple(s, {.base = base,
                           .bonus = {pyro.bonus, s.bonusSkillDMGpercent, s.bonusDMGpercent},
                           .resistance = pyro.resistance,
                           .critRate = s.allCR,
                           .critDamage = s.allCD}),
          s.bloodblossomdmgnc, s.bloodblossomdmgexp, s.bloodblossomdmgc);
}

// Spirit Soother, always Pyro: the low-HP row replaces the ordinary one while `lowhpOn`, the
// switch that also raises her Pyro bonus, so both effects come together.
void spiritSoother(S& s) {
    const double m = s.lowhpOn ? s.spiritsootherlowhpdmgpercent : s.spiritsootherdmgpercent;
    const ElementPair pyro = pyroElement(s);
    store(damageTriple(s, {.base = scaled(s.allatk, m),
                           .bonus = {pyro.bonus, s.bonusBurstDMGpercent, s.bonusDMGpercent},
                           .resistance = pyro.resistance,
                           .critRate = burstCritRate(s),
                           .critDamage = s.allCD}),
          s.spiritsootherdmgnc, s.spiritsootherdmgexp, s.spiritsootherdmgc);
}

} // namespace

void hutaoAttacks(MyHomePageState& s) {
    for (const auto& attack : switchedAttackRows) {
        computeSwitchedAttack(s, attack);
    }
    bloodBlossom(s);
    spiritSoother(s);
}

} // namespace orr
