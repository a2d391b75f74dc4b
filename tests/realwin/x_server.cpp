/*
 * Starts an Xvfb server of a given size as a child process, learns its display number through a
 * pipe and stops it when the XServer is destroyed. After construction either failure_ holds the
 * reason or display_ names the display, for example ":1". capsLocked asks the X server that Qt's
 * connection reaches whether the Lock modifier is on. It finds libxcb at run time, because only
 * Qt's platform plugin loads it.
 */
#include "realwin/x_server.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace orr::realwin {

XServer::XServer(int width, int height, int timeoutMs) {
    int channel[2];
    // O_CLOEXEC keeps both ends out of any other program this process runs; the child clears it on
    // the write end alone.
    if (pipe2(channel, O_CLOEXEC) != 0) {
        failure_ = QStringLiteral("pipe: %1").arg(std::strerror(errno));
        return;
    }
    const std::string fd = std::to_string(channel[1]);
    // Width, height and 24-bit depth, as in "1280x720x24".
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    pid_ = fork();
    if (pid_ < 0) {
        failure_ = QStringLiteral("fork: %1").arg(std::strerror(errno));
        close(channel[0]);
        close(channel[1]);
        return;
    }
    if (pid_ == 0) {
        // The server ends with the test program, however that ends (a crash, ctest's timeout).
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The write end is kept open across exec: the server writes the display's number to it.
        fcntl(channel[1], F_SETFD, 0);
        close(channel[0]);
        // Xvfb's own output is thrown away; if /dev/null cannot be opened, the output stays on the
        // test's streams.
        const int quiet = open("/dev/null", O_WRONLY);
        if (quiet >= 0) {
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
        }
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(),
               "-nolisten", "tcp", static_cast<char*>(nullptr));
        // Reached only when Xvfb cannot be run, for example when it is not installed. Exiting
        // closes the write end, so the parent reads end of file.
        _exit(127);
    }
    // The parent closes its copy of the write end, so a read returns 0 once the child has ended
    // instead of waiting out the timeout.
    close(channel[1]);
    QElapsedTimer clock;
    clock.start();
    std::string number;
    while (number.find('\n') == std::string::npos) {
        // One time budget covers every read: with timeoutMs 5000 and 1200 ms gone, poll waits at
        // most 3800 ms.
        const qint64 left = timeoutMs - clock.elapsed();
        pollfd ready{channel[0], POLLIN, 0};
        if (left <= 0 || poll(&ready, 1, static_cast<int>(left)) <= 0) {
            failure_ = QStringLiteral("Xvfb named no display within %1 ms").arg(timeoutMs);
            break;
        }
        char buffer[32];
        const ssize_t n = read(channel[0], buffer, sizeof buffer);
        if (n <= 0) {
            failure_ = QStringLiteral("Xvfb ended without naming a display (is it installed?)");
            break;
        }
        number.append(buffer, static_cast<std::size_t>(n));
    }
    close(channel[0]);
    if (failure_.isEmpty()) {
        // Xvfb ends the number with a newline, so "1\n" becomes ":1".
        display_ = QStringLiteral(":") + QString::fromStdString(number).trimmed();
    }
}

XServer::~XServer() {
    // If fork failed there is no child to stop.
    if (pid_ <= 0) {
        return;
    }
    kill(pid_, SIGTERM);
    int status = 0;
    // Waiting reaps the child so it does not linger as a zombie, and it is retried when a signal
    // interrupts the wait.
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
}

std::optional<bool> capsLocked() {
    const auto* x11 = qGuiApp != nullptr
                          ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                          : nullptr;
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    // Qt's platform plugin has loaded libxcb; this program is not linked with it.
    void* xcb = connection != nullptr ? dlopen("libxcb.so.1", RTLD_NOW | RTLD_NOLOAD) : nullptr;
    // RTLD_NOLOAD gives a handle only when the library is already loaded, so there is none when no
    // X connection is in use.
    if (xcb == nullptr) {
        return std::nullopt;
    }
    const auto getSetup = reinterpret_cast<decltype(&xcb_get_setup)>(dlsym(xcb, "xcb_get_setup"));
    const auto roots = reinterpret_cast<decltype(&xcb_setup_roots_iterator)>(
        dlsym(xcb, "xcb_setup_roots_iterator"));
    const auto queryPointer =
        reinterpret_cast<decltype(&xcb_query_pointer)>(dlsym(xcb, "xcb_query_pointer"));
    const auto queryPointerReply =
        reinterpret_cast<decltype(&xcb_query_pointer_reply)>(dlsym(xcb, "xcb_query_pointer_reply"));
    std::optional<bool> locked;
    if (getSetup != nullptr && roots != nullptr && queryPointer != nullptr &&
        queryPointerReply != nullptr) {
        // The pointer is queried on the root window of the first screen in the setup.
        const xcb_window_t root = roots(getSetup(connection)).data->root;
        xcb_query_pointer_reply_t* reply =
            queryPointerReply(connection, queryPointer(connection, root), nullptr);
        if (reply != nullptr) {
            locked = (reply->mask & XCB_MOD_MASK_LOCK) != 0;
            // The reply is allocated by xcb and must be released with free.
            std::free(reply);
        }
    }
    // This drops only the reference dlopen took; the library stays loaded for Qt.
    dlclose(xcb);
    return locked;
}

} // namespace orr::realwin
