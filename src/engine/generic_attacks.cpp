// Step 10: the Physical attacks every character shares (normal hits 1 to 6, charged attacks,
// aimed shot, plunges); step 12: the totals of the normal-attack sequence.

#include <array>

#include "engine/attack_rows.h"
#include "engine/damage.h"
#include "engine/steps.h"
#include "engine/talent_tables.h"

namespace orr {

namespace {

using S = MyHomePageState;

// The generic attacks in their order; hit 6 is kept apart because only characters whose
// table has a sixth hit compute it.
// clang-format off
// triple, multiplier, flat additions, element, group
const auto normalHits = std::to_array<AttackRow>({
    {ORR_TRIPLE(hit1), &S::hit1dmgpercent, RedhornAdded | ZhongliAdded | YunJinAdded, physicalElement, &S::bonusNormalATKDMGpercent},
    {ORR_TRIPLE(hit2), &S::hit2dmgpercent, RedhornAdded | ZhongliAdded | YunJinAdded, physicalElement, &S::bonusNormalATKDMGpercent},
    {ORR_TRIPLE(hit3), &S::hit3dmgpercent, RedhornAdded | ZhongliAdded | YunJinAdded, physicalElement, &S::bonusNormalATKDMGpercent},
    {ORR_TRIPLE(hit4), &S::hit4dmgpercent, RedhornAdded | ZhongliAdded | YunJinAdded, physicalElement, &S::bonusNormalATKDMGpercent},
    {ORR_TRIPLE(hit5), &S::hit5dmgpercent, RedhornAdded | ZhongliAdded | YunJinAdded, physicalElement, &S::bonusNormalATKDMGpercent},
});

const AttackRow sixthHit{ORR_TRIPLE(hit6), &S::hit6dmgpercent, RedhornAdded | ZhongliAdded | YunJinAdded, physicalElement, &S::bonusNormalATKDMGpercent};

const auto otherGenericAttacks = std::to_array<AttackRow>({
    {ORR_TRIPLE(chargedatk), &S::chargedattackdmgpercent, RedhornAdded | ZhongliAdded, physicalElement, &S::bonusChargedATKDMGpercent},
    {ORR_TRIPLE(chargedattackspinning), &S::chargedattackspinningdmgpercent, RedhornAdded | ZhongliAdded, physicalElement, &S::bonusChargedATKDMGpercent},
    {ORR_TRIPLE(chargedattackfinal), &S::chargedattackfinaldmgpercent, RedhornAdded | ZhongliAdded, physicalElement, &S::bonusChargedATKDMGpercent},
    {ORR_TRIPLE(aim), &S::aimdmgpercent, NoAdditions, physicalElement, &S::bonusChargedATKDMGpercent},
    {ORR_TRIPLE(plunge), &S::plungedmgpercent, ZhongliAdded, physicalElement, &S::bonusPlungeATKDMGpercent},
    {ORR_TRIPLE(lplunge), &S::lplungedmgpercent, ZhongliAdded, physicalElement, &S::bonusPlungeATKDMGpercent},
    {ORR_TRIPLE(hplunge), &S::hplungedmgpercent, ZhongliAdded, physicalElement, &S::bonusPlungeATKDMGpercent},
});
// clang-format on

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
        computeAttack(s, attack);
    }
    if (hasSixthHit(s)) {
        computeAttack(s, sixthHit);
    }
    for (const auto& attack : otherGenericAttacks) {
        computeAttack(s, attack);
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
