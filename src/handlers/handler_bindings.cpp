/*
 * Finds the row that binds a given state field in each of the four handler tables by comparing
 * member pointers in a linear search, returning a pointer into that table or nullptr.
 */
#include "handlers/handler_bindings.h"

#include <algorithm>

namespace orr {

namespace {

template <class Row> const Row* findByField(std::span<const Row> rows, IntegerField field) {
    const auto it =
        std::find_if(rows.begin(), rows.end(), [field](const Row& r) { return r.field == field; });
    // A null field finds nothing, even if a row holds null.
    return field == nullptr || it == rows.end() ? nullptr : &*it;
}

} // namespace

const NumberFieldBinding* findNumberField(IntegerField field) {
    return findByField(numberFieldBindings(), field);
}

const DropDownBinding* findDropDown(IntegerField field) {
    return findByField(dropDownBindings(), field);
}

const StackChipRow* findTogglingStackRow(IntegerField field) {
    return findByField(togglingStackRows(), field);
}

const StackChipRow* findSettingStackRow(IntegerField field) {
    return findByField(settingStackRows(), field);
}

} // namespace orr
