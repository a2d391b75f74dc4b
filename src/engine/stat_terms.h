#pragma once

#include <cstdint>
#include <span>

namespace orr {

struct MyHomePageState;

// The conditional terms of the stat totals, the bonus groups, the element bonuses and the
// reaction bonuses: what each adds and when it counts. The engine sums them; the stat panels
// list the same terms one by one, so a panel's amount is the engine's amount, bit for bit.

// p % of a base stat: base x p / 100.
inline double percentOf(double base, double p) {
    return base * p / 100.0;
}

// A term whose amount is a real number. A share term is `percent` % of the integer stat
// `base`; any other term has its own `amount`, and may still have a `percent` that the panels
// show beside its name (the stack-multiplied rate of Blackcliff, Engulfing Lightning's share).
struct StatTerm {
    bool (*counts)(const MyHomePageState&);
    double (*percent)(const MyHomePageState&) = nullptr;
    int64_t MyHomePageState::*base = nullptr;
    double (*amount)(const MyHomePageState&) = nullptr;
};

// A term whose amount is a whole number.
struct WholeTerm {
    bool (*counts)(const MyHomePageState&);
    int64_t (*amount)(const MyHomePageState&);
};

// What the term adds to its sum in this state: its amount while it counts, else 0.
double valueOf(const StatTerm& term, const MyHomePageState& s);
int64_t valueOf(const WholeTerm& term, const MyHomePageState& s);

// One term of a damage-bonus sum: a whole-number term or a real one.
struct GroupTerm {
    const WholeTerm* whole = nullptr;
    const StatTerm* real = nullptr;

    constexpr GroupTerm() = default;
    constexpr GroupTerm(const WholeTerm& term) : whole(&term) {}
    constexpr GroupTerm(const StatTerm& term) : real(&term) {}

