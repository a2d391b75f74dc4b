#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/damage.h"
#include "engine/elements.h"
#include "engine/weapon_passives.h"
#include "state/my_home_page_state.h"
#include "state/text_lookup.h"
#include "style/palette.h"

namespace orr {

// The damage cards of the page's fourth column describe their content as tables of entries
// (normal_attack_card_data.cpp, skill_burst_cards_data.cpp); one renderer (damage_card_rows.h)
// turns the entries of the current character into the card's rows (card_rows.h).

// Which element an attack deals, as the three shades of its non-critical, expected and
// critical value and bar.
enum class ShadeSet { physical, cryo, pyro, pyroDance, electro, geo, anemo };

struct Shades {
    Colour nonCrit;
    Colour expected;
    Colour crit;
};

Shades shadesOf(ShadeSet set);

// A row's shade set: `set` always, or, with a switch, `set` while the character's state switch
// is on and Physical while it is off.
struct ShadeRule {
    ShadeSet set = ShadeSet::physical;
    bool MyHomePageState::*switchedBy = nullptr;
};

// The shade set of the attacks of an element (its key: "pyro", "geo", "anemo", ...).
constexpr ShadeSet shadeSetOf(std::string_view elementKey) {
    if (elementKey == "cryo") {
        return ShadeSet::cryo;
    }
    if (elementKey == "pyro") {
        return ShadeSet::pyro;
    }
    if (elementKey == "electro") {
        return ShadeSet::electro;
    }
    if (elementKey == "geo") {
        return ShadeSet::geo;
    }
    if (elementKey == "anemo") {
        return ShadeSet::anemo;
    }
    return ShadeSet::physical;
}

// The rows of the attacks that a character's element switch turns: its element's shades while
// the switch is on, Physical while it is off.
constexpr ShadeRule switchedShades(const ElementSwitch& elementSwitch) {
    return {shadeSetOf(elementSwitch.element->key), elementSwitch.switchOn};
}

Shades shadesFor(const MyHomePageState& s, ShadeRule rule);

// How a plain label ends after its percent: "%)", "% × 2)", "% × 3)", "% × 4)" or "% )".
enum class Suffix { once, twice, thrice, fourTimes, spaced };

std::string_view suffixText(Suffix suffix);

// An attack's three result fields and the stem that names them in row keys.
struct Stem {
    std::string_view name{};
    TripleFields fields{};
};

// clang-format off
#define ORR_STEM(stem) ::orr::Stem{#stem, ORR_TRIPLE(stem)}
#define ORR_STEM_NO_DMG(stem) ::orr::Stem{#stem, ORR_TRIPLE_NO_DMG(stem)}
// clang-format on

// A field shown as a value (a line of text, an HP bar, a shield's bar), named as in row keys.
struct ValueField {
    std::string_view name{};
    double MyHomePageState::*member = nullptr;
};

#define ORR_VALUE(field)                                                                           \
    ::orr::ValueField {                                                                            \
#field, &::orr::MyHomePageState::field                                                     \
    }

// When an entry shows: always; while a switch is on; or while `weapon` is the weapon key.
struct ShownWhen {
    bool MyHomePageState::*switchOn = nullptr;
    std::string_view weapon{};
};

bool shows(const MyHomePageState& s, const ShownWhen& when);

struct CardEntry;

// A label spelt out by its own rule instead of the plain one.
using LabelBuilder = std::string (*)(const CardEntry& entry, const MyHomePageState& s,
                                     const TextLookup& tr);

// The element whose reaction rows follow an attack: Melt of a Cryo attack, or Vaporize then
// Melt of a Pyro attack.
enum class ReactionsOf { cryo, pyro };

enum class EntryKind {
    row,       // one damage row
    hits,      // hits 1 to n: "1-Hit Damage" ... with `hit1dmgpercent` ...
    plunges,   // "Plunge Damage", "Low Plunge Damage", "High Plunge Damage"
    reactions, // the reaction rows of the tile's headline attack
    gap,       // a gap of `height`
    valueLine, // key ":(" value ")" as plain number text
    hpBar,     // a grey bar of value / 500, no scale
    shieldRow, // key ":(" value rounded to one decimal ")" over a bar scaled like damage
};

// One entry of a damage card's tables.
struct CardEntry {
    EntryKind kind = EntryKind::row;
    // Label of a row: the translated key, a second translated key glued on with no space, ":(",
    // the percent, the suffix; or the spelt-out label of `label`. Value lines and shield rows
    // use the key alone.
    std::string_view key{};
    std::string_view gluedKey{};
    double MyHomePageState::*percent = nullptr;
    // A weapon row's percent: its extra hit's multiplier at r = `weaponref`, an integer.
    Refined weaponPercent{};
    Suffix suffix = Suffix::once;
    LabelBuilder label = nullptr;
    // The attack of a row; the attacks of hits (1 to n) and of the plunge rows.
    Stem stem{};
    std::span<const Stem> stems{};
    std::array<Suffix, 6> hitSuffixes{};
    ShadeRule shades{};
    ReactionsOf reactionsOf = ReactionsOf::cryo;
    double height = 0;
    ValueField value{};
    ShownWhen shown{};
};

// Entries of the tables, by kind.
constexpr CardEntry row(std::string_view key, double MyHomePageState::*percent, Suffix suffix,
                        Stem stem, ShadeRule shades) {
    return {.key = key, .percent = percent, .suffix = suffix, .stem = stem, .shades = shades};
}

// A row whose label is spelt out; `key` and `percent` are what the builder reads, if anything.
constexpr CardEntry spelt(LabelBuilder label, std::string_view key,
                          double MyHomePageState::*percent, Stem stem, ShadeRule shades) {
    return {.key = key, .percent = percent, .label = label, .stem = stem, .shades = shades};
}

// A row that glues two translated keys before ":(".
constexpr CardEntry glued(std::string_view key, std::string_view gluedKey,
                          double MyHomePageState::*percent, Suffix suffix, Stem stem,
                          ShadeRule shades) {
    return {.key = key,
            .gluedKey = gluedKey,
            .percent = percent,
            .suffix = suffix,
            .stem = stem,
            .shades = shades};
}

// A weapon row: Physical, its percent the engine's multiplier of the extra hit at the
// refinement, shown while `shown` holds.
constexpr CardEntry weaponRow(std::string_view key, std::string_view gluedKey, Refined percent,
                              Stem stem, ShownWhen shown) {
    return {.key = key,
            .gluedKey = gluedKey,
            .weaponPercent = percent,
            .stem = stem,
            .shades = {ShadeSet::physical},
            .shown = shown};
}

// Hits 1 to `count` of `stems`, with their suffixes in hit order.
constexpr CardEntry hits(std::size_t count, std::span<const Stem> stems,
                         std::array<Suffix, 6> suffixes, ShadeRule shades) {
    return {.kind = EntryKind::hits,
            .stems = stems.first(count),
            .hitSuffixes = suffixes,
            .shades = shades};
}

// The three plunge rows over `stems` (plunge, low plunge, high plunge).
constexpr CardEntry plunges(std::span<const Stem> stems, ShadeRule shades) {
    return {.kind = EntryKind::plunges, .stems = stems, .shades = shades};
}

constexpr CardEntry reactions(ReactionsOf of, ShownWhen shown = {}) {
    return {.kind = EntryKind::reactions, .reactionsOf = of, .shown = shown};
}

constexpr CardEntry gap(double height, ShownWhen shown = {}) {
    return {.kind = EntryKind::gap, .height = height, .shown = shown};
}

constexpr CardEntry valueLine(std::string_view key, ValueField value) {
    return {.kind = EntryKind::valueLine, .key = key, .value = value};
}

constexpr CardEntry hpBar(ValueField value) {
    return {.kind = EntryKind::hpBar, .value = value};
}

constexpr CardEntry shieldRow(std::string_view key, ValueField value) {
    return {.kind = EntryKind::shieldRow, .key = key, .value = value};
}

// One piece of a card: a tile, or entries standing bare in the card (a bare row, a group, a
// table's rows, a gap), shown for one character or for every character.
struct CardPiece {
    std::string_view character; // empty: every character
    std::string_view ref;       // the tile's key, or the table's name; row keys start with it
    bool isTile = false;
    std::span<const CardEntry> entries;
    // A tile's heading: its first entries (one row, or Itto's two rows with their gap).
    std::size_t headingEntries = 1;
};

constexpr CardPiece tile(std::string_view character, std::string_view ref,
                         std::span<const CardEntry> entries, std::size_t headingEntries = 1) {
    return {character, ref, true, entries, headingEntries};
}

constexpr CardPiece bare(std::string_view character, std::string_view ref,
                         std::span<const CardEntry> entries) {
    return {character, ref, false, entries};
}

// The tables of the three damage cards, in card order.
std::span<const CardPiece> normalAttackCardPieces();
std::span<const CardPiece> skillCardPieces();
std::span<const CardPiece> burstCardPieces();

// The keys and percent fields of hits 1 to 6 and of the three plunge rows.
struct KeyedPercent {
    std::string_view key;
    double MyHomePageState::*percent;
};
std::span<const KeyedPercent, 6> hitRowKeys();
std::span<const KeyedPercent, 3> plungeRowKeys();

// The reaction rows of one element: key, factor and the reaction percent they take.
struct ReactionRule {
    std::string_view key;     // "Melt", "Vaporize"
    std::string_view keyPart; // "melt", "vaporize": the row key's last part
    double factor;
    double MyHomePageState::*percent;
};
std::span<const ReactionRule> reactionRules(ReactionsOf of);

} // namespace orr
