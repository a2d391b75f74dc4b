#pragma once

// Watchdogs for UI tests that hand code a file which must not make it wait (a named pipe, a lock
// file that never counts as stale): should that code wait after all, the watchdog releases it once
// its time has passed, and goes on doing so every 50 ms for every later wait, so that the test
// fails instead of hanging.

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include <QByteArray>

namespace orr::uitest {

class Watchdog {
public:
    // Runs `release` (on a thread of its own) once `after` has passed while the watchdog stands,
    // and again every 50 ms after that.
    Watchdog(std::function<void()> release, std::chrono::seconds after)
        : thread_([this, release = std::move(release), after] {
              std::unique_lock lock(mutex_);
              std::chrono::milliseconds wait = after;
              while (!disarmed_.wait_for(lock, wait, [this] { return done_; })) {
                  fired_ = true;
                  wait = std::chrono::milliseconds(50);
                  release();
              }
          }) {}
    ~Watchdog() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        disarmed_.notify_one();
        thread_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    // True when the time passed: something waited.
    bool fired() const {
        std::lock_guard lock(mutex_);
        return fired_;
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable disarmed_;
    bool done_ = false;
    bool fired_ = false;
    std::thread thread_;
};

// Lets a waiting reader of `pipe` go: opens it for writing and closes it again, so that the
// reader sees its end. Without a reader waiting, this fails at once (ENXIO) and changes nothing.
inline void releasePipeReader(const QByteArray& pipe) {
    const int fd = open(pipe.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
        close(fd);
    }
}

// Opens `pipe` for writing (and closes it again) once `after` has passed while it stands.
class PipeWatchdog : public Watchdog {
public:
    PipeWatchdog(QByteArray pipe, std::chrono::seconds after)
        : Watchdog([pipe = std::move(pipe)] { releasePipeReader(pipe); }, after) {}
};

} // namespace orr::uitest
