#pragma once

#include "engine/damage.h"
#include "engine/elements.h"

namespace orr {

struct MyHomePageState;

// Every attack of the engine as one row of a table, worked out by one evaluator:
//   base  B = scaled part + the row's own addition + the shared flat additions it names,
//             added one by one in that order; the scaled part is `allatk` × m / 100 unless
//             the attack's file works out its own;
//   bonus P = element bonus + group + `bonusDMGpercent`, or element bonus + `bonusDMGpercent`
//             + group where the group stands after the all-damage bonus, then an extra term
//             where the row names one;
//   the damage triple with the element's resistance multiplier, the row's CRIT Rate, CRIT
//   DMG `allCD` and k = 1, unless the row names its own CRIT DMG or defence factor.

// The shared flat additions a row can name; they are added in this order.
enum FlatAdditions : unsigned {
    NoAdditions = 0,
    RedhornAdded = 1u << 0,
    ZhongliAdded = 1u << 1,
    YunJinAdded = 1u << 2,
    QuillAdded = 1u << 3,
};

// Where the attack-kind group stands in the bonus sum: before the all-damage bonus
// (El + group + all), or after it, as for the plunges of the characters whose burst changes
// their element (El + all + group).
enum class GroupPlace { BeforeAll, AfterAll };

// Whose CRIT Rate an attack's expectation uses: `allCR`, or `allCR` + `burstCR`.
enum class CritRateOf { Standard, Burst };

// What one character's attack has of its own; a rule left out is the shared one.
struct OwnRules {
    // A flat addition of the attack's own, added before the shared ones.
    double (*addition)(const MyHomePageState&) = nullptr;
    // A last term of the bonus sum.
    double (*extraBonus)(const MyHomePageState&) = nullptr;
    // D, instead of `allCD`.
    double (*critDamage)(const MyHomePageState&) = nullptr;
    // k, instead of 1.
    double (*defenceFactor)(const MyHomePageState&) = nullptr;
};

// The element of the attacks that a character's element switch turns from Physical to its
// element: the element bonus and the resistance multiplier are chosen together.
template <const ElementSwitch& Switch> ElementPair switchedElement(const MyHomePageState& s) {
    return elementPair(s, Switch.in(s));
}

// One attack: where its triple goes and what it is computed from.
struct AttackRow {
    TripleFields triple;
    // m in percent of `allatk`; none where the attack's file works out the scaled part.
    double MyHomePageState::*multiplier;
    // The FlatAdditions it takes, or-ed together.
    unsigned additions;
    // Its element bonus and resistance multiplier.
    ElementPair (*element)(const MyHomePageState&);
    // The attack-kind group; none for the weapons' extra hits, which take El + all only.
    double MyHomePageState::*bonusGroup;
    GroupPlace groupPlace = GroupPlace::BeforeAll;
    CritRateOf critRate = CritRateOf::Standard;
    OwnRules own = {};
};

// Works out `row` with the scaled part `allatk` × m / 100 and stores its triple.
void computeAttack(MyHomePageState& s, const AttackRow& row);

// Works out `row` with a scaled part of the attack's own and stores its triple.
void computeAttack(MyHomePageState& s, const AttackRow& row, double scaledPart);

} // namespace orr
