// Step 14, Itto: every attack of his own. His burst turns his hits, plunges and slashes from
// Physical to Geo; his skill is always Geo.

#include <array>

#include "engine/attack_rows.h"
#include "engine/characters/characters.h"
#include "engine/damage.h"
#include "engine/steps.h"
#include "state/my_home_page_state.h"

namespace orr {

namespace {

using S = MyHomePageState;

// The element switch: the Geo pair while `ittoqOn`, else the Physical pair.
constexpr auto burstElement = switchedElement<ittoBurstElement>;

// Crimson Oni (his talent): 35 % of DEF added to the Arataki Kesagiri slashes.
double crimsonOniAddition(const S& s) {
    return when(s.ittotalentOn, 0.35 * s.alldef);
}

// Constellation 6: 70 points more CRIT DMG for the three slashes, in both the critical value
// and the expectation.
double slashCritDamage(const S& s) {
    return s.allCD + when(s.ittoc6On, 70.0);
}

// The three slashes' own rules: Crimson Oni comes before the shared additions of the two
// Arataki Kesagiri slashes; Saichimonji Slash takes only the CRIT DMG of constellation 6.
constexpr OwnRules kesagiriSlash{.addition = crimsonOniAddition, .critDamage = slashCritDamage};
constexpr OwnRules saichimonjiSlash{.critDamage = slashCritDamage};

// clang-format off
// triple, multiplier, flat additions, element, group, group place, CRIT Rate, own rules
const auto ittoAttackRows = std::to_array<AttackRow>({
    {ORR_TRIPLE(ittohit1), &S::hit1dmgpercent, RedhornAdded | YunJinAdded, burstElement, &S::bonusNormalATKDMGpercent},
    {ORR_TRIPLE(ittohit2), &S::hit2dmgpercent, RedhornAdded | YunJinAdded, burstElement, &S::bonusNormalATKDMGpercent},
    {ORR_TRIPLE(ittohit3), &S::hit3dmgpercent, RedhornAdded | YunJinAdded, burstElement, &S::bonusNormalATKDMGpercent},
    {ORR_TRIPLE(ittohit4), &S::hit4dmgpercent, RedhornAdded | YunJinAdded, burstElement, &S::bonusNormalATKDMGpercent},
    {ORR_TRIPLE(ittoplunge), &S::plungedmgpercent, NoAdditions, burstElement, &S::bonusPlungeATKDMGpercent, GroupPlace::AfterAll},
    {ORR_TRIPLE(ittolplunge), &S::lplungedmgpercent, NoAdditions, burstElement, &S::bonusPlungeATKDMGpercent, GroupPlace::AfterAll},
    {ORR_TRIPLE(ittohplunge), &S::hplungedmgpercent, NoAdditions, burstElement, &S::bonusPlungeATKDMGpercent, GroupPlace::AfterAll},
    {ORR_TRIPLE(aratakikesagiricomboslash), &S::aratakikesagiricomboslashdmgpercent, RedhornAdded, burstElement, &S::bonusChargedATKDMGpercent, GroupPlace::BeforeAll, CritRateOf::Standard, kesagiriSlash},
    {ORR_TRIPLE(aratakikesagirifinalslash), &S::aratakikesagirifinalslashdmgpercent, RedhornAdded, burstElement, &S::bonusChargedATKDMGpercent, GroupPlace::BeforeAll, CritRateOf::Standard, kesagiriSlash},
    {ORR_TRIPLE(saichimonjislash), &S::saichimonjislashdmgpercent, RedhornAdded, burstElement, &S::bonusChargedATKDMGpercent, GroupPlace::BeforeAll, CritRateOf::Standard, saichimonjiSlash},
    {ORR_TRIPLE(masatsuzetsugiakaushiburst), &S::masatsuzetsugiakaushiburstdmgpercent, NoAdditions, geoElement, &S::bonusSkillDMGpercent},
});
// clang-format on

} // namespace

void ittoAttacks(MyHomePageState& s) {
    for (const auto& row : ittoAttackRows) {
        computeAttack(s, row);
    }
}

} // namespace orr
