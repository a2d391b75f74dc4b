#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "state/my_home_page_state.h"

namespace orr {

// The fields that the handler families of the page store into, by member. A control binds its
// field by member (an option row, a column's slider), so a control can only ever write a field
// of the type its family stores; the tables below give what a family needs beyond the field.

// A field that a slider, a number field, a drop-down or a row of stack chips stores into, and a
// flag that a switch chip stores into.
using IntegerField = int64_t MyHomePageState::*;
using SwitchField = bool MyHomePageState::*;
using TextField = std::string MyHomePageState::*;

// Number field: digits only, at most `maxDigits`, text kept in `controller`.
struct NumberFieldBinding {
    IntegerField field;
    int maxDigits;
    TextField controller;
};

// Drop-down: the integers its items carry, `first` to `last`.
struct DropDownBinding {
    IntegerField field;
    int64_t first;
    int64_t last;
};

// A row of stack chips on one count field, with the counts of its chips in display order.
struct StackChipRow {
    IntegerField field;
    std::span<const int64_t> counts;
};

std::span<const NumberFieldBinding> numberFieldBindings();
std::span<const DropDownBinding> dropDownBindings();
// Rows whose chip stores 0 when the count already is the chip's.
std::span<const StackChipRow> togglingStackRows();
// Rows whose chip always stores its count.
std::span<const StackChipRow> settingStackRows();

// The binding of that field, or nullptr when no control of the family stores into it.
const NumberFieldBinding* findNumberField(IntegerField field);
const DropDownBinding* findDropDown(IntegerField field);
const StackChipRow* findTogglingStackRow(IntegerField field);
const StackChipRow* findSettingStackRow(IntegerField field);

} // namespace orr
