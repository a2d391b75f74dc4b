// Step 14, Itto: every attack of his own. His burst turns his hits, plunges and slashes from
// Physical to Geo; his skill is always Geo.

#include <array>

#include "page/engine/characters/characters.h"
#include "page/engine/damage.h"
#include "page/engine/steps.h"
#include "state/my_home_page_state.h"

namespace orr {

namespace {

using S = MyHomePageState;

// The element switch: the Geo pair while `ittoqOn`, else the Physical pair.
ElementPair burstElement(const S& s) {
    return s.ittoqOn ? geoElement(s) : physicalElement(s);
}

// Crimson Oni (his talent): 35 % of DEF added to the Arataki Kesagiri slashes.
double crimsonOniAddition(const S& s) {
    return when(s.ittotalentOn, 0.35 * s.alldef);
}

// Constellation 6: 70 points more CRIT DMG for the three slashes, in both the critical value
// and the expectation.
double slashCritDamage(const S& s) {
    return s.allCD + when(s.ittoc6On, 70.0);
}

// Which flat additions an attack takes; they are added in this order.
enum Additions : unsigned {
    None = 0,
    CrimsonOni = 1u << 0,
    Redhorn = 1u << 1,
    YunJin = 1u << 2,
};

// Where the attack-kind group stands in the bonus sum: before the all-damage bonus
// (El + group + all), or after it, as for plunges (El + all + group).
enum class GroupPlace { BeforeAll, AfterAll };

struct IttoAttack {
    TripleFields triple;
    double S::*multiplier;
    ElementPair (*element)(const S&);
    double S::*bonusGroup;
    GroupPlace groupPlace;
    unsigned additions;
    bool slashCrit; // D = `allCD` + 70 with constellation 6
};

constexpr auto Before = GroupPlace::BeforeAll;
constexpr auto After = GroupPlace::AfterAll;

// clang-format off
// triple, multiplier, element, group, group place, additions, slash CRIT DMG
const std::array<IttoAttack, 11> ittoAttackRows{{
    {ORR_TRIPLE(ittohit1), &S::hit1dmgpercent, burstElement, &S::bonusNormalATKDMGpercent, Before, Redhorn | YunJin, false},
    {ORR_TRIPLE(ittohit2), &S::hit2dmgpercent, burstElement, &S::bonusNormalATKDMGpercent, Before, Redhorn | YunJin, false},
    {ORR_TRIPLE(ittohit3), &S::hit3dmgpercent, burstElement, &S::bonusNormalATKDMGpercent, Before, Redhorn | YunJin, false},
    {ORR_TRIPLE(ittohit4), &S::hit4dmgpercent, burstElement, &S::bonusNormalATKDMGpercent, Before, Redhorn | YunJin, false},
    {ORR_TRIPLE(ittoplunge), &S::plungedmgpercent, burstElement, &S::bonusPlungeATKDMGpercent, After, None, false},
    {ORR_TRIPLE(ittolplunge), &S::lplungedmgpercent, burstElement, &S::bonusPlungeATKDMGpercent, After, None, false},
    {ORR_TRIPLE(ittohplunge), &S::hplungedmgpercent, burstElement, &S::bonusPlungeATKDMGpercent, After, None, false},
    {ORR_TRIPLE(aratakikesagiricomboslash), &S::aratakikesagiricomboslashdmgpercent, burstElement, &S::bonusChargedATKDMGpercent, Before, CrimsonOni | Redhorn, true},
    {ORR_TRIPLE(aratakikesagirifinalslash), &S::aratakikesagirifinalslashdmgpercent, burstElement, &S::bonusChargedATKDMGpercent, Before, CrimsonOni | Redhorn, true},
    {ORR_TRIPLE(saichimonjislash), &S::saichimonjislashdmgpercent, burstElement, &S::bonusChargedATKDMGpercent, Before, Redhorn, true},
    {ORR_TRIPLE(masatsuzetsugiakaushiburst), &S::masatsuzetsugiakaushiburstdmgpercent, geoElement, &S::bonusSkillDMGpercent, Before, None, false},
}};
// clang-format on

double attackBase(const S& s, const IttoAttack& attack) {
    double base = scaled(s.allatk, s.*attack.multiplier);
    if (attack.additions & CrimsonOni) {
        base = base + crimsonOniAddition(s);
    }
    if (attack.additions & Redhorn) {
        base = base + redhornAddition(s);
    }
    if (attack.additions & YunJin) {
        base = base + yunjinAddition(s);
    }
    return base;
}

BonusTerms attackBonus(const S& s, const IttoAttack& attack, const ElementPair& element) {
    const double group = s.*attack.bonusGroup;
    if (attack.groupPlace == GroupPlace::AfterAll) {
        return {element.bonus, s.bonusDMGpercent, group};
    }
    return {element.bonus, group, s.bonusDMGpercent};
}

void ittoAttack(S& s, const IttoAttack& attack) {
    const ElementPair element = attack.element(s);
    store(s, attack.triple,
          damageTriple(s, {.base = attackBase(s, attack),
                           .bonus = attackBonus(s, attack, element),
                           .resistance = element.resistance,
                           .critRate = s.allCR,
                           .critDamage = attack.slashCrit ? slashCritDamage(s) : s.allCD}));
}

} // namespace

void ittoAttacks(MyHomePageState& s) {
    for (const auto& attack : ittoAttackRows) {
        ittoAttack(s, attack);
    }
}

} // namespace orr
