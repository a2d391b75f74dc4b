#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "handlers/chip_kind.h"
#include "handlers/handler_bindings.h"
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

// Whether a chip of that family changes anything when tapped (switch and stack chips do).
bool chipFamilyEnabled(ChipKind family);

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
    text,           // a heading: its key, black
    chip,           // one chip
    stackRow,       // a row of stack chips on a count field, one chip per count of its row
    slider,         // a slider after its text, the two shrunk together to fit
    wrappingSlider, // a slider after its text, the two wrapped onto two lines when they do not fit
    numberField,    // a number field with its caption
    dropDown,       // a drop-down of integers with its caption
    gap,            // a 10-high gap
};

// Where an item stands in its tile: alone in the tile's column (no name), in a wrapping row of
// the tile's column, or nested as declared: a unit kept together or a block (a column of
// wrapping rows) inside a wrapping row, a wrapping row inside a block. Items that share a group
// stand in one container, keyed "<tile>.<name>"; a name is the group's own, unique in its tile.
enum class GroupKind { flow, unit, block };
struct OptionGroup {
    std::string_view name;
    GroupKind kind = GroupKind::flow;
    const OptionGroup* parent = nullptr;

    constexpr OptionGroup() = default;
    // A wrapping row of the tile's column.
    constexpr OptionGroup(const char* row) : name(row) {}
    constexpr OptionGroup(std::string_view own, GroupKind groupKind, const OptionGroup* in)
        : name(own), kind(groupKind), parent(in) {}

    constexpr bool empty() const { return name.empty(); }
    friend constexpr bool operator==(const OptionGroup&, const OptionGroup&) = default;
};

// A unit and a block inside a wrapping row, and a wrapping row inside a block.
constexpr OptionGroup unitIn(const OptionGroup& row, std::string_view name) {
    return {name, GroupKind::unit, &row};
}
constexpr OptionGroup blockIn(const OptionGroup& row, std::string_view name) {
    return {name, GroupKind::block, &row};
}
constexpr OptionGroup rowIn(const OptionGroup& block, std::string_view name) {
    return {name, GroupKind::flow, &block};
}

struct OptionItem {
    OptionKind kind = OptionKind::gap;
    std::string_view id;                   // the item's name within its tile; empty: its field's
    ChipKind family = ChipKind::empty;     // chips: handler family (stack rows: the binding's)
    SwitchField flag = nullptr;            // switch chips: the flag they show and switch
    IntegerField field = nullptr;          // the count, slider, number or drop-down's field
    std::string_view key;                  // a label that is one translation key
    LabelFn label = nullptr;               // a label made of pieces (used instead of `key`)
    LabelFn tooltip = nullptr;             // chips whose tooltip differs from the label
    StateTest shown = nullptr;             // chips: when selected; nullptr: while the flag is on
    Tint on;                               // chips: selected; sliders: active part of the track
    Tint off;                              // chips: unselected background; sliders: inactive part
    OptionGroup group;                     // the container it stands in; none: alone
    std::span<const LabelFn> chipLabels{}; // stack rows: one label per chip; empty: the count
};

// The item's name within its tile: its own id, or else the name of the field it binds.
std::string_view optionItemId(const OptionItem& item);

// The key of an item of the tile `tile`: "<tile>.<id>"; a stack chip's adds ":<count>".
std::string optionItemKey(std::string_view tile, const OptionItem& item);
std::string stackChipItemKey(std::string_view tile, const OptionItem& item, int64_t count);

// The tiles' keys.
inline constexpr std::string_view characterTile = "character";
inline constexpr std::string_view weaponTile = "weapon";
inline constexpr std::string_view artifactTile = "artifact";
inline constexpr std::string_view buffsTile = "buffs";
inline constexpr std::string_view manualTile = "manual";

// Always and never selected.
constexpr bool always(const MyHomePageState&) {
    return true;
}
constexpr bool never(const MyHomePageState&) {
    return false;
}

// The text of a chip or a slider: a key the page translates, or a label made from the state.
struct ItemText {
    std::string_view key;
    LabelFn label = nullptr;

    constexpr ItemText(const char* fixed) : key(fixed) {}
    constexpr ItemText(std::string_view fixed) : key(fixed) {}
    template <class F>
    requires std::is_convertible_v<F, LabelFn>
    constexpr ItemText(F made) : label(made) {}
};

// Row builders for the tables, named after the item and its handler family.
constexpr OptionItem heading(std::string_view id, std::string_view key) {
    OptionItem item;
    item.kind = OptionKind::text;
    item.id = id;
    item.key = key;
    return item;
}
constexpr OptionItem gap(OptionGroup group = {}) {
    OptionItem item;
    item.kind = OptionKind::gap;
    item.group = group;
    return item;
}
constexpr OptionItem switchChip(SwitchField flag, ItemText text, Tint on, Tint off,
                                OptionGroup group, std::string_view id = {}) {
    OptionItem item;
    item.kind = OptionKind::chip;
    item.id = id;
    item.flag = flag;
    item.family = ChipKind::switching;
    item.key = text.key;
    item.label = text.label;
    item.on = on;
    item.off = off;
    item.group = group;
    return item;
}
// A chip that changes nothing: `family` is ChipKind::displayOnly or ChipKind::empty.
constexpr OptionItem shownChip(ChipKind family, std::string_view id, ItemText text, StateTest shown,
                               Tint on, Tint off, OptionGroup group) {
    OptionItem item;
    item.kind = OptionKind::chip;
    item.id = id;
    item.family = family;
    item.key = text.key;
    item.label = text.label;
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
constexpr OptionItem stackRow(IntegerField field, Tint on, Tint off, OptionGroup group,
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
constexpr OptionItem slider(IntegerField field, ItemText text, Tint active, Tint inactive,
                            OptionGroup group) {
    OptionItem item;
    item.kind = OptionKind::slider;
    item.field = field;
    item.key = text.key;
    item.label = text.label;
    item.on = active;
    item.off = inactive;
    item.group = group;
    return item;
}
// The same slider, wrapping its text and slider instead of shrinking them.
constexpr OptionItem wrapping(OptionItem slider) {
    slider.kind = OptionKind::wrappingSlider;
    return slider;
}
constexpr OptionItem numberField(IntegerField field, LabelFn caption, OptionGroup group) {
    OptionItem item;
    item.kind = OptionKind::numberField;
    item.field = field;
    item.label = caption;
    item.group = group;
    return item;
}
constexpr OptionItem dropDown(IntegerField field, LabelFn caption, OptionGroup group) {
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
    SwitchField flag;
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

// The flags that the switch chips of these tables store into, each once, in the order the tiles
// list their chips (a flag of several chips where its first chip stands).
std::span<const SwitchField> switchChipFlags();

} // namespace orr
