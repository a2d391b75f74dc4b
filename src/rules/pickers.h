#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace orr {

struct MyHomePageState;

// The weapon picker and the two 2-set pickers: the lists their tiles come from, what a tile's
// press applies, and `setLabel`, through which every dialog has the page rebuilt.

// One tile of a picker: its display name (a translation key), the weapon or set key it
// applies, and for a weapon tile the weapon type whose list it stands in.
struct PickerEntry {
    std::string_view name;
    std::string_view key;
    std::string_view type;
};

// The weapon list: every type's tiles, the types in the order bow, sword, claymore, polearm,
// catalyst, each ending with "Custom", whose key is the type key itself (44 tiles).
std::span<const PickerEntry> weaponPickerList();

// The 17 artifact sets, in the order both set pickers show them.
std::span<const PickerEntry> setPickerList();

// The weapon picker's tiles for the state as it stands: the list of the current character's
// weapon type (`characterinfo[currentcharacter].wtype`); none for a character without a
// record or a type without a list.
std::span<const PickerEntry> weaponPickerTiles(const MyHomePageState& state);

// What a picker closes with after a tile's press.
inline constexpr std::string_view pickerResult = "user1";

// A weapon tile's press: applies the weapon through `weaponstatcontrol` and returns the
// picker's result. It requests no rebuild; the opener hands the result to setLabel.
std::string weaponbox(MyHomePageState& state, std::string_view key);

// A tile's press in 2-set picker A or B: stores the set into that slot through
// `artifactstatcontrol` (which recomputes every set flag) and returns the picker's result.
std::string artifactboxA(MyHomePageState& state, std::string_view key);
std::string artifactboxB(MyHomePageState& state, std::string_view key);

// Every dialog's result goes here. A text is stored into `dialoglabel` and the page must be
// rebuilt, even when the text is the one already stored; no text (a dialog dismissed by a tap
// outside it) does nothing. Returns whether the caller must request the rebuild.
bool setLabel(MyHomePageState& state, const std::optional<std::string>& text);

} // namespace orr
