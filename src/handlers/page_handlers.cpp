/*
 * Applies each input control's new value to the page state through member pointers, and reports
 * whether a rebuild is needed. Each handler first checks, through the binding lookups, that the
 * field belongs to its control family. chipHandler sends a chip tap to the switch, toggling-stack,
 * setting-stack, display-only or empty handler according to the chip's family. The character tiles
 * are expanded from the character table at compile time. A tile tap stores the tile's key and
 * returns its theme id.
 */
#include "handlers/page_handlers.h"

#include <array>
#include <stdexcept>
#include <string>

#include "handlers/handler_bindings.h"
#include "handlers/number_field.h"
#include "handlers/slider_ranges.h"

namespace orr {

namespace {

// Character tiles: character key and theme id, in the character table's order.
constexpr auto characterTileTable = std::to_array<CharacterTile>({
#define ORR_CHARACTER(key, themeId, ...) {key, themeId},
#include "state/characters.def"
#undef ORR_CHARACTER
});

} // namespace

HandlerEffect sliderHandler(MyHomePageState& state, IntegerField field, double controlValue) {
    // The range depends on state.yaec2On, so the same field can resolve to the
    // second-constellation row.
    const SliderRange* slider = sliderRangeFor(field, state);
    if (slider == nullptr) {
        return HandlerEffect::None;
    }
    // nullopt comes from a non-finite control value; the field keeps its value and no rebuild is
    // asked for.
    const auto stored = sliderStoredValue(*slider, controlValue);
    if (!stored) {
        return HandlerEffect::None;
    }
    state.*field = *stored;
    return HandlerEffect::Rebuild;
}

std::optional<std::string> keepNumberFieldText(MyHomePageState& state, IntegerField field,
                                               std::string_view edited) {
    const NumberFieldBinding* binding = findNumberField(field);
    if (binding == nullptr) {
        return std::nullopt;
    }
    // The text holder is a separate string member named by the binding; only numberFieldHandler
    // writes the integer field.
    std::string& holder = state.*(binding->controller);
    // Filtered against the holder's current text, so an over-long edit on a full field keeps the
    // old text.
    holder = filterNumberText(holder, edited, binding->maxDigits);
    return holder;
}

HandlerEffect numberFieldHandler(MyHomePageState& state, IntegerField field,
                                 std::string_view text) {
    if (findNumberField(field) == nullptr) {
        return HandlerEffect::None;
    }
    // Empty or unreadable text reads as 0, so clearing the field stores 0.
    state.*field = readNumberText(text);
    return HandlerEffect::Rebuild;
}

HandlerEffect dropDownHandler(MyHomePageState& state, IntegerField field, int64_t item) {
    if (findDropDown(field) == nullptr) {
        return HandlerEffect::None;
    }
    // The item is stored as given; it is not checked against the drop-down's entries here.
    state.*field = item;
    return HandlerEffect::Rebuild;
}

HandlerEffect switchChipHandler(MyHomePageState& state, SwitchField flag, bool newState) {
    if (flag == nullptr) {
        return HandlerEffect::None;
    }
    // The flag decides which range sliderRangeFor returns, so the level is reset in the same call
    // that switches it.
    if (flag == &MyHomePageState::yaec2On) {
        // 3 lies in both ranges of the Sesshou Sakura level slider.
        state.yaesakuralv = 3;
        state.yaec2On = newState;
        return HandlerEffect::Rebuild;
    }
    // The flag is written first; the companion writes below depend only on newState.
    state.*flag = newState;
    if (flag == &MyHomePageState::goroue3On) {
        // Switching it off leaves the one-Geo buff as it is, by design.
        if (newState) {
            state.goroue1On = true;
        }
    } else if (flag == &MyHomePageState::deathmatchsingleOn) {
        // The two deathmatch flags are kept opposite: switching either one sets the other to the
        // reverse.
        state.deathmatchmultiOn = !newState;
    } else if (flag == &MyHomePageState::deathmatchmultiOn) {
        state.deathmatchsingleOn = !newState;
    }
    return HandlerEffect::Rebuild;
}

HandlerEffect togglingStackChip(MyHomePageState& state, IntegerField field, int64_t count) {
    if (findTogglingStackRow(field) == nullptr) {
        return HandlerEffect::None;
    }
    int64_t& target = state.*field;
    // With count 3, a field at 3 becomes 0 and any other value becomes 3, so a second tap on the
    // same chip clears it.
    target = target == count ? 0 : count;
    return HandlerEffect::Rebuild;
}

HandlerEffect settingStackChip(MyHomePageState& state, IntegerField field, int64_t count) {
    if (findSettingStackRow(field) == nullptr) {
        return HandlerEffect::None;
    }
    state.*field = count;
    if (field == &MyHomePageState::pjwsstacks) {
        // pjwsfullOn is true only when the count set is 7, so any other chip on this row turns it
        // off.
        state.pjwsfullOn = count == 7;
    }
    return HandlerEffect::Rebuild;
}

HandlerEffect displayOnlyChip() {
    return HandlerEffect::Rebuild;
}

HandlerEffect emptyHandler() {
    return HandlerEffect::None;
}

HandlerEffect chipHandler(MyHomePageState& state, const ChipBinding& chip, bool selected) {
    switch (chip.family) {
    case ChipKind::switching:
        return switchChipHandler(state, chip.flag, selected);
    case ChipKind::toggling:
        return togglingStackChip(state, chip.field, chip.count);
    case ChipKind::setting:
        return settingStackChip(state, chip.field, chip.count);
    case ChipKind::displayOnly:
        return displayOnlyChip();
    case ChipKind::empty:
        return emptyHandler();
    }
    // Reached only when chip.family holds a value outside the listed enumerators, such as one cast
    // from an integer.
    throw std::logic_error("a chip of no family was tapped: " +
                           std::to_string(static_cast<int>(chip.family)));
}

std::span<const CharacterTile> characterTiles() {
    return characterTileTable;
}

std::optional<int64_t> characterTileHandler(MyHomePageState& state, std::string_view key) {
    // Linear search where the first matching key wins; an unknown key leaves currentcharacter
    // unchanged.
    for (const CharacterTile& tile : characterTileTable) {
        if (tile.key == key) {
            // std::string copies the viewed text, so the state does not depend on the caller's
            // buffer.
            state.currentcharacter = std::string(key);
            return tile.themeId;
        }
    }
    return std::nullopt;
}

} // namespace orr
