#include "page/engine/characters/atk_attack_rows.h"
#include "page/engine/characters/characters.h"
#include "page/engine/damage.h"
#include "state/my_home_page_state.h"

namespace orr {

namespace {

using S = MyHomePageState;

// Ganyu's attacks, all Cryo and all with the quill addition. The bloom counts the charged
// group with the raised Amos' Bow stacks.
// clang-format off
const AtkAttackRow ganyucaim{ORR_TRIPLE(ganyucaim), &S::ganyucaimdmgpercent, &S::bonusChargedATKDMGpercent, QuillAdded, CritRateOf::Standard};
const AtkAttackRow frostflake{ORR_TRIPLE(frostflake), &S::frostflakedmgpercent, &S::bonusChargedATKDMGpercent, QuillAdded, CritRateOf::Standard};
const AtkAttackRow frostflakebloom{ORR_TRIPLE(frostflakebloom), &S::frostflakebloomdmgpercent, &S::bloomBonusChargedATKDMGpercent, QuillAdded, CritRateOf::Standard};
const AtkAttackRow trailoftheqilin{ORR_TRIPLE(trailoftheqilin), &S::trailoftheqilindmgpercent, &S::bonusSkillDMGpercent, QuillAdded, CritRateOf::Standard};
const AtkAttackRow celestialshower{ORR_TRIPLE(celestialshower), &S::celestialshowerdmgpercent, &S::bonusBurstDMGpercent, QuillAdded, CritRateOf::Burst};
// clang-format on

// The arrow and its bloom together, kind by kind.
void frostflakeAll(S& s) {
    s.frostflakealldmgnc = s.frostflakebloomdmgnc + s.frostflakedmgnc;
    s.frostflakealldmgexp = s.frostflakebloomdmgexp + s.frostflakedmgexp;
    s.frostflakealldmgc = s.frostflakebloomdmgc + s.frostflakedmgc;
}

// The HP of the skill's construct: a share of max HP, no triple.
void trailOfTheQilinHp(S& s) {
    s.trailoftheqilinhp = s.allHP * s.trailoftheqilinhppercent / 100.0;
}

} // namespace

// Ganyu's charged aimed shot, Frostflake Arrow and bloom, skill, construct HP and burst.
void ganyuAttacks(MyHomePageState& s) {
    const ElementPair cryo = cryoElement(s);
    computeAtkAttack(s, ganyucaim, cryo);
    computeAtkAttack(s, frostflake, cryo);
    computeAtkAttack(s, frostflakebloom, cryo);
    frostflakeAll(s);
    computeAtkAttack(s, trailoftheqilin, cryo);
    trailOfTheQilinHp(s);
    computeAtkAttack(s, celestialshower, cryo);
}

} // namespace orr
