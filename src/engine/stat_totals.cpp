// Stat totals: Energy Recharge, HP, DEF, ATK, Elemental Mastery, CRIT Rate, burst CRIT Rate,
// CRIT DMG and shield strength. ATK reads the HP, DEF and Energy Recharge totals, so those
// come first.

#include <algorithm>

#include "engine/artifact_pieces.h"
#include "engine/stat_terms.h"
#include "engine/steps.h"
#include "state/my_home_page_state.h"

namespace orr {

namespace {

using S = MyHomePageState;

// Stores a table entry into `field` when there is one; otherwise the field keeps its value.
template <class Field, class Found> void storeIfFound(Field& field, const Found* found) {
    if (found != nullptr) {
        field = static_cast<Field>(*found);
    }
}

// Each piece's main stat of one kind (a member of ArtifactPiece): the table's value at the
// piece's star and level (kept when the table has none), then the share it adds while the
// piece's main-stat code chooses it, `toShare` of the value. Pieces without it are skipped.
template <class T, class ToShare>
void pieceMainStats(S& s, PieceMainStat<T> ArtifactPiece::*main, ToShare toShare) {
    for (const ArtifactPiece& piece : artifactPieces) {
        const PieceMainStat<T>& stat = piece.*main;
        if (stat.value == nullptr) {
            continue;
        }
        storeIfFound(s.*stat.value, lookup(s.*stat.table, s.*piece.star, s.*piece.level));
        if (stat.share != nullptr) {
            s.*stat.share = when(s.*piece.mainStatCode == stat.code, toShare(s.*stat.value));
        }
    }
}

// Each piece's share of a percent sub-stat: p % of `base` while the sub-stat is on, else 0.
void pieceSubStatShares(S& s, PieceSubStat<double> ArtifactPiece::*sub,
                        double S::*ArtifactPiece::*share, double base) {
    for (const ArtifactPiece& piece : artifactPieces) {
        const PieceSubStat<double>& stat = piece.*sub;
        s.*(piece.*share) = when(s.*stat.on, percentOf(base, s.*stat.value));
    }
}

// `sum` plus a sub-stat while it is on; a piece without that sub-stat adds nothing.
template <class Sum, class T> Sum plusSubStat(const S& s, Sum sum, const PieceSubStat<T>& sub) {
    return sub.value == nullptr ? sum : sum + when(s.*sub.on, s.*sub.value);
}

// `sum` plus a main stat's share (or, for the flower's HP and the plume's ATK, its value); a
// piece without that main stat adds nothing.
template <class Sum, class T> Sum plusMainStat(const S& s, Sum sum, const PieceMainStat<T>& main) {
    if (main.value == nullptr) {
        return sum;
    }
    return sum + s.*(main.share != nullptr ? main.share : main.value);
}

// A total's pieces part in the order the totals of ER, EM, CRIT Rate and CRIT DMG add it:
// every piece's main-stat share, then every piece's sub-stat.
template <class Sum, class T>
Sum plusPieces(const S& s, Sum sum, PieceMainStat<T> ArtifactPiece::*main,
               PieceSubStat<T> ArtifactPiece::*sub) {
    for (const ArtifactPiece& piece : artifactPieces) {
        sum = plusMainStat(s, sum, piece.*main);
    }
    for (const ArtifactPiece& piece : artifactPieces) {
        sum = plusSubStat(s, sum, piece.*sub);
    }
    return sum;
}

// The share of a main stat that counts as it stands (Energy Recharge, Elemental Mastery, CRIT).
template <class T> T asIs(T value) {
    return value;
}

// The terms of the ATK table, added one by one in the table's order.
// clang-format off
const StatTerm* const atkTableTerms[] = {
    &prototypeCrescentAtk, &deathmatchMultiAtk, &deathmatchSingleAtk, &pyroResonanceAtk,
    &gladiatorAtk, &reminiscenceAtk, &royalAtk, &dragonSlayersAtk, &bennettAtk, &kujoAtk,
    &manualFlatAtk, &manualPercentAtk, &blackcliffAtk, &pjwsAtk, &thunderingPulseAtk,
    &jadeCutterAtk, &homaAtk, &homaLowHpAtk, &widsithAtk, &paramitaAtk, &engulfingAtk,
    &brokenPinesAtk, &brokenPinesSecondAtk, &paleAtk, &wolfAtk, &wolfSecondAtk, &unforgedAtk,
    &vortexAtk, &polarStarAtk, &ittoBurstAtk,
};
// clang-format on

} // namespace

void ascensionStat(const MyHomePageState& s, const TextTable<NumberTable<double>>& table,
                   double fallback, double& field) {
    if (lookup(table, s.currentcharacter) == nullptr) {
        field = fallback;
    } else {
        storeIfFound(field, lookup(table, s.currentcharacter, s.level));
    }
}

void energyRechargeTotal(MyHomePageState& s) {
    ascensionStat(s, s.levelERmap, 100.0, s.baseER);
    storeIfFound(s.weaponERpercent, lookup(s.weaponERpercentmap, s.weaponlv));
    pieceMainStats(s, &ArtifactPiece::energyRechargeMain, asIs<double>);

    const double pieces = plusPieces(s, s.weaponERpercent, &ArtifactPiece::energyRechargeMain,
                                     &ArtifactPiece::energyRecharge);
    s.bonusER = pieces + valueOf(tsubaEnergyRecharge, s) + valueOf(engulfingEnergyRecharge, s);
    s.allER = s.baseER + s.bonusER;
}

void hpTotal(MyHomePageState& s) {
    storeIfFound(s.lvlhp, lookup(s.levelhpmap, s.currentcharacter, s.level));
    const double base = static_cast<double>(s.lvlhp);

    if (const auto* weaponPercent = lookup(s.weaponHPpercentmap, s.weaponlv)) {
        s.weaponHPpercent = *weaponPercent;
        s.weaponHPpercentstat = percentOf(base, s.weaponHPpercent);
    } else {
        s.weaponHPpercentstat = 0.0;
    }

    const auto ofBase = [base](double p) { return percentOf(base, p); };
    pieceSubStatShares(s, &ArtifactPiece::hpPercent, &ArtifactPiece::hpPercentShare, base);
    pieceMainStats(s, &ArtifactPiece::flatHp, asIs<int64_t>);
    pieceMainStats(s, &ArtifactPiece::hpPercentMain, ofBase);

    // Piece by piece (flower, plume, sands, goblet, circlet): main-stat share, sub-stat share,
    // flat sub-stat, the flower's own HP; then the passives.
    double bonus = s.weaponHPpercentstat;
    for (const ArtifactPiece& piece : artifactPieces) {
        bonus = plusMainStat(s, bonus, piece.hpPercentMain);
        bonus = bonus + s.*piece.hpPercentShare;
        bonus = plusSubStat(s, bonus, piece.hp);
        bonus = plusMainStat(s, bonus, piece.flatHp);
    }
    bonus += valueOf(jadeCutterHp, s);
    bonus += valueOf(tenacityHp, s);
    bonus += valueOf(homaHp, s);
    s.bonusHP = bonus;
    s.allHP = static_cast<double>(s.lvlhp) + s.bonusHP;
}

void defTotal(MyHomePageState& s) {
    storeIfFound(s.lvldef, lookup(s.leveldefmap, s.currentcharacter, s.level));
    const double base = static_cast<double>(s.lvldef);

    s.weapondefpercent = entry(s.weapondefpercentmap, s.weaponlv);
    s.weapondefpercentstat =
        s.weapondefpercent ? percentOf(base, static_cast<double>(*s.weapondefpercent)) : 0.0;

    const auto ofBase = [base](double p) { return percentOf(base, p); };
    pieceSubStatShares(s, &ArtifactPiece::defPercent, &ArtifactPiece::defPercentShare, base);
    pieceMainStats(s, &ArtifactPiece::defPercentMain, ofBase);

    // Piece by piece: main-stat share, sub-stat share, flat sub-stat; then the passives.
    double bonus = s.weapondefpercentstat;
    for (const ArtifactPiece& piece : artifactPieces) {
        bonus = plusMainStat(s, bonus, piece.defPercentMain);
        bonus = bonus + s.*piece.defPercentShare;
        bonus = plusSubStat(s, bonus, piece.def);
    }
    bonus += valueOf(deathmatchDef, s);
    bonus += valueOf(redhornDef, s);
    bonus += valueOf(huskDef, s);
    bonus += valueOf(huskStacksDef, s);
    bonus += valueOf(grimheartDef, s);
    bonus += valueOf(gorouSkillDef, s);
    bonus += valueOf(gorouTalentDef, s);
    s.bonusdef = bonus;
    s.alldef = static_cast<double>(s.lvldef) + s.bonusdef;
}

void atkTotal(MyHomePageState& s) {
    storeIfFound(s.levelatk, lookup(s.levelatkmap, s.currentcharacter, s.level));
    storeIfFound(s.weaponatk, lookup(s.weaponatkmap, s.weaponlv));
    s.basicatk = s.levelatk + s.weaponatk + when(s.manualbasicatkOn, s.manualbasicatk);
    const double base = static_cast<double>(s.basicatk);
    auto ofBase = [base](double p) { return percentOf(base, p); };

    pieceSubStatShares(s, &ArtifactPiece::atkPercent, &ArtifactPiece::atkPercentShare, base);

    if (const auto* weaponPercent = lookup(s.weaponatkpercentmap, s.weaponlv)) {
        s.weaponatkpercent = *weaponPercent;
        s.weaponatkpercentstat = ofBase(s.weaponatkpercent);
    } else {
        s.weaponatkpercent = 0.0;
    }

    pieceMainStats(s, &ArtifactPiece::flatAtk, asIs<int64_t>);
    pieceMainStats(s, &ArtifactPiece::atkPercentMain, ofBase);

    // Piece by piece: the plume's own ATK, main-stat share, sub-stat share, flat sub-stat (the
    // plume's flat ATK sub-stat is left out, the other four pieces' count).
    double bonus = s.weaponatkpercentstat;
    for (const ArtifactPiece& piece : artifactPieces) {
        bonus = plusMainStat(s, bonus, piece.flatAtk);
        bonus = plusMainStat(s, bonus, piece.atkPercentMain);
        bonus = bonus + s.*piece.atkPercentShare;
        bonus = plusSubStat(s, bonus, piece.atk);
    }

    for (const StatTerm* term : atkTableTerms) {
        bonus += valueOf(*term, s);
    }
    s.bonusatk = bonus;
    s.allatk = static_cast<double>(s.basicatk) + s.bonusatk;
}

void elementalMasteryTotal(MyHomePageState& s) {
    storeIfFound(s.weaponEM, lookup(s.weaponEMmap, s.weaponlv));
    pieceMainStats(s, &ArtifactPiece::elementalMasteryMain, asIs<int64_t>);
    // The character itself has no base Elemental Mastery.
    s.lvlEM = s.weaponEM;
    s.bonusEM = plusPieces(s, int64_t{0}, &ArtifactPiece::elementalMasteryMain,
                           &ArtifactPiece::elementalMastery) +
                valueOf(troupeEm, s) + valueOf(widsithEm, s) + valueOf(manualEm, s);
    s.allEM = s.bonusEM + s.lvlEM;
}

void critRateTotal(MyHomePageState& s) {
    ascensionStat(s, s.levelCRmap, 5.0, s.baseCR);
    s.weaponCR = static_cast<double>(entry(s.weaponCRmap, s.weaponlv).value_or(0.0));
    pieceMainStats(s, &ArtifactPiece::critRateMain, asIs<double>);

    const double pieces =
        plusPieces(s, s.weaponCR, &ArtifactPiece::critRateMain, &ArtifactPiece::critRate);
    s.bonusCR = pieces + valueOf(undividedHeartCritRate, s) + valueOf(skywardBladeCritRate, s) +
                valueOf(skywardSpineCritRate, s) + valueOf(blizzardCritRate, s) +
                valueOf(blizzardFrozenCritRate, s) + valueOf(cryoResonanceCritRate, s) +
                valueOf(manualCritRate, s) + valueOf(hutaoC6CritRate, s);
    // Not capped here: the expectation caps the rate it uses.
    s.allCR = s.baseCR + s.bonusCR;
    s.burstCR = valueOf(catchBurstCritRate, s);
}

void critDamageTotal(MyHomePageState& s) {
    ascensionStat(s, s.levelCDmap, 50.0, s.baseCD);
    storeIfFound(s.weaponCD, lookup(s.weaponCDmap, s.weaponlv));
    pieceMainStats(s, &ArtifactPiece::critDamageMain, asIs<double>);

    const double pieces =
        plusPieces(s, s.weaponCD, &ArtifactPiece::critDamageMain, &ArtifactPiece::critDamage);
    s.bonusCD = pieces + valueOf(echoingBalladCritDamage, s) + valueOf(manualCritDamage, s);
    s.allCD = s.baseCD + s.bonusCD;
}

void shieldStrength(MyHomePageState& s) {
    const int64_t strength = valueOf(bolideShield, s) + valueOf(tenacityShield, s) +
                             valueOf(vortexShield, s) + valueOf(resonantWavesShield, s);
    s.bonusshieldstrength = static_cast<double>(strength);
}

} // namespace orr
