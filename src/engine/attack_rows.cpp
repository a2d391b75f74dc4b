/*
 * Computes one attack's three damage figures from its row. The base, bonus terms, resistance, crit
 * rate, crit damage and defence factor go into damageTriple, and the result is written to the
 * row's three result fields. The row's own rules replace the shared values only where their
 * function pointers are set.
 */
#include "engine/attack_rows.h"

#include "state/my_home_page_state.h"

namespace orr {

namespace {

// Each addition is added only when its flag bit is set in row.additions; the row's own addition
// comes first.
double attackBase(const MyHomePageState& s, const AttackRow& row, double scaledPart) {
    double base = scaledPart;
    if (row.own.addition != nullptr) {
        base = base + row.own.addition(s);
    }
    if (row.additions & RedhornAdded) {
        base = base + redhornAddition(s);
    }
    if (row.additions & ZhongliAdded) {
        base = base + zhongliAddition(s);
    }
    if (row.additions & YunJinAdded) {
        base = base + yunjinAddition(s);
    }
    if (row.additions & QuillAdded) {
        base = base + quillAddition(s);
    }
    return base;
}

// The row's group bonus goes before or after the shared bonus according to groupPlace, and a row
// with no group skips both places; the row's own extra bonus always comes last.
BonusTerms attackBonus(const MyHomePageState& s, const AttackRow& row, double elementBonus) {
    BonusTerms bonus{elementBonus};
    const bool hasGroup = row.bonusGroup != nullptr;
    if (hasGroup && row.groupPlace == GroupPlace::BeforeAll) {
        bonus.add(s.*row.bonusGroup);
    }
    bonus.add(s.bonusDMGpercent);
    if (hasGroup && row.groupPlace == GroupPlace::AfterAll) {
        bonus.add(s.*row.bonusGroup);
    }
    if (row.own.extraBonus != nullptr) {
        bonus.add(row.own.extraBonus(s));
    }
    return bonus;
}

// Burst rows use burstCritRate; every other row uses the shared allCR.
double critRateOf(const MyHomePageState& s, CritRateOf critRate) {
    return critRate == CritRateOf::Burst ? burstCritRate(s) : s.allCR;
}

// The triple of `row` from the scaled part of its base.
DamageTriple attackTriple(const MyHomePageState& s, const AttackRow& row, double scaledPart) {
    const ElementPair element = row.element(s);
    const OwnRules& own = row.own;
    return damageTriple(
        s, {.base = attackBase(s, row, scaledPart),
            .bonus = attackBonus(s, row, element.bonus),
            .resistance = element.resistance,
            .critRate = critRateOf(s, row.critRate),
            .critDamage = own.critDamage != nullptr ? own.critDamage(s) : s.allCD,
            .defenceFactor = own.defenceFactor != nullptr ? own.defenceFactor(s) : 1.0});
}

// Stores a triple into an attack's three result fields.
void store(MyHomePageState& s, const TripleFields& fields, const DamageTriple& t) {
    s.*fields.nc = t.nc;
    s.*fields.expected = t.expected;
    s.*fields.c = t.c;
}

} // namespace

// The usual path scales allatk by the row's multiplier field; the overload below lets a caller
// supply its own scaled part.
void computeAttack(MyHomePageState& s, const AttackRow& row) {
    computeAttack(s, row, scaled(s.allatk, s.*row.multiplier));
}

void computeAttack(MyHomePageState& s, const AttackRow& row, double scaledPart) {
    store(s, row.triple, attackTriple(s, row, scaledPart));
}

} // namespace orr
