/*
 * Finds a field's slider range and converts between the control's value and the stored integer in
 * both directions. A slider with divisions is an index slider: its control runs over 0..D, and
 * each index maps to an evenly spaced stop. A slider without divisions runs over min..max
 * directly. sliderStoredValue converts control to field and sliderControlPosition converts field
 * to control, while the From/To pair give the control's range. All of them branch on the same
 * divisions > 0 test.
 */
#include "handlers/slider_ranges.h"

#include <algorithm>
#include <cmath>

#include "state/my_home_page_state.h"

namespace orr {

const SliderRange* sliderRangeFor(IntegerField field, const MyHomePageState& state) {
    // The C2 row is checked before the table, so while yaec2On is set it takes the place of the
    // table's row for the same field.
    if (state.yaec2On && field == yaesakuralvC2Slider.field) {
        return &yaesakuralvC2Slider;
    }
    const auto sliders = sliderRanges();
    const auto it = std::find_if(sliders.begin(), sliders.end(),
                                 [field](const SliderRange& s) { return s.field == field; });
    return it == sliders.end() ? nullptr : &*it;
}

double sliderStop(const SliderRange& slider, int64_t k) {
    const double min = static_cast<double>(slider.min);
    const double span = static_cast<double>(slider.max) - min;
    // Callers reach this only with divisions > 0, so the division is never by zero. For level
    // 1..90 with 9 divisions, stop 2 is 1 + 89 x 2 / 9 = 20.78.
    return min + span * static_cast<double>(k) / static_cast<double>(slider.divisions);
}

int64_t truncateSliderPosition(double position) {
    return static_cast<int64_t>(std::trunc(position));
}

std::optional<int64_t> sliderStoredValue(const SliderRange& slider, double controlValue) {
    if (!std::isfinite(controlValue)) {
        return std::nullopt;
    }
    if (slider.divisions > 0) {
        // Rounding comes first, so a control value of 1.6 selects index 2; the clamp pins
        // out-of-range values to the ends.
        const double index =
            std::clamp(std::round(controlValue), 0.0, static_cast<double>(slider.divisions));
        return truncateSliderPosition(sliderStop(slider, static_cast<int64_t>(index)));
    }
    const double position =
        std::clamp(controlValue, static_cast<double>(slider.min), static_cast<double>(slider.max));
    // For enemylv 1..100, 150.7 clamps to 100 and 42.9 truncates to 42.
    return truncateSliderPosition(position);
}

double sliderControlPosition(const SliderRange& slider, double fieldValue) {
    if (slider.divisions > 0) {
        const double min = static_cast<double>(slider.min);
        const double span = static_cast<double>(slider.max) - min;
        // The inverse of sliderStop, without rounding. A level of 20 on 1..90 with 9 divisions
        // sits at index 19 x 9 / 89 = 1.92, between two stops.
        return (fieldValue - min) * static_cast<double>(slider.divisions) / span;
    }
    return fieldValue;
}

double sliderControlFrom(const SliderRange& slider) {
    return slider.divisions > 0 ? 0.0 : static_cast<double>(slider.min);
}

double sliderControlTo(const SliderRange& slider) {
    return slider.divisions > 0 ? static_cast<double>(slider.divisions)
                                : static_cast<double>(slider.max);
}

} // namespace orr
