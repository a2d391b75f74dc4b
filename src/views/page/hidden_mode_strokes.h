#pragma once

#include <array>

#include "gestures/gesture_line.h"

namespace orr {

// The hidden mode's access code: the three strokes, drawn in one drag over the page body.
inline constexpr std::array<gestures::StrokeDirection, 3> hiddenModeStrokes{
    gestures::StrokeDirection::right, gestures::StrokeDirection::down,
    gestures::StrokeDirection::left};

} // namespace orr
