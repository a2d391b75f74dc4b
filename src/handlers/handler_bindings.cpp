#include "handlers/handler_bindings.h"

#include <algorithm>

namespace orr {

namespace {

template <class Row> const Row* findByField(std::span<const Row> rows, std::string_view field) {
    const auto it =
        std::find_if(rows.begin(), rows.end(), [field](const Row& r) { return r.field == field; });
    return it == rows.end() ? nullptr : &*it;
}

} // namespace

const NumberFieldBinding* findNumberField(std::string_view field) {
    return findByField(numberFieldBindings(), field);
}

const DropDownBinding* findDropDown(std::string_view field) {
    return findByField(dropDownBindings(), field);
}

bool isSwitchChipFlag(std::string_view flag) {
    const auto flags = switchChipFlags();
    return std::find(flags.begin(), flags.end(), flag) != flags.end();
}

const StackChipRow* findTogglingStackRow(std::string_view field) {
    return findByField(togglingStackRows(), field);
}

const StackChipRow* findSettingStackRow(std::string_view field) {
    return findByField(settingStackRows(), field);
}

} // namespace orr
