#pragma once

// An X server of the test's own (Xvfb) on a display no one else uses: the real-window tests run
// the application there, where its window receives real X events and the file dialogs, the
// wheel and the keyboard behave as on a desktop.

#include <sys/types.h>

#include <QString>

#include <optional>

namespace orr::realwin {

class XServer {
public:
    // Starts Xvfb with one screen of `width` x `height` at 24 bits, which picks a free display
    // and names it through a pipe (-displayfd); waits for that name, at most `timeoutMs`.
    XServer(int width, int height, int timeoutMs = 30000);
    // Stops the server (and waits for it to end).
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // ":N", or empty when the server did not start; then `failure` says why.
    const QString& display() const { return display_; }
    const QString& failure() const { return failure_; }

private:
    pid_t pid_ = -1;
    QString display_;
    QString failure_;
};

// Whether the keyboard of the X server this program shows on has Caps Lock on (the server's Lock
// modifier, which every client's letters follow); none when the server cannot be asked. The lock
// stays as the last Caps Lock key left it, from one test to the next.
std::optional<bool> capsLocked();

} // namespace orr::realwin
