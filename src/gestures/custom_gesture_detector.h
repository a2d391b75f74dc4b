#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "gestures/gesture.h"

namespace orr::gestures {

// Recognises a sequence of strokes drawn in one drag. `onResult(true)` once every stroke has
// completed in order; `onResult(false)` when a drag ends while it is still being followed.
class CustomGestureDetector {
public:
    CustomGestureDetector(std::vector<std::unique_ptr<Gesture>> gestureList,
                          std::function<void(bool)> onResult);

    void panStart();
    void panUpdate(double dx, double dy);
    void panEnd();

    // Replaces the progress of every stroke with a fresh start, keeping the index and whether a
    // drag is being followed (what a rebuild of the page does to its strokes).
    void renewGestures();

    int currentIndex() const { return _currentIndex; }
    bool tracking() const { return _tracking; }
    const std::vector<std::unique_ptr<Gesture>>& gestureList() const { return gestureList_; }

private:
    std::vector<std::unique_ptr<Gesture>> gestureList_;
    std::function<void(bool)> onResult_;
    int _currentIndex = 0;
    bool _tracking = false;
};

} // namespace orr::gestures
