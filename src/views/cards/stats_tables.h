#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/stat_terms.h"
#include "state/my_home_page_state.h"
#include "style/palette.h"

namespace orr {

// The tables the stats column's cards are built from: each source of a stat or bonus, with its
// label, value text, colours and when its legend item and bar segment are shown, read from the
// same fields and engine terms as the totals they explain.

// A number as a card shows it: a whole number keeps its integer text (80), a real its plain
// text (100.0, 46.6).
struct Figure {
    std::variant<int64_t, double> number;

    Figure(int64_t whole) : number(whole) {}
    Figure(double real) : number(real) {}
    // A field that may hold no value reads as 0.0 then.
    Figure(std::optional<double> real) : number(real.value_or(0.0)) {}

    double value() const;
};

// How a figure is written: plain number text, fixed number text with one decimal, or fixed
// number text with no decimals (the exact value rounded half away from zero: 37.5 -> 38).
enum class Format { plain, dec1, dec0 };

std::string figureText(const Figure& figure, Format format);

using FigureOf = Figure (*)(const MyHomePageState&);
using Condition = bool (*)(const MyHomePageState&);

// A label built from pieces: the translated key, then, when `joined` is given, ":" and that
// key translated ("Manual:ATK"), then `open`, the figure and `close`, all untranslated
// ("weapon%(46.6)", "baseER%").
struct Label {
    std::string_view key;
    std::string_view joined = {};
    std::string_view open = {};
    FigureOf figure = nullptr;
    Format figureFormat = Format::plain;
    std::string_view close = {};
};

// One source of a breakdown: its legend item and its bar segment. The segment has the legend's
// colour and condition unless it names its own; its amount is the unrounded value.
struct SourceRow {
    std::string_view id; // the row's number in its table ("4"), or its item ("C1")
    Label label;
    FigureOf value;
    Format format;
    Colour colour;
    Condition shown;
    std::optional<Colour> segmentColour = {};
    Condition segmentShown = nullptr;
    bool noSegment = false; // a legend item without a segment ("Rapid Firing")
    GroupTerm term = {};    // the engine term of a damage-bonus sum the row shows, if any
};

// How a breakdown's segments are drawn (the bar elements): plain stat, HP, or percent.
enum class SegmentKind { stat, hp, percent };

// The total line of a stat: key + ":" + base + unit + " + " + bonus + unit + " = " + total +
// unit, bonus and total with one decimal.
struct TotalLine {
    std::string_view key;
    FigureOf base;
    Format baseFormat;
    FigureOf bonus;
    FigureOf total;
    std::string_view unit;
};

// A stat's breakdown: its sources in legend order, and the order of their segments when it
// differs (ids; empty for legend order).
struct Breakdown {
    std::string_view name; // the rows' key prefix: "atk", "cr", "pyro"
    std::span<const SourceRow> rows;
    SegmentKind segments;
    std::span<const std::string_view> segmentOrder = {};
};

// One group of the "Damageplus Panel": its headline and breakdown. The legend and bar rows of
// a group that `rowsOnlyWithTotal` are left out while its total is 0; `spacerWhileNegative`
// puts a 20-high gap after the bar row while the total is below 0.
struct BonusGroup {
    Breakdown breakdown;
    std::string_view headlineKey;
    double MyHomePageState::*total;
    bool rowsOnlyWithTotal;
    bool spacerWhileNegative;
};

// A set's extra bonus on a reaction line, keyed by the set's flag.
struct ReactionSetItem {
    std::string_view flag;
    std::string_view key;
    const WholeTerm* term;
    Colour colour;
};

// One reaction line of the "Reaction Panel".
struct ReactionLine {
    std::string_view name;
    std::string_view headlineKey;
    double MyHomePageState::*percent;
    double MyHomePageState::*fraction; // the Elemental Mastery bonus, a fraction
    std::span<const ReactionSetItem> sets;
};

// One resistance column of the "EnemyResistance Panel".
struct ResistanceColumn {
    std::string_view name; // "physical"
    std::string_view key;  // "Physical"
    Colour colour;
    int64_t MyHomePageState::*value;
};

// The tables (the *_data.cpp files), in the cards' order.
const Breakdown& atkBreakdown();
const Breakdown& hpBreakdown();
const Breakdown& defBreakdown();
const Breakdown& erBreakdown();
const Breakdown& shieldBreakdown();
const Breakdown& crBreakdown();
const Breakdown& cdBreakdown();
const Breakdown& catchBreakdown();
std::span<const TotalLine> basicTotalLines(); // ATK, HP, DEF, Energy Recharge
std::span<const TotalLine> critTotalLines();  // CRIT Rate, CRIT DMG
const TotalLine& elementalMasteryTotalLine();
std::span<const BonusGroup> bonusGroups();
const Breakdown& elementalMasteryBreakdown();
std::span<const ReactionLine> reactionLines();
std::span<const ResistanceColumn> resistanceColumns();

// Figures and conditions the tables are written with.
namespace source {

using S = MyHomePageState;

template <auto Field> Figure field(const S& s) {
    return Figure(s.*Field);
}
template <auto Term> Figure amount(const S& s) {
    return Figure(valueOf(*Term, s));
}
template <auto Term> Figure percent(const S& s) {
    return Figure(Term->percent(s));
}
template <auto Term> bool counts(const S& s) {
    return Term->counts(s);
}
template <auto Flag> bool on(const S& s) {
    return s.*Flag;
}
// A value that is not a number counts as not 0 and fails every "above" test.
template <auto Field> bool nonZero(const S& s) {
    return s.*Field != 0;
}
template <auto Field> bool aboveZero(const S& s) {
    return s.*Field > 0;
}
// The piece's main-stat code: sands, goblet, circlet.
template <int64_t Code> bool sands(const S& s) {
    return s.artifact3mainstatcat == Code;
}
template <int64_t Code> bool goblet(const S& s) {
    return s.artifact4mainstatcat == Code;
}
template <int64_t Code> bool circlet(const S& s) {
    return s.artifact5mainstatcat == Code;
}
inline bool always(const S&) {
    return true;
}
template <Condition A, Condition B> bool both(const S& s) {
    return A(s) && B(s);
}

// A source row of a damage-bonus group that shows the engine term `*Term`: its amount, shown
// while it counts unless the row names its own condition, and the term it stands for.
template <auto Term>
SourceRow termRow(std::string_view id, Label label, Format format, Colour colour,
                  Condition shown = counts<Term>) {
    return {id, label, amount<Term>, format, colour, shown, {}, nullptr, false, *Term};
}

// Labels: a key alone ("level"); a key with a figure in "%(" and ")" ("weapon%(46.6)"); a key
// followed by a text ("baseER%").
constexpr Label key(std::string_view k) {
    return {k};
}
constexpr Label keyPercent(std::string_view k, FigureOf figure, Format format = Format::plain) {
    return {k, {}, "%(", figure, format, ")"};
}
constexpr Label keyText(std::string_view k, std::string_view text) {
    return {k, {}, text};
}

// A palette colour by swatch and shade number (yellow 700); 500 is the swatch's primary.
Colour shade(Swatch swatch, int number = 500);

} // namespace source

} // namespace orr
