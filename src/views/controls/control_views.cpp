#include "views/controls/control_views.h"

#include <stdexcept>

#include "handlers/handler_bindings.h"
#include "handlers/slider_ranges.h"
#include "state/field_registry.h"
#include "state/number_text.h"

namespace orr {

ViewRecord sliderView(const MyHomePageState& state, IntegerField field) {
    const SliderRange* slider = sliderRangeFor(fieldName(field), state);
    if (slider == nullptr) {
        return {};
    }
    const int64_t value = state.*field;
    return toViewRecord(SliderView{
        sliderControlFrom(*slider), sliderControlTo(*slider), slider->divisions > 0 ? 1.0 : 0.0,
        sliderControlPosition(*slider, static_cast<double>(value)), plainText(value)});
}

ViewRecord numberFieldView(const MyHomePageState& state, IntegerField field) {
    const NumberFieldBinding* binding = findNumberField(field);
    if (binding == nullptr) {
        return {};
    }
    return toViewRecord(
        NumberFieldView{state.*(binding->controller), static_cast<int64_t>(binding->maxDigits)});
}

std::string sliderKey(IntegerField field) {
    return "slider:" + std::string(fieldName(field));
}

std::string dropDownKey(IntegerField field) {
    return "dropDown:" + std::string(fieldName(field));
}

std::string stackChipKey(std::string_view field, int64_t count) {
    return std::string(field) + ":" + plainText(count);
}

ViewValue toViewValue(std::vector<DropDownItem> items) {
    ViewList list = recordList<DropDownItem>();
    list.rows.reserve(items.size());
    for (DropDownItem& item : items) {
        std::string key = plainText(item.value);
        addRecordRow(list, std::move(key), std::move(item));
    }
    return list;
}

ViewRecord dropDownView(const MyHomePageState& state, IntegerField field,
                        const std::vector<DropDownItem>& items) {
    const int64_t current = state.*field;
    int64_t currentIndex = -1;
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].value == current) {
            currentIndex = static_cast<int64_t>(i);
            break;
        }
    }
    return toViewRecord(DropDownView{items, currentIndex});
}

void ControlIndex::add(std::string key, const ControlBinding& binding) {
    if (const ControlBinding* known = find(key)) {
        if (*known == binding) {
            return;
        }
        throw std::logic_error("two controls of the page hand back the key " + key);
    }
    entries_.emplace_back(std::move(key), binding);
    index_.add([this](size_t place) -> std::string_view { return entries_[place].first; });
}

const ControlBinding* ControlIndex::find(std::string_view key) const {
    const int64_t place =
        index_.find(key, [this](size_t at) -> std::string_view { return entries_[at].first; });
    return place < 0 ? nullptr : &entries_[static_cast<size_t>(place)].second;
}

} // namespace orr
