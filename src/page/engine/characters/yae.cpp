#include <array>

#include "page/engine/characters/characters.h"

#include "page/engine/damage.h"
#include "state/my_home_page_state.h"

namespace orr {

namespace {

using S = MyHomePageState;

// The defence factor an attack uses: always 1, or 0.4 while Yae's sixth constellation
// lets Sesshou Sakura ignore 60 % of the enemy's defence.
enum class Defence { Full, IgnoredWithC6 };

struct YaeAttack {
    TripleFields triple;
    double S::*multiplier;
    // The bonus percentages after the Electro bonus, in the order they are added.
    std::array<double S::*, 2> bonus;
    bool yunjin; // normal-attack hits take the Yun Jin addition
    Defence defence;
};

// clang-format off

constexpr auto normal = &S::bonusNormalATKDMGpercent;
constexpr auto charged = &S::bonusChargedATKDMGpercent;
constexpr auto plunge = &S::bonusPlungeATKDMGpercent;
constexpr auto skill = &S::bonusSkillDMGpercent;
constexpr auto burst = &S::bonusBurstDMGpercent;
constexpr auto all = &S::bonusDMGpercent;

// Every attack of Yae is Electro and scales on ATK.
const std::array<YaeAttack, 10> yaeAttackRows{{
    {ORR_TRIPLE(yaehit1), &S::hit1dmgpercent, {normal, all}, true, Defence::Full},
    {ORR_TRIPLE(yaehit2), &S::hit2dmgpercent, {normal, all}, true, Defence::Full},
    {ORR_TRIPLE(yaehit3), &S::hit3dmgpercent, {normal, all}, true, Defence::Full},
    {ORR_TRIPLE(yaechargedatk), &S::chargedattackdmgpercent, {charged, all}, false, Defence::Full},
    {ORR_TRIPLE(yaeplunge), &S::plungedmgpercent, {all, plunge}, false, Defence::Full},
    {ORR_TRIPLE(yaelplunge), &S::lplungedmgpercent, {all, plunge}, false, Defence::Full},
    {ORR_TRIPLE(yaehplunge), &S::hplungedmgpercent, {all, plunge}, false, Defence::Full},
    {ORR_TRIPLE(sesshousakura), &S::sesshousakuradmgpercent, {skill, all}, false, Defence::IgnoredWithC6},
    {ORR_TRIPLE(tenkokenshin), &S::tenkokenshindmgpercent, {burst, all}, false, Defence::Full},
    {ORR_TRIPLE(tenkothunderbolt), &S::tenkothunderboltdmgpercent, {burst, all}, false, Defence::Full},
}};

// clang-format on

double defenceFactor(const S& s, Defence defence) {
    return defence == Defence::IgnoredWithC6 && s.yaec6On ? 0.4 : 1.0;
}

} // namespace

// Yae's normal, charged and plunging attacks, Sesshou Sakura, and her two burst hits.
void yaeAttacks(MyHomePageState& s) {
    const ElementPair electro = electroElement(s);
    for (const auto& attack : yaeAttackRows) {
        double base = scaled(s.allatk, s.*attack.multiplier);
        if (attack.yunjin) {
            base = base + yunjinAddition(s);
        }
        store(s, attack.triple,
              damageTriple(s, {.base = base,
                               .bonus = {electro.bonus, s.*attack.bonus[0], s.*attack.bonus[1]},
                               .resistance = electro.resistance,
                               .critRate = s.allCR,
                               .critDamage = s.allCD,
                               .defenceFactor = defenceFactor(s, attack.defence)}));
    }
}

} // namespace orr
