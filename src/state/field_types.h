#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace orr {

// What a scalar field of the calculator holds.
enum class FieldKind {
    Integer,      // std::int64_t
    Real,         // double
    Switch,       // bool
    Text,         // std::string
    OptionalReal, // std::optional<double>: a real that may hold no value
};

// The families of scalar fields. The first ten are inputs and page state; the last eleven are
// the computed results that only the page computation writes.
enum class FieldFamily {
    Selection,        // the shown character and the one whose default weapon was applied last
    CoreInput,        // character, weapon, set slots, artifact pieces, enemy
    SubStat,          // artifact sub-stat values and their switches
    PageField,        // banner flag, hidden-mode flag, sub-stat counters, dialog label, bar scales
    PartyBuff,        // party members' buffs, resonances and party set switches
    ManualAdjustment, // manual adjustments and their switches
    TextController,   // editable text of a number input, kept beside its integer
    CharacterOption,  // character talent, constellation and state options
    SetFlag,          // artifact set flags and set stack counts
    WeaponSwitch,     // weapon passive switches and stack counts
    BaseValue,        // the character's base values at its level
    WeaponValue,      // the weapon's values at its level
    PieceValue,       // artifact main-stat values and sub-stats turned into points
    StatTotal,        // base, bonus and total of each stat
    KindBonus,        // attack-kind and all-damage bonuses
    ElementBonus,     // element and Physical damage bonuses
    EnemyValue,       // DEF reduction, resistances and resistance multipliers
    ReactionValue,    // reaction bonuses, factors and damages
    TalentMultiplier, // talent multipliers in percent
    TalentValue,      // other talent-derived values
    DamageTriple,     // non-critical, expected and critical damage of each attack
};

// True for the families that only the page computation writes.
constexpr bool isResultFamily(FieldFamily family) {
    return family >= FieldFamily::BaseValue;
}

template <FieldKind> struct FieldTypeOf;
template <> struct FieldTypeOf<FieldKind::Integer> { using type = std::int64_t; };
template <> struct FieldTypeOf<FieldKind::Real> { using type = double; };
template <> struct FieldTypeOf<FieldKind::Switch> { using type = bool; };
template <> struct FieldTypeOf<FieldKind::Text> { using type = std::string; };
template <> struct FieldTypeOf<FieldKind::OptionalReal> { using type = std::optional<double>; };

// The C++ type of a field of kind K.
template <FieldKind K> using FieldType = typename FieldTypeOf<K>::type;

} // namespace orr
