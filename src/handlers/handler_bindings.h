#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace orr {

// The fields that each handler family of the page stores into. A handler entry point accepts
// only a field bound to its family, so a control can never write a field it does not edit.

// Number field: digits only, at most `maxDigits`, text kept in `controller`.
struct NumberFieldBinding {
    std::string_view field;
    int maxDigits;
    std::string_view controller;
};

// Drop-down: the integers its items carry, `first` to `last`.
struct DropDownBinding {
    std::string_view field;
    int64_t first;
    int64_t last;
};

// A row of stack chips on one count field, with the counts of its chips in display order.
struct StackChipRow {
    std::string_view field;
    std::span<const int64_t> counts;
};

std::span<const NumberFieldBinding> numberFieldBindings();
std::span<const DropDownBinding> dropDownBindings();
// The flags that switch chips store into (80 flags; three of them have more than one chip).
std::span<const std::string_view> switchChipFlags();
// Rows whose chip stores 0 when the count already is the chip's.
std::span<const StackChipRow> togglingStackRows();
// Rows whose chip always stores its count.
std::span<const StackChipRow> settingStackRows();

const NumberFieldBinding* findNumberField(std::string_view field);
const DropDownBinding* findDropDown(std::string_view field);
bool isSwitchChipFlag(std::string_view flag);
const StackChipRow* findTogglingStackRow(std::string_view field);
const StackChipRow* findSettingStackRow(std::string_view field);

} // namespace orr
