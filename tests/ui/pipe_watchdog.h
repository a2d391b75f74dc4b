#pragma once

// A watchdog for UI tests that hand a named pipe to code which must not wait on it: should that
// code wait for a writer after all, the watchdog becomes the writer once its time has passed,
// and goes on opening the pipe every 50 ms for every later wait, so that the test fails instead
// of hanging.

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <QByteArray>

namespace orr::uitest {

class PipeWatchdog {
public:
    // Opens `pipe` for writing (and closes it again) once `after` has passed while it stands.
    PipeWatchdog(QByteArray pipe, std::chrono::seconds after)
        : thread_([this, pipe = std::move(pipe), after] {
              std::unique_lock lock(mutex_);
              std::chrono::milliseconds wait = after;
              while (!disarmed_.wait_for(lock, wait, [this] { return done_; })) {
                  fired_ = true;
                  wait = std::chrono::milliseconds(50);
                  // Without a reader waiting, this fails at once (ENXIO) and changes nothing.
                  const int fd = open(pipe.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                  if (fd >= 0) {
                      close(fd);
                  }
              }
          }) {}
    ~PipeWatchdog() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        disarmed_.notify_one();
        thread_.join();
    }
    PipeWatchdog(const PipeWatchdog&) = delete;
    PipeWatchdog& operator=(const PipeWatchdog&) = delete;

    // True when the time passed: something waited on the pipe.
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

} // namespace orr::uitest
