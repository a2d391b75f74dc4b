/*
 * Builds the slider and drop-down records from the page state and keeps the index from control
 * keys to bindings. sliderRow reads an integer or a double field through its member pointer. It
 * takes the control's range from the field's slider range or, failing that, from a sub-stat row's
 * maximum, and clamps the thumb into it. ControlIndex keeps its entries in the order they were
 * added, with a KeyIndex over their keys for lookup.
 */
#include "views/controls/control_views.h"

#include <cmath>
#include <stdexcept>
#include <variant>

#include "editors/piece_editor.h"
#include "handlers/handler_bindings.h"
#include "handlers/slider_ranges.h"
#include "state/field_registry.h"
#include "state/number_text.h"

namespace orr {

namespace {

// The control's place of a slider: its own range, its step, its field's divisions.
struct SliderPlace {
    double from = 0;
    double to = 0;
    double stepSize = 0;
    double divisions = 0;
};

SliderPlace placeOf(const SliderRange& range) {
    // A range with divisions moves in steps of 1 on the control; a range without divisions gets
    // step 0 and divisions 0.
    return {sliderControlFrom(range), sliderControlTo(range), range.divisions > 0 ? 1.0 : 0.0,
            static_cast<double>(range.divisions)};
}

} // namespace

SliderRow sliderRow(const MyHomePageState& state, const FieldMember& field, std::string caption,
                    const SliderColours& colours) {
    SliderRow row;
    row.caption = std::move(caption);
    row.activeColour = colours.active;
    row.inactiveColour = colours.inactive;
    double value = 0;
    const SliderRange* range = nullptr;
    if (const auto* whole = std::get_if<IntegerField>(&field)) {
        // whole points at the variant's IntegerField, itself a member pointer, so *whole gives the
        // member and state.* reads it.
        const int64_t stored = state.**whole;
        value = static_cast<double>(stored);
        row.valueText = plainText(stored);
        range = sliderRangeFor(*whole, state);
    } else if (const auto* decimal = std::get_if<double MyHomePageState::*>(&field)) {
        value = state.**decimal;
        row.valueText = plainText(value);
    }
    SliderPlace place;
    if (range != nullptr) {
        place = placeOf(*range);
        value = sliderControlPosition(*range, value);
    } else if (const FieldInfo* info = findField(field)) {
        if (const SubStatRow* subStat = subStatRowOf(*info)) {
            // Only double fields and integer fields without a slider range reach here; a
            // sub-stat's slider runs from 0 to its maximum with no step.
            place = SliderPlace{0.0, subStat->maximum, 0.0, 0.0};
        }
    }
    row.from = place.from;
    row.to = place.to;
    row.stepSize = place.stepSize;
    row.divisions = place.divisions;
    // fmax before fmin: a value that is no number sits at the start.
    row.position = std::fmin(std::fmax(value, place.from), place.to);
    return row;
}

std::string sliderKey(IntegerField field) {
    return "slider:" + std::string(fieldName(field));
}

std::string dropDownKey(IntegerField field) {
    return "dropDown:" + std::string(fieldName(field));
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

DropDownRow dropDownRow(const MyHomePageState& state, IntegerField field, std::string caption,
                        std::vector<DropDownItem> items) {
    DropDownRow row;
    row.caption = std::move(caption);
    const int64_t current = state.*field;
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].value == current) {
            row.currentIndex = static_cast<int64_t>(i);
            row.shownTextSize = items[i].textSize;
            break;
        }
    }
    row.items = std::move(items);
    return row;
}

void ControlIndex::add(std::string key, const ControlBinding& binding) {
    if (key.empty()) {
        throw std::logic_error("a control of the page hands back an empty key");
    }
    // Adding a key again with an equal binding does nothing, so two tables may register the same
    // control.
    if (const ControlBinding* known = find(key)) {
        if (*known == binding) {
            return;
        }
        throw std::logic_error("two controls of the page hand back the key " + key);
    }
    entries_.emplace_back(std::move(key), binding);
    // The entry is pushed first, so the accessor handed to index_ can read the new key at its
    // position in entries_.
    index_.add([this](size_t place) -> std::string_view { return entries_[place].first; });
}

const ControlBinding* ControlIndex::find(std::string_view key) const {
    const int64_t place =
        index_.find(key, [this](size_t at) -> std::string_view { return entries_[at].first; });
    return place < 0 ? nullptr : &entries_[static_cast<size_t>(place)].second;
}

} // namespace orr
