#pragma once

#include "page/engine/damage.h"

namespace orr {

struct MyHomePageState;

// A character's own attacks that scale on ATK and ignore none of the enemy's defence: the
// attacks of ayaka, ganyu and yoimiya. Each is worked out the same way:
//   base  = `allatk` × m / 100 + the attack's flat additions,
//   bonus = element bonus + the attack's bonus group + `bonusDMGpercent`,
//   the damage triple with the element's resistance multiplier, k = 1 and the CRIT Rate
//   `allCR`, or `allCR` + `burstCR` for burst attacks.

// The flat additions such an attack can take, added in this order after the scaled part.
enum OwnAttackAdditions : unsigned {
    NoAdditions = 0,
    YunJinAdded = 1u << 0,
    QuillAdded = 1u << 1,
};

// Whose CRIT Rate an attack uses.
enum class CritRateOf { Standard, Burst };

// One row of a character's attack table.
struct AtkAttackRow {
    TripleFields triple;
    double MyHomePageState::*multiplier;
    double MyHomePageState::*bonusGroup;
    unsigned additions;
    CritRateOf critRate;
};

// `scaledPart` with the flat additions named by `additions` added to it one by one, each 0
// while its condition does not hold.
double withOwnAdditions(const MyHomePageState& s, double scaledPart, unsigned additions);

// The triple of an attack of this kind from its base, element, bonus group and CRIT Rate.
DamageTriple ownAttackTriple(const MyHomePageState& s, double base, ElementPair element,
                             double bonusGroup, CritRateOf critRate);

// Works out one row and stores its triple.
void computeAtkAttack(MyHomePageState& s, const AtkAttackRow& row, ElementPair element);

} // namespace orr
