/*
 * Reads the current character's record from the character info table for its weapon type, element
 * and burst energy, giving empty text or 0 when no record exists.
 */
#include "engine/character_info.h"

#include "state/lookup.h"
#include "state/my_home_page_state.h"

namespace orr {

std::string_view currentWeaponType(const MyHomePageState& s) {
    // Each function looks the record up afresh by `currentcharacter`, so the values follow a
    // change of character.
    const auto* info = lookup(s.characterinfo, s.currentcharacter);
    return info == nullptr ? std::string_view{} : std::string_view{info->wtype};
}

std::string_view currentElement(const MyHomePageState& s) {
    const auto* info = lookup(s.characterinfo, s.currentcharacter);
    return info == nullptr ? std::string_view{} : std::string_view{info->element};
}

int64_t currentEnergy(const MyHomePageState& s) {
    const auto* info = lookup(s.characterinfo, s.currentcharacter);
    return info == nullptr ? 0 : info->energy;
}

} // namespace orr
