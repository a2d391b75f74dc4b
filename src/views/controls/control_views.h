#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "handlers/chip_kind.h"
#include "handlers/page_handlers.h"
#include "state/my_home_page_state.h"
#include "views/base/key_index.h"
#include "views/base/view_fields.h"
#include "views/base/view_record.h"

namespace orr {

// What a control of the page shows, as records for the page's controls. A control hands back the
// key of its row with the user's input; what that key stores is the page's to find (ControlIndex).

// The records of the sliders, number fields and drop-downs (SliderView, NumberFieldView,
// DropDownItem, DropDownView), declared in control_records.def.
#define ORR_VIEW_RECORD_LIST "views/controls/control_records.def"
#include "views/base/view_record_list.h"

// The slider on `field` (SliderView); an empty record when no slider stores into it.
ViewRecord sliderView(const MyHomePageState& state, IntegerField field);

// The number field on `field` (NumberFieldView); an empty record when it is no number field.
ViewRecord numberFieldView(const MyHomePageState& state, IntegerField field);

// The key of the page's slider on `field` outside the Options Panel ("slider:level"), and of a
// main-stat drop-down ("dropDown:artifact3mainstatcat").
std::string sliderKey(IntegerField field);
std::string dropDownKey(IntegerField field);

// The key of the stack chip for `count` on `field`: "huskstacks:2".
std::string stackChipKey(std::string_view field, int64_t count);

// The drop-down on `field` with `items`.
ViewRecord dropDownView(const MyHomePageState& state, IntegerField field,
                        const std::vector<DropDownItem>& items);

// A drop-down's items as a list keyed by their values.
ViewValue toViewValue(std::vector<DropDownItem> items);

// What a control of the page stores, found by the key its row hands back: a chip's binding, or
// the field of a slider, a number field or a drop-down.
enum class ControlKind { chip, slider, numberField, dropDown };
struct ControlBinding {
    ControlKind kind = ControlKind::chip;
    ChipBinding chip;             // chips
    IntegerField field = nullptr; // sliders, number fields and drop-downs

    friend bool operator==(const ControlBinding&, const ControlBinding&) = default;
};

// The bindings of the page's controls by their keys. A key stands for one binding: a key added
// again with another binding is a fault of the tables and throws std::logic_error.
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
