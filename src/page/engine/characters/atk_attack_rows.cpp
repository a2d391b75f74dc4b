/*
 * Works out the ATK-scaling attacks described by an AtkAttackRow. computeAtkAttack scales `allatk`
 * by the row's multiplier field, and withOwnAdditions adds the flagged flat additions, Yun Jin
 * before quill. ownAttackTriple then builds the triple from the element, group and all-damage
 * bonuses with the chosen CRIT Rate, and store writes it into the row's fields.
 */
#include "page/engine/characters/atk_attack_rows.h"

#include "state/my_home_page_state.h"

namespace orr {

double withOwnAdditions(const MyHomePageState& s, double scaledPart, unsigned additions) {
    double base = scaledPart;
    // Each addition is tested as its own bit, so YunJinAdded | QuillAdded takes both, and
    // NoAdditions returns `scaledPart` unchanged.
    if (additions & YunJinAdded) {
        base = base + yunjinAddition(s);
    }
    if (additions & QuillAdded) {
        base = base + quillAddition(s);
    }
    return base;
}

DamageTriple ownAttackTriple(const MyHomePageState& s, double base, ElementPair element,
                             double bonusGroup, CritRateOf critRate) {
    return damageTriple(s, {.base = base,
                            .bonus = {element.bonus, bonusGroup, s.bonusDMGpercent},
                            .resistance = element.resistance,
                            .critRate = critRate == CritRateOf::Burst ? burstCritRate(s) : s.allCR,
                            .critDamage = s.allCD});
}

void computeAtkAttack(MyHomePageState& s, const AtkAttackRow& row, ElementPair element) {
    const double base = withOwnAdditions(s, scaled(s.allatk, s.*row.multiplier), row.additions);
    store(s, row.triple, ownAttackTriple(s, base, element, s.*row.bonusGroup, row.critRate));
}

} // namespace orr
