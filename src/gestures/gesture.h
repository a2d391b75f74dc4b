#pragma once

namespace orr::gestures {

// One stroke of a gesture sequence: fed the movements of a drag one at a time.
class Gesture {
public:
    virtual ~Gesture() = default;

    // Back to waiting: offsets 0, not started, not completed, not failed.
    virtual void reset() = 0;
    // Feeds one movement of the drag, in logical pixels (x grows to the right, y downwards).
    virtual void update(double dx, double dy) = 0;

    virtual bool started() const = 0;
    virtual bool completed() const = 0;
    virtual bool failed() const = 0;
};

} // namespace orr::gestures
