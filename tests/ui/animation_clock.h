#pragma once

// Animation time moved by the test, for the tests of what glides: while an AnimationClock stands,
// Qt's animations (the bars' glide clock, QML's transitions) move only when the test moves them,
// so a glide is looked at 150 ms into its animation time however slowly the machine runs and
// however late the test gets its turn.

#include <QAbstractAnimation>
#include <QAnimationDriver>
#include <QCoreApplication>
#include <QTest>

namespace orr::uitest {

class AnimationClock : public QAnimationDriver {
public:
    // Takes over from the application's driver (an animation under way goes on from where it
    // stands, on this clock). Qt's animation timer reads the time of a running driver from the
    // driver, but the wall clock's while none runs, and stops the driver whenever no animation
    // runs: an animation of its own that runs while the clock stands keeps this driver running,
    // so that every step of animation time from here on is one the test made.
    AnimationClock() {
        standing_ = this;
        install();
        keepAlive_.start();
        running_ = QTest::qWaitFor([this] { return isRunning(); }, 10000);
        // The timer's first reading takes up whatever time passed before; nothing under test
        // runs yet.
        step(0);
    }

    ~AnimationClock() override {
        keepAlive_.stop();
        // Once no animation runs, Qt stops the running driver through a queued call: it must
        // reach this clock while it still stands, not the application's driver after it (which
        // is not running, and says so).
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        uninstall();
        standing_ = nullptr;
    }

    AnimationClock(const AnimationClock&) = delete;
    AnimationClock& operator=(const AnimationClock&) = delete;

    // The clock that stands now, or null: one at a time (Qt takes one driver at a time).
    static AnimationClock* standing() { return standing_; }

    // False when Qt never started the driver: then animation time does not move at all.
    bool running() const { return running_; }

    // Moves animation time on by `ms` in steps of one frame (16 ms) or less. Before each step the
    // queued work runs (an animation that has just begun joins the timer), after it the work the
    // step caused (layouts, queued calls).
    void pass(int ms) {
        while (ms > 0) {
            const int frame = ms < 16 ? ms : 16;
            step(frame);
            ms -= frame;
        }
    }

    qint64 elapsed() const override { return now_; }

private:
    // An animation that runs until it is stopped, and does nothing.
    class KeepAlive : public QAbstractAnimation {
    public:
        int duration() const override { return -1; }

    protected:
        void updateCurrentTime(int) override {}
    };

    void step(int ms) {
        QCoreApplication::processEvents();
        now_ += ms;
        advance();
        QCoreApplication::processEvents();
    }

    inline static AnimationClock* standing_ = nullptr;
    qint64 now_ = 0;
    bool running_ = false;
    KeepAlive keepAlive_;
};

} // namespace orr::uitest
