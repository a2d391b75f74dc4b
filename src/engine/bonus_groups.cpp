// Damage bonus groups (normal, charged, plunge, skill, burst, all, bloom) and the element
// bonuses of Physical and the six elements.

#include <array>
#include <string_view>

#include "engine/stat_terms.h"
#include "engine/steps.h"
#include "engine/weapon_passives.h"
#include "state/my_home_page_state.h"

namespace orr {

namespace {

using S = MyHomePageState;

// A whole-number term as the double it adds. Sums of whole numbers are exact in doubles, so
// adding them one by one gives the whole-number sum.
double flat(const WholeTerm& term, const S& s) {
    return static_cast<double>(valueOf(term, s));
}

// `amount` while `condition` holds, else 0, as a double.
double flat(bool condition, int64_t amount) {
    return static_cast<double>(when(condition, amount));
}

double normalAttackGroup(const S& s) {
    double sum = flat(amosDamage, s);
    sum += flat(amosStacksDamage, s);
    sum += flat(rustNormal, s);
    sum += flat(reminiscenceDamage, s);
    sum += flat(amatsumiDamage, s);
    sum += flat(gladiatorNormal, s);
    sum += flat(thunderingPulseNormal, s);
    sum += flat(blackSwordDamage, s);
    sum += flat(shenheHoldDamage, s);
    sum += flat(yunjinNormal, s);
    sum += flat(bolideDamage, s);
    sum += valueOf(baneOfAllEvilDamage, s);
    sum += flat(hamayumiNormal, s);
    sum += flat(whiteTasselNormal, s);
    return sum;
}

double chargedAttackGroup(const S& s) {
    double sum = flat(amosDamage, s);
    sum += flat(reminiscenceDamage, s);
    sum += flat(amosStacksDamage, s);
    sum += flat(amatsumiDamage, s);
    sum += flat(rustCharged, s);
    sum += flat(ayakaC6Charged, s);
    sum += flat(troupeCharged, s);
    sum += flat(blackSwordDamage, s);
    sum += flat(shenheHoldDamage, s);
    sum += flat(bolideDamage, s);
    sum += valueOf(baneOfAllEvilDamage, s);
    sum += flat(hamayumiCharged, s);
    return sum;
}

double plungeAttackGroup(const S& s) {
    double sum = flat(reminiscenceDamage, s);
    sum += flat(shenheHoldDamage, s);
    sum += valueOf(baneOfAllEvilDamage, s);
    return sum;
}

double skillGroup(const S& s) {
    double sum = flat(shenhePressDamage, s);
    sum += valueOf(yaeSkill, s);
    sum += flat(polarStarDamage, s);
    sum += flat(dissolutionSkill, s);
    sum += flat(kaguraSkill, s);
    return sum;
}

double burstGroup(const S& s) {
    double sum = flat(royalBurst, s);
    sum += valueOf(tsubaBurst, s);
    sum += flat(catchBurst, s);
    sum += flat(polarStarDamage, s);
    sum += valueOf(transcendenceBurst, s);
    sum += valueOf(raidenPartyBurst, s);
    sum += flat(sealordBurst, s);
    sum += flat(shenhePressDamage, s);
    return sum;
}

// Every term is a whole number, so the all-damage bonus is a whole number.
double allDamageBonus(const S& s) {
    double sum = flat(atlasAllDamage, s);
    sum += flat(thundersootherAllDamage, s);
    sum += flat(monaAllDamage, s);
    sum += flat(pjwsAllDamage, s);
    sum += flat(dragonsBaneAllDamage, s);
    sum += flat(manualAllDamage, s);
    sum += flat(skywardPrideAllDamage, s);
    sum += flat(lostPrayerAllDamage, s);
    sum += flat(serpentAllDamage, s);
    sum += flat(geoResonanceAllDamage, s);
    sum += flat(conquerorAllDamage, s);
    sum += flat(kaguraAllDamage, s);
    sum += flat(widsithAllDamage, s);
    return sum;
}

// The charged group counted as if the Amos flight stacks were min(amosstacks + 3, 5): five
// stacks in place of `amosstacks`, or three stacks more.
double bloomGroup(const S& s) {
    const int64_t perStack = weapon_passive::amosStackDamage.at(s.weaponref);
    if (s.amosstacks >= 3) {
        return s.bonusChargedATKDMGpercent - flat(s.amosstackOn, perStack * s.amosstacks) +
               flat(s.amosstackOn, 5 * perStack);
    }
    return s.bonusChargedATKDMGpercent + flat(s.amosstackOn, 3 * perStack);
}

// Each adds the element's extra terms, one by one in order, to the element's running sum.
double physicalExtras(const S& s, double sum) {
    return sum + flat(palePhysical, s) + flat(eulaC1Physical, s) + flat(bloodPhysical, s);
}

double pyroExtras(const S& s, double sum) {
    return sum + flat(tricksPyro, s) + flat(bonfiresPyro, s) + flat(mistsplitterElement, s) +
           flat(emblemPyro, s) + valueOf(witchPyro, s) + flat(sanguineRougePyro, s) +
           valueOf(kazuhaElement, s);
}

double hydroExtras(const S& s, double sum) {
    return sum + flat(mistsplitterElement, s) + valueOf(kazuhaElement, s) + flat(emblemHydro, s);
}

double cryoExtras(const S& s, double sum) {
    return sum + flat(blizzardCryo, s) + valueOf(kazuhaElement, s) + flat(harmonyCryo, s) +
           flat(kantenCryo, s) + flat(shenheBurstCryo, s) + flat(mistsplitterElement, s) +
           flat(emblemCryo, s);
}

double electroExtras(const S& s, double sum) {
    return sum + valueOf(kazuhaElement, s) + flat(thunderbirdElectro, s) +
           flat(mistsplitterElement, s) + flat(emblemElectro, s) + valueOf(enlightenedElectro, s) +
           flat(yaeC4Electro, s);
}

double anemoExtras(const S& s, double sum) {
    return sum + flat(viridescentAnemo, s) + flat(mistsplitterElement, s) + flat(emblemAnemo, s);
}

double geoExtras(const S& s, double sum) {
    return sum + flat(mistsplitterElement, s) + flat(emblemGeo, s) + flat(huskGeo, s) +
           flat(gorouGeo, s) + flat(archaicGeo, s);
}

using LevelElementTable = decltype(S::levelPyroDMGpercentmap);
using WeaponElementTable = decltype(S::weaponPyroDMGpercentmap);
using GobletTable = decltype(S::gobletelementDMGpercentmap);

// One element's fields and tables. Geo's level part comes from a per-character table.
struct ElementBonusRow {
    double S::*levelField;
    const LevelElementTable S::*levelTable;
    double S::*weaponField;
    WeaponElementTable S::*weaponTable;
    double S::*gobletValue;
    const GobletTable S::*gobletTable;
    double S::*counted;
    int64_t gobletCode;
    double S::*bonus;
    double (*extras)(const S&, double);
};

// Physical, Pyro, Hydro, Cryo, Electro, Anemo, Geo: the goblet's six element codes read one
// shared table.
// clang-format off
const std::array<ElementBonusRow, 7> elementBonusRows{{
    {&S::levelPhysicalDMGpercent, &S::levelPhysicalDMGpercentmap, &S::weaponPhysicalDMGpercent, &S::weaponPhysicalDMGpercentmap, &S::a4PhysicalDMGpercentMain, &S::gobletPhysicalDMGpercentmap, &S::a4PhysicalDMGpercent, 5, &S::bonusPhysicalDMGpercent, physicalExtras},
    {&S::levelPyroDMGpercent, &S::levelPyroDMGpercentmap, &S::weaponPyroDMGpercent, &S::weaponPyroDMGpercentmap, &S::a4PyroDMGpercentMain, &S::gobletelementDMGpercentmap, &S::a4PyroDMGpercent, 6, &S::bonusPyroDMGpercent, pyroExtras},
    {&S::levelHydroDMGpercent, &S::levelHydroDMGpercentmap, &S::weaponHydroDMGpercent, &S::weaponHydroDMGpercentmap, &S::a4HydroDMGpercentMain, &S::gobletelementDMGpercentmap, &S::a4HydroDMGpercent, 7, &S::bonusHydroDMGpercent, hydroExtras},
    {&S::levelCryoDMGpercent, &S::levelCryoDMGpercentmap, &S::weaponCryoDMGpercent, &S::weaponCryoDMGpercentmap, &S::a4CryoDMGpercentMain, &S::gobletelementDMGpercentmap, &S::a4CryoDMGpercent, 8, &S::bonusCryoDMGpercent, cryoExtras},
    {&S::levelElectroDMGpercent, &S::levelElectroDMGpercentmap, &S::weaponElectroDMGpercent, &S::weaponElectroDMGpercentmap, &S::a4ElectroDMGpercentMain, &S::gobletelementDMGpercentmap, &S::a4ElectroDMGpercent, 9, &S::bonusElectroDMGpercent, electroExtras},
    {&S::levelAnemoDMGpercent, &S::levelAnemoDMGpercentmap, &S::weaponAnemoDMGpercent, &S::weaponAnemoDMGpercentmap, &S::a4AnemoDMGpercentMain, &S::gobletelementDMGpercentmap, &S::a4AnemoDMGpercent, 10, &S::bonusAnemoDMGpercent, anemoExtras},
    {&S::levelGeoDMGpercent, nullptr, &S::weaponGeoDMGpercent, &S::weaponGeoDMGpercentmap, &S::a4GeoDMGpercentMain, &S::gobletelementDMGpercentmap, &S::a4GeoDMGpercent, 11, &S::bonusGeoDMGpercent, geoExtras},
}};
// clang-format on

void levelElementPart(S& s, const ElementBonusRow& row) {
    if (row.levelTable != nullptr) {
        if (const auto* v = lookup(s.*row.levelTable, s.level)) {
            s.*row.levelField = static_cast<double>(*v);
        }
        return;
    }
    ascensionStat(s, s.levelGeoDMGpercentmap, 0.0, s.levelGeoDMGpercent);
}

} // namespace

void bonusGroups(MyHomePageState& s) {
    s.bonusNormalATKDMGpercent = normalAttackGroup(s);
    s.bonusChargedATKDMGpercent = chargedAttackGroup(s);
    s.bonusPlungeATKDMGpercent = plungeAttackGroup(s);
    s.bonusSkillDMGpercent = skillGroup(s);
    s.bonusBurstDMGpercent = burstGroup(s);
    s.bonusDMGpercent = allDamageBonus(s);
    s.bloomBonusChargedATKDMGpercent = bloomGroup(s);
}

void elementBonuses(MyHomePageState& s) {
    for (const auto& row : elementBonusRows) {
        levelElementPart(s, row);
        if (const auto* v = lookup(s.*row.weaponTable, s.weaponlv)) {
            s.*row.weaponField = static_cast<double>(*v);
        }
        if (const auto* v = lookup(s.*row.gobletTable, s.gstar, s.glv)) {
            s.*row.gobletValue = static_cast<double>(*v);
        }
        s.*row.counted = when(s.artifact4mainstatcat == row.gobletCode, s.*row.gobletValue);
        const double sum = s.*row.levelField + s.*row.weaponField + s.*row.counted;
        s.*row.bonus = row.extras(s, sum);
    }
}

} // namespace orr
