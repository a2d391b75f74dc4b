#include <array>

#include "engine/attack_rows.h"
#include "engine/characters/characters.h"
#include "engine/damage.h"
#include "state/my_home_page_state.h"

namespace orr {

namespace {

using S = MyHomePageState;

// Ayaka's attacks, all Cryo, in their order. The Cryo hits, charged attack and plunges reuse
// the multipliers of the generic Physical attacks but take none of their flat additions
// except Yun Jin's.
// clang-format off
// triple, multiplier, flat additions, element, group, group place, CRIT Rate
const auto ayakaRows = std::to_array<AttackRow>({
    {ORR_TRIPLE(cyrohit1), &S::hit1dmgpercent, YunJinAdded | QuillAdded, cryoElement, &S::bonusNormalATKDMGpercent},
    {ORR_TRIPLE(cyrohit2), &S::hit2dmgpercent, YunJinAdded | QuillAdded, cryoElement, &S::bonusNormalATKDMGpercent},
    {ORR_TRIPLE(cyrohit3), &S::hit3dmgpercent, YunJinAdded | QuillAdded, cryoElement, &S::bonusNormalATKDMGpercent},
    {ORR_TRIPLE(cyrohit4), &S::hit4dmgpercent, YunJinAdded | QuillAdded, cryoElement, &S::bonusNormalATKDMGpercent},
    {ORR_TRIPLE(cyrohit5), &S::hit5dmgpercent, YunJinAdded | QuillAdded, cryoElement, &S::bonusNormalATKDMGpercent},
    {ORR_TRIPLE(cyrochargedatk), &S::chargedattackdmgpercent, QuillAdded, cryoElement, &S::bonusChargedATKDMGpercent},
    {ORR_TRIPLE(cyroplunge), &S::plungedmgpercent, QuillAdded, cryoElement, &S::bonusPlungeATKDMGpercent},
    {ORR_TRIPLE(cyrolplunge), &S::lplungedmgpercent, QuillAdded, cryoElement, &S::bonusPlungeATKDMGpercent},
    {ORR_TRIPLE(cyrohplunge), &S::hplungedmgpercent, QuillAdded, cryoElement, &S::bonusPlungeATKDMGpercent},
    {ORR_TRIPLE(hyouka), &S::hyoukadmgpercent, QuillAdded, cryoElement, &S::bonusSkillDMGpercent},
    {ORR_TRIPLE(soumetsucutting), &S::soumetsucuttingdmgpercent, QuillAdded, cryoElement, &S::bonusBurstDMGpercent, GroupPlace::BeforeAll, CritRateOf::Burst},
    {ORR_TRIPLE(soumetsubloom), &S::soumetsubloomdmgpercent, QuillAdded, cryoElement, &S::bonusBurstDMGpercent, GroupPlace::BeforeAll, CritRateOf::Burst},
});
// clang-format on

} // namespace

// Ayaka's Cryo normal, charged and plunging attacks, her skill and her two burst hits.
void ayakaAttacks(MyHomePageState& s) {
    for (const auto& row : ayakaRows) {
        computeAttack(s, row);
    }
}

} // namespace orr
