#include <array>

#include "engine/attack_rows.h"
#include "engine/characters/characters.h"
#include "engine/damage.h"
#include "state/my_home_page_state.h"

namespace orr {

namespace {

using S = MyHomePageState;

// Sesshou Sakura's defence factor: 0.4 while Yae's sixth constellation lets it ignore 60 % of
// the enemy's defence, else 1.
double sesshouSakuraDefenceFactor(const S& s) {
    return s.yaec6On ? 0.4 : 1.0;
}

// Every attack of Yae is Electro and scales on ATK.
// clang-format off
// triple, multiplier, flat additions, element, group, group place, CRIT Rate, own rules
const auto yaeAttackRows = std::to_array<AttackRow>({
    {ORR_TRIPLE(yaehit1), &S::hit1dmgpercent, YunJinAdded, electroElement, &S::bonusNormalATKDMGpercent},
    {ORR_TRIPLE(yaehit2), &S::hit2dmgpercent, YunJinAdded, electroElement, &S::bonusNormalATKDMGpercent},
    {ORR_TRIPLE(yaehit3), &S::hit3dmgpercent, YunJinAdded, electroElement, &S::bonusNormalATKDMGpercent},
    {ORR_TRIPLE(yaechargedatk), &S::chargedattackdmgpercent, NoAdditions, electroElement, &S::bonusChargedATKDMGpercent},
    {ORR_TRIPLE(yaeplunge), &S::plungedmgpercent, NoAdditions, electroElement, &S::bonusPlungeATKDMGpercent, GroupPlace::AfterAll},
    {ORR_TRIPLE(yaelplunge), &S::lplungedmgpercent, NoAdditions, electroElement, &S::bonusPlungeATKDMGpercent, GroupPlace::AfterAll},
    {ORR_TRIPLE(yaehplunge), &S::hplungedmgpercent, NoAdditions, electroElement, &S::bonusPlungeATKDMGpercent, GroupPlace::AfterAll},
    {ORR_TRIPLE(sesshousakura), &S::sesshousakuradmgpercent, NoAdditions, electroElement, &S::bonusSkillDMGpercent, GroupPlace::BeforeAll, CritRateOf::Standard, {.defenceFactor = sesshouSakuraDefenceFactor}},
    {ORR_TRIPLE(tenkokenshin), &S::tenkokenshindmgpercent, NoAdditions, electroElement, &S::bonusBurstDMGpercent},
    {ORR_TRIPLE(tenkothunderbolt), &S::tenkothunderboltdmgpercent, NoAdditions, electroElement, &S::bonusBurstDMGpercent},
});
// clang-format on

} // namespace

// Yae's normal, charged and plunging attacks, Sesshou Sakura, and her two burst hits.
void yaeAttacks(MyHomePageState& s) {
    for (const auto& row : yaeAttackRows) {
        computeAttack(s, row);
    }
}

} // namespace orr
