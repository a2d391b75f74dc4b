#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "handlers/handler_bindings.h"

namespace orr {

// One slider of the page: the field it stores into, its range and its division count.
// A slider with divisions stops only at its D + 1 stops; one without (divisions 0) hands
// over any position of its range.
struct SliderRange {
    IntegerField field;
    int64_t min;
    int64_t max;
    int64_t divisions;
};

// Every slider of the page, one row per bound field (the Sesshou Sakura level slider in its
// range without the second constellation; see sliderRangeFor).
std::span<const SliderRange> sliderRanges();

// The Sesshou Sakura level slider while `yaec2On` is on.
extern const SliderRange yaesakuralvC2Slider;

// The slider bound to `field` in `state`, or nullptr when no slider stores into it. The state
// picks the range of the Sesshou Sakura level slider (`yaec2On`).
const SliderRange* sliderRangeFor(IntegerField field, const MyHomePageState& state);

// Stop k of a slider with divisions: min + (max - min) x k / D.
double sliderStop(const SliderRange& slider, int64_t k);

// What a slider hands over truncated toward zero, as the slider handler stores it.
int64_t truncateSliderPosition(double position);

// The value a move of the control stores. A slider with divisions is an index slider: the
// control hands over its stop index k (0..D, rounded to the nearest and clamped) and the
// stored value is stop k truncated. A slider without divisions hands over its position, which
// is clamped to the range and truncated. A position that is not a finite number stores nothing.
std::optional<int64_t> sliderStoredValue(const SliderRange& slider, double controlValue);

// Where the control shows a field value: the (possibly fractional) stop index for a slider with
// divisions, the value itself for one without, so the thumb sits at the field's exact value.
double sliderControlPosition(const SliderRange& slider, double fieldValue);

// The control's own range: 0..D for an index slider, min..max for one without divisions.
double sliderControlFrom(const SliderRange& slider);
double sliderControlTo(const SliderRange& slider);

} // namespace orr