    // Whether the term names a term at all (a default one names none).
    constexpr bool named() const { return whole != nullptr || real != nullptr; }
    friend constexpr bool operator==(const GroupTerm&, const GroupTerm&) = default;
};

// What the term adds to its sum in this state, a whole number as the double it is.
double valueOf(const GroupTerm& term, const MyHomePageState& s);

// The thirteen damage-bonus sums of step 5 and 6: the attack-kind groups, the all-damage bonus,
// and the element bonuses (whose terms come after the level, weapon and goblet parts).
enum class BonusGroupName {
    normal,
    charged,
    plunge,
    physical,
    pyro,
    hydro,
    cryo,
    electro,
    anemo,
    geo,
    skill,
    burst,
    all
};

// The terms of one group in the order the engine adds them (bonus_groups.cpp). The Damageplus
// Panel's legend lists the same terms; a test holds the two lists together.
std::span<const GroupTerm> bonusGroupTerms(BonusGroupName group);

// The bonuses that grow by a rate per point of a stat: Yae's Enlightened Blessing adds 0.15
// points of skill bonus per point of Elemental Mastery, Raiden's Enlightened One 0.4 points of
// Electro bonus per point of Energy Recharge above 100. The panel analysis raises them by its
// steps.
inline constexpr double enlightenedBlessingRate = 0.15;
inline constexpr double enlightenedOneRate = 0.4;

// Whole-number percents of the sets and options that a term adds as a real share of a base
// stat, for the labels that show them as whole numbers.
int64_t huskStacksBonus(const MyHomePageState& s);   // husk 4-piece: 6 x stacks, DEF and Geo
int64_t grimheartDefBonus(const MyHomePageState& s); // Eula's Grimheart: 30 x stacks, DEF
int64_t paleAtkBonus(const MyHomePageState& s);      // pale 4-piece: 9 x stacks, ATK

// Energy Recharge.
extern const WholeTerm tsubaEnergyRecharge;
extern const WholeTerm engulfingEnergyRecharge;

// HP, shares of `lvlhp`.
extern const StatTerm jadeCutterHp;
extern const StatTerm tenacityHp;
extern const StatTerm homaHp;

// DEF, shares of `lvldef` but for Gorou's skill, a number of DEF points.
extern const StatTerm deathmatchDef;
extern const StatTerm redhornDef;
extern const StatTerm huskDef;
extern const StatTerm huskStacksDef;
extern const StatTerm grimheartDef;
extern const StatTerm gorouSkillDef;
extern const StatTerm gorouTalentDef;

// ATK, in the order of the sum; shares of `basicatk` unless an amount of their own.
extern const StatTerm prototypeCrescentAtk;
extern const StatTerm deathmatchMultiAtk;
extern const StatTerm deathmatchSingleAtk;
extern const StatTerm pyroResonanceAtk;
extern const StatTerm gladiatorAtk;
extern const StatTerm reminiscenceAtk;
extern const StatTerm royalAtk;
extern const StatTerm dragonSlayersAtk;
extern const StatTerm bennettAtk;
extern const StatTerm kujoAtk;
extern const StatTerm manualFlatAtk;
extern const StatTerm manualPercentAtk;
extern const StatTerm blackcliffAtk; // percent: (3r + 9) x stacks
extern const StatTerm pjwsAtk;       // percent: 2.5 + 0.7r per stack
extern const StatTerm thunderingPulseAtk;
extern const StatTerm jadeCutterAtk;
extern const StatTerm homaAtk;
extern const StatTerm homaLowHpAtk;
extern const StatTerm widsithAtk;
extern const StatTerm paramitaAtk;
extern const StatTerm engulfingAtk; // percent: E, the capped share of Energy Recharge
extern const StatTerm brokenPinesAtk;
extern const StatTerm brokenPinesSecondAtk;
extern const StatTerm paleAtk;
extern const StatTerm wolfAtk;
extern const StatTerm wolfSecondAtk;
extern const StatTerm unforgedAtk;  // percent: G
extern const StatTerm vortexAtk;    // percent: V
extern const StatTerm polarStarAtk; // percent: P
extern const StatTerm ittoBurstAtk; // D, from DEF

// Elemental Mastery.
extern const WholeTerm troupeEm;
extern const WholeTerm widsithEm;
extern const WholeTerm manualEm;

// CRIT Rate, the burst's extra CRIT Rate and CRIT DMG.
extern const WholeTerm undividedHeartCritRate;
extern const WholeTerm skywardBladeCritRate;
extern const WholeTerm skywardSpineCritRate;
extern const WholeTerm blizzardCritRate;
extern const WholeTerm blizzardFrozenCritRate;
extern const WholeTerm cryoResonanceCritRate;
extern const WholeTerm manualCritRate;
extern const WholeTerm hutaoC6CritRate;
extern const StatTerm catchBurstCritRate;
extern const WholeTerm echoingBalladCritDamage;
extern const WholeTerm manualCritDamage;

// Shield strength.
extern const WholeTerm bolideShield;
extern const WholeTerm tenacityShield;
extern const WholeTerm vortexShield;
extern const WholeTerm resonantWavesShield;

// Bonus groups; a term named without its group serves several.
extern const WholeTerm amosDamage;
extern const WholeTerm amosStacksDamage;
extern const WholeTerm thunderingPulseNormal;
extern const WholeTerm rustNormal;
extern const WholeTerm rustCharged;
extern const WholeTerm reminiscenceDamage;
extern const WholeTerm amatsumiDamage;
extern const WholeTerm gladiatorNormal;
extern const WholeTerm blackSwordDamage;
extern const WholeTerm shenheHoldDamage;
extern const WholeTerm yunjinNormal;
extern const StatTerm baneOfAllEvilDamage;
extern const WholeTerm bolideDamage;
extern const WholeTerm hamayumiNormal;
extern const WholeTerm hamayumiCharged;
extern const WholeTerm whiteTasselNormal;
extern const WholeTerm troupeCharged;
extern const WholeTerm ayakaC6Charged;
extern const WholeTerm shenhePressDamage;
extern const WholeTerm polarStarDamage;
extern const StatTerm yaeSkill;
extern const WholeTerm dissolutionSkill;
extern const WholeTerm kaguraSkill;
extern const WholeTerm royalBurst;
extern const StatTerm tsubaBurst;
extern const WholeTerm catchBurst;
extern const StatTerm transcendenceBurst;
extern const StatTerm raidenPartyBurst;
extern const WholeTerm sealordBurst;
extern const WholeTerm atlasAllDamage;
extern const WholeTerm thundersootherAllDamage;
extern const WholeTerm monaAllDamage;
extern const WholeTerm pjwsAllDamage;
extern const WholeTerm dragonsBaneAllDamage;
extern const WholeTerm manualAllDamage;
extern const WholeTerm skywardPrideAllDamage;
extern const WholeTerm lostPrayerAllDamage;
extern const WholeTerm serpentAllDamage;
extern const WholeTerm geoResonanceAllDamage;
extern const WholeTerm conquerorAllDamage;
extern const WholeTerm kaguraAllDamage;
extern const WholeTerm widsithAllDamage;

// Element bonuses beyond the level, weapon and goblet parts.
extern const WholeTerm palePhysical;
extern const WholeTerm eulaC1Physical;
extern const WholeTerm bloodPhysical;
extern const WholeTerm tricksPyro;
extern const WholeTerm bonfiresPyro;
extern const StatTerm witchPyro;
extern const WholeTerm sanguineRougePyro;
extern const WholeTerm blizzardCryo;
extern const WholeTerm harmonyCryo;
extern const WholeTerm kantenCryo;
extern const WholeTerm shenheBurstCryo;
extern const WholeTerm thunderbirdElectro;
extern const StatTerm enlightenedElectro;
extern const WholeTerm yaeC4Electro;
extern const WholeTerm viridescentAnemo;
extern const WholeTerm huskGeo;
extern const WholeTerm gorouGeo;
extern const WholeTerm archaicGeo;
// Shared by the six elements (Kazuha by Pyro, Hydro, Cryo and Electro only).
extern const WholeTerm mistsplitterElement;
extern const StatTerm kazuhaElement;
// Mistsplitter's Emblem counts only for the current character's element.
extern const WholeTerm emblemPyro;
extern const WholeTerm emblemHydro;
extern const WholeTerm emblemCryo;
extern const WholeTerm emblemElectro;
extern const WholeTerm emblemAnemo;
extern const WholeTerm emblemGeo;

// The sets' reaction bonuses, in percent (the engine adds them as fractions).
extern const WholeTerm witchAmplifyingReaction; // vaporize, melt
extern const WholeTerm witchOverloadReaction;
extern const WholeTerm thunderbirdReaction; // superconduct, overloaded, electro-charged

} // namespace orr
