#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace orr {

struct MyHomePageState;
struct FieldInfo;

// The artifact piece editor: one dialog for the five pieces (1 flower, 2 plume, 3 sands,
// 4 goblet, 5 circlet), ten sub-stat rows, at most four of a piece's sub-stats switched on.
// It keeps nothing of its own: every control writes the piece's fields at once and hands a
// text on to setLabel, so the page behind the open dialog rebuilds.

// Decimal rows hold percent values on a grid of one decimal place; whole rows hold points.
enum class SubStatKind { decimal, whole };

// One row of the dialog: its number (1 to 10), label key, the suffix written after the
// translated label, the stat part of its field names (`stat<N><part>`, `stat<N><part>On`),
// its kind and its maximum (the slider's upper end; the lower end is 0).
struct SubStatRow {
    int64_t row;
    std::string_view label;
    std::string_view suffix;
    std::string_view part;
    SubStatKind kind;
    double maximum;
};

inline constexpr int64_t pieceCount = 5;
inline constexpr int64_t subStatRowCount = 10;
// The most sub-stats of one piece that the editor switches on.
inline constexpr int64_t subStatLimit = 4;

// The ten rows, top to bottom. The flat rows run HP, ATK, DEF (rows 8 to 10).
std::span<const SubStatRow> subStatRows();

// Row `row` (1 to 10), or nullptr.
const SubStatRow* subStatRow(int64_t row);

// The row whose value `field` is, in any piece's editor; nullptr for a field that is no sub-stat's
// value.
const SubStatRow* subStatRowOf(const FieldInfo& field);

// The registry entries of piece N's value and switch of a row, and of its counter; nullptr
// for a piece outside 1 to 5 or a row outside 1 to 10.
const FieldInfo* subStatValueField(int64_t piece, int64_t row);
const FieldInfo* subStatSwitchField(int64_t piece, int64_t row);
const FieldInfo* subStatCountField(int64_t piece);

// The row's value as a number (a whole value as a double), its switch, and its value text in
// plain number text ("34.8", "0.0", "12.25", "57"). Empty text and false for no such row.
double subStatValue(const MyHomePageState& state, int64_t piece, int64_t row);
bool subStatSwitch(const MyHomePageState& state, int64_t piece, int64_t row);
std::string subStatValueText(const MyHomePageState& state, int64_t piece, int64_t row);

// The number of piece N's ten switches that are on, as they stand.
int64_t subStatSwitchesOn(const MyHomePageState& state, int64_t piece);

// The handlers of the dialog's controls. Each returns the text to hand to setLabel (the row's
// value text after the change), or nothing when nothing is to be handed on. A piece outside 1
// to 5 or a row outside 1 to 10 writes nothing and hands on nothing. Piece N's handlers write
// only `stat<N>...` fields.

// The row's slider moved to v: v is clamped into 0..maximum; a decimal row stores v rounded to
// one decimal, a whole row v truncated toward zero. A v that is no number stores nothing.
std::optional<std::string> editorSlider(MyHomePageState& state, int64_t piece, int64_t row,
                                        double v);

// Right arrow: only while the value is below the maximum, one step up (0.1, rounded to one
// decimal; or 1), never past the maximum. Left arrow: only while the value is above 0, one
// step down, never below 0. Both hand on also when nothing changed.
std::optional<std::string> editorRightArrow(MyHomePageState& state, int64_t piece, int64_t row);
std::optional<std::string> editorLeftArrow(MyHomePageState& state, int64_t piece, int64_t row);

// The row's checkbox changed to s: the piece's counter takes the switches on; with four or
// more on, switching on is refused (nothing else written, nothing handed on); otherwise the
// switch takes s and the counter the switches on after the store.
std::optional<std::string> editorCheckbox(MyHomePageState& state, int64_t piece, int64_t row,
                                          bool s);

// A tap on the row outside its controls: hands on only.
std::optional<std::string> editorRowTap(MyHomePageState& state, int64_t piece, int64_t row);

} // namespace orr
