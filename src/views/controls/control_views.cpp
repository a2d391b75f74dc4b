#include "views/controls/control_views.h"

#include "handlers/handler_bindings.h"
#include "handlers/slider_ranges.h"
#include "state/field_registry.h"
#include "state/number_text.h"

namespace orr {

namespace {

int64_t intField(const MyHomePageState& state, std::string_view name) {
    const FieldInfo* info = findField(name);
    const int64_t* value = info == nullptr ? nullptr : fieldPointer<int64_t>(state, *info);
    return value == nullptr ? 0 : *value;
}

std::string textField(const MyHomePageState& state, std::string_view name) {
    const FieldInfo* info = findField(name);
    const std::string* value = info == nullptr ? nullptr : fieldPointer<std::string>(state, *info);
    return value == nullptr ? std::string() : *value;
}

} // namespace

ViewRecord sliderView(const MyHomePageState& state, std::string_view field) {
    const SliderRange* slider = sliderRangeFor(field, state);
    if (slider == nullptr) {
        ViewRecord view;
        view.set("field", field);
        return view;
    }
    const int64_t value = intField(state, field);
    return toViewRecord(SliderView{std::string(field), sliderControlFrom(*slider),
                                   sliderControlTo(*slider), slider->divisions > 0 ? 1.0 : 0.0,
                                   sliderControlPosition(*slider, static_cast<double>(value)),
                                   plainText(value)});
}

ViewRecord numberFieldView(const MyHomePageState& state, std::string_view field) {
    const NumberFieldBinding* binding = findNumberField(field);
    if (binding == nullptr) {
        ViewRecord view;
        view.set("field", field);
        return view;
    }
    return toViewRecord(NumberFieldView{std::string(field), textField(state, binding->controller),
                                        static_cast<int64_t>(binding->maxDigits)});
}

ViewList chipList(const std::vector<ChipEntry>& chips) {
    ViewList list({"label", "tooltip", "selected", "selectedColour", "backgroundColour", "kind",
                   "field", "count"});
    for (const ChipEntry& chip : chips) {
        addRow(list, chip.key,
               {chip.label, chip.tooltip, chip.selected, chip.selectedColour, chip.backgroundColour,
                static_cast<int64_t>(chip.kind), chip.field, chip.count});
    }
    return list;
}

std::string stackChipKey(std::string_view field, int64_t count) {
    return std::string(field) + ":" + plainText(count);
}

ViewList stackChipRow(const MyHomePageState& state, std::string_view field, Colour selected,
                      Colour background, const std::vector<std::string>& labels) {
    const StackChipRow* row = findTogglingStackRow(field);
    ChipKind kind = ChipKind::toggling;
    if (row == nullptr) {
        row = findSettingStackRow(field);
        kind = ChipKind::setting;
    }
    if (row == nullptr) {
        return chipList({});
    }
    const int64_t current = intField(state, field);
    std::vector<ChipEntry> chips;
    for (size_t i = 0; i < row->counts.size(); ++i) {
        const int64_t count = row->counts[i];
        const std::string label = i < labels.size() ? labels[i] : plainText(count);
        chips.push_back(ChipEntry{stackChipKey(field, count), kind, std::string(field), count,
                                  label, label, current == count, selected, background});
    }
    return chipList(chips);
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

ViewRecord dropDownView(const MyHomePageState& state, std::string_view field,
                        const std::vector<DropDownItem>& items) {
    const int64_t current = intField(state, field);
    int64_t currentIndex = -1;
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].value == current) {
            currentIndex = static_cast<int64_t>(i);
            break;
        }
    }
    return toViewRecord(DropDownView{std::string(field), items, currentIndex});
}

ViewValue controlOf(PanelRow& row) {
    switch (row.kind) {
    case PanelRowKind::slider: {
        if (row.numbers.size() < 4) {
            ViewRecord view;
            view.set("field", row.field);
            return view;
        }
        const SliderRange range{row.field, static_cast<int64_t>(row.numbers[0]),
                                static_cast<int64_t>(row.numbers[1]),
                                static_cast<int64_t>(row.numbers[3])};
        return toViewRecord(SliderView{row.field, sliderControlFrom(range), sliderControlTo(range),
                                       range.divisions > 0 ? 1.0 : 0.0,
                                       sliderControlPosition(range, row.numbers[2]),
                                       row.texts.size() > 1 ? row.texts[1] : std::string()});
    }
    case PanelRowKind::numberField:
        return toViewRecord(NumberFieldView{
            row.field, row.texts.size() > 1 ? row.texts[1] : std::string(),
            row.numbers.empty() ? int64_t{0} : static_cast<int64_t>(row.numbers[0])});
    case PanelRowKind::dropDown: {
        std::vector<DropDownItem> items;
        items.reserve(row.items.size());
        for (PanelItem& item : row.items) {
            items.push_back(DropDownItem{std::move(item.text), item.value});
        }
        row.items.clear(); // they stand in the control only
        return toViewRecord(DropDownView{row.field, std::move(items), row.current.value_or(-1)});
    }
    default:
        return ViewNone{};
    }
}

} // namespace orr
