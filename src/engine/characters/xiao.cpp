// Step 14, Xiao: every attack of his own. His burst turns his normal, charged and plunging
// attacks from Physical to Anemo; his skill is always Anemo. The burst's damage bonus on
// those attacks is already inside the normal, charged and plunge groups.

#include <array>

#include "engine/attack_rows.h"
#include "engine/characters/characters.h"
#include "engine/damage.h"
#include "state/my_home_page_state.h"

namespace orr {

namespace {

using S = MyHomePageState;

// The element switch: the Anemo pair while `xiaoqOn`, else the Physical pair.
constexpr auto burstElement = switchedElement<xiaoBurstElement>;

// clang-format off
// triple, multiplier, flat additions, element, group, group place; the Yun Jin addition
// reaches his normal hits only
const auto xiaoAttackRows = std::to_array<AttackRow>({
    {ORR_TRIPLE(xiaohit1), &S::hit1dmgpercent, YunJinAdded, burstElement, &S::bonusNormalATKDMGpercent},
    {ORR_TRIPLE(xiaohit2), &S::hit2dmgpercent, YunJinAdded, burstElement, &S::bonusNormalATKDMGpercent},
    {ORR_TRIPLE(xiaohit3), &S::hit3dmgpercent, YunJinAdded, burstElement, &S::bonusNormalATKDMGpercent},
    {ORR_TRIPLE(xiaohit4), &S::hit4dmgpercent, YunJinAdded, burstElement, &S::bonusNormalATKDMGpercent},
    {ORR_TRIPLE(xiaohit5), &S::hit5dmgpercent, YunJinAdded, burstElement, &S::bonusNormalATKDMGpercent},
    {ORR_TRIPLE(xiaohit6), &S::hit6dmgpercent, YunJinAdded, burstElement, &S::bonusNormalATKDMGpercent},
    {ORR_TRIPLE(xiaochargedatk), &S::chargedattackdmgpercent, NoAdditions, burstElement, &S::bonusChargedATKDMGpercent},
    {ORR_TRIPLE(xiaoplunge), &S::plungedmgpercent, NoAdditions, burstElement, &S::bonusPlungeATKDMGpercent, GroupPlace::AfterAll},
    {ORR_TRIPLE(xiaolplunge), &S::lplungedmgpercent, NoAdditions, burstElement, &S::bonusPlungeATKDMGpercent, GroupPlace::AfterAll},
    {ORR_TRIPLE(xiaohplunge), &S::hplungedmgpercent, NoAdditions, burstElement, &S::bonusPlungeATKDMGpercent, GroupPlace::AfterAll},
    {ORR_TRIPLE(lemniscaticwindcycling), &S::lemniscaticwindcyclingdmgpercent, NoAdditions, anemoElement, &S::bonusSkillDMGpercent},
});
// clang-format on

} // namespace

void xiaoAttacks(MyHomePageState& s) {
    for (const auto& row : xiaoAttackRows) {
        computeAttack(s, row);
    }
}

} // namespace orr
