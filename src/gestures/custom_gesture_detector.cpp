/*
 * Follows one drag through an ordered list of strokes. panStart resets every stroke and begins
 * following; panUpdate feeds each movement to the current stroke and moves on once it completes,
 * reporting true after the last; panEnd reports false if the drag was still being followed.
 */
#include "gestures/custom_gesture_detector.h"

namespace orr::gestures {

CustomGestureDetector::CustomGestureDetector(std::vector<std::unique_ptr<Gesture>> gestureList,
                                             std::function<void(bool)> onResult)
    : gestureList_(std::move(gestureList)), onResult_(std::move(onResult)) {}

void CustomGestureDetector::panStart() {
    _tracking = true;
    _currentIndex = 0;
    for (auto& gesture : gestureList_)
        gesture->reset();
}

void CustomGestureDetector::panUpdate(double dx, double dy) {
    // With an empty list nothing can complete, so such a drag only ever ends with false.
    if (!_tracking || gestureList_.empty())
        return;
    Gesture& current = *gestureList_[_currentIndex];
    current.update(dx, dy);
    if (!current.started() && _currentIndex > 0) {
        // Between two strokes the drag is still judged by the previous one.
        Gesture& previous = *gestureList_[_currentIndex - 1];
        previous.update(dx, dy);
        // Following stops here without calling onResult, so the panEnd that comes later reports
        // nothing.
        if (previous.failed())
            _tracking = false;
        return;
    }
    if (!current.completed())
        return;
    ++_currentIndex;
    if (_currentIndex == static_cast<int>(gestureList_.size())) {
        _tracking = false;
        if (onResult_)
            onResult_(true);
    }
}

void CustomGestureDetector::panEnd() {
    if (!_tracking)
        return;
    _tracking = false;
    if (onResult_)
        onResult_(false);
}

void CustomGestureDetector::renewGestures() {
    for (auto& gesture : gestureList_)
        gesture->reset();
}

} // namespace orr::gestures
