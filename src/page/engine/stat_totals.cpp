// Stat totals: Energy Recharge, HP, DEF, ATK, Elemental Mastery, CRIT Rate, burst CRIT Rate,
// CRIT DMG and shield strength. ATK reads the HP, DEF and Energy Recharge totals, so those
// come first.

#include <algorithm>

#include "page/engine/artifact_pieces.h"
#include "page/engine/steps.h"
#include "rules/weapon_keys.h"
#include "state/my_home_page_state.h"

namespace orr {

namespace {

// p % of a base stat: base × p / 100.
double percentOf(double base, double p) {
    return base * p / 100.0;
}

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

// A party member's ATK buff: its base ATK × the table's percent / 100; a level outside the
// table (only a build file can bring one) adds nothing.
double partyAtk(int64_t memberBasicAtk, std::optional<double> percent) {
    if (!percent) {
        return 0.0;
    }
    return static_cast<double>(memberBasicAtk) * *percent / 100.0;
}

// Paramita Papilio: a share of HP while Hu Tao is current with her skill on; no cap.
double paramitaPapilio(const MyHomePageState& s) {
    if (s.currentcharacter != "hutao" || !s.hutaoeOn) {
        return 0.0;
    }
    const auto percent = talentValue(s.hutaotalents, "paramita atk increase", s.eskilllv);
    return percent ? s.allHP * *percent / 100.0 : 0.0;
}

// Engulfing Lightning: basicatk / 100 × min((allER − 100) × (7r + 21) / 100, 10r + 70); the
// cap also stands when the share is not a number.
double engulfingLightning(const MyHomePageState& s, double basicatk) {
    const auto r = s.weaponref;
    const double cap = static_cast<double>(10 * r + 70);
    const double share = (s.allER - 100.0) * static_cast<double>(7 * r + 21) / 100.0;
    return basicatk / 100.0 * (share < cap ? share : cap);
}

// Polar Star: (12r + 36) % of base at four stacks, else (7.5 + 2.5r) × stacks % of base.
double polarStar(const MyHomePageState& s, double basicatk) {
    const auto r = s.weaponref;
    if (s.polarstarstacks == 4) {
        return percentOf(basicatk, static_cast<double>(12 * r + 36));
    }
    return percentOf(basicatk,
                     (7.5 + 2.5 * static_cast<double>(r)) * static_cast<double>(s.polarstarstacks));
}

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
    const auto r = s.weaponref;
    ascensionStat(s, s.levelERmap, 100.0, s.baseER);
    storeIfFound(s.weaponERpercent, lookup(s.weaponERpercentmap, s.weaponlv));
    pieceMainStats(s, &ArtifactPiece::energyRechargeMain, asIs<double>);

