// Step 14, Xiao: every attack of his own. His burst turns his normal, charged and plunging
// attacks from Physical to Anemo; his skill is always Anemo. The burst's damage bonus on
// those attacks is already inside the normal, charged and plunge groups.

#include <array>

#include "page/engine/characters/characters.h"
#include "page/engine/damage.h"
#include "state/my_home_page_state.h"

namespace orr {

namespace {

using S = MyHomePageState;

// The element switch: the Anemo pair while `xiaoqOn`, else the Physical pair.
ElementPair burstElement(const S& s) {
    return s.xiaoqOn ? anemoElement(s) : physicalElement(s);
}

// Where the attack-kind group stands in the bonus sum: before the all-damage bonus
// (El + group + all), or after it, as for plunges (El + all + group).
enum class GroupPlace { BeforeAll, AfterAll };

struct XiaoAttack {
    TripleFields triple;
    double S::*multiplier;
    ElementPair (*element)(const S&);
    double S::*bonusGroup;
    GroupPlace groupPlace;
    bool yunjin; // the Yun Jin addition reaches his normal hits only
};

constexpr auto Before = GroupPlace::BeforeAll;
constexpr auto After = GroupPlace::AfterAll;

// clang-format off
// triple, multiplier, element, group, group place, Yun Jin addition
const std::array<XiaoAttack, 11> xiaoAttackRows{{
    {ORR_TRIPLE(xiaohit1), &S::hit1dmgpercent, burstElement, &S::bonusNormalATKDMGpercent, Before, true},
    {ORR_TRIPLE(xiaohit2), &S::hit2dmgpercent, burstElement, &S::bonusNormalATKDMGpercent, Before, true},
    {ORR_TRIPLE(xiaohit3), &S::hit3dmgpercent, burstElement, &S::bonusNormalATKDMGpercent, Before, true},
    {ORR_TRIPLE(xiaohit4), &S::hit4dmgpercent, burstElement, &S::bonusNormalATKDMGpercent, Before, true},
    {ORR_TRIPLE(xiaohit5), &S::hit5dmgpercent, burstElement, &S::bonusNormalATKDMGpercent, Before, true},
    {ORR_TRIPLE(xiaohit6), &S::hit6dmgpercent, burstElement, &S::bonusNormalATKDMGpercent, Before, true},
    {ORR_TRIPLE(xiaochargedatk), &S::chargedattackdmgpercent, burstElement, &S::bonusChargedATKDMGpercent, Before, false},
    {ORR_TRIPLE(xiaoplunge), &S::plungedmgpercent, burstElement, &S::bonusPlungeATKDMGpercent, After, false},
    {ORR_TRIPLE(xiaolplunge), &S::lplungedmgpercent, burstElement, &S::bonusPlungeATKDMGpercent, After, false},
    {ORR_TRIPLE(xiaohplunge), &S::hplungedmgpercent, burstElement, &S::bonusPlungeATKDMGpercent, After, false},
    {ORR_TRIPLE(lemniscaticwindcycling), &S::lemniscaticwindcyclingdmgpercent, anemoElement, &S::bonusSkillDMGpercent, Before, false},
}};
// clang-format on

double attackBase(const S& s, const XiaoAttack& attack) {
    double base = scaled(s.allatk, s.*attack.multiplier);
    if (attack.yunjin) {
        base = base + yunjinAddition(s);
    }
    return base;
}

BonusTerms attackBonus(const S& s, const XiaoAttack& attack, const ElementPair& element) {
    const double group = s.*attack.bonusGroup;
    if (attack.groupPlace == GroupPlace::AfterAll) {
        return {element.bonus, s.bonusDMGpercent, group};
    }
    return {element.bonus, group, s.bonusDMGpercent};
}

void xiaoAttack(S& s, const XiaoAttack& attack) {
    const ElementPair element = attack.element(s);
    store(s, attack.triple,
          damageTriple(s, {.base = attackBase(s, attack),
                           .bonus = attackBonus(s, attack, element),
                           .resistance = element.resistance,
                           .critRate = s.allCR,
                           .critDamage = s.allCD}));
}

} // namespace

void xiaoAttacks(MyHomePageState& s) {
    for (const auto& attack : xiaoAttackRows) {
        xiaoAttack(s, attack);
    }
}

} // namespace orr
