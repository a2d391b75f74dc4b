// Step 10: the Physical attacks every character shares (normal hits 1 to 6, charged attacks,
// aimed shot, plunges); step 12: the totals of the normal-attack sequence.

#include <array>

#include "page/engine/damage.h"
#include "page/engine/steps.h"
#include "page/engine/talent_tables.h"

namespace orr {

namespace {

using S = MyHomePageState;

// Which flat additions an attack takes.
enum Additions : unsigned {
    None = 0,
    Redhorn = 1u << 0,
    Zhongli = 1u << 1,
    YunJin = 1u << 2,
};

struct GenericAttack {
    TripleFields triple;
    double S::*multiplier;
    double S::*bonusGroup;
    unsigned additions;
};

// The generic attacks in their order; hit 6 is kept apart because only characters whose
// table has a sixth hit compute it.
// clang-format off
const std::array<GenericAttack, 5> normalHits{{
    {ORR_TRIPLE(hit1), &S::hit1dmgpercent, &S::bonusNormalATKDMGpercent, Redhorn | Zhongli | YunJin},
    {ORR_TRIPLE(hit2), &S::hit2dmgpercent, &S::bonusNormalATKDMGpercent, Redhorn | Zhongli | YunJin},
    {ORR_TRIPLE(hit3), &S::hit3dmgpercent, &S::bonusNormalATKDMGpercent, Redhorn | Zhongli | YunJin},
    {ORR_TRIPLE(hit4), &S::hit4dmgpercent, &S::bonusNormalATKDMGpercent, Redhorn | Zhongli | YunJin},
    {ORR_TRIPLE(hit5), &S::hit5dmgpercent, &S::bonusNormalATKDMGpercent, Redhorn | Zhongli | YunJin},
}};
// clang-format on

// clang-format off
const GenericAttack sixthHit{ORR_TRIPLE(hit6), &S::hit6dmgpercent, &S::bonusNormalATKDMGpercent, Redhorn | Zhongli | YunJin};
// clang-format on

// clang-format off
const std::array<GenericAttack, 7> otherGenericAttacks{{
    {ORR_TRIPLE(chargedatk), &S::chargedattackdmgpercent, &S::bonusChargedATKDMGpercent, Redhorn | Zhongli},
    {ORR_TRIPLE(chargedattackspinning), &S::chargedattackspinningdmgpercent, &S::bonusChargedATKDMGpercent, Redhorn | Zhongli},
    {ORR_TRIPLE(chargedattackfinal), &S::chargedattackfinaldmgpercent, &S::bonusChargedATKDMGpercent, Redhorn | Zhongli},
    {ORR_TRIPLE(aim), &S::aimdmgpercent, &S::bonusChargedATKDMGpercent, None},
    {ORR_TRIPLE(plunge), &S::plungedmgpercent, &S::bonusPlungeATKDMGpercent, Zhongli},
    {ORR_TRIPLE(lplunge), &S::lplungedmgpercent, &S::bonusPlungeATKDMGpercent, Zhongli},
    {ORR_TRIPLE(hplunge), &S::hplungedmgpercent, &S::bonusPlungeATKDMGpercent, Zhongli},
}};
// clang-format on

void computeGeneric(S& s, const GenericAttack& attack) {
    double base = scaled(s.allatk, s.*attack.multiplier);
    if (attack.additions & Redhorn) {
        base = base + redhornAddition(s);
    }
    if (attack.additions & Zhongli) {
        base = base + zhongliAddition(s);
    }
    if (attack.additions & YunJin) {
        base = base + yunjinAddition(s);
    }
    const ElementPair physical = physicalElement(s);
    store(s, attack.triple,
          damageTriple(s, {.base = base,
                           .bonus = {physical.bonus, s.*attack.bonusGroup, s.bonusDMGpercent},
                           .resistance = physical.resistance,
                           .critRate = s.allCR,
                           .critDamage = s.allCD}));
}

bool hasSixthHit(const S& s) {
    const TalentTable* table = talentsOf(s, s.currentcharacter);
    return table != nullptr && lookup(*table, "6hitDMG") != nullptr;
}

// h6' of the totals: the sixth hit when it is above 0, else 0 (also when not a number).
double positiveOrZero(double h6) {
    return h6 > 0.0 ? h6 : 0.0;
}

// One kind (non-critical, expected or critical) of the current character's sequence total.
double sequenceTotal(const S& s, double h1, double h2, double h3, double h4, double h5, double h6) {
    const double h6p = positiveOrZero(h6);
    if (s.currentcharacter == "ayaka") {
        return h1 + h2 + h3 + 3.0 * h4 + h5 + h6p;
    }
    if (s.currentcharacter == "raiden") {
        return h1 + h2 + h3 + 2.0 * h4 + h5 + h6p;
    }
    if (s.currentcharacter == "eula") {
        return h1 + h2 + 2.0 * h3 + h4 + 2.0 * h5;
    }
    if (s.currentcharacter == "zhongli") {
        return h1 + h2 + h3 + h4 + 4.0 * h5 + h6;
    }
    return h1 + h2 + h3 + h4 + h5 + h6p;
}

} // namespace

void genericAttacks(MyHomePageState& s) {
    for (const auto& attack : normalHits) {
        computeGeneric(s, attack);
    }
    if (hasSixthHit(s)) {
        computeGeneric(s, sixthHit);
    }
    for (const auto& attack : otherGenericAttacks) {
        computeGeneric(s, attack);
    }
}

void normalAttackTotals(MyHomePageState& s) {
    s.natkalldmgnc = sequenceTotal(s, s.hit1dmgnc, s.hit2dmgnc, s.hit3dmgnc, s.hit4dmgnc,
                                   s.hit5dmgnc, s.hit6dmgnc);
    s.natkalldmgexp = sequenceTotal(s, s.hit1dmgexp, s.hit2dmgexp, s.hit3dmgexp, s.hit4dmgexp,
                                    s.hit5dmgexp, s.hit6dmgexp);
    s.natkalldmgc =
        sequenceTotal(s, s.hit1dmgc, s.hit2dmgc, s.hit3dmgc, s.hit4dmgc, s.hit5dmgc, s.hit6dmgc);
}

} // namespace orr