    const double pieces = plusPieces(s, s.weaponERpercent, &ArtifactPiece::energyRechargeMain,
                                     &ArtifactPiece::energyRecharge);
    s.bonusER = pieces + when<int64_t>(s.tsuba2On, 20) + when<int64_t>(s.engulfingerOn, 5 * r + 25);
    s.allER = s.baseER + s.bonusER;
}

void hpTotal(MyHomePageState& s) {
    const auto r = s.weaponref;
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
    bonus += when(s.jadecutterOn, percentOf(base, static_cast<double>(5 * r + 15)));
    bonus += when(s.tenacity2On, percentOf(base, 20.0));
    bonus += when(s.weapon == weapon_key::homa, percentOf(base, static_cast<double>(5 * r + 15)));
    s.bonusHP = bonus;
    s.allHP = static_cast<double>(s.lvlhp) + s.bonusHP;
}

void defTotal(MyHomePageState& s) {
    const auto r = s.weaponref;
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
    bonus += when(s.deathmatchmultiOn, percentOf(base, static_cast<double>(4 * r + 12)));
    bonus +=
        when(s.weapon == weapon_key::redhorn, percentOf(base, static_cast<double>(7 * r + 21)));
    bonus += when(s.husk2On, percentOf(base, 30.0));
    bonus += when(s.husk4On, percentOf(base, static_cast<double>(6 * s.huskstacks)));
    bonus +=
        when(s.eulagrimheart2On, percentOf(base, static_cast<double>(30 * s.eulagrimheartstacks)));
    bonus += when(s.goroue1On, static_cast<double>(entry(s.gorouedefmap, s.gorouelv).value_or(0)));
    bonus += when(s.goroutalentOn, percentOf(base, 25.0));
    s.bonusdef = bonus;
    s.alldef = static_cast<double>(s.lvldef) + s.bonusdef;
}

void atkTotal(MyHomePageState& s) {
    const auto r = s.weaponref;
    storeIfFound(s.levelatk, lookup(s.levelatkmap, s.currentcharacter, s.level));
    storeIfFound(s.weaponatk, lookup(s.weaponatkmap, s.weaponlv));
    s.basicatk = s.levelatk + s.weaponatk + when(s.manualbasicatkOn, s.manualbasicatk);
    const double base = static_cast<double>(s.basicatk);
    auto ofBase = [base](double p) { return percentOf(base, p); };
    auto ofBaseInt = [base](int64_t p) { return percentOf(base, static_cast<double>(p)); };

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

    const double rd = static_cast<double>(r);
    const bool homa = s.weapon == weapon_key::homa;
    const bool wolf = s.weapon == weapon_key::wolf;

    // The terms of the ATK table, one by one in the table's order.
    bonus += when(s.prototypecrescentOn, ofBaseInt(9 * r + 27));
    bonus += when(s.deathmatchmultiOn, ofBaseInt(4 * r + 12));
    bonus += when(s.deathmatchsingleOn, ofBaseInt(6 * r + 18));
    bonus += when(s.pyro2On, ofBase(25.0));
    bonus += when(s.gladiator2On, ofBase(18.0));
    bonus += when(s.reminiscenceofshime2On, ofBase(18.0));
    bonus += when(s.royal4On, ofBase(20.0));
    bonus += when(s.dragonslayerOn, ofBase(48.0));
    bonus += when(s.bennetqOn, partyAtk(s.bennetbasicatk, entry(s.bennetqatkmap, s.bennetqlv)));
    bonus += when(s.kujoeOn, partyAtk(s.kujobasicatk, entry(s.kujoeatkmap, s.kujoelv)));
    bonus += when(s.manualatkOn, static_cast<double>(s.manualatk));
    bonus += when(s.manualatkpercentOn, ofBaseInt(s.manualatkpercent));
    bonus += when(s.blackcliffOn, ofBaseInt(3 * r + 9) * static_cast<double>(s.blackcliffstacks));
    bonus += when(s.pjwsstackOn, ofBase(2.5 + 0.7 * rd) * static_cast<double>(s.pjwsstacks));
    bonus += when(s.thunderingpulseOn, ofBaseInt(5 * r + 15));
    bonus += when(s.jadecutterOn, s.allHP * (0.9 + 0.3 * rd) / 100.0);
    bonus += when(homa, s.allHP * (0.6 + 0.2 * rd) / 100.0);
    bonus += when(homa && s.lowhpOn, s.allHP * (0.8 + 0.2 * rd) / 100.0);
    bonus += when(s.weapon == weapon_key::widsith && s.widsithsong == 1, ofBaseInt(15 * r + 45));
    bonus += paramitaPapilio(s);
    bonus += when(s.engulfingatkOn, engulfingLightning(s, base));
    bonus += when(s.weapon == weapon_key::brokenpines, ofBaseInt(4 * r + 12));
    bonus += when(s.brokenpinesOn, ofBaseInt(5 * r + 15));
    bonus += when(s.pale4On, ofBaseInt(9 * s.palestacks));
    bonus += when(wolf, ofBaseInt(5 * r + 15));
    bonus += when(wolf && s.wolfOn, ofBaseInt(10 * r + 30));
    bonus += when(s.weapon == weapon_key::unforged || s.weapon == weapon_key::memoryofdust,
                  ofBaseInt(r + 3) * static_cast<double>(s.unforgedstacks) *
                      (s.unforgedshieldOn ? 2.0 : 1.0));
    bonus += when(s.weapon == weapon_key::vortex, ofBaseInt(r + 3) *
                                                      static_cast<double>(s.vortexstacks) *
                                                      (s.vortexshieldOn ? 2.0 : 1.0));
    bonus += when(s.weapon == weapon_key::polarstar, polarStar(s, base));
    bonus += when(s.currentcharacter == "itto" && s.ittoqOn,
                  s.alldef * s.royaldescentbeholdittotheevildef2atkpercent / 100.0);
    s.bonusatk = bonus;
    s.allatk = static_cast<double>(s.basicatk) + s.bonusatk;
}

void elementalMasteryTotal(MyHomePageState& s) {
    const auto r = s.weaponref;
    storeIfFound(s.weaponEM, lookup(s.weaponEMmap, s.weaponlv));
    pieceMainStats(s, &ArtifactPiece::elementalMasteryMain, asIs<int64_t>);
    // The character itself has no base Elemental Mastery.
    s.lvlEM = s.weaponEM;
    s.bonusEM = plusPieces(s, int64_t{0}, &ArtifactPiece::elementalMasteryMain,
                           &ArtifactPiece::elementalMastery) +
                when<int64_t>(s.troupe2On, 80) +
                when<int64_t>(s.weapon == weapon_key::widsith && s.widsithsong == 3, 60 * r + 180) +
                when(s.manualEMOn, s.manualEM);
    s.allEM = s.bonusEM + s.lvlEM;
}

void critRateTotal(MyHomePageState& s) {
    const auto r = s.weaponref;
    ascensionStat(s, s.levelCRmap, 5.0, s.baseCR);
    s.weaponCR = static_cast<double>(entry(s.weaponCRmap, s.weaponlv).value_or(0.0));
    pieceMainStats(s, &ArtifactPiece::critRateMain, asIs<double>);

    const double pieces =
        plusPieces(s, s.weaponCR, &ArtifactPiece::critRateMain, &ArtifactPiece::critRate);
    s.bonusCR = pieces +
                when<int64_t>(s.currentcharacter == "ganyu" && s.ganyuundividedheartOn, 20) +
                when<int64_t>(s.skywardbladeOn, r + 3) +
                when<int64_t>(s.skywardspineOn, 2 * r + 6) + when<int64_t>(s.blizzard4On, 20) +
                when<int64_t>(s.blizzard4frozenOn, 20) + when<int64_t>(s.cryo2On, 15) +
                when(s.manualCRpercentOn, s.manualCRpercent) + when<int64_t>(s.hutaoc6On, 100);
    // Not capped here: the expectation caps the rate it uses.
    s.allCR = s.baseCR + s.bonusCR;
    s.burstCR = when(s.weapon == weapon_key::theCatch, 4.5 + 1.5 * static_cast<double>(r));
}

void critDamageTotal(MyHomePageState& s) {
    const auto r = s.weaponref;
    ascensionStat(s, s.levelCDmap, 50.0, s.baseCD);
    storeIfFound(s.weaponCD, lookup(s.weaponCDmap, s.weaponlv));
    pieceMainStats(s, &ArtifactPiece::critDamageMain, asIs<double>);

    const double pieces =
        plusPieces(s, s.weaponCD, &ArtifactPiece::critDamageMain, &ArtifactPiece::critDamage);
    s.bonusCD = pieces + when<int64_t>(s.skywardharpOn, 5 * r + 15) +
                when(s.manualCDpercentOn, s.manualCDpercent);
    s.allCD = s.baseCD + s.bonusCD;
}

void shieldStrength(MyHomePageState& s) {
    const auto r = s.weaponref;
    const int64_t strength =
        when<int64_t>(s.bolide2On, 35) + when<int64_t>(s.tenacity4On, 30) +
        when<int64_t>(s.weapon == weapon_key::vortex, 5 * r + 15) +
        when<int64_t>(s.currentcharacter == "zhongli" && s.zhonglieOn, 5 * s.zhongliresonantstacks);
    s.bonusshieldstrength = static_cast<double>(strength);
}

} // namespace orr
