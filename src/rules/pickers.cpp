/*
 * Answers picker tile presses and dialog results. It narrows the weapon list to the current
 * character's type and routes each press into the weapon or set rules.
 */
#include "rules/pickers.h"

#include "rules/artifact_sets.h"
#include "rules/weapon_control.h"
#include "state/lookup.h"
#include "state/my_home_page_state.h"

namespace orr {

std::span<const PickerEntry> weaponPickerTiles(const MyHomePageState& state) {
    const CharacterInfo* info = lookup(state.characterinfo, state.currentcharacter);
    if (info == nullptr) {
        return {};
    }
    // Each type's tiles stand together in the list, so the type's tiles are one run of it.
    const auto list = weaponPickerList();
    std::size_t first = 0;
    // For wtype "sword" the first loop stops at 8 and the second at 15, giving 7 tiles; an unknown
    // type leaves first at the end and yields an empty span.
    while (first < list.size() && list[first].type != info->wtype) {
        ++first;
    }
    std::size_t last = first;
    while (last < list.size() && list[last].type == info->wtype) {
        ++last;
    }
    return list.subspan(first, last - first);
}

std::string weaponbox(MyHomePageState& state, std::string_view key) {
    // The result is the same constant whichever key was pressed.
    weaponstatcontrol(state, key);
    return std::string(pickerResult);
}

std::string artifactboxA(MyHomePageState& state, std::string_view key) {
    artifactstatcontrol(state, "A", key);
    return std::string(pickerResult);
}

std::string artifactboxB(MyHomePageState& state, std::string_view key) {
    artifactstatcontrol(state, "B", key);
    return std::string(pickerResult);
}

bool setLabel(MyHomePageState& state, const std::optional<std::string>& text) {
    if (!text) {
        return false;
    }
    state.dialoglabel = *text;
    return true;
}

} // namespace orr
