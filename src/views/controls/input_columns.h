#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "handlers/handler_bindings.h"
#include "state/my_home_page_state.h"
#include "views/base/page_context.h"
#include "views/controls/column_rows.h"
#include "views/controls/control_views.h"

namespace orr {

// The first two cells of the page: the character column (header, level, talents,
// constellation) and the equipment column (weapon card with its sliders, the two 2-set cards,
// one row per artifact piece). Both only show fields; their controls hand their input to the
// page's handlers, their cards open the pickers and the piece editors.
//
// Each column is a record of lists of typed rows (column_rows.def), one list per part of the
// column as the page lays it out, each node keyed by the objectName the column gives what it
// draws:
//   characterColumn: headerIcons (elementIcon) and headerNames (name) of the header, gaps
//     (gap.1, 200 high), sliders (slider:level, slider:normalatklv, slider:eskilllv,
//     slider:eburstlv, slider:Constellation).
//   equipmentColumn: weaponCards (weaponCard) and weaponSliders (slider:weaponlv,
//     slider:weaponref) of the weapon's box; setCards (setCard:A, setCard:B, captioned "2 set");
//     pieces, keyed piece:1 ... piece:5, each with its cards (pieceIcon:N), lines (pieceName:N,
//     and mainStat:N for the flower and the plume), dropDowns (dropDown:<field> for the sands,
//     goblet and circlet), sliders (slider:<star field>, slider:<level field>) and subStats
//     (subStatCard:N).
// A slider's label is "Lv: 80", its value label "80", its kit slider an index slider over the
// field's own range. A card's tap hands back its key: the weapon card opens the weapon picker,
// a set card its set's picker, a sub-stat card its piece's editor, and a piece's icon writes its
// console line (addColumnControls).

// A slider of the columns: its label key and the field it stores into.
struct ColumnSlider {
    std::string_view label;
    IntegerField field;
};

// The character column's sliders, top to bottom.
std::span<const ColumnSlider> characterSliders();

// The weapon card's sliders, top to bottom.
std::span<const ColumnSlider> weaponSliders();

// One artifact piece of the equipment column.
struct PieceRow {
    int64_t piece;              // 1 flower, 2 plume, 3 sands, 4 goblet, 5 circlet
    std::string_view icon;      // the icon's asset path
    std::string_view name;      // name key ("Flower:")
    std::string_view mainStat;  // the fixed main stat's label key; "" where a drop-down is
    IntegerField mainStatField; // the main-stat drop-down's field; nullptr for none
    IntegerField star;          // star field
    IntegerField level;         // level field
};

// The five pieces, in the column's order.
std::span<const PieceRow> pieceRows();

// One item of a main-stat drop-down: the code it stores, its label key and whether "%"
// follows the translated label.
struct MainStatItem {
    int64_t code;
    std::string_view label;
    bool percent;
};

// The items of the main-stat drop-down on `field` (`artifact3mainstatcat`,
// `artifact4mainstatcat`, `artifact5mainstatcat`), in ascending code; none for other fields.
std::span<const MainStatItem> mainStatItems(IntegerField field);

// The text size of a main-stat item: 15 for the codes 1 to 3, 10 for the others.
double mainStatItemSize(int64_t code);

// The editor rows in the order the sub-stat card lists them (flat ATK before flat HP).
std::span<const int64_t> subStatCardOrder();

// A sub-stat as the card and the editor write it: the translated label, the suffix and the
// value text, with nothing between them ("ATK%:5.0", "Elemental Mastery:23").
std::string subStatText(const MyHomePageState& state, int64_t piece, int64_t row,
                        const TextLookup& tr);

// The lines of piece N's sub-stat card: one per switch that is on (however many), in the
// card's order; with none on, the one line "Please click to set stats" (translated).
std::vector<std::string> subStatCardLines(const MyHomePageState& state, int64_t piece,
                                          const TextLookup& tr);

// The colours of the columns' boxes, which carry no meaning of their own: the translucent dark
// box behind the character header, the light boxes that the equipment column stands its
// controls in (the weapon's box and the sets' and pieces' box), and the edge of the cards that
// hold the pictures (in the column and in the pickers).
struct ColumnBoxColours {
    Colour header;
    Colour light;
    Colour cardEdge;
};
ColumnBoxColours columnBoxColours();

// Adds what the columns' sliders and drop-downs store and what their cards' taps open to `index`,
// by their rows' keys.
void addColumnControls(ControlIndex& index);

// Both columns.
struct InputColumns {
    CharacterColumnView character;
    EquipmentColumnView equipment;

    friend bool operator==(const InputColumns&, const InputColumns&) = default;
};
InputColumns buildInputColumns(const MyHomePageState& state, const PageContext& context);

} // namespace orr
