#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "handlers/chip_kind.h"
#include "handlers/page_handlers.h"
#include "state/field_registry.h"
#include "state/my_home_page_state.h"
#include "style/palette.h"
#include "views/base/key_index.h"
#include "views/base/view_fields.h"
#include "views/base/view_record.h"

namespace orr {

// What a control of the page shows, as records for the page's controls. A control hands back the
// key of its row with the user's input; what that key stores is the page's to find (ControlIndex).

// The records of the sliders and drop-downs (SliderRow, DropDownItem, DropDownRow), declared in
// control_records.def.
#define ORR_VIEW_RECORD_LIST "views/controls/control_records.def"
#include "views/base/view_record_list.h"

// The two colours of a slider's track: left of the thumb, and right of it.
struct SliderColours {
    Colour active;
    Colour inactive;
};

// Every slider of the page as `state` holds its field, under `caption`, its track in `colours`.
// A page slider's field takes its range from its slider range (handlers/slider_ranges.h); a
// sub-stat's value from its piece editor's row, 0 to the row's maximum, moving freely. Where the
// thumb sits is the field's exact value, or the nearer end of the control's range for a value
// outside it (only a build file brings one; the value's label still shows it). A field that no
// slider stores into keeps the range 0 to 0.
SliderRow sliderRow(const MyHomePageState& state, const FieldMember& field, std::string caption,
                    const SliderColours& colours);

// The key of the page's slider on `field` outside the Options Panel ("slider:level"), and of a
// main-stat drop-down ("dropDown:artifact3mainstatcat").
std::string sliderKey(IntegerField field);
std::string dropDownKey(IntegerField field);

// Every drop-down of the page, as `state` holds its field, under `caption`, with `items`: the
// shown item is the first whose value the field holds, none when no item holds it (only a build
// file brings such a value), its text drawn at its own size.
DropDownRow dropDownRow(const MyHomePageState& state, IntegerField field, std::string caption,
                        std::vector<DropDownItem> items);

// A drop-down's items as a list keyed by their values.
ViewValue toViewValue(std::vector<DropDownItem> items);

// What a control of the page stores, found by the key its row hands back: a chip's binding, the
// field of a slider, a number field or a drop-down, a piece editor's row, or what a tap on a card
// of the columns opens.
enum class ControlKind { chip, slider, numberField, dropDown, editorRow, card };
// A card's tap: the piece icon's console line, a picker, or a piece's editor.
enum class CardTap { pieceIcon, weaponPicker, setPickerA, setPickerB, pieceEditor };
struct ControlBinding {
    ControlKind kind = ControlKind::chip;
    ChipBinding chip{};               // chips
    IntegerField field = nullptr;     // sliders, number fields and drop-downs
    int64_t piece = 0;                // editor rows, and the cards that open a piece's editor
    int64_t row = 0;                  // editor rows: 1 to 10
    CardTap tap = CardTap::pieceIcon; // cards

    friend bool operator==(const ControlBinding&, const ControlBinding&) = default;
};

// The bindings of the page's controls by their keys. A key stands for one binding: a key added
// again with another binding, or an empty key, is a fault of the tables and throws
// std::logic_error.
class ControlIndex {
public:
    void add(std::string key, const ControlBinding& binding);
    // The binding of `key`, or nullptr.
    const ControlBinding* find(std::string_view key) const;
    // Every key and its binding, in the order added.
    const std::vector<std::pair<std::string, ControlBinding>>& entries() const { return entries_; }

private:
    std::vector<std::pair<std::string, ControlBinding>> entries_;
    KeyIndex index_;
};

} // namespace orr
