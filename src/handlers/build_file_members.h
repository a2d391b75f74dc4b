#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace orr {

// What a build-file member's value must be, beyond its JSON type, for the calculator to use it.
enum class MemberRule : std::uint8_t {
    AnyValue,           // any value of the field's kind: switches, and percent sub-stat values,
                        // which the piece editors keep even outside their own ranges
    FlatSubStat,        // a whole sub-stat (Elemental Mastery, flat ATK, HP, DEF), kept like the
                        // others outside the editors' ranges, but within +-2^53: the totals add
                        // five of them as integers and as doubles, which must stay exact
    CharacterKey,       // one of the ten character keys
    CharacterLevel,     // a key of the character level tables
    TalentLevel,        // 1 to 15
    ConstellationCount, // 0 to 6
    WeaponKey,          // a key of the weapon pictures: a catalogued weapon, a weapon-type
                        // key or a weapon that no picker offers
    WeaponLevel,        // a key of the weapon level tables
    Refinement,         // 1 to 5
    SetKey,             // an artifact set key
    Star,               // a star rating of the artifact main-stat tables
    PieceLevel,         // a piece level of the artifact main-stat tables
    SandsMainStat,      // 1 to 5
    GobletMainStat,     // 1 to 11
    CircletMainStat,    // 1 to 7
    EnemyLevel,         // 1 to 100, the enemy level slider's range
    EnemyDefReduction,  // 0 to 100, the DEF reduction slider's range
    EnemyType,          // a key of the enemy resistance table
    PartyBuffLevel,     // 1 to 15, the levels of the party-buff tables
    PartyElementTypes,  // 1 to 4
    TwoDigits,          // a number field of at most 2, 3 or 4 digits: 0 up to 99, 999 or 9999;
    ThreeDigits,        // its text holder is set with it
    FourDigits,
};

// What the import does when the member is missing or null.
enum class WhenMissing : std::uint8_t {
    Fails,      // members 1 to 124
    KeepsValue, // members 125 to 177: the field and its text holder keep their values
};

// The step of the import that follows the store of a member.
enum class AfterStore : std::uint8_t {
    Nothing,
    SwitchTheme,    // switch the theme to the stored character's id
    WriteToConsole, // write the member's value as the file gives it ("null" when missing)
    ApplyWeapon,    // weaponstatcontrol with the stored weapon, then record the character in
                    // lastcharacter so that the next rebuild keeps this weapon
    DeriveSetFlags, // derive the set flags from the two stored set slots
};

// One member of the build file. Its key is the name of the state field it holds, except for
// `character`, which holds `currentcharacter`.
struct BuildFileMember {
    std::string_view key;
    MemberRule rule;
    WhenMissing missing;
    AfterStore after;
    std::string_view otherField = {};

    std::string_view field() const { return otherField.empty() ? key : otherField; }
};

// The members of the build file, in the order the file holds them; export and import both
// walk this table.
extern const std::span<const BuildFileMember> kBuildFileMembers;

} // namespace orr
