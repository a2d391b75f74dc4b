#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "handlers/chip_kind.h"
#include "handlers/handler_bindings.h"
#include "state/my_home_page_state.h"

namespace orr {

// The handlers of the page's input controls. Each stores what its control hands over into the
// bound field of the state (in a few cases two fields) and says whether the page must be
// rebuilt; the caller requests that rebuild. A field is given by its member, as the control's
// row binds it; a call for a field that its family does not edit stores nothing and asks for
// nothing.
enum class HandlerEffect { None, Rebuild };

// Slider: the control hands over its stop index (or its position when it has no divisions);
// the field takes the stop truncated toward zero.
HandlerEffect sliderHandler(MyHomePageState& state, IntegerField field, double controlValue);

// Number field, as the control keeps it: filters the edited text (digits only, up to the
// field's limit) against the text held in the field's text holder, keeps the result in the
// text holder and returns it; nullopt for a field that is no number field.
std::optional<std::string> keepNumberFieldText(MyHomePageState& state, IntegerField field,
                                               std::string_view edited);

// Number-field handler: the field takes the text read as a decimal integer, 0 when empty.
HandlerEffect numberFieldHandler(MyHomePageState& state, IntegerField field, std::string_view text);

// Drop-down: the field takes the chosen item's integer.
HandlerEffect dropDownHandler(MyHomePageState& state, IntegerField field, int64_t item);

// Switch chip: the flag takes the chip's new selected state, then the companion writes. Which
// flags switch chips store into is the option rows' to say (views/cards/options_tables.h).
HandlerEffect switchChipHandler(MyHomePageState& state, SwitchField flag, bool newState);

// Toggling stack chip: the count becomes 0 when it already is `count`, else `count`.
HandlerEffect togglingStackChip(MyHomePageState& state, IntegerField field, int64_t count);

// Setting stack chip: the count becomes `count` (and `pjwsfullOn` follows the chip 7).
HandlerEffect settingStackChip(MyHomePageState& state, IntegerField field, int64_t count);

// Display-only chip: nothing changes, the page is rebuilt.
HandlerEffect displayOnlyChip();

// Chip with the empty handler: nothing at all.
HandlerEffect emptyHandler();

// What a chip stores: its handler family, and the flag it switches (switch chips) or the count
// field and the count it stores (stack chips).
struct ChipBinding {
    ChipKind family = ChipKind::empty;
    SwitchField flag = nullptr;
    IntegerField field = nullptr;
    int64_t count = 0;

    friend bool operator==(const ChipBinding&, const ChipBinding&) = default;
};

// A tap on a chip of any family: `selected` is the chip's new selected state (switch chips).
// A family outside ChipKind is a programming error and throws std::logic_error.
HandlerEffect chipHandler(MyHomePageState& state, const ChipBinding& chip, bool selected);

// A drawer entry of one character.
struct CharacterTile {
    std::string_view key;
    int64_t themeId;
};
// One tile for each character of the character table (state/characters.def), in its order.
std::span<const CharacterTile> characterTiles();

// Character tile: stores the key into `currentcharacter` and returns the theme id that the
// theme switcher must take in the same rebuild request; nullopt for a key that is no tile's.
std::optional<int64_t> characterTileHandler(MyHomePageState& state, std::string_view key);

// The console line of a tap on an artifact piece's icon.
inline constexpr std::string_view pieceCardTapLine = "Card tapped.";

} // namespace orr
