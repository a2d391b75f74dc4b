/*
 * Implements the damage rules every attack shares. damageTriple takes an AttackInputs built by the
 * caller and turns its bonus list into one factor. It multiplies in defenceMultiplier and the
 * resistance, then derives the expected value from the non-critical one through critExpectation.
 * The element helpers each read one Element's bonus and resistance multiplier from the state. The
 * four flat additions each return 0 unless their state condition holds, so a caller can sum them
 * unconditionally.
 */
#include "engine/damage.h"

#include "engine/elements.h"
#include "engine/weapon_passives.h"
#include "rules/weapon_keys.h"
#include "state/lookup.h"
#include "state/my_home_page_state.h"

namespace orr {

double defenceMultiplier(const MyHomePageState& s, double defenceFactor) {
    const double level = static_cast<double>(s.level);
    const double enemyLevel = static_cast<double>(s.enemylv);
    const double defDebuff = static_cast<double>(s.enemydefdebuff);
    // With level 90, enemy level 90, no debuff and k = 1 this gives 190 / (190 + 190) = 0.5; with
    // k = 0.4 it gives 190 / (76 + 190) ≈ 0.714.
    return (level + 100.0) /
           ((1.0 - defDebuff / 100.0) * (enemyLevel + 100.0) * defenceFactor + 100.0 + level);
}

double BonusTerms::factor() const {
    double factor = 1.0;
    for (std::size_t i = 0; i < count_; ++i) {
        // Terms join the sum one at a time in their given order; 46.6 and 15 give a factor of
        // 1.616.
        factor = factor + percents_[i] / 100.0;
    }
    return factor;
}

double cappedCritRate(double critRate) {
    return critRate < 100.0 ? critRate : 100.0;
}

double critExpectation(double critRate, double critDamage) {
    return 1.0 + ((critDamage / 100.0) * cappedCritRate(critRate)) / 100.0;
}

DamageTriple damageTriple(const MyHomePageState& s, const AttackInputs& attack) {
    const double B = attack.base;
    const double D = attack.critDamage;
    const double bonusFactor = attack.bonus.factor();
    const double M = defenceMultiplier(s, attack.defenceFactor);
    const double R = attack.resistance;

    DamageTriple t;
    t.c = B * (1.0 + D / 100.0) * bonusFactor * M * R;
    t.nc = B * bonusFactor * M * R;
    // Expected is built from nc, so nc must be set before this line. A CRIT Rate of 60 and CRIT
    // DMG of 120 give nc × 1.72.
    t.expected = t.nc * critExpectation(attack.critRate, D);
    return t;
}

double amplifyingBonus(int64_t elementalMastery) {
    const int64_t numerator = 25 * elementalMastery;
    const int64_t denominator = 9 * elementalMastery + 12600;
    // An Elemental Mastery of 100 gives 2500 / 13500 ≈ 0.185.
    return static_cast<double>(numerator) / static_cast<double>(denominator);
}

double burstCritRate(const MyHomePageState& s) {
    return s.allCR + s.burstCR;
}

ElementPair elementPair(const MyHomePageState& s, const Element& element) {
    return {s.*element.bonus, s.*element.multiplier};
}

ElementPair physicalElement(const MyHomePageState& s) {
    return elementPair(s, element::physical);
}
ElementPair pyroElement(const MyHomePageState& s) {
    return elementPair(s, element::pyro);
}
ElementPair hydroElement(const MyHomePageState& s) {
    return elementPair(s, element::hydro);
}
ElementPair cryoElement(const MyHomePageState& s) {
    return elementPair(s, element::cryo);
}
ElementPair electroElement(const MyHomePageState& s) {
    return elementPair(s, element::electro);
}
ElementPair anemoElement(const MyHomePageState& s) {
    return elementPair(s, element::anemo);
}
ElementPair geoElement(const MyHomePageState& s) {
    return elementPair(s, element::geo);
}

double redhornAddition(const MyHomePageState& s) {
    if (s.weapon != weapon_key::redhorn) {
        return 0.0;
    }
    const auto r = s.weaponref;
    return s.alldef * static_cast<double>(weapon_passive::redhornAddition.at(r)) / 100.0;
}

double zhongliAddition(const MyHomePageState& s) {
    if (s.currentcharacter != "zhongli") {
        return 0.0;
    }
    return s.allHP * 1.39 / 100.0;
}

// A party-buff level outside its table (only a build file can bring one) adds nothing.
double yunjinAddition(const MyHomePageState& s) {
    if (!s.yunjinqOn) {
        return 0.0;
    }
    const auto burst = entry(s.yunjinqdmgmap, s.yunjinqlv);
    const auto passive = entry(s.yunjinpassivemap, s.yunjinpartynum);
    // If either table lookup fails, the whole addition is dropped, not only the missing part.
    if (!burst || !passive) {
        return 0.0;
    }
    // Yun Jin DEF 2000 with table values 40 and 10 gives 2000 × 50 / 100 = 1000.
    return static_cast<double>(s.yunjindef) *
           (static_cast<double>(*burst) + static_cast<double>(*passive)) / 100.0;
}

double quillAddition(const MyHomePageState& s) {
    // Either Shenhe switch on its own is enough to enable the quill addition.
    if (!s.shenheepressOn && !s.shenheeholdOn) {
        return 0.0;
    }
    const auto quill = entry(s.shenheequillmap, s.shenheelv);
    if (!quill) {
        return 0.0;
    }
    return static_cast<double>(s.shenheatk) * static_cast<double>(*quill) / 100.0;
}

} // namespace orr
