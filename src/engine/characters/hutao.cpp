// Hu Tao's own attacks: her normal hits, charged attack and plunges, whose element follows her
// skill state; her skill's Blood Blossom; her burst Spirit Soother with its low-HP row.

#include <array>

#include "engine/attack_rows.h"
#include "engine/characters/characters.h"
#include "engine/damage.h"
#include "state/my_home_page_state.h"

namespace orr {

namespace {

using S = MyHomePageState;

// Pyro while her skill state `hutaoeOn` is set, Physical otherwise.
constexpr auto skillElement = switchedElement<hutaoSkillElement>;

// Blood Blossom's own addition: 10 % of `allHP` with her second constellation.
double bloodBlossomC2Addition(const S& s) {
    return s.hutaoc2On ? 0.1 * s.allHP : 0.0;
}

// Her attacks in their order: the nine whose element switches with `hutaoeOn` (only the five
// hits take the Yun Jin addition), then Blood Blossom and Spirit Soother, always Pyro.
// Spirit Soother's multiplier is chosen below.
// clang-format off
// triple, multiplier, flat additions, element, group, group place, CRIT Rate, own rules
const auto switchedAttackRows = std::to_array<AttackRow>({
    {ORR_TRIPLE(hutaohit1), &S::hit1dmgpercent, YunJinAdded, skillElement, &S::bonusNormalATKDMGpercent},
    {ORR_TRIPLE(hutaohit2), &S::hit2dmgpercent, YunJinAdded, skillElement, &S::bonusNormalATKDMGpercent},
    {ORR_TRIPLE(hutaohit3), &S::hit3dmgpercent, YunJinAdded, skillElement, &S::bonusNormalATKDMGpercent},
    {ORR_TRIPLE(hutaohit4), &S::hit4dmgpercent, YunJinAdded, skillElement, &S::bonusNormalATKDMGpercent},
    {ORR_TRIPLE(hutaohit5), &S::hit5dmgpercent, YunJinAdded, skillElement, &S::bonusNormalATKDMGpercent},
    {ORR_TRIPLE(hutaochargedatk), &S::chargedattackdmgpercent, NoAdditions, skillElement, &S::bonusChargedATKDMGpercent},
    {ORR_TRIPLE(hutaoplunge), &S::plungedmgpercent, NoAdditions, skillElement, &S::bonusPlungeATKDMGpercent},
    {ORR_TRIPLE(hutaolplunge), &S::lplungedmgpercent, NoAdditions, skillElement, &S::bonusPlungeATKDMGpercent},
    {ORR_TRIPLE(hutaohplunge), &S::hplungedmgpercent, NoAdditions, skillElement, &S::bonusPlungeATKDMGpercent},
});
const AttackRow bloodBlossom{ORR_TRIPLE(bloodblossom), &S::bloodblossomdmgpercent, NoAdditions, pyroElement, &S::bonusSkillDMGpercent, GroupPlace::BeforeAll, CritRateOf::Standard, {.addition = bloodBlossomC2Addition}};
const AttackRow spiritSoother{ORR_TRIPLE(spiritsoother), nullptr, NoAdditions, pyroElement, &S::bonusBurstDMGpercent, GroupPlace::BeforeAll, CritRateOf::Burst};
// clang-format on

} // namespace

double spiritSootherMultiplier(const MyHomePageState& s) {
    return s.lowhpOn ? s.spiritsootherlowhpdmgpercent : s.spiritsootherdmgpercent;
}

void hutaoAttacks(MyHomePageState& s) {
    for (const auto& row : switchedAttackRows) {
        computeAttack(s, row);
    }
    computeAttack(s, bloodBlossom);
    computeAttack(s, spiritSoother, scaled(s.allatk, spiritSootherMultiplier(s)));
}

} // namespace orr
