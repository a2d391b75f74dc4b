#pragma once

#include "gestures/gesture.h"

namespace orr::gestures {

enum class StrokeDirection { left, right, up, down };
enum class Axis { horizontal, vertical };

// One straight stroke in one of four directions. It starts once the drag has gone
// `startDistance` along its direction, fails once it strays `maxDeviation` across it, and
// completes once it has gone further than `completeDistance` along it after its start.
class GestureLine : public Gesture {
public:
    static constexpr double startDistance = 25;
    static constexpr double completeDistance = 100;
    static constexpr double maxDeviation = 40;

    explicit GestureLine(StrokeDirection direction);

    void reset() override;
    void update(double dx, double dy) override;

    bool started() const override { return _started; }
    bool completed() const override { return _completed; }
    bool failed() const override { return _failed; }

    Axis counterAxis() const { return _counterAxis; }
    double gestureX() const { return _gestureX; }
    double gestureY() const { return _gestureY; }

private:
    // The offset along the stroke's direction, positive the way the stroke goes.
    double along() const;
    // The offset across the stroke.
    double across() const;

    StrokeDirection strokeDirection_;
    Axis _counterAxis;
    double _gestureX = 0;
    double _gestureY = 0;
    bool _started = false;
    bool _completed = false;
    bool _failed = false;
};

} // namespace orr::gestures
