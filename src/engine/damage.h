#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace orr {

struct MyHomePageState;

// The rules every damage value of the calculator shares: the defence multiplier, the damage
// triple and the flat additions to an attack's base. The resistance multiplier is
// `enemyresvtores`.

// (level + 100) / ((1 - enemydefdebuff / 100) * (enemylv + 100) * k + 100 + level).
// k is 1, or 0.4 for the attacks that ignore 60 % of the enemy's defence.
double defenceMultiplier(const MyHomePageState& s, double defenceFactor);

// The damage-bonus percentages of one attack (element bonus, attack-kind group, all-damage
// bonus, and any extra term an attack names), in the order they are added to 1.
class BonusTerms {
public:
    BonusTerms(std::initializer_list<double> percents) {
        for (const double p : percents) {
            add(p);
        }
    }

    // The longest list an attack names: its element bonus, its attack-kind group, the
    // all-damage bonus and one term of its own.
    static constexpr std::size_t capacity = 4;

    // One more percentage, after those already given. A fifth is a programming error, which
    // builds with assertions report; no term is ever dropped.
    void add(double percent) {
        assert(count_ < capacity && "an attack names more bonus terms than BonusTerms holds");
        percents_[count_++] = percent;
    }

    // 1 + p1 / 100 + p2 / 100 + ..., each percentage added to the running sum in turn.
    double factor() const;

private:
    std::array<double, capacity> percents_{};
    std::size_t count_ = 0;
};

// What one attack's triple is computed from, named as the damage rules name it.
struct AttackInputs {
    double base;                // B: scaling stat × multiplier / 100 + flat additions
    BonusTerms bonus;           // P: the attack's bonus percentages, in order
    double resistance;          // R: the resistance multiplier of the attack's element
    double critRate;            // C: `allCR`, or `allCR` + `burstCR` for bursts
    double critDamage;          // D: `allCD`, unless an attack adds its own CRIT DMG
    double defenceFactor = 1.0; // k
};

// Non-critical, expected and critical damage of one attack.
struct DamageTriple {
    double nc = 0.0;
    double expected = 0.0;
    double c = 0.0;
};

// The CRIT Rate the expectation uses: at most 100, and 100 when the rate is not a number.
// There is no lower limit.
double cappedCritRate(double critRate);

// F(C, D) = 1 + ((D / 100) × cap(C)) / 100, the crit expectation factor: what the expected
// damage is of the non-critical one. The panel analysis divides one F by another.
double critExpectation(double critRate, double critDamage);

// critical = B × (1 + D/100) × (1 + P/100) × M × R; non-critical = B × (1 + P/100) × M × R;
// expected = non-critical × F(C, D), computed in that order.
DamageTriple damageTriple(const MyHomePageState& s, const AttackInputs& attack);

// amp(x) = (25 × x) / (9 × x + 12600): the amplifying reactions' (Melt, Vaporize) Elemental
// Mastery bonus for an Elemental Mastery x, a fraction; numerator and denominator are whole
// numbers. The reactions step stores it; the panel analysis raises x by its EM steps.
double amplifyingBonus(int64_t elementalMastery);

// The three result fields of one attack.
struct TripleFields {
    double MyHomePageState::*nc;
    double MyHomePageState::*expected;
    double MyHomePageState::*c;
};

// The three result fields of the attack `stem`: stem + "dmgnc", "dmgexp" and "dmgc". The three
// weapon hits whose names leave out "dmg" use ORR_TRIPLE_NO_DMG: stem + "nc", "exp" and "c".
// clang-format off
#define ORR_TRIPLE(stem) ::orr::TripleFields{&::orr::MyHomePageState::stem##dmgnc, &::orr::MyHomePageState::stem##dmgexp, &::orr::MyHomePageState::stem##dmgc}
#define ORR_TRIPLE_NO_DMG(stem) ::orr::TripleFields{&::orr::MyHomePageState::stem##nc, &::orr::MyHomePageState::stem##exp, &::orr::MyHomePageState::stem##c}
// clang-format on

// S × m / 100: the part of an attack's base that scales on a stat (m in percent).
inline double scaled(double stat, double multiplierPercent) {
    return stat * multiplierPercent / 100.0;
}

// The CRIT Rate of the burst attacks that take the weapon's extra burst CRIT Rate.
double burstCritRate(const MyHomePageState& s);

struct Element;

// The element of an attack: its element bonus and the enemy's resistance multiplier.
struct ElementPair {
    double bonus;
    double resistance;
};

// The pair of `element` (engine/elements.h) in `s`.
ElementPair elementPair(const MyHomePageState& s, const Element& element);

ElementPair physicalElement(const MyHomePageState& s);
ElementPair pyroElement(const MyHomePageState& s);
ElementPair hydroElement(const MyHomePageState& s);
ElementPair cryoElement(const MyHomePageState& s);
ElementPair electroElement(const MyHomePageState& s);
ElementPair anemoElement(const MyHomePageState& s);
ElementPair geoElement(const MyHomePageState& s);

// Flat additions to an attack's base; each is 0 while its condition does not hold.
// Several apply to one attack in this order: redhorn, Zhongli, Yun Jin, quill.

// `alldef` × (10r + 30) / 100 while the weapon is "redhorn".
double redhornAddition(const MyHomePageState& s);
// `allHP` × 1.39 / 100 while zhongli is the current character.
double zhongliAddition(const MyHomePageState& s);
// `yunjindef` × (burst table + party table) / 100 while `yunjinqOn`.
double yunjinAddition(const MyHomePageState& s);
// `shenheatk` × quill table / 100 while either Shenhe skill switch is on.
double quillAddition(const MyHomePageState& s);

} // namespace orr
