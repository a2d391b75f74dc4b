/*
 * Resolves the talent table through the character entry's member pointer into the given state.
 */
#include "engine/talent_tables.h"

#include "state/characters.h"

namespace orr {

const TalentTable* talentsOf(const MyHomePageState& s, std::string_view character) {
    const CharacterEntry* entry = findCharacter(character);
    return entry == nullptr ? nullptr : &(s.*entry->talents);
}

} // namespace orr
