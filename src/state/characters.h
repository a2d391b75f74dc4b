#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "state/reference_tables.h"

namespace orr {

// One row of the character table (state/characters.def): everything the system keys by
// character besides the level tables and talent rows.
struct CharacterEntry {
    std::string_view key;
    int64_t themeId;
    std::string_view defaultWeapon;
    TalentTable ReferenceTables::*talents;
    std::string_view pickerType; // the weapon type the weapon picker lists
    std::string_view element;
    std::string_view name; // English name
    int64_t energy;        // energy of the Elemental Burst
    std::string_view icon;
    std::string_view splash;
};

// The ten characters in theme-id order.
// clang-format off
inline constexpr auto characterTable = std::to_array<CharacterEntry>({
#define ORR_CHARACTER(key, themeId, defaultWeapon, talents, attacks, attackStep, pickerType, \
                      element, name, energy, icon, splash) \
    {key, themeId, defaultWeapon, &ReferenceTables::talents, pickerType, element, name, energy, \
     icon, splash},
#include "state/characters.def"
#undef ORR_CHARACTER
});
// clang-format on
// How many characters the calculator knows: one for each row of characters.def.
inline constexpr std::size_t characterCount = characterTable.size();

// The row of character key `key` (exact to the byte), or nullptr for a key that is none of
// the ten.
constexpr const CharacterEntry* findCharacter(std::string_view key) {
    for (const CharacterEntry& character : characterTable) {
        if (character.key == key) {
            return &character;
        }
    }
    return nullptr;
}

} // namespace orr
