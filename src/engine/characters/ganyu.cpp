#include "engine/attack_rows.h"
#include "engine/characters/characters.h"
#include "engine/damage.h"
#include "state/my_home_page_state.h"

namespace orr {

namespace {

using S = MyHomePageState;

// Ganyu's attacks, all Cryo and all with the quill addition. The bloom counts the charged
// group with the raised Amos' Bow stacks.
// clang-format off
// triple, multiplier, flat additions, element, group, group place, CRIT Rate
const AttackRow ganyucaim{ORR_TRIPLE(ganyucaim), &S::ganyucaimdmgpercent, QuillAdded, cryoElement, &S::bonusChargedATKDMGpercent};
const AttackRow frostflake{ORR_TRIPLE(frostflake), &S::frostflakedmgpercent, QuillAdded, cryoElement, &S::bonusChargedATKDMGpercent};
const AttackRow frostflakebloom{ORR_TRIPLE(frostflakebloom), &S::frostflakebloomdmgpercent, QuillAdded, cryoElement, &S::bloomBonusChargedATKDMGpercent};
const AttackRow trailoftheqilin{ORR_TRIPLE(trailoftheqilin), &S::trailoftheqilindmgpercent, QuillAdded, cryoElement, &S::bonusSkillDMGpercent};
const AttackRow celestialshower{ORR_TRIPLE(celestialshower), &S::celestialshowerdmgpercent, QuillAdded, cryoElement, &S::bonusBurstDMGpercent, GroupPlace::BeforeAll, CritRateOf::Burst};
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
    computeAttack(s, ganyucaim);
    computeAttack(s, frostflake);
    computeAttack(s, frostflakebloom);
    frostflakeAll(s);
    computeAttack(s, trailoftheqilin);
    trailOfTheQilinHp(s);
    computeAttack(s, celestialshower);
}

} // namespace orr
