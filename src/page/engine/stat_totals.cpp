// Stat totals: Energy Recharge, HP, DEF, ATK, Elemental Mastery, CRIT Rate, burst CRIT Rate,
// CRIT DMG and shield strength. ATK reads the HP, DEF and Energy Recharge totals, so those
// come first.

#include <algorithm>

#include "page/engine/stat_terms.h"
#include "page/engine/steps.h"
#include "state/my_home_page_state.h"

namespace orr {

namespace {

// Main-stat codes of the sands, goblet and circlet that these totals read.
constexpr int64_t kHpPercentCode = 1;
constexpr int64_t kAtkPercentCode = 2;
constexpr int64_t kDefPercentCode = 3;
constexpr int64_t kElementalMasteryCode = 4;
constexpr int64_t kSandsEnergyRechargeCode = 5;
constexpr int64_t kCircletCritRateCode = 5;
constexpr int64_t kCircletCritDamageCode = 6;

// Stores a table entry into `field` when there is one; otherwise the field keeps its value.
template <class Field, class Found> void storeIfFound(Field& field, const Found* found) {
    if (found != nullptr) {
        field = static_cast<Field>(*found);
    }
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
    storeIfFound(s.a3ERpercentMain, lookup(s.sandsERpercentmap, s.sstar, s.slv));
    s.a3percentERMain = when(s.artifact3mainstatcat == kSandsEnergyRechargeCode, s.a3ERpercentMain);

    s.bonusER =
        s.weaponERpercent + s.a3percentERMain + when(s.stat1ERpercentOn, s.stat1ERpercent) +
        when(s.stat2ERpercentOn, s.stat2ERpercent) + when(s.stat3ERpercentOn, s.stat3ERpercent) +
        when(s.stat4ERpercentOn, s.stat4ERpercent) + when(s.stat5ERpercentOn, s.stat5ERpercent) +
        valueOf(tsubaEnergyRecharge, s) + valueOf(engulfingEnergyRecharge, s);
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

    s.a1percenthp = when(s.stat1hppercentOn, percentOf(base, s.stat1hppercent));
    s.a2percenthp = when(s.stat2hppercentOn, percentOf(base, s.stat2hppercent));
    s.a3percentHP = when(s.stat3hppercentOn, percentOf(base, s.stat3hppercent));
    s.a4percentHP = when(s.stat4hppercentOn, percentOf(base, s.stat4hppercent));
    s.a5percentHP = when(s.stat5hppercentOn, percentOf(base, s.stat5hppercent));

    storeIfFound(s.a1hp, lookup(s.flowerhpmap, s.fstar, s.flv));
    storeIfFound(s.a3HPpercentMain, lookup(s.sandsHPpercentmap, s.sstar, s.slv));
    storeIfFound(s.a4HPpercentMain, lookup(s.gobletHPpercentmap, s.gstar, s.glv));
    storeIfFound(s.a5HPpercentMain, lookup(s.circletHPpercentmap, s.cstar, s.clv));
    s.a3percentHPMain =
        when(s.artifact3mainstatcat == kHpPercentCode, percentOf(base, s.a3HPpercentMain));
    s.a4percentHPMain =
        when(s.artifact4mainstatcat == kHpPercentCode, percentOf(base, s.a4HPpercentMain));
    s.a5percentHPMain =
        when(s.artifact5mainstatcat == kHpPercentCode, percentOf(base, s.a5HPpercentMain));

    // Piece by piece (flower, plume, sands, goblet, circlet), then the passives.
    double bonus = s.weaponHPpercentstat;
    bonus = bonus + s.a1percenthp + when(s.stat1hpOn, s.stat1hp) + s.a1hp;
    bonus = bonus + s.a2percenthp + when(s.stat2hpOn, s.stat2hp);
    bonus = bonus + s.a3percentHPMain + s.a3percentHP + when(s.stat3hpOn, s.stat3hp);
    bonus = bonus + s.a4percentHPMain + s.a4percentHP + when(s.stat4hpOn, s.stat4hp);
    bonus = bonus + s.a5percentHPMain + s.a5percentHP + when(s.stat5hpOn, s.stat5hp);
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

    s.a1percentdef = when(s.stat1defpercentOn, percentOf(base, s.stat1defpercent));
    s.a2percentdef = when(s.stat2defpercentOn, percentOf(base, s.stat2defpercent));
    s.a3percentdef = when(s.stat3defpercentOn, percentOf(base, s.stat3defpercent));
    s.a4percentdef = when(s.stat4defpercentOn, percentOf(base, s.stat4defpercent));
    s.a5percentdef = when(s.stat5defpercentOn, percentOf(base, s.stat5defpercent));

    storeIfFound(s.a3defpercentMain, lookup(s.sandsdefpercentmap, s.sstar, s.slv));
    storeIfFound(s.a4defpercentMain, lookup(s.gobletdefpercentmap, s.gstar, s.glv));
    storeIfFound(s.a5defpercentMain, lookup(s.circletdefpercentmap, s.cstar, s.clv));
    s.a3percentdefMain =
        when(s.artifact3mainstatcat == kDefPercentCode, percentOf(base, s.a3defpercentMain));
    s.a4percentdefMain =
        when(s.artifact4mainstatcat == kDefPercentCode, percentOf(base, s.a4defpercentMain));
    s.a5percentdefMain =
        when(s.artifact5mainstatcat == kDefPercentCode, percentOf(base, s.a5defpercentMain));

    double bonus = s.weapondefpercentstat;
    bonus = bonus + s.a1percentdef + when(s.stat1defOn, s.stat1def);
    bonus = bonus + s.a2percentdef + when(s.stat2defOn, s.stat2def);
    bonus = bonus + s.a3percentdefMain + s.a3percentdef + when(s.stat3defOn, s.stat3def);
    bonus = bonus + s.a4percentdefMain + s.a4percentdef + when(s.stat4defOn, s.stat4def);
    bonus = bonus + s.a5percentdefMain + s.a5percentdef + when(s.stat5defOn, s.stat5def);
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

    s.a1percentatk = when(s.stat1atkpercentOn, ofBase(s.stat1atkpercent));
    s.a2percentatk = when(s.stat2atkpercentOn, ofBase(s.stat2atkpercent));
    s.a3percentatk = when(s.stat3atkpercentOn, ofBase(s.stat3atkpercent));
    s.a4percentatk = when(s.stat4atkpercentOn, ofBase(s.stat4atkpercent));
    s.a5percentatk = when(s.stat5atkpercentOn, ofBase(s.stat5atkpercent));

    if (const auto* weaponPercent = lookup(s.weaponatkpercentmap, s.weaponlv)) {
        s.weaponatkpercent = *weaponPercent;
        s.weaponatkpercentstat = ofBase(s.weaponatkpercent);
    } else {
        s.weaponatkpercent = 0.0;
    }

    storeIfFound(s.a2atk, lookup(s.plumeatkmap, s.pstar, s.plv));
    storeIfFound(s.a3atkpercentMain, lookup(s.sandsatkpercentmap, s.sstar, s.slv));
    storeIfFound(s.a4atkpercentMain, lookup(s.gobletatkpercentmap, s.gstar, s.glv));
    storeIfFound(s.a5atkpercentMain, lookup(s.circletatkpercentmap, s.cstar, s.clv));
    s.a3percentatkMain =
        when(s.artifact3mainstatcat == kAtkPercentCode, ofBase(s.a3atkpercentMain));
    s.a4percentatkMain =
        when(s.artifact4mainstatcat == kAtkPercentCode, ofBase(s.a4atkpercentMain));
    s.a5percentatkMain =
        when(s.artifact5mainstatcat == kAtkPercentCode, ofBase(s.a5atkpercentMain));

    // Piece by piece; the plume's flat ATK sub-stat is left out of the sum, the flat ATK
    // sub-stats of the other four pieces count.
    double bonus = s.weaponatkpercentstat;
    bonus = bonus + s.a1percentatk + when(s.stat1atkOn, s.stat1atk);
    bonus = bonus + s.a2atk + s.a2percentatk;
    bonus = bonus + s.a3percentatkMain + s.a3percentatk + when(s.stat3atkOn, s.stat3atk);
    bonus = bonus + s.a4percentatkMain + s.a4percentatk + when(s.stat4atkOn, s.stat4atk);
    bonus = bonus + s.a5percentatkMain + s.a5percentatk + when(s.stat5atkOn, s.stat5atk);

    for (const StatTerm* term : atkTableTerms) {
        bonus += valueOf(*term, s);
    }
    s.bonusatk = bonus;
    s.allatk = static_cast<double>(s.basicatk) + s.bonusatk;
}

void elementalMasteryTotal(MyHomePageState& s) {
    storeIfFound(s.weaponEM, lookup(s.weaponEMmap, s.weaponlv));
    storeIfFound(s.a3EMmain, lookup(s.sandsEMmap, s.sstar, s.slv));
    storeIfFound(s.a4EMmain, lookup(s.gobletEMmap, s.gstar, s.glv));
    storeIfFound(s.a5EMmain, lookup(s.circletEMmap, s.cstar, s.clv));
    s.a3EM = when(s.artifact3mainstatcat == kElementalMasteryCode, s.a3EMmain);
    s.a4EM = when(s.artifact4mainstatcat == kElementalMasteryCode, s.a4EMmain);
    s.a5EM = when(s.artifact5mainstatcat == kElementalMasteryCode, s.a5EMmain);
    // The character itself has no base Elemental Mastery.
    s.lvlEM = s.weaponEM;
    s.bonusEM = s.a3EM + s.a4EM + s.a5EM + when(s.stat1EMOn, s.stat1EM) +
                when(s.stat2EMOn, s.stat2EM) + when(s.stat3EMOn, s.stat3EM) +
                when(s.stat4EMOn, s.stat4EM) + when(s.stat5EMOn, s.stat5EM) + valueOf(troupeEm, s) +
                valueOf(widsithEm, s) + valueOf(manualEm, s);
    s.allEM = s.bonusEM + s.lvlEM;
}

void critRateTotal(MyHomePageState& s) {
    ascensionStat(s, s.levelCRmap, 5.0, s.baseCR);
    s.weaponCR = static_cast<double>(entry(s.weaponCRmap, s.weaponlv).value_or(0.0));
    storeIfFound(s.a5CRmain, lookup(s.circletCRmap, s.cstar, s.clv));
    s.a5CR = when(s.artifact5mainstatcat == kCircletCritRateCode, s.a5CRmain);

    s.bonusCR =
        s.weaponCR + s.a5CR + when(s.stat1CRpercentOn, s.stat1CRpercent) +
        when(s.stat2CRpercentOn, s.stat2CRpercent) + when(s.stat3CRpercentOn, s.stat3CRpercent) +
        when(s.stat4CRpercentOn, s.stat4CRpercent) + when(s.stat5CRpercentOn, s.stat5CRpercent) +
        valueOf(undividedHeartCritRate, s) + valueOf(skywardBladeCritRate, s) +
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
    storeIfFound(s.a5CDmain, lookup(s.circletCDmap, s.cstar, s.clv));
    s.a5CD = when(s.artifact5mainstatcat == kCircletCritDamageCode, s.a5CDmain);

    s.bonusCD =
        s.weaponCD + s.a5CD + when(s.stat1CDpercentOn, s.stat1CDpercent) +
        when(s.stat2CDpercentOn, s.stat2CDpercent) + when(s.stat3CDpercentOn, s.stat3CDpercent) +
        when(s.stat4CDpercentOn, s.stat4CDpercent) + when(s.stat5CDpercentOn, s.stat5CDpercent) +
        valueOf(echoingBalladCritDamage, s) + valueOf(manualCritDamage, s);
    s.allCD = s.baseCD + s.bonusCD;
}

void shieldStrength(MyHomePageState& s) {
    const int64_t strength = valueOf(bolideShield, s) + valueOf(tenacityShield, s) +
                             valueOf(vortexShield, s) + valueOf(resonantWavesShield, s);
    s.bonusshieldstrength = static_cast<double>(strength);
}

} // namespace orr
