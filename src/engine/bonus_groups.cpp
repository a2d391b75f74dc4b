// Damage bonus groups (normal, charged, plunge, skill, burst, all, bloom) and the element
// bonuses of Physical and the six elements.

#include <array>
#include <span>
#include <string_view>

#include "engine/stat_terms.h"
#include "engine/steps.h"
#include "engine/weapon_passives.h"
#include "state/my_home_page_state.h"

namespace orr {

namespace {

using S = MyHomePageState;

// `amount` while `condition` holds, else 0, as a double.
double flat(bool condition, int64_t amount) {
    return static_cast<double>(when(condition, amount));
}

// The terms of each sum, in the order they are added. Whole-number terms add as the doubles
// they are, so a sum of whole numbers is exact whatever its order; the real terms (Bane of
// All Evil, Enlightened Blessing, tsuba, the Raiden terms, witch, Kazuha, Enlightened One) are
// added where they stand.
constexpr GroupTerm normalTerms[] = {
    amosDamage,      amosStacksDamage,      rustNormal,       reminiscenceDamage, amatsumiDamage,
    gladiatorNormal, thunderingPulseNormal, blackSwordDamage, shenheHoldDamage,   yunjinNormal,
    bolideDamage,    baneOfAllEvilDamage,   hamayumiNormal,   whiteTasselNormal};
constexpr GroupTerm chargedTerms[] = {amosDamage,     reminiscenceDamage,  amosStacksDamage,
                                      amatsumiDamage, rustCharged,         ayakaC6Charged,
                                      troupeCharged,  blackSwordDamage,    shenheHoldDamage,
                                      bolideDamage,   baneOfAllEvilDamage, hamayumiCharged};
constexpr GroupTerm plungeTerms[] = {reminiscenceDamage, shenheHoldDamage, baneOfAllEvilDamage};
constexpr GroupTerm skillTerms[] = {shenhePressDamage, yaeSkill, polarStarDamage, dissolutionSkill,
                                    kaguraSkill};
constexpr GroupTerm burstTerms[] = {royalBurst,      tsubaBurst,         catchBurst,
                                    polarStarDamage, transcendenceBurst, raidenPartyBurst,
                                    sealordBurst,    shenhePressDamage};
// Every term is a whole number, so the all-damage bonus is a whole number.
constexpr GroupTerm allTerms[] = {atlasAllDamage,        thundersootherAllDamage, monaAllDamage,
                                  pjwsAllDamage,         dragonsBaneAllDamage,    manualAllDamage,
                                  skywardPrideAllDamage, lostPrayerAllDamage,     serpentAllDamage,
                                  geoResonanceAllDamage, conquerorAllDamage,      kaguraAllDamage,
                                  widsithAllDamage};

// The element bonuses' extra terms, added one by one to the level, weapon and goblet parts.
constexpr GroupTerm physicalTerms[] = {palePhysical, eulaC1Physical, bloodPhysical};
constexpr GroupTerm pyroTerms[] = {tricksPyro, bonfiresPyro,      mistsplitterElement, emblemPyro,
                                   witchPyro,  sanguineRougePyro, kazuhaElement};
constexpr GroupTerm hydroTerms[] = {mistsplitterElement, kazuhaElement, emblemHydro};
constexpr GroupTerm cryoTerms[] = {blizzardCryo,    kazuhaElement,       harmonyCryo, kantenCryo,
                                   shenheBurstCryo, mistsplitterElement, emblemCryo};
constexpr GroupTerm electroTerms[] = {kazuhaElement, thunderbirdElectro, mistsplitterElement,
                                      emblemElectro, enlightenedElectro, yaeC4Electro};
constexpr GroupTerm anemoTerms[] = {viridescentAnemo, mistsplitterElement, emblemAnemo};
constexpr GroupTerm geoTerms[] = {mistsplitterElement, emblemGeo, huskGeo, gorouGeo, archaicGeo};

// `sum` with each term added to it in turn.
double withTerms(double sum, std::span<const GroupTerm> terms, const S& s) {
    for (const GroupTerm& term : terms) {
        sum += valueOf(term, s);
    }
    return sum;
}

// A group's sum: its first term, then the others added to it in turn.
double groupSum(BonusGroupName group, const S& s) {
    const std::span<const GroupTerm> terms = bonusGroupTerms(group);
    return withTerms(valueOf(terms.front(), s), terms.subspan(1), s);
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
    BonusGroupName extras;
};

// Physical, Pyro, Hydro, Cryo, Electro, Anemo, Geo: the goblet's six element codes read one
// shared table.
// clang-format off
const auto elementBonusRows = std::to_array<ElementBonusRow>({
    {&S::levelPhysicalDMGpercent, &S::levelPhysicalDMGpercentmap, &S::weaponPhysicalDMGpercent, &S::weaponPhysicalDMGpercentmap, &S::a4PhysicalDMGpercentMain, &S::gobletPhysicalDMGpercentmap, &S::a4PhysicalDMGpercent, 5, &S::bonusPhysicalDMGpercent, BonusGroupName::physical},
    {&S::levelPyroDMGpercent, &S::levelPyroDMGpercentmap, &S::weaponPyroDMGpercent, &S::weaponPyroDMGpercentmap, &S::a4PyroDMGpercentMain, &S::gobletelementDMGpercentmap, &S::a4PyroDMGpercent, 6, &S::bonusPyroDMGpercent, BonusGroupName::pyro},
    {&S::levelHydroDMGpercent, &S::levelHydroDMGpercentmap, &S::weaponHydroDMGpercent, &S::weaponHydroDMGpercentmap, &S::a4HydroDMGpercentMain, &S::gobletelementDMGpercentmap, &S::a4HydroDMGpercent, 7, &S::bonusHydroDMGpercent, BonusGroupName::hydro},
    {&S::levelCryoDMGpercent, &S::levelCryoDMGpercentmap, &S::weaponCryoDMGpercent, &S::weaponCryoDMGpercentmap, &S::a4CryoDMGpercentMain, &S::gobletelementDMGpercentmap, &S::a4CryoDMGpercent, 8, &S::bonusCryoDMGpercent, BonusGroupName::cryo},
    {&S::levelElectroDMGpercent, &S::levelElectroDMGpercentmap, &S::weaponElectroDMGpercent, &S::weaponElectroDMGpercentmap, &S::a4ElectroDMGpercentMain, &S::gobletelementDMGpercentmap, &S::a4ElectroDMGpercent, 9, &S::bonusElectroDMGpercent, BonusGroupName::electro},
    {&S::levelAnemoDMGpercent, &S::levelAnemoDMGpercentmap, &S::weaponAnemoDMGpercent, &S::weaponAnemoDMGpercentmap, &S::a4AnemoDMGpercentMain, &S::gobletelementDMGpercentmap, &S::a4AnemoDMGpercent, 10, &S::bonusAnemoDMGpercent, BonusGroupName::anemo},
    {&S::levelGeoDMGpercent, nullptr, &S::weaponGeoDMGpercent, &S::weaponGeoDMGpercentmap, &S::a4GeoDMGpercentMain, &S::gobletelementDMGpercentmap, &S::a4GeoDMGpercent, 11, &S::bonusGeoDMGpercent, BonusGroupName::geo},
});
// Physical and the six elements.
static_assert(elementBonusRows.size() == 7);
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

std::span<const GroupTerm> bonusGroupTerms(BonusGroupName group) {
    switch (group) {
    case BonusGroupName::normal:
        return normalTerms;
    case BonusGroupName::charged:
        return chargedTerms;
    case BonusGroupName::plunge:
        return plungeTerms;
    case BonusGroupName::physical:
        return physicalTerms;
    case BonusGroupName::pyro:
        return pyroTerms;
    case BonusGroupName::hydro:
        return hydroTerms;
    case BonusGroupName::cryo:
        return cryoTerms;
    case BonusGroupName::electro:
        return electroTerms;
    case BonusGroupName::anemo:
        return anemoTerms;
    case BonusGroupName::geo:
        return geoTerms;
    case BonusGroupName::skill:
        return skillTerms;
    case BonusGroupName::burst:
        return burstTerms;
    case BonusGroupName::all:
        break;
    }
    return allTerms;
}

void bonusGroups(MyHomePageState& s) {
    s.bonusNormalATKDMGpercent = groupSum(BonusGroupName::normal, s);
    s.bonusChargedATKDMGpercent = groupSum(BonusGroupName::charged, s);
    s.bonusPlungeATKDMGpercent = groupSum(BonusGroupName::plunge, s);
    s.bonusSkillDMGpercent = groupSum(BonusGroupName::skill, s);
    s.bonusBurstDMGpercent = groupSum(BonusGroupName::burst, s);
    s.bonusDMGpercent = groupSum(BonusGroupName::all, s);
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
        s.*row.bonus = withTerms(sum, bonusGroupTerms(row.extras), s);
    }
}

} // namespace orr
