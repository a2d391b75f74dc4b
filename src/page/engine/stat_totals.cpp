// Stat totals: Energy Recharge, HP, DEF, ATK, Elemental Mastery, CRIT Rate, burst CRIT Rate,
// CRIT DMG and shield strength. ATK reads the HP, DEF and Energy Recharge totals, so those
// come first.

#include <algorithm>

#include "page/engine/steps.h"
#include "state/my_home_page_state.h"

namespace orr {

namespace {

// p % of a base stat: base × p / 100.
double percentOf(double base, double p) {
    return base * p / 100.0;
}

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
    storeIfFound(s.a3ERpercentMain, lookup(s.sandsERpercentmap, s.sstar, s.slv));
    s.a3percentERMain = when(s.artifact3mainstatcat == kSandsEnergyRechargeCode, s.a3ERpercentMain);

    s.bonusER =
        s.weaponERpercent + s.a3percentERMain + when(s.stat1ERpercentOn, s.stat1ERpercent) +
        when(s.stat2ERpercentOn, s.stat2ERpercent) + when(s.stat3ERpercentOn, s.stat3ERpercent) +
        when(s.stat4ERpercentOn, s.stat4ERpercent) + when(s.stat5ERpercentOn, s.stat5ERpercent) +
        when<int64_t>(s.tsuba2On, 20) + when<int64_t>(s.engulfingerOn, 5 * r + 25);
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
    bonus += when(s.jadecutterOn, percentOf(base, static_cast<double>(5 * r + 15)));
    bonus += when(s.tenacity2On, percentOf(base, 20.0));
    bonus += when(s.weapon == "homa", percentOf(base, static_cast<double>(5 * r + 15)));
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
    bonus += when(s.deathmatchmultiOn, percentOf(base, static_cast<double>(4 * r + 12)));
    bonus += when(s.weapon == "redhorn", percentOf(base, static_cast<double>(7 * r + 21)));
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

    const double rd = static_cast<double>(r);
    const bool homa = s.weapon == "homa";
    const bool wolf = s.weapon == "wolf";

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
    bonus += when(s.weapon == "widsith" && s.widsithsong == 1, ofBaseInt(15 * r + 45));
    bonus += paramitaPapilio(s);
    bonus += when(s.engulfingatkOn, engulfingLightning(s, base));
    bonus += when(s.weapon == "brokenpines", ofBaseInt(4 * r + 12));
    bonus += when(s.brokenpinesOn, ofBaseInt(5 * r + 15));
    bonus += when(s.pale4On, ofBaseInt(9 * s.palestacks));
    bonus += when(wolf, ofBaseInt(5 * r + 15));
    bonus += when(wolf && s.wolfOn, ofBaseInt(10 * r + 30));
    bonus += when(s.weapon == "unforged" || s.weapon == "memoryofdust",
                  ofBaseInt(r + 3) * static_cast<double>(s.unforgedstacks) *
                      (s.unforgedshieldOn ? 2.0 : 1.0));
    bonus += when(s.weapon == "vortex", ofBaseInt(r + 3) * static_cast<double>(s.vortexstacks) *
                                            (s.vortexshieldOn ? 2.0 : 1.0));
    bonus += when(s.weapon == "polarstar", polarStar(s, base));
    bonus += when(s.currentcharacter == "itto" && s.ittoqOn,
                  s.alldef * s.royaldescentbeholdittotheevildef2atkpercent / 100.0);
    s.bonusatk = bonus;
    s.allatk = static_cast<double>(s.basicatk) + s.bonusatk;
}

void elementalMasteryTotal(MyHomePageState& s) {
    const auto r = s.weaponref;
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
                when(s.stat4EMOn, s.stat4EM) + when(s.stat5EMOn, s.stat5EM) +
                when<int64_t>(s.troupe2On, 80) +
                when<int64_t>(s.weapon == "widsith" && s.widsithsong == 3, 60 * r + 180) +
                when(s.manualEMOn, s.manualEM);
    s.allEM = s.bonusEM + s.lvlEM;
}

void critRateTotal(MyHomePageState& s) {
    const auto r = s.weaponref;
    ascensionStat(s, s.levelCRmap, 5.0, s.baseCR);
    s.weaponCR = static_cast<double>(entry(s.weaponCRmap, s.weaponlv).value_or(0.0));
    storeIfFound(s.a5CRmain, lookup(s.circletCRmap, s.cstar, s.clv));
    s.a5CR = when(s.artifact5mainstatcat == kCircletCritRateCode, s.a5CRmain);

    s.bonusCR =
        s.weaponCR + s.a5CR + when(s.stat1CRpercentOn, s.stat1CRpercent) +
        when(s.stat2CRpercentOn, s.stat2CRpercent) + when(s.stat3CRpercentOn, s.stat3CRpercent) +
        when(s.stat4CRpercentOn, s.stat4CRpercent) + when(s.stat5CRpercentOn, s.stat5CRpercent) +
        when<int64_t>(s.currentcharacter == "ganyu" && s.ganyuundividedheartOn, 20) +
        when<int64_t>(s.skywardbladeOn, r + 3) + when<int64_t>(s.skywardspineOn, 2 * r + 6) +
        when<int64_t>(s.blizzard4On, 20) + when<int64_t>(s.blizzard4frozenOn, 20) +
        when<int64_t>(s.cryo2On, 15) + when(s.manualCRpercentOn, s.manualCRpercent) +
        when<int64_t>(s.hutaoc6On, 100);
    // Not capped here: the expectation caps the rate it uses.
    s.allCR = s.baseCR + s.bonusCR;
    s.burstCR = when(s.weapon == "catch", 4.5 + 1.5 * static_cast<double>(r));
}

void critDamageTotal(MyHomePageState& s) {
    const auto r = s.weaponref;
    ascensionStat(s, s.levelCDmap, 50.0, s.baseCD);
    storeIfFound(s.weaponCD, lookup(s.weaponCDmap, s.weaponlv));
    storeIfFound(s.a5CDmain, lookup(s.circletCDmap, s.cstar, s.clv));
    s.a5CD = when(s.artifact5mainstatcat == kCircletCritDamageCode, s.a5CDmain);

    s.bonusCD =
        s.weaponCD + s.a5CD + when(s.stat1CDpercentOn, s.stat1CDpercent) +
        when(s.stat2CDpercentOn, s.stat2CDpercent) + when(s.stat3CDpercentOn, s.stat3CDpercent) +
        when(s.stat4CDpercentOn, s.stat4CDpercent) + when(s.stat5CDpercentOn, s.stat5CDpercent) +
        when<int64_t>(s.skywardharpOn, 5 * r + 15) + when(s.manualCDpercentOn, s.manualCDpercent);
    s.allCD = s.baseCD + s.bonusCD;
}

void shieldStrength(MyHomePageState& s) {
    const auto r = s.weaponref;
    const int64_t strength =
        when<int64_t>(s.bolide2On, 35) + when<int64_t>(s.tenacity4On, 30) +
        when<int64_t>(s.weapon == "vortex", 5 * r + 15) +
        when<int64_t>(s.currentcharacter == "zhongli" && s.zhonglieOn, 5 * s.zhongliresonantstacks);
    s.bonusshieldstrength = static_cast<double>(strength);
}

} // namespace orr
