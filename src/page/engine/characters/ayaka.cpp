#include <array>

#include "page/engine/characters/atk_attack_rows.h"
#include "page/engine/characters/characters.h"
#include "page/engine/damage.h"
#include "state/my_home_page_state.h"

namespace orr {

namespace {

using S = MyHomePageState;

// Ayaka's attacks, all Cryo, in their order. The Cryo hits, charged attack and plunges reuse
// the multipliers of the generic Physical attacks but take none of their flat additions.
// clang-format off
const std::array<AtkAttackRow, 12> ayakaRows{{
    {ORR_TRIPLE(cyrohit1), &S::hit1dmgpercent, &S::bonusNormalATKDMGpercent, YunJinAdded | QuillAdded, CritRateOf::Standard},
    {ORR_TRIPLE(cyrohit2), &S::hit2dmgpercent, &S::bonusNormalATKDMGpercent, YunJinAdded | QuillAdded, CritRateOf::Standard},
    {ORR_TRIPLE(cyrohit3), &S::hit3dmgpercent, &S::bonusNormalATKDMGpercent, YunJinAdded | QuillAdded, CritRateOf::Standard},
    {ORR_TRIPLE(cyrohit4), &S::hit4dmgpercent, &S::bonusNormalATKDMGpercent, YunJinAdded | QuillAdded, CritRateOf::Standard},
    {ORR_TRIPLE(cyrohit5), &S::hit5dmgpercent, &S::bonusNormalATKDMGpercent, YunJinAdded | QuillAdded, CritRateOf::Standard},
    {ORR_TRIPLE(cyrochargedatk), &S::chargedattackdmgpercent, &S::bonusChargedATKDMGpercent, QuillAdded, CritRateOf::Standard},
    {ORR_TRIPLE(cyroplunge), &S::plungedmgpercent, &S::bonusPlungeATKDMGpercent, QuillAdded, CritRateOf::Standard},
    {ORR_TRIPLE(cyrolplunge), &S::lplungedmgpercent, &S::bonusPlungeATKDMGpercent, QuillAdded, CritRateOf::Standard},
    {ORR_TRIPLE(cyrohplunge), &S::hplungedmgpercent, &S::bonusPlungeATKDMGpercent, QuillAdded, CritRateOf::Standard},
    {ORR_TRIPLE(hyouka), &S::hyoukadmgpercent, &S::bonusSkillDMGpercent, QuillAdded, CritRateOf::Standard},
    {ORR_TRIPLE(soumetsucutting), &S::soumetsucuttingdmgpercent, &S::bonusBurstDMGpercent, QuillAdded, CritRateOf::Burst},
    {ORR_TRIPLE(soumetsubloom), &S::soumetsubloomdmgpercent, &S::bonusBurstDMGpercent, QuillAdded, CritRateOf::Burst},
}};
// clang-format on

} // namespace

// Ayaka's Cryo normal, charged and plunging attacks, her skill and her two burst hits.
void ayakaAttacks(MyHomePageState& s) {
    const ElementPair cryo = cryoElement(s);
    for (const auto& row : ayakaRows) {
        computeAtkAttack(s, row, cryo);
    }
}

} // namespace orr
