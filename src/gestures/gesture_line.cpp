/*
 * Judges one straight stroke from the summed movements of a drag. Offsets build up until the
 * stroke has gone startDistance its own way. They then restart from zero and are checked for
 * straying across the stroke and for going past completeDistance along it.
 */
#include "gestures/gesture_line.h"

#include <cmath>

namespace orr::gestures {

namespace {

Axis counterAxisOf(StrokeDirection direction) {
    return direction == StrokeDirection::left || direction == StrokeDirection::right
               ? Axis::vertical
               : Axis::horizontal;
}

} // namespace

GestureLine::GestureLine(StrokeDirection direction)
    : strokeDirection_(direction), _counterAxis(counterAxisOf(direction)) {
    reset();
}

void GestureLine::reset() {
    _gestureX = 0;
    _gestureY = 0;
    _started = false;
    _completed = false;
    _failed = false;
}

// Flips the sign for left and up, so a left stroke at x = -30 reads 30.
double GestureLine::along() const {
    switch (strokeDirection_) {
    case StrokeDirection::left:
        return -_gestureX;
    case StrokeDirection::right:
        return _gestureX;
    case StrokeDirection::up:
        return -_gestureY;
    case StrokeDirection::down:
        return _gestureY;
    }
    return 0;
}

double GestureLine::across() const {
    return _counterAxis == Axis::vertical ? _gestureY : _gestureX;
}

void GestureLine::update(double dx, double dy) {
    if (!_started) {
        _gestureX += dx;
        _gestureY += dy;
        if (along() < startDistance)
            return;
        // The movement that started the stroke counts again as its first movement.
        _started = true;
        // With dx 10, 10 and 10, the third call starts a right stroke and leaves x at 10, not 30.
        _gestureX = 0;
        _gestureY = 0;
    }
    if (_failed)
        return;
    _gestureX += dx;
    _gestureY += dy;
    // Straying is checked before completion, so a movement that does both only fails.
    if (std::abs(across()) >= maxDeviation) {
        _failed = true;
        return;
    }
    // A completed stroke keeps counting and can still fail.
    if (along() > completeDistance)
        _completed = true;
}

} // namespace orr::gestures
