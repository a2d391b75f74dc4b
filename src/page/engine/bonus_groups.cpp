// Damage bonus groups (normal, charged, plunge, skill, burst, all, bloom) and the element
// bonuses of Physical and the six elements.

#include <array>
#include <string_view>

#include "page/engine/character_info.h"
#include "page/engine/steps.h"
#include "rules/weapon_keys.h"
#include "state/my_home_page_state.h"

namespace orr {

namespace {

using S = MyHomePageState;

// Thundering Pulse stacks: 3r + 9 at one stack, 6r + 18 at two, 10r + 30 otherwise.
int64_t thunderingPulseStackBonus(const S& s) {
    // With `weaponref` r = 1 the three cases give 12, 24 and 40. Any stack count other than 1 or
    // 2, 0 included, takes the last case.
    const auto r = s.weaponref;
    if (s.thunderingpulsestacks == 1) {
        return 3 * r + 9;
    }
    if (s.thunderingpulsestacks == 2) {
        return 6 * r + 18;
    }
    return 10 * r + 30;
}

// Under this condition the normal, charged and plunge groups add the bane percent, and the
// all-damage bonus adds the conqueror percent.
bool xiaoBurst(const S& s) {
    return s.currentcharacter == "xiao" && s.xiaoqOn;
}

// A whole-number term: `amount` while `condition` holds, else 0. Sums of whole numbers are
// exact in doubles, so adding them one by one gives the whole-number sum.
double flat(bool condition, int64_t amount) {
    return static_cast<double>(when(condition, amount));
}

double normalAttackGroup(const S& s) {
    const auto r = s.weaponref;
    const std::string_view wtype = currentWeaponType(s);
    // The gladiator 4-piece term counts for any weapon type except bow and catalyst.
    const bool gladiatorCounts = wtype != weapon_type::bow && wtype != weapon_type::catalyst;
    double sum = flat(s.amosOn, 3 * r + 9);
    // One Amos term per stack: with r = 1 and 3 stacks, (2 + 6) × 3 = 24.
    sum += flat(s.amosstackOn, (2 * r + 6) * s.amosstacks);
    sum += flat(s.rustOn, 10 * r + 30);
    sum += flat(s.reminiscenceofshime4On, 50);
    sum += flat(s.ayakaamatsumiOn, 30);
    sum += flat(s.gladiator4On && gladiatorCounts, 35);
    sum += flat(s.thunderingpulsestackOn, thunderingPulseStackBonus(s));
    sum += flat(s.theblackswordOn, 5 * r + 15);
    sum += flat(s.shenheeholdOn, 15);
    sum += flat(s.yunjinc2On, 15);
    sum += flat(s.bolide4On, 40);
    // Added through `when` rather than `flat`, so this term is not cast from a whole number.
    sum += when(xiaoBurst(s), s.baneofallevilbonusdmgpercent);
    // The hamayumi term is present whenever that weapon is equipped. `hamayumifullOn` only picks
    // its size, doubling it: r = 1 gives 32 instead of 16.
    sum += flat(s.weapon == weapon_key::hamayumi, s.hamayumifullOn ? 8 * r + 24 : 4 * r + 12);
    sum += flat(s.weapon == weapon_key::whitetassel, 6 * r + 18);
    return sum;
}

// The troupe 4-piece counts whatever the weapon type, unlike the gladiator term above.
double chargedAttackGroup(const S& s) {
    const auto r = s.weaponref;
    double sum = flat(s.amosOn, 3 * r + 9);
    sum += flat(s.reminiscenceofshime4On, 50);
    sum += flat(s.amosstackOn, (2 * r + 6) * s.amosstacks);
    sum += flat(s.ayakaamatsumiOn, 30);
    // The rust term takes 10 from the charged group, while the normal group gets 10r + 30 from the
    // same switch.
    sum += flat(s.rustOn, -10);
    sum += flat(s.ayakac6On, 298);
    sum += flat(s.troupe4On, 35);
    sum += flat(s.theblackswordOn, 5 * r + 15);
    sum += flat(s.shenheeholdOn, 15);
    sum += flat(s.bolide4On, 40);
    sum += when(xiaoBurst(s), s.baneofallevilbonusdmgpercent);
    sum += flat(s.weapon == weapon_key::hamayumi, s.hamayumifullOn ? 6 * r + 18 : 3 * r + 9);
    return sum;
}

double plungeAttackGroup(const S& s) {
    double sum = flat(s.reminiscenceofshime4On, 50);
    sum += flat(s.shenheeholdOn, 15);
    sum += when(xiaoBurst(s), s.baneofallevilbonusdmgpercent);
    return sum;
}

double skillGroup(const S& s) {
    const auto r = s.weaponref;
    double sum = flat(s.shenheepressOn, 15);
    // Yae's skill term is 15 % of `allEM`, so 200 gives 30.
    sum += when(s.currentcharacter == "yae", 0.15 * static_cast<double>(s.allEM));
    sum += flat(s.weapon == weapon_key::polarstar, 3 * r + 9);
    sum += flat(s.currentcharacter == "xiao", s.xiaodissolutionpercent);
    sum += flat(s.weapon == weapon_key::kagura, (3 * r + 9) * s.kagurastacks);
    return sum;
}

// Tsuba 4-piece: allER / 4, or 75 when that is at least 75.
double tsuba(const S& s) {
    // allER 200 gives 50; 320 would give 80 and is held at 75.
    const double share = s.allER / 4.0;
    return share >= 75.0 ? 75.0 : share;
}

// Raiden's skill as a party buff: the current character's burst energy × the rate of the
// skill's level; not while raiden herself is current.
double raidenPartyBuff(const S& s) {
    if (!s.raideneOn || s.currentcharacter == "raiden") {
        return 0.0;
    }
    // With no rate for `raidenelv` the buff is 0. Otherwise it is energy × rate: 80 at 0.2 gives
    // 16.
    const auto rate = entry(s.raideneburstbonusmap, s.raidenelv);
    return rate ? static_cast<double>(currentEnergy(s)) * *rate : 0.0;
}

double burstGroup(const S& s) {
    const auto r = s.weaponref;
    double sum = flat(s.royal2On, 20);
    sum += when(s.tsuba4On, tsuba(s));
    sum += flat(s.weapon == weapon_key::theCatch, 4 * r + 12);
    sum += flat(s.weapon == weapon_key::polarstar, 3 * r + 9);
    sum += when(s.currentcharacter == "raiden", s.transcendenceburstbuff * 90.0);
    sum += raidenPartyBuff(s);
    sum += flat(s.weapon == weapon_key::sealord, 3 * r + 9);
    sum += flat(s.shenheepressOn, 15);
    return sum;
}

// Every term is a whole number, so the all-damage bonus is a whole number.
double allDamageBonus(const S& s) {
    const auto r = s.weaponref;
    // A missing Mona level entry counts as 0 through `value_or`.
    const auto mona = entry(s.monaqdmgmap, s.monaqlv);
    double sum = flat(s.weapon == weapon_key::skywardatlas, atlasAllDamageShare(r));
    sum += flat(s.thundersoother4On, 35);
    sum += flat(s.monaqOn, mona.value_or(0));
    sum += flat(s.pjwsfullOn, 3 * r + 9);
    sum += flat(s.dragonsbaneOn, 4 * r + 16);
    sum += flat(s.manualDMGpercentOn, s.manualDMGpercent);
    sum += flat(s.weapon == weapon_key::skywardpride, 2 * r + 6);
    sum += flat(s.weapon == weapon_key::lostprayer, (2 * r + 6) * s.lostprayerstacks);
    sum += flat(s.weapon == weapon_key::serpent, (r + 5) * s.serpentstacks);
    sum += flat(s.geo2On, 15);
    sum += flat(xiaoBurst(s), s.xiaoconquerorpercent);
    // Kagura's all-damage term needs exactly 3 stacks, on top of its per-stack skill term;
    // widsith's needs `widsithsong` 2.
    sum += flat(s.weapon == weapon_key::kagura && s.kagurastacks == 3, 3 * r + 9);
    sum += flat(s.weapon == weapon_key::widsith && s.widsithsong == 2, 12 * r + 36);
    return sum;
}

// The charged group counted as if the Amos flight stacks were min(amosstacks + 3, 5).
double bloomGroup(const S& s) {
    const auto r = s.weaponref;
    // Bloom reads the charged group already stored in `bonusChargedATKDMGpercent`, so bonusGroups
    // must set that first. From 3 stacks it swaps the real stack term for a 5-stack one: r = 1
    // with 4 stacks gives −32 + 40 = +8.
    if (s.amosstacks >= 3) {
        return s.bonusChargedATKDMGpercent - flat(s.amosstackOn, (2 * r + 6) * s.amosstacks) +
               flat(s.amosstackOn, 5 * (2 * r + 6));
    }
    // Below 3 stacks it adds three stacks' worth, 3 × (2r + 6), so 1 stack rises to 4 and 2 stacks
    // to 5. With `amosstackOn` off, both paths leave the charged group unchanged.
    return s.bonusChargedATKDMGpercent + flat(s.amosstackOn, 6 * r + 18);
}

// Shared element terms.
double mistsplitter(const S& s) {
    return static_cast<double>(when<int64_t>(s.mistsplitterOn, 3 * s.weaponref + 9));
}

// Only the current character's element receives the Emblem's stacks.
double mistsplitterEmblem(const S& s, std::string_view element) {
    // Gives 0 unless the stack switch is on and the current character's element equals `element`.
    if (!s.mistsplitterstackOn || currentElement(s) != element) {
        return 0.0;
    }
    const auto r = s.weaponref;
    // With r = 1 this gives 8, 16 and 28 for one, two and any other stack count.
    if (s.mistsplitterstacks == 1) {
        return static_cast<double>(2 * r + 6);
    }
    if (s.mistsplitterstacks == 2) {
        return static_cast<double>(4 * r + 12);
    }
    return static_cast<double>(7 * r + 21);
}

double kazuha(const S& s) {
    // Kazuha's term is 4 % of `kazuhaem`, so 800 gives 32.
    return when(s.kazuhatOn, 0.04 * static_cast<double>(s.kazuhaem));
}

// Each adds the element's extra terms, one by one in order, to the element's running sum.
double physicalExtras(const S& s, double sum) {
    // The second 25 needs both Pale pieces and exactly 2 stacks, so the Pale part is 0, 25 or 50.
    const double pale = flat(s.pale2On, 25) + flat(s.pale2On && s.pale4On && s.palestacks == 2, 25);
    return sum + pale + flat(s.currentcharacter == "eula" && s.eulac1On, 30) + flat(s.blood2On, 25);
}

double pyroExtras(const S& s, double sum) {
    // The witch stack term counts only under the 2-piece: the 2-piece, the 4-piece and 2 stacks
    // give 15 + 15 = 30.
    const double witch =
        when(s.witch2On, 15.0 + when(s.witch4On, 7.5 * static_cast<double>(s.witchstacks)));
    // Each Yoimiya trick stack adds 2, whichever character is current.
    return sum + static_cast<double>(2 * s.yoimiyatricksstacks) + flat(s.yoimiyabonfiresOn, 25) +
           mistsplitter(s) + mistsplitterEmblem(s, "pyro") + witch +
           flat(s.currentcharacter == "hutao" && s.lowhpOn, 33) + kazuha(s);
}

double hydroExtras(const S& s, double sum) {
    return sum + mistsplitter(s) + kazuha(s) + mistsplitterEmblem(s, "hydro");
}

double cryoExtras(const S& s, double sum) {
    return sum + flat(s.blizzard2On, 15) + kazuha(s) + flat(s.ganyuharmonyOn, 20) +
           flat(s.ayakakantenOn, 18) + flat(s.shenheqOn, 15) + mistsplitter(s) +
           mistsplitterEmblem(s, "cryo");
}

double electroExtras(const S& s, double sum) {
    // Raiden's term is 0.4 × (allER − 100), so 250 gives 60.
    return sum + kazuha(s) + flat(s.thunderbird2On, 15) + mistsplitter(s) +
           mistsplitterEmblem(s, "electro") +
           when(s.currentcharacter == "raiden", 0.4 * (s.allER - 100.0)) +
           flat(s.currentcharacter == "yae" && s.yaec4On, 20);
}

double anemoExtras(const S& s, double sum) {
    return sum + flat(s.viridescent2On, 15) + mistsplitter(s) + mistsplitterEmblem(s, "anemo");
}

double geoExtras(const S& s, double sum) {
    return sum + mistsplitter(s) + mistsplitterEmblem(s, "geo") +
           flat(s.husk4On, 6 * s.huskstacks) + flat(s.goroue3On, 15) + flat(s.archaic2On, 15);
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
    // The `artifact4mainstatcat` value for which the goblet part counts: 5 to 11 in the table, one
    // per row.
    int64_t gobletCode;
    double S::*bonus;
    // Gets the sum of the level, weapon and counted goblet parts and returns it with the element's
    // own terms added.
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
    // Every row but Geo reads its level table at `level`. With no entry, the field keeps whatever
    // it held.
    if (row.levelTable != nullptr) {
        if (const auto* v = lookup(s.*row.levelTable, s.level)) {
            s.*row.levelField = static_cast<double>(*v);
        }
        return;
    }
    // Geo's row has no level table, so its level part goes through `ascensionStat` with the Geo
    // map and field.
    ascensionStat(s, s.levelGeoDMGpercentmap, 0.0, s.levelGeoDMGpercent);
}

} // namespace

void bonusGroups(MyHomePageState& s) {
    // Each group is recomputed from the current state on every call. Bloom comes last because it
    // reads the charged group stored just above.
    s.bonusNormalATKDMGpercent = normalAttackGroup(s);
    s.bonusChargedATKDMGpercent = chargedAttackGroup(s);
    s.bonusPlungeATKDMGpercent = plungeAttackGroup(s);
    s.bonusSkillDMGpercent = skillGroup(s);
    s.bonusBurstDMGpercent = burstGroup(s);
    s.bonusDMGpercent = allDamageBonus(s);
    s.bloomBonusChargedATKDMGpercent = bloomGroup(s);
}

void elementBonuses(MyHomePageState& s) {
    // Rows run from Physical to Geo. A row's weapon field keeps its old value when its table has
    // no entry for `weaponlv`, and its goblet field does the same when there is none for `gstar`
    // and `glv`.
    for (const auto& row : elementBonusRows) {
        levelElementPart(s, row);
        if (const auto* v = lookup(s.*row.weaponTable, s.weaponlv)) {
            s.*row.weaponField = static_cast<double>(*v);
        }
        if (const auto* v = lookup(s.*row.gobletTable, s.gstar, s.glv)) {
            s.*row.gobletValue = static_cast<double>(*v);
        }
        // The goblet value is stored for every element but counted only for the one whose code
        // matches. A category of 6 gives Pyro its value and 0 to the six others.
        s.*row.counted = when(s.artifact4mainstatcat == row.gobletCode, s.*row.gobletValue);
        // The stored bonus is level + weapon + counted goblet, then the extras added to it in
        // order.
        const double sum = s.*row.levelField + s.*row.weaponField + s.*row.counted;
        s.*row.bonus = row.extras(s, sum);
    }
}

} // namespace orr
