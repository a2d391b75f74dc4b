#pragma once

// Animation time moved by the test, for the tests of what glides: while an AnimationClock stands,
// Qt's animations (the bars' glide clock, QML's transitions) move only when the test moves them,
// so a glide is looked at 150 ms into its animation time however slowly the machine runs and
// however late the test gets its turn.

#include <QAnimationDriver>
#include <QCoreApplication>

namespace orr::uitest {

class AnimationClock : public QAnimationDriver {
public:
    // Takes over from the application's driver (an animation under way goes on from where it
    // stands, on this clock).
    AnimationClock() { install(); }
    ~AnimationClock() override { uninstall(); }

    AnimationClock(const AnimationClock&) = delete;
    AnimationClock& operator=(const AnimationClock&) = delete;

    // Moves animation time on by `ms` in steps of one frame (16 ms) or less. Before each step the
    // queued work runs (an animation that has just begun joins the timer), after it the work the
    // step caused (layouts, queued calls).
    void pass(int ms) {
        while (ms > 0) {
            const int frame = ms < 16 ? ms : 16;
            QCoreApplication::processEvents();
            // While no animation runs, Qt's timer stops the driver and time has nothing to move.
            if (isRunning()) {
                now_ += frame;
                advance();
            }
            QCoreApplication::processEvents();
            ms -= frame;
        }
    }

    qint64 elapsed() const override { return now_; }

protected:
    // Qt's timer reads a driver's time from when it was started, as the default driver counts it.
    void start() override {
        now_ = 0;
        QAnimationDriver::start();
    }

private:
    qint64 now_ = 0;
};

} // namespace orr::uitest
