#include "handlers/page_handlers.h"

#include <array>
#include <stdexcept>
#include <string>

#include "handlers/handler_bindings.h"
#include "handlers/number_field.h"
#include "handlers/slider_ranges.h"
#include "state/field_registry.h"

namespace orr {

namespace {

template <class T> T* boundMember(MyHomePageState& state, std::string_view name) {
    const FieldInfo* info = findField(name);
    return info == nullptr ? nullptr : fieldPointer<T>(state, *info);
}

// Character tiles: character key and theme id, in the character table's order.
constexpr std::array<CharacterTile, 10> characterTileTable{{
#define ORR_CHARACTER(key, themeId, ...) {key, themeId},
#include "state/characters.def"
#undef ORR_CHARACTER
}};

// Language tiles: label, table tag (language "zh" with script "Hans", "ja" with script "JP").
constexpr std::array<LanguageTile, 3> languageTileTable{{
    {"English", "en"},
    {"简体中文", "zh-Hans"},
    {"日本語", "ja-JP"},
}};

} // namespace

HandlerEffect sliderHandler(MyHomePageState& state, std::string_view field, double controlValue) {
    const SliderRange* slider = sliderRangeFor(field, state);
    auto* target = boundMember<int64_t>(state, field);
    if (slider == nullptr || target == nullptr) {
        return HandlerEffect::None;
    }
    const auto stored = sliderStoredValue(*slider, controlValue);
    if (!stored) {
        return HandlerEffect::None;
    }
    *target = *stored;
    return HandlerEffect::Rebuild;
}

std::optional<std::string> keepNumberFieldText(MyHomePageState& state, std::string_view field,
                                               std::string_view edited) {
    const NumberFieldBinding* binding = findNumberField(field);
    if (binding == nullptr) {
        return std::nullopt;
    }
    auto* holder = boundMember<std::string>(state, binding->controller);
    if (holder == nullptr) {
        return std::nullopt;
    }
    *holder = filterNumberText(*holder, edited, binding->maxDigits);
    return *holder;
}

HandlerEffect numberFieldHandler(MyHomePageState& state, std::string_view field,
                                 std::string_view text) {
    auto* target = findNumberField(field) ? boundMember<int64_t>(state, field) : nullptr;
    if (target == nullptr) {
        return HandlerEffect::None;
    }
    *target = readNumberText(text);
    return HandlerEffect::Rebuild;
}

HandlerEffect dropDownHandler(MyHomePageState& state, std::string_view field, int64_t item) {
    auto* target = findDropDown(field) ? boundMember<int64_t>(state, field) : nullptr;
    if (target == nullptr) {
        return HandlerEffect::None;
    }
    *target = item;
    return HandlerEffect::Rebuild;
}

HandlerEffect switchChipHandler(MyHomePageState& state, std::string_view flag, bool newState) {
    auto* target = isSwitchChipFlag(flag) ? boundMember<bool>(state, flag) : nullptr;
    if (target == nullptr) {
        return HandlerEffect::None;
    }
    if (flag == "yaec2On") {
        // 3 lies in both ranges of the Sesshou Sakura level slider.
        state.yaesakuralv = 3;
        state.yaec2On = newState;
        return HandlerEffect::Rebuild;
    }
    *target = newState;
    if (flag == "goroue3On") {
        // Switching it off leaves the one-Geo buff as it is, by design.
        if (newState) {
            state.goroue1On = true;
        }
    } else if (flag == "deathmatchsingleOn") {
        state.deathmatchmultiOn = !newState;
    } else if (flag == "deathmatchmultiOn") {
        state.deathmatchsingleOn = !newState;
    }
    return HandlerEffect::Rebuild;
}

HandlerEffect togglingStackChip(MyHomePageState& state, std::string_view field, int64_t count) {
    auto* target = findTogglingStackRow(field) ? boundMember<int64_t>(state, field) : nullptr;
    if (target == nullptr) {
        return HandlerEffect::None;
    }
    *target = *target == count ? 0 : count;
    return HandlerEffect::Rebuild;
}

HandlerEffect settingStackChip(MyHomePageState& state, std::string_view field, int64_t count) {
    auto* target = findSettingStackRow(field) ? boundMember<int64_t>(state, field) : nullptr;
    if (target == nullptr) {
        return HandlerEffect::None;
    }
    *target = count;
    if (field == "pjwsstacks") {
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

HandlerEffect chipHandler(MyHomePageState& state, ChipKind kind, std::string_view field,
                          int64_t count, bool selected) {
    switch (kind) {
    case ChipKind::switching:
        return switchChipHandler(state, field, selected);
    case ChipKind::toggling:
        return togglingStackChip(state, field, count);
    case ChipKind::setting:
        return settingStackChip(state, field, count);
    case ChipKind::displayOnly:
        return displayOnlyChip();
    case ChipKind::empty:
        return emptyHandler();
    }
    throw std::logic_error("a chip of no family was tapped: " +
                           std::to_string(static_cast<int>(kind)));
}

std::span<const CharacterTile> characterTiles() {
    return characterTileTable;
}

std::optional<int64_t> characterTileHandler(MyHomePageState& state, std::string_view key) {
    for (const CharacterTile& tile : characterTileTable) {
        if (tile.key == key) {
            state.currentcharacter = std::string(key);
            return tile.themeId;
        }
    }
    return std::nullopt;
}

std::span<const LanguageTile> languageTiles() {
    return languageTileTable;
}

} // namespace orr
