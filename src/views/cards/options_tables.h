#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "state/my_home_page_state.h"
#include "state/text_lookup.h"
#include "style/palette.h"
#include "style/themes.h"

namespace orr {

// The items of the Options Panel's five tiles, as the tables in *_options_data.cpp list them:
// one row per item, in display order. The panel builder (options_card.cpp) turns the rows
// whose condition holds into the panel's rows.

// What a label is built from: the state as this rebuild left it, the lookup of the current
// language and the weapon's refinement r (`weaponref`).
struct LabelInput {
    const MyHomePageState& state;
    const TextLookup& tr;
    int64_t r;

    // A translation key shown translated.
    std::string t(std::string_view key) const { return tr(key); }
};

// A label made of pieces: translated keys, untranslated punctuation and numbers.
using LabelFn = std::string (*)(const LabelInput&);
// When a chip is shown selected.
using StateTest = bool (*)(const MyHomePageState&);

// The handler families of the option chips, by the names the page hands back with a tap.
// Stack chips take theirs from the binding tables (toggling or setting rows).
inline constexpr std::string_view switchFamily = "switch";
inline constexpr std::string_view togglingFamily = "toggling";
inline constexpr std::string_view settingFamily = "setting";
inline constexpr std::string_view displayOnlyFamily = "displayOnly";
inline constexpr std::string_view emptyFamily = "empty";

// Whether a chip of that family changes anything when tapped (switch and stack chips do).
bool chipFamilyEnabled(std::string_view family);

// A colour of an option control: a palette colour, an accent, a fixed opaque colour, or the
// theme's own chip colour ("default").
struct Tint {
    enum class From { theme, swatch, accent, rgb };
    From from = From::theme;
    Swatch swatch = Swatch::grey;
    Shade shade = Shade::s500;
    AccentSwatch accentSwatch = AccentSwatch::teal;
    Colour rgb{};
};

constexpr Tint themeChip{};
constexpr Tint sw(Swatch swatch, Shade shade = Shade::s500) {
    return Tint{Tint::From::swatch, swatch, shade, AccentSwatch::teal, {}};
}
constexpr Tint acc(AccentSwatch swatch) {
    return Tint{Tint::From::accent, Swatch::grey, Shade::s500, swatch, {}};
}
constexpr Tint opaque(uint8_t r, uint8_t g, uint8_t b) {
    return Tint{Tint::From::rgb, Swatch::grey, Shade::s500, AccentSwatch::teal, Colour{r, g, b}};
}

// A chip's selected colour and unselected background; "default" takes the theme's.
Colour selectedColour(const Tint& tint, const Theme& theme);
Colour backgroundColour(const Tint& tint, const Theme& theme);
// A slider's colour (its tables name no "default" colour; it would read as the primary).
Colour trackColour(const Tint& tint, const Theme& theme);

enum class OptionKind {
    text,        // a heading: its key, black
    chip,        // one chip
    stackRow,    // a row of stack chips on a count field, one chip per count of its row
    slider,      // a slider with its text
    numberField, // a number field with its caption
    dropDown,    // a drop-down of integers with its caption
    gap,         // a 10-high gap
};

struct OptionItem {
    OptionKind kind = OptionKind::gap;
    std::string_view id;       // the item's name within its tile; empty: the bound field
    std::string_view field;    // bound field: the flag, count, slider or number's field
    std::string_view family;   // chips: handler family
    std::string_view key;      // a label that is one translation key
    LabelFn label = nullptr;   // a label made of pieces (used instead of `key`)
    LabelFn tooltip = nullptr; // chips whose tooltip differs from the label
    StateTest shown = nullptr; // chips: when selected; nullptr: while the bound flag is on
    Tint on;                   // chips: selected; sliders: active part of the track
    Tint off;                  // chips: unselected background; sliders: inactive part
    std::string_view group;    // the wrapping row or unit it shares; empty: stands alone
    std::span<const LabelFn> chipLabels{}; // stack rows: one label per chip; empty: the count
};

// Always and never selected.
constexpr bool always(const MyHomePageState&) {
    return true;
}
constexpr bool never(const MyHomePageState&) {
    return false;
}

// Row builders for the tables, named after the item and its handler family.
constexpr OptionItem heading(std::string_view id, std::string_view key) {
    OptionItem item;
    item.kind = OptionKind::text;
    item.id = id;
    item.key = key;
    return item;
}
constexpr OptionItem gap(std::string_view group = {}) {
    OptionItem item;
    item.kind = OptionKind::gap;
    item.group = group;
    return item;
}
constexpr OptionItem switchChip(std::string_view field, std::string_view key, Tint on, Tint off,
                                std::string_view group, std::string_view id = {}) {
    OptionItem item;
    item.kind = OptionKind::chip;
    item.id = id;
    item.field = field;
    item.family = switchFamily;
    item.key = key;
    item.on = on;
    item.off = off;
    item.group = group;
    return item;
}
constexpr OptionItem switchChip(std::string_view field, LabelFn label, Tint on, Tint off,
                                std::string_view group, std::string_view id = {}) {
    OptionItem item;
    item.kind = OptionKind::chip;
    item.id = id;
    item.field = field;
    item.family = switchFamily;
    item.label = label;
    item.on = on;
    item.off = off;
    item.group = group;
    return item;
}
// A chip that changes nothing: `family` is displayOnlyFamily or emptyFamily.
constexpr OptionItem shownChip(std::string_view family, std::string_view id, std::string_view key,
                               StateTest shown, Tint on, Tint off, std::string_view group) {
    OptionItem item;
    item.kind = OptionKind::chip;
    item.id = id;
    item.family = family;
    item.key = key;
    item.shown = shown;
    item.on = on;
    item.off = off;
    item.group = group;
    return item;
}
constexpr OptionItem shownChip(std::string_view family, std::string_view id, LabelFn label,
                               StateTest shown, Tint on, Tint off, std::string_view group) {
    OptionItem item;
    item.kind = OptionKind::chip;
    item.id = id;
    item.family = family;
    item.label = label;
    item.shown = shown;
    item.on = on;
    item.off = off;
    item.group = group;
    return item;
}
// The same chip with a tooltip of its own.
constexpr OptionItem withTooltip(OptionItem item, LabelFn tooltip) {
    item.tooltip = tooltip;
    return item;
}
constexpr OptionItem stackRow(std::string_view field, Tint on, Tint off, std::string_view group,
                              std::span<const LabelFn> chipLabels = {}) {
    OptionItem item;
    item.kind = OptionKind::stackRow;
    item.field = field;
    item.on = on;
    item.off = off;
    item.group = group;
    item.chipLabels = chipLabels;
    return item;
}
constexpr OptionItem slider(std::string_view field, std::string_view key, Tint active,
                            Tint inactive, std::string_view group) {
    OptionItem item;
    item.kind = OptionKind::slider;
    item.field = field;
    item.key = key;
    item.on = active;
    item.off = inactive;
    item.group = group;
    return item;
}
constexpr OptionItem slider(std::string_view field, LabelFn label, Tint active, Tint inactive,
                            std::string_view group) {
    OptionItem item;
    item.kind = OptionKind::slider;
    item.field = field;
    item.label = label;
    item.on = active;
    item.off = inactive;
    item.group = group;
    return item;
}
constexpr OptionItem numberField(std::string_view field, LabelFn caption, std::string_view group) {
    OptionItem item;
    item.kind = OptionKind::numberField;
    item.field = field;
    item.label = caption;
    item.group = group;
    return item;
}
constexpr OptionItem dropDown(std::string_view field, LabelFn caption, std::string_view group) {
    OptionItem item;
    item.kind = OptionKind::dropDown;
    item.field = field;
    item.label = caption;
    item.group = group;
    return item;
}

// Tile "Character": the items of every character in display order; an empty character
// means every character.
struct CharacterOptionRow {
    std::string_view character;
    OptionItem item;
};
std::span<const CharacterOptionRow> characterOptionRows();

// Tile "Weapon": the blocks in display order, each named by its weapon's key and shown while
// its flag is on or, for a block without a flag, while the weapon is its key or `otherWeapon`;
// and their items, each naming its block by that key. Every row of a block (a group) is
// followed by a gap.
struct WeaponBlock {
    std::string_view key;
    std::string_view flag;
    std::string_view otherWeapon;
};
struct WeaponOptionRow {
    std::string_view block;
    OptionItem item;
};
std::span<const WeaponBlock> weaponBlocks();
std::span<const WeaponOptionRow> weaponOptionRows();

// Tile "Artifact": the items in display order, each shown while its set stands in either
// slot (2-piece) or in both (4-piece), some only for melee or for ranged characters.
enum class SetPieces { two, four };
enum class WeaponReach { any, melee, ranged };
struct ArtifactOptionRow {
    std::string_view set;
    SetPieces pieces;
    WeaponReach reach;
    OptionItem item;
};
std::span<const ArtifactOptionRow> artifactOptionRows();

// Tiles "Usual Buffs" and "Manual Adjusts": the items in display order; an item with a
// `hiddenFor` character is left out while that character is current.
struct BuffOptionRow {
    std::string_view hiddenFor;
    OptionItem item;
};
std::span<const BuffOptionRow> usualBuffRows();
std::span<const OptionItem> manualAdjustRows();

} // namespace orr
