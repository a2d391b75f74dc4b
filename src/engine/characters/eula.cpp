// Step 14, Eula: her skill attacks and Glacial Illumination are Cryo and take the quill
// addition; Lightfall Sword and Roiling Rime are Physical burst attacks. Her normal, charged
// and plunging attacks are the generic attacks.

#include <array>

#include "engine/attack_rows.h"
#include "engine/characters/characters.h"
#include "engine/damage.h"
#include "engine/steps.h"
#include "state/my_home_page_state.h"

namespace orr {

namespace {

using S = MyHomePageState;

// clang-format off
// triple, multiplier, flat additions, element, group
const auto cryoAttacks = std::to_array<AttackRow>({
    {ORR_TRIPLE(icetidevortexpress), &S::icetidevortexpressdmgpercent, QuillAdded, cryoElement, &S::bonusSkillDMGpercent},
    {ORR_TRIPLE(icetidevortexhold), &S::icetidevortexholddmgpercent, QuillAdded, cryoElement, &S::bonusSkillDMGpercent},
    {ORR_TRIPLE(icewhirlbrand), &S::icewhirlbranddmgpercent, QuillAdded, cryoElement, &S::bonusSkillDMGpercent},
    {ORR_TRIPLE(glacialillumination), &S::glacialilluminationdmgpercent, QuillAdded, cryoElement, &S::bonusBurstDMGpercent},
});
// clang-format on

// Constellation 4: 25 points more in the bonus sum of the two Physical burst attacks (a
// term of the sum, not a factor).
double c4BurstBonus(const S& s) {
    return when(s.eulac4On, 25.0);
}

// The two Physical burst attacks: P = Physical + all + Burst + the constellation-4 term; no
// quill. Their scaled parts are their own, below.
// clang-format off
const AttackRow lightfallSword{ORR_TRIPLE(lightfallsword), nullptr, NoAdditions, physicalElement, &S::bonusBurstDMGpercent, GroupPlace::AfterAll, CritRateOf::Standard, {.extraBonus = c4BurstBonus}};
const AttackRow roilingRime{ORR_TRIPLE(roilingrime), nullptr, NoAdditions, physicalElement, &S::bonusBurstDMGpercent, GroupPlace::AfterAll, CritRateOf::Standard, {.extraBonus = c4BurstBonus}};
// clang-format on

// Lightfall Sword: `allatk` × (base / 100 + per-stack × stacks / 100).
double lightfallSwordBase(const S& s) {
    const double stacks = static_cast<double>(s.eulalightfallstacks);
    return s.allatk * (s.lightfallswordbasedmgpercent / 100.0 +
                       s.lighyfallswordperstackdmgpercent * stacks / 100.0);
}

// Roiling Rime: half the Lightfall Sword's base multiplier; the stacks never enter it.
double roilingRimeBase(const S& s) {
    return s.allatk * s.lightfallswordbasedmgpercent / 200.0;
}

} // namespace

void eulaAttacks(MyHomePageState& s) {
    for (const auto& row : cryoAttacks) {
        computeAttack(s, row);
    }
    computeAttack(s, lightfallSword, lightfallSwordBase(s));
    computeAttack(s, roilingRime, roilingRimeBase(s));
}

} // namespace orr
