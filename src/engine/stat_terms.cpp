// The conditional terms of the stat totals, bonus groups, element bonuses and reaction bonuses:
// when each counts and what it adds. r is the weapon refinement. The table at the end gives
// every term one row: a condition and an amount (or a percent of a base stat), each a named
// rule above it or one of the common shapes (a switch, the weapon held, a fixed number, a
// weapon passive's number at r).

#include "engine/stat_terms.h"

#include <optional>
#include <string_view>

#include "engine/character_info.h"
#include "engine/elements.h"
#include "engine/steps.h"
#include "engine/weapon_passives.h"
#include "rules/weapon_keys.h"
#include "state/my_home_page_state.h"

namespace orr {

// A share term (one with `base`) yields `percent` % of that integer stat, so `lvlhp` 10000 at a
// percent of 20 gives 2000; every other term yields its own `amount`.
double valueOf(const StatTerm& term, const MyHomePageState& s) {
    // The condition is checked first, so a term that does not count never runs its percent or
    // amount function or any table lookup inside it.
    if (!term.counts(s)) {
        return 0.0;
    }
    // `base` wins over `amount`: a term built by `shownPercent` leaves `base` null, so it reaches
    // `amount` and its `percent` is only read by the panels.
    if (term.base != nullptr) {
        return percentOf(static_cast<double>(s.*term.base), term.percent(s));
    }
    return term.amount(s);
}

// A whole-number term adds its amount while it counts and 0 otherwise.
int64_t valueOf(const WholeTerm& term, const MyHomePageState& s) {
    return term.counts(s) ? term.amount(s) : 0;
}

// `whole` is checked first and otherwise `real` is dereferenced, so the term is expected to name
// one; a whole amount is widened so that a group sums in double.
double valueOf(const GroupTerm& term, const MyHomePageState& s) {
    if (term.whole != nullptr) {
        return static_cast<double>(valueOf(*term.whole, s));
    }
    return valueOf(*term.real, s);
}

namespace {

using S = MyHomePageState;
namespace wp = weapon_passive;

double real(int64_t v) {
    return static_cast<double>(v);
}

// An exact match against the current character's key.
bool characterIs(const S& s, std::string_view key) {
    return s.currentcharacter == key;
}

// The common shapes of a condition.
bool always(const S&) {
    return true;
}
// Counts while the given switch of the state is on.
template <bool S::*Switch> bool on(const S& s) {
    return s.*Switch;
}
// Counts while the held weapon's key equals the given key exactly.
template <const std::string_view* Key> bool holds(const S& s) {
    return s.weapon == *Key;
}

// The common shapes of an amount: a fixed number, a whole-number field, a weapon passive's
// number at r (per stack where a stack count multiplies it), and a percent of a base stat.
template <int64_t N> int64_t fixed(const S&) {
    return N;
}
template <int64_t S::*Field> int64_t wholeField(const S& s) {
    return s.*Field;
}
template <double S::*Field> double realField(const S& s) {
    return s.*Field;
}
// The passive's number for the current refinement `weaponref`.
template <const Refined& Passive> int64_t refined(const S& s) {
    return Passive.at(s.weaponref);
}
// The refined number times a stack field: 8 at this refinement with 3 stacks adds 24.
template <const Refined& Passive, int64_t S::*Stacks> int64_t perStack(const S& s) {
    return Passive.at(s.weaponref) * (s.*Stacks);
}
template <const RefinedReal& Passive> double refinedReal(const S& s) {
    return Passive.at(s.weaponref);
}
// A fixed percent, for a share term: `fixedPercent<20>` of `lvlhp` 10000 adds 2000.
template <int64_t N> double fixedPercent(const S&) {
    return static_cast<double>(N);
}
template <const Refined& Passive> double refinedPercent(const S& s) {
    return real(Passive.at(s.weaponref));
}
// A weapon passive's share of Max HP: `allHP` x p / 100.
template <const RefinedReal& Passive> double hpShare(const S& s) {
    // Uses `allHP`, the HP total, not `lvlhp`: 30000 HP with a passive of 1.8 adds 540.
    return s.allHP * Passive.at(s.weaponref) / 100.0;
}

// A party member's ATK buff: its base ATK x the table's percent / 100; a level outside the
// table (only a build file can bring one) adds nothing.
double partyAtk(int64_t memberBasicAtk, std::optional<double> percent) {
    if (!percent) {
        return 0.0;
    }
    return static_cast<double>(memberBasicAtk) * *percent / 100.0;
}

// The shapes of a term whose amount is a real number: a share of a base stat, an amount of its
// own, or an amount of its own with the percent the panels show beside its name.
using Counts = bool (*)(const S&);
using Real = double (*)(const S&);
// `ofBaseHp`, `ofBaseDef` and `ofBaseAtk` leave `amount` null and take their base from `lvlhp`,
// `lvldef` or `basicatk`, so a share never grows with another term of the same sum.
constexpr StatTerm ofBaseHp(Counts counts, Real percent) {
    return {.counts = counts, .percent = percent, .base = &S::lvlhp};
}
constexpr StatTerm ofBaseDef(Counts counts, Real percent) {
    return {.counts = counts, .percent = percent, .base = &S::lvldef};
}
constexpr StatTerm ofBaseAtk(Counts counts, Real percent) {
    return {.counts = counts, .percent = percent, .base = &S::basicatk};
}
// No base and no percent: `valueOf` returns the amount as it is.
constexpr StatTerm realAmount(Counts counts, Real amount) {
    return {.counts = counts, .amount = amount};
}
// No base, so `valueOf` returns `amount`; `percent` is carried beside it for display.
constexpr StatTerm shownPercent(Counts counts, Real percent, Real amount) {
    return {.counts = counts, .percent = percent, .amount = amount};
}

// The named rules, in the order of the table.

int64_t gorouSkillDefPoints(const S& s) {
    // Gorou's skill table at his skill level; a level the table lacks gives 0 DEF points.
    return entry(s.gorouedefmap, s.gorouelv).value_or(0);
}
double gorouSkillDefAmount(const S& s) {
    return real(gorouSkillDefPoints(s));
}

// The real forms of the whole-number bonuses declared in the header, so a label and its term use
// one number.
double huskStacksDefPercent(const S& s) {
    return real(huskStacksBonus(s));
}

double grimheartDefPercent(const S& s) {
    return real(grimheartDefBonus(s));
}

double bennettBurstAtk(const S& s) {
    return partyAtk(s.bennetbasicatk, entry(s.bennetqatkmap, s.bennetqlv));
}
double kujoSkillAtk(const S& s) {
    return partyAtk(s.kujobasicatk, entry(s.kujoeatkmap, s.kujoelv));
}

double manualAtkAmount(const S& s) {
    return real(s.manualatk);
}
double manualAtkPercent(const S& s) {
    return real(s.manualatkpercent);
}

// Blackcliff: (3r + 9) x stacks; its amount takes the percent of one stack, then the stacks.
double blackcliffPercent(const S& s) {
    return real(wp::blackcliffAtk.at(s.weaponref) * s.blackcliffstacks);
}
// With `basicatk` 600, a one-stack percent of 12 and 2 stacks: 600 x 12 / 100 = 72, times 2 is
// 144.
double blackcliffAmount(const S& s) {
    return percentOf(real(s.basicatk), real(wp::blackcliffAtk.at(s.weaponref))) *
           real(s.blackcliffstacks);
}

// The jade-winged spear: 2.5 + 0.7r per stack.
double eagleSpearPercent(const S& s) {
    // Unlike Blackcliff, the percent shown is that of one stack; only the amount is multiplied by
    // `pjwsstacks`.
    return wp::eagleSpearAtk.at(s.weaponref);
}
double eagleSpearAmount(const S& s) {
    return percentOf(real(s.basicatk), wp::eagleSpearAtk.at(s.weaponref)) * real(s.pjwsstacks);
}

// Homa's low-HP share needs both the weapon and the low-HP switch; it adds on top of `homaAtk`,
// which counts whenever Homa is held.
bool homaLowHp(const S& s) {
    return holds<&weapon_key::homa>(s) && s.lowhpOn;
}

// One song at a time: song 1 feeds the ATK term, 2 the all-damage term and 3 the Elemental Mastery
// term.
template <int64_t Song> bool widsithSings(const S& s) {
    return holds<&weapon_key::widsith>(s) && s.widsithsong == Song;
}

// No cap on the share of HP.
bool paramita(const S& s) {
    return characterIs(s, "hutao") && s.hutaoeOn;
}
double paramitaAmount(const S& s) {
    // The talent's percent at the skill level; when the talent has no value there the term adds 0
    // ATK.
    const auto percent = talentValue(s.hutaotalents, "paramita atk increase", s.eskilllv);
    return percent ? s.allHP * *percent / 100.0 : 0.0;
}

// E: Timeless Dream's share of Energy Recharge.
double timelessDreamPercent(const S& s) {
    return timelessDreamAtkPercent(s.allER, s.weaponref);
}
double timelessDreamAmount(const S& s) {
    // The same share as `percentOf(basicatk, E)`, with the division by 100 taken first.
    return real(s.basicatk) / 100.0 * timelessDreamPercent(s);
}

double paleAtkPercent(const S& s) {
    return real(paleAtkBonus(s));
}

bool wolfHowls(const S& s) {
    return holds<&weapon_key::wolf>(s) && s.wolfOn;
}

// G and V: (r + 3) x stacks, doubled while the weapon's shield is up.
double goldenMajestyPercent(const S& s, int64_t stacks, bool shielded) {
    return real(wp::goldenMajestyAtk.at(s.weaponref)) * real(stacks) * (shielded ? 2.0 : 1.0);
}
// With `basicatk` 500, per-stack 4, 5 stacks and the shield up: 500 x 4 / 100 = 20, times 5 times
// 2 is 200.
double goldenMajestyAtk(const S& s, int64_t stacks, bool shielded) {
    return percentOf(real(s.basicatk), real(wp::goldenMajestyAtk.at(s.weaponref))) * real(stacks) *
           (shielded ? 2.0 : 1.0);
}
bool unforgedHeld(const S& s) {
    // Either of the two weapons counts, and both read the same `unforgedstacks` and
    // `unforgedshieldOn`.
    return holds<&weapon_key::unforged>(s) || holds<&weapon_key::memoryofdust>(s);
}
double unforgedPercent(const S& s) {
    return goldenMajestyPercent(s, s.unforgedstacks, s.unforgedshieldOn);
}
double unforgedAmount(const S& s) {
    return goldenMajestyAtk(s, s.unforgedstacks, s.unforgedshieldOn);
}
// Vortex reads its own stack count and shield switch, not those of the Unforged term.
double vortexPercent(const S& s) {
    return goldenMajestyPercent(s, s.vortexstacks, s.vortexshieldOn);
}
double vortexAmount(const S& s) {
    return goldenMajestyAtk(s, s.vortexstacks, s.vortexshieldOn);
}

// P: 12r + 36 at four stacks, else (7.5 + 2.5r) x stacks.
double polarStarPercent(const S& s) {
    const auto r = s.weaponref;
    // Exactly four stacks switch to the full-stack table; any other count, zero included, takes
    // the per-stack number times the count.
    if (s.polarstarstacks == 4) {
        return real(wp::polarStarFullAtk.at(r));
    }
    return wp::polarStarStackAtk.at(r) * real(s.polarstarstacks);
}

bool ittoBurst(const S& s) {
    return characterIs(s, "itto") && s.ittoqOn;
}
double ittoBurstAmount(const S& s) {
    // Scales `alldef`, the DEF total, by the percent that the prelude reads from Itto's burst
    // table on every rebuild, before any sum runs.
    return s.alldef * s.royaldescentbeholdittotheevildef2atkpercent / 100.0;
}

bool undividedHeart(const S& s) {
    return characterIs(s, "ganyu") && s.ganyuundividedheartOn;
}

bool resonantWaves(const S& s) {
    return characterIs(s, "zhongli") && s.zhonglieOn;
}
int64_t resonantWavesBonus(const S& s) {
    // 5 points of shield strength per stack: 3 stacks add 15.
    return 5 * s.zhongliresonantstacks;
}

int64_t thunderSeal(const S& s) {
    return thunderSealBonus(s.weaponref, s.thunderingpulsestacks);
}

// Not for bow and catalyst users.
bool gladiatorMelee(const S& s) {
    // Any weapon type other than bow and catalyst counts.
    const std::string_view wtype = currentWeaponType(s);
    return s.gladiator4On && wtype != weapon_type::bow && wtype != weapon_type::catalyst;
}

bool xiaoBurst(const S& s) {
    return characterIs(s, "xiao") && s.xiaoqOn;
}

int64_t hamayumiNormalAmount(const S& s) {
    // The refinement and the full-energy switch choose the number; `holds` decides whether it
    // counts at all.
    return hamayumiNormalBonus(s.weaponref, s.hamayumifullOn);
}
int64_t hamayumiChargedAmount(const S& s) {
    return hamayumiChargedBonus(s.weaponref, s.hamayumifullOn);
}

bool yaeCurrent(const S& s) {
    return characterIs(s, "yae");
}
double enlightenedBlessing(const S& s) {
    // 0.15 points of skill bonus per point of `allEM`: 200 Elemental Mastery adds 30.
    return enlightenedBlessingRate * real(s.allEM);
}

bool xiaoCurrent(const S& s) {
    return characterIs(s, "xiao");
}

// Tsuba 4-piece: allER / 4, or 75 when that is at least 75.
double tsuba(const S& s) {
    // A quarter of Energy Recharge, capped: 240 gives 60, while 320 would give 80 and is held at
    // 75.
    const double share = s.allER / 4.0;
    return share >= 75.0 ? 75.0 : share;
}

bool raidenCurrent(const S& s) {
    return characterIs(s, "raiden");
}
double transcendence(const S& s) {
    // The prelude refreshes `transcendenceburstbuff` only while raiden is current, which is also
    // the only time this term counts: 0.3 adds 27.
    return s.transcendenceburstbuff * 90.0;
}

// Raiden's skill as a party buff: the current character's burst energy x the rate of the
// skill's level; not while raiden herself is current.
bool raidenParty(const S& s) {
    return s.raideneOn && !raidenCurrent(s);
}
double raidenPartyAmount(const S& s) {
    // The rate at Raiden's skill level times the current character's burst energy: 80 energy at a
    // rate of 0.3 adds 24; a level the table lacks adds 0.
    const auto rate = entry(s.raideneburstbonusmap, s.raidenelv);
    return rate ? real(currentEnergy(s)) * *rate : 0.0;
}

int64_t monaBurstBonus(const S& s) {
    // Mona's burst table at her burst level; a missing level adds 0.
    return entry(s.monaqdmgmap, s.monaqlv).value_or(0);
}

bool kaguraFull(const S& s) {
    // Counts only at exactly three stacks.
    return holds<&weapon_key::kagura>(s) && s.kagurastacks == 3;
}

int64_t paleBonus(const S& s) {
    // 50 only with the 4-piece switch and two stacks, otherwise 25, even at zero stacks; the term
    // itself counts only under `pale2On`.
    return s.pale4On && s.palestacks == 2 ? 50 : 25;
}
bool eulaC1(const S& s) {
    return characterIs(s, "eula") && s.eulac1On;
}
int64_t tricksBonus(const S& s) {
    // 2 points of Pyro bonus per stack.
    return 2 * s.yoimiyatricksstacks;
}
double witchPyroAmount(const S& s) {
    // 15 from the 2-piece, plus 7.5 per stack with the 4-piece: 2 stacks give 30.
    return 15.0 + when(s.witch4On, 7.5 * real(s.witchstacks));
}
bool sanguineRouge(const S& s) {
    return characterIs(s, "hutao") && s.lowhpOn;
}
double enlightenedOne(const S& s) {
    // 0.4 points of Electro bonus per point above 100: 250 Energy Recharge adds 60.
    return enlightenedOneRate * (s.allER - 100.0);
}
bool yaeC4(const S& s) {
    return yaeCurrent(s) && s.yaec4On;
}
double kazuhaAmount(const S& s) {
    // 4 points per 100 of Kazuha's own Elemental Mastery: 900 adds 36.
    return 0.04 * real(s.kazuhaem);
}

// Mistsplitter's Emblem counts only for the current character's element.
template <const Element& E> bool emblemFor(const S& s) {
    // Needs the stack switch and the current character's element to match this term's element.
    return s.mistsplitterstackOn && currentElement(s) == E.key;
}
int64_t emblemAmount(const S& s) {
    return mistsplitterEmblemBonus(s.weaponref, s.mistsplitterstacks);
}

} // namespace

double timelessDreamAtkPercent(double allER, int64_t r) {
    // `(allER - 100)` x share / 100, capped: with a share of 28 and a cap of 80, 250 Energy
    // Recharge gives 42 and 400 gives 84, held at 80.
    const double cap = real(wp::timelessDreamMaximum.at(r));
    const double share = (allER - 100.0) * real(wp::timelessDreamShare.at(r)) / 100.0;
    return share < cap ? share : cap;
}

int64_t huskStacksBonus(const MyHomePageState& s) {
    // 6 percent per husk stack, for both the DEF share and the Geo bonus.
    return 6 * s.huskstacks;
}

int64_t grimheartDefBonus(const MyHomePageState& s) {
    // 30 percent of `lvldef` per Grimheart stack.
    return 30 * s.eulagrimheartstacks;
}

int64_t paleAtkBonus(const MyHomePageState& s) {
    // 9 percent of `basicatk` per pale stack.
    return 9 * s.palestacks;
}

// clang-format off
const WholeTerm tsubaEnergyRecharge{on<&S::tsuba2On>, fixed<20>};
const WholeTerm engulfingEnergyRecharge{on<&S::engulfingerOn>, refined<wp::timelessDreamEnergyRecharge>};

const StatTerm jadeCutterHp = ofBaseHp(on<&S::jadecutterOn>, refinedPercent<wp::jadeCutterHp>);
const StatTerm tenacityHp = ofBaseHp(on<&S::tenacity2On>, fixedPercent<20>);
const StatTerm homaHp = ofBaseHp(holds<&weapon_key::homa>, refinedPercent<wp::homaHp>);

const StatTerm deathmatchDef = ofBaseDef(on<&S::deathmatchmultiOn>, refinedPercent<wp::deathmatchMulti>);
const StatTerm redhornDef = ofBaseDef(holds<&weapon_key::redhorn>, refinedPercent<wp::redhornDef>);
const StatTerm huskDef = ofBaseDef(on<&S::husk2On>, fixedPercent<30>);
const StatTerm huskStacksDef = ofBaseDef(on<&S::husk4On>, huskStacksDefPercent);
const StatTerm grimheartDef = ofBaseDef(on<&S::eulagrimheart2On>, grimheartDefPercent);
// The only DEF term that is a flat number of points rather than a share of `lvldef`.
const StatTerm gorouSkillDef = realAmount(on<&S::goroue1On>, gorouSkillDefAmount);
const StatTerm gorouTalentDef = ofBaseDef(on<&S::goroutalentOn>, fixedPercent<25>);

const StatTerm prototypeCrescentAtk = ofBaseAtk(on<&S::prototypecrescentOn>, refinedPercent<wp::prototypeCrescentAtk>);
const StatTerm deathmatchMultiAtk = ofBaseAtk(on<&S::deathmatchmultiOn>, refinedPercent<wp::deathmatchMulti>);
const StatTerm deathmatchSingleAtk = ofBaseAtk(on<&S::deathmatchsingleOn>, refinedPercent<wp::deathmatchSingle>);
const StatTerm pyroResonanceAtk = ofBaseAtk(on<&S::pyro2On>, fixedPercent<25>);
const StatTerm gladiatorAtk = ofBaseAtk(on<&S::gladiator2On>, fixedPercent<18>);
const StatTerm reminiscenceAtk = ofBaseAtk(on<&S::reminiscenceofshime2On>, fixedPercent<18>);
const StatTerm royalAtk = ofBaseAtk(on<&S::royal4On>, fixedPercent<20>);
const StatTerm dragonSlayersAtk = ofBaseAtk(on<&S::dragonslayerOn>, fixedPercent<48>);
// The two party buffs add flat ATK worked out from the member's own base ATK and level.
const StatTerm bennettAtk = realAmount(on<&S::bennetqOn>, bennettBurstAtk);
const StatTerm kujoAtk = realAmount(on<&S::kujoeOn>, kujoSkillAtk);
const StatTerm manualFlatAtk = realAmount(on<&S::manualatkOn>, manualAtkAmount);
const StatTerm manualPercentAtk = ofBaseAtk(on<&S::manualatkpercentOn>, manualAtkPercent);
// Shown-percent terms: the amount comes from its own function, the percent only labels it.
const StatTerm blackcliffAtk = shownPercent(on<&S::blackcliffOn>, blackcliffPercent, blackcliffAmount);
const StatTerm pjwsAtk = shownPercent(on<&S::pjwsstackOn>, eagleSpearPercent, eagleSpearAmount);
const StatTerm thunderingPulseAtk = ofBaseAtk(on<&S::thunderingpulseOn>, refinedPercent<wp::thunderingPulseAtk>);
// The Jade Cutter ATK term is a share of total HP, not of `basicatk`, under the same switch as its
// HP share.
const StatTerm jadeCutterAtk = realAmount(on<&S::jadecutterOn>, hpShare<wp::jadeCutterAtk>);
const StatTerm homaAtk = realAmount(holds<&weapon_key::homa>, hpShare<wp::homaAtk>);
const StatTerm homaLowHpAtk = realAmount(homaLowHp, hpShare<wp::homaLowHpAtk>);
const StatTerm widsithAtk = ofBaseAtk(widsithSings<1>, refinedPercent<wp::widsithAtk>);
const StatTerm paramitaAtk = realAmount(paramita, paramitaAmount);
const StatTerm engulfingAtk = shownPercent(on<&S::engulfingatkOn>, timelessDreamPercent, timelessDreamAmount);
// The first Broken Pines share counts whenever the weapon is held; the second needs only
// `brokenpinesOn`, with no weapon check.
const StatTerm brokenPinesAtk = ofBaseAtk(holds<&weapon_key::brokenpines>, refinedPercent<wp::rebelsBannerAtk>);
const StatTerm brokenPinesSecondAtk = ofBaseAtk(on<&S::brokenpinesOn>, refinedPercent<wp::rebelsBannerSecondAtk>);
const StatTerm paleAtk = ofBaseAtk(on<&S::pale4On>, paleAtkPercent);
// The first wolf share counts whenever the weapon is held; the second also needs `wolfOn`.
const StatTerm wolfAtk = ofBaseAtk(holds<&weapon_key::wolf>, refinedPercent<wp::wolfAtk>);
const StatTerm wolfSecondAtk = ofBaseAtk(wolfHowls, refinedPercent<wp::wolfSecondAtk>);
const StatTerm unforgedAtk = shownPercent(unforgedHeld, unforgedPercent, unforgedAmount);
const StatTerm vortexAtk = shownPercent(holds<&weapon_key::vortex>, vortexPercent, vortexAmount);
const StatTerm polarStarAtk = ofBaseAtk(holds<&weapon_key::polarstar>, polarStarPercent);
// The Itto term adds flat ATK from total DEF while Itto is current with his burst switch on.
const StatTerm ittoBurstAtk = realAmount(ittoBurst, ittoBurstAmount);

const WholeTerm troupeEm{on<&S::troupe2On>, fixed<80>};
const WholeTerm widsithEm{widsithSings<3>, refined<wp::widsithEm>};
const WholeTerm manualEm{on<&S::manualEMOn>, wholeField<&S::manualEM>};

const WholeTerm undividedHeartCritRate{undividedHeart, fixed<20>};
const WholeTerm skywardBladeCritRate{on<&S::skywardbladeOn>, refined<wp::skywardBladeCritRate>};
const WholeTerm skywardSpineCritRate{on<&S::skywardspineOn>, refined<wp::blackWingCritRate>};
const WholeTerm blizzardCritRate{on<&S::blizzard4On>, fixed<20>};
const WholeTerm blizzardFrozenCritRate{on<&S::blizzard4frozenOn>, fixed<20>};
const WholeTerm cryoResonanceCritRate{on<&S::cryo2On>, fixed<15>};
const WholeTerm manualCritRate{on<&S::manualCRpercentOn>, wholeField<&S::manualCRpercent>};
const WholeTerm hutaoC6CritRate{on<&S::hutaoc6On>, fixed<100>};
// A real-number term inside the CRIT Rate list.
const StatTerm catchBurstCritRate = realAmount(holds<&weapon_key::theCatch>, refinedReal<wp::catchBurstCritRate>);
const WholeTerm echoingBalladCritDamage{on<&S::skywardharpOn>, refined<wp::echoingBalladCritDamage>};
const WholeTerm manualCritDamage{on<&S::manualCDpercentOn>, wholeField<&S::manualCDpercent>};

const WholeTerm bolideShield{on<&S::bolide2On>, fixed<35>};
const WholeTerm tenacityShield{on<&S::tenacity4On>, fixed<30>};
const WholeTerm vortexShield{holds<&weapon_key::vortex>, refined<wp::vortexShield>};
// Counts only while Zhongli is current with his skill switch on.
const WholeTerm resonantWavesShield{resonantWaves, resonantWavesBonus};

const WholeTerm amosDamage{on<&S::amosOn>, refined<wp::amosDamage>};
const WholeTerm amosStacksDamage{on<&S::amosstackOn>, perStack<wp::amosStackDamage, &S::amosstacks>};
const WholeTerm thunderingPulseNormal{on<&S::thunderingpulsestackOn>, thunderSeal};
const WholeTerm rustNormal{on<&S::rustOn>, refined<wp::rustNormal>};
// A negative term: with `rustOn` it lowers the charged bonus by 10.
const WholeTerm rustCharged{on<&S::rustOn>, fixed<-10>};
const WholeTerm reminiscenceDamage{on<&S::reminiscenceofshime4On>, fixed<50>};
const WholeTerm amatsumiDamage{on<&S::ayakaamatsumiOn>, fixed<30>};
const WholeTerm gladiatorNormal{gladiatorMelee, fixed<35>};
const WholeTerm blackSwordDamage{on<&S::theblackswordOn>, refined<wp::blackSwordDamage>};
const WholeTerm shenheHoldDamage{on<&S::shenheeholdOn>, fixed<15>};
const WholeTerm yunjinNormal{on<&S::yunjinc2On>, fixed<15>};
// Reads the percent the prelude stores from Xiao's burst table; it counts only while Xiao is
// current with his burst switch on.
const StatTerm baneOfAllEvilDamage = realAmount(xiaoBurst, realField<&S::baneofallevilbonusdmgpercent>);
const WholeTerm bolideDamage{on<&S::bolide4On>, fixed<40>};
const WholeTerm hamayumiNormal{holds<&weapon_key::hamayumi>, hamayumiNormalAmount};
const WholeTerm hamayumiCharged{holds<&weapon_key::hamayumi>, hamayumiChargedAmount};
const WholeTerm whiteTasselNormal{holds<&weapon_key::whitetassel>, refined<wp::whiteTasselNormal>};
// Whatever the weapon type, unlike the gladiator term of the normal group.
const WholeTerm troupeCharged{on<&S::troupe4On>, fixed<35>};
const WholeTerm ayakaC6Charged{on<&S::ayakac6On>, fixed<298>};
const WholeTerm shenhePressDamage{on<&S::shenheepressOn>, fixed<15>};
const WholeTerm polarStarDamage{holds<&weapon_key::polarstar>, refined<wp::polarStarDamage>};
// Yae's skill bonus follows her Elemental Mastery; Xiao's Dissolution percent is read straight
// from its field.
const StatTerm yaeSkill = realAmount(yaeCurrent, enlightenedBlessing);
const WholeTerm dissolutionSkill{xiaoCurrent, wholeField<&S::xiaodissolutionpercent>};
const WholeTerm kaguraSkill{holds<&weapon_key::kagura>, perStack<wp::kaguraSkill, &S::kagurastacks>};
const WholeTerm royalBurst{on<&S::royal2On>, fixed<20>};
const StatTerm tsubaBurst = realAmount(on<&S::tsuba4On>, tsuba);
const WholeTerm catchBurst{holds<&weapon_key::theCatch>, refined<wp::catchBurst>};
// Raiden's own burst term and the party term exclude each other: one needs her current, the other
// needs her not current.
const StatTerm transcendenceBurst = realAmount(raidenCurrent, transcendence);
const StatTerm raidenPartyBurst = realAmount(raidenParty, raidenPartyAmount);
const WholeTerm sealordBurst{holds<&weapon_key::sealord>, refined<wp::sealordBurst>};
const WholeTerm atlasAllDamage{holds<&weapon_key::skywardatlas>, refined<wp::skywardAtlasDamage>};
const WholeTerm thundersootherAllDamage{on<&S::thundersoother4On>, fixed<35>};
const WholeTerm monaAllDamage{on<&S::monaqOn>, monaBurstBonus};
const WholeTerm pjwsAllDamage{on<&S::pjwsfullOn>, refined<wp::eagleSpearDamage>};
const WholeTerm dragonsBaneAllDamage{on<&S::dragonsbaneOn>, refined<wp::dragonsBaneDamage>};
const WholeTerm manualAllDamage{on<&S::manualDMGpercentOn>, wholeField<&S::manualDMGpercent>};
const WholeTerm skywardPrideAllDamage{holds<&weapon_key::skywardpride>, refined<wp::skywardPrideDamage>};
// The catalyst and the serpent spear scale their refined numbers by their own stack fields.
const WholeTerm lostPrayerAllDamage{holds<&weapon_key::lostprayer>,
                                    perStack<wp::lostPrayerDamage, &S::lostprayerstacks>};
const WholeTerm serpentAllDamage{holds<&weapon_key::serpent>, perStack<wp::wavesplitterDamage, &S::serpentstacks>};
const WholeTerm geoResonanceAllDamage{on<&S::geo2On>, fixed<15>};
const WholeTerm conquerorAllDamage{xiaoBurst, wholeField<&S::xiaoconquerorpercent>};
const WholeTerm kaguraAllDamage{kaguraFull, refined<wp::kaguraDamage>};
const WholeTerm widsithAllDamage{widsithSings<2>, refined<wp::widsithDamage>};

const WholeTerm palePhysical{on<&S::pale2On>, paleBonus};
const WholeTerm eulaC1Physical{eulaC1, fixed<30>};
const WholeTerm bloodPhysical{on<&S::blood2On>, fixed<25>};
// Counts in every state, so zero stacks add nothing.
const WholeTerm tricksPyro{always, tricksBonus};
const WholeTerm bonfiresPyro{on<&S::yoimiyabonfiresOn>, fixed<25>};
const StatTerm witchPyro = realAmount(on<&S::witch2On>, witchPyroAmount);
const WholeTerm sanguineRougePyro{sanguineRouge, fixed<33>};
const WholeTerm blizzardCryo{on<&S::blizzard2On>, fixed<15>};
const WholeTerm harmonyCryo{on<&S::ganyuharmonyOn>, fixed<20>};
const WholeTerm kantenCryo{on<&S::ayakakantenOn>, fixed<18>};
const WholeTerm shenheBurstCryo{on<&S::shenheqOn>, fixed<15>};
const WholeTerm thunderbirdElectro{on<&S::thunderbird2On>, fixed<15>};
// Counts only while Raiden is current; its amount follows `allER`.
const StatTerm enlightenedElectro = realAmount(raidenCurrent, enlightenedOne);
const WholeTerm yaeC4Electro{yaeC4, fixed<20>};
const WholeTerm viridescentAnemo{on<&S::viridescent2On>, fixed<15>};
const WholeTerm huskGeo{on<&S::husk4On>, huskStacksBonus};
const WholeTerm gorouGeo{on<&S::goroue3On>, fixed<15>};
const WholeTerm archaicGeo{on<&S::archaic2On>, fixed<15>};
// Mistsplitter's element term and Kazuha's term are shared by several element groups.
const WholeTerm mistsplitterElement{on<&S::mistsplitterOn>, refined<wp::mistsplitterElement>};
const StatTerm kazuhaElement = realAmount(on<&S::kazuhatOn>, kazuhaAmount);
// One emblem term per element; Physical and Dendro have none.
const WholeTerm emblemPyro{emblemFor<element::pyro>, emblemAmount};
const WholeTerm emblemHydro{emblemFor<element::hydro>, emblemAmount};
const WholeTerm emblemCryo{emblemFor<element::cryo>, emblemAmount};
const WholeTerm emblemElectro{emblemFor<element::electro>, emblemAmount};
const WholeTerm emblemAnemo{emblemFor<element::anemo>, emblemAmount};
const WholeTerm emblemGeo{emblemFor<element::geo>, emblemAmount};

// Whole percents; the two Witch terms share the 4-piece switch and serve different reactions.
const WholeTerm witchAmplifyingReaction{on<&S::witch4On>, fixed<15>};
const WholeTerm witchOverloadReaction{on<&S::witch4On>, fixed<40>};
const WholeTerm thunderbirdReaction{on<&S::thunderbird4On>, fixed<40>};
// clang-format on

} // namespace orr
