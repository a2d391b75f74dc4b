#pragma once

#include <array>

#include "gestures/gesture_line.h"

namespace orr {

// The hidden mode's access code: the three strokes, drawn in one drag over the page body.
inline constexpr auto hiddenModeStrokes = std::to_array<gestures::StrokeDirection>(
    {gestures::StrokeDirection::right, gestures::StrokeDirection::down,
     gestures::StrokeDirection::left});
static_assert(hiddenModeStrokes.size() == 3);

} // namespace orr
