// Step 14, Eula: her skill attacks and Glacial Illumination are Cryo and take the quill
// addition; Lightfall Sword and Roiling Rime are Physical burst attacks. Her normal, charged
// and plunging attacks are the generic attacks.

#include <array>

#include "page/engine/characters/characters.h"
#include "page/engine/damage.h"
#include "page/engine/steps.h"
#include "state/my_home_page_state.h"

namespace orr {

namespace {

using S = MyHomePageState;

// A Cryo attack: B = `allatk` × m / 100 + quill addition; P = Cryo + its group + all.
struct CryoAttack {
    TripleFields triple;
    double S::*multiplier;
    double S::*bonusGroup;
};

const std::array<CryoAttack, 4> cryoAttacks{{
    {ORR_TRIPLE(icetidevortexpress), &S::icetidevortexpressdmgpercent, &S::bonusSkillDMGpercent},
    {ORR_TRIPLE(icetidevortexhold), &S::icetidevortexholddmgpercent, &S::bonusSkillDMGpercent},
    {ORR_TRIPLE(icewhirlbrand), &S::icewhirlbranddmgpercent, &S::bonusSkillDMGpercent},
    {ORR_TRIPLE(glacialillumination), &S::glacialilluminationdmgpercent, &S::bonusBurstDMGpercent},
}};

void cryoAttack(S& s, const CryoAttack& attack) {
    const double base = scaled(s.allatk, s.*attack.multiplier) + quillAddition(s);
    const ElementPair cryo = cryoElement(s);
    store(s, attack.triple,
          damageTriple(s, {.base = base,
                           .bonus = {cryo.bonus, s.*attack.bonusGroup, s.bonusDMGpercent},
                           .resistance = cryo.resistance,
                           .critRate = s.allCR,
                           .critDamage = s.allCD}));
}

// Constellation 4: 25 points more in the bonus sum of the two Physical burst attacks (a
// term of the sum, not a factor).
double c4BurstBonus(const S& s) {
    return when(s.eulac4On, 25.0);
}

// A Physical burst attack: P = Physical + all + Burst + the constellation-4 term; no quill.
DamageTriple physicalBurst(const S& s, double base) {
    const ElementPair physical = physicalElement(s);
    return damageTriple(
        s, {.base = base,
            .bonus = {physical.bonus, s.bonusDMGpercent, s.bonusBurstDMGpercent, c4BurstBonus(s)},
            .resistance = physical.resistance,
            .critRate = s.allCR,
            .critDamage = s.allCD});
}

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
    for (const auto& attack : cryoAttacks) {
        cryoAttack(s, attack);
    }
    store(physicalBurst(s, lightfallSwordBase(s)), s.lightfallsworddmgnc, s.lightfallsworddmgexp,
          s.lightfallsworddmgc);
    store(physicalBurst(s, roilingRimeBase(s)), s.roilingrimedmgnc, s.roilingrimedmgexp,
          s.roilingrimedmgc);
}

} // namespace orr
