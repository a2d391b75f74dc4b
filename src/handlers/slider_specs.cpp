/*
 * Provides the slider conversions for SliderSpec rows, which are looked up by field name with a
 * yaec2On override. Around that lookup sit the stop computation, the control-to-field value with
 * rounding and clamping, the field-to-control position, and the control's range. As with the other
 * slider rows, every conversion branches on divisions > 0.
 */
#include "handlers/slider_specs.h"

#include <algorithm>
#include <cmath>

namespace orr {

const SliderSpec* sliderSpecFor(std::string_view field, bool yaec2On) {
    // The second-constellation flag is passed in as an argument rather than read from a state, and
    // its row takes precedence over the table's.
    if (yaec2On && field == yaesakuralvC2Slider.field) {
        return &yaesakuralvC2Slider;
    }
    const auto specs = sliderSpecs();
    const auto it = std::find_if(specs.begin(), specs.end(),
                                 [field](const SliderSpec& s) { return s.field == field; });
    return it == specs.end() ? nullptr : &*it;
}

double sliderStop(const SliderSpec& spec, int64_t k) {
    const double min = static_cast<double>(spec.min);
    const double span = static_cast<double>(spec.max) - min;
    // For example, with min 1, max 90 and 18 divisions, stop 3 is 1 + 89 x 3 / 18 = 15.83, which
    // truncation stores as 15.
    return min + span * static_cast<double>(k) / static_cast<double>(spec.divisions);
}

int64_t truncateSliderPosition(double position) {
    return static_cast<int64_t>(std::trunc(position));
}

std::optional<int64_t> sliderStoredValue(const SliderSpec& spec, double controlValue) {
    // NaN or infinity stores nothing, so the caller leaves the field as it was.
    if (!std::isfinite(controlValue)) {
        return std::nullopt;
    }
    if (spec.divisions > 0) {
        // std::round sends halves away from zero, so an index of 2.5 becomes 3 before the clamp to
        // 0..D.
        const double index =
            std::clamp(std::round(controlValue), 0.0, static_cast<double>(spec.divisions));
        return truncateSliderPosition(sliderStop(spec, static_cast<int64_t>(index)));
    }
    const double position =
        std::clamp(controlValue, static_cast<double>(spec.min), static_cast<double>(spec.max));
    // Truncation goes toward zero, so 7.9 stores 7.
    return truncateSliderPosition(position);
}

double sliderControlPosition(const SliderSpec& spec, double fieldValue) {
    if (spec.divisions > 0) {
        const double min = static_cast<double>(spec.min);
        const double span = static_cast<double>(spec.max) - min;
        // For example, with min 4, max 5 and 1 division, a field value of 5 sits at index 1 and 4
        // at index 0.
        return (fieldValue - min) * static_cast<double>(spec.divisions) / span;
    }
    return fieldValue;
}

double sliderControlFrom(const SliderSpec& spec) {
    // These bounds match sliderStoredValue: index sliders take 0..D, and the others take the range
    // itself.
    return spec.divisions > 0 ? 0.0 : static_cast<double>(spec.min);
}

double sliderControlTo(const SliderSpec& spec) {
    return spec.divisions > 0 ? static_cast<double>(spec.divisions) : static_cast<double>(spec.max);
}

} // namespace orr
