#pragma once

// Running a piece of a test in a child process: under limits the test process must not take on
// itself (a file-size limit, a mount namespace with a full file system), or where a fault would
// hang the test for good. The child reports a word or two back through a pipe.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sched.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <string>
#include <system_error>

namespace orr::childtest {

// How a child ended and what it reported.
struct ChildOutcome {
    enum class End {
        Reported, // it returned normally: `code` and `report` hold what it returned
        Crashed,  // it ended through a signal or an unexpected exit
        TimedOut, // still running after the watchdog's time: killed
    };
    End end = End::Crashed;
    int code = -1;
    std::string report;
};

// What the child's body returns: an exit code of its own choice and a text for the parent.
struct ChildResult {
    int code = 0;
    std::string report;
};

// The exit code with which a child says the test cannot run here (no mount allowed, ...); its
// report says why.
constexpr int kChildSkip = 77;

// Runs `body` in a forked child and waits for it at most `watchdog`. The child never returns into
// the test framework: it reports and ends with _exit.
inline ChildOutcome runInChild(const std::function<ChildResult()>& body,
                               std::chrono::seconds watchdog = std::chrono::seconds(60)) {
    int channel[2];
    if (pipe2(channel, O_CLOEXEC) != 0) {
        return {ChildOutcome::End::Crashed, -1, "pipe: " + std::string(std::strerror(errno))};
    }
    const pid_t child = fork();
    if (child < 0) {
        close(channel[0]);
        close(channel[1]);
        return {ChildOutcome::End::Crashed, -1, "fork: " + std::string(std::strerror(errno))};
    }
    if (child == 0) {
        close(channel[0]);
        const ChildResult result = body();
        std::string_view rest = result.report;
        while (!rest.empty()) {
            const ssize_t n = write(channel[1], rest.data(), rest.size());
            if (n <= 0) {
                break;
            }
            rest.remove_prefix(static_cast<std::size_t>(n));
        }
        _exit(result.code);
    }
    close(channel[1]);
    ChildOutcome outcome;
    const auto deadline = std::chrono::steady_clock::now() + watchdog;
    bool open = true;
    while (open) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            break;
        }
        pollfd readable{channel[0], POLLIN, 0};
        if (poll(&readable, 1, static_cast<int>(left.count())) <= 0) {
            continue;
        }
        char buffer[4096];
        const ssize_t n = read(channel[0], buffer, sizeof buffer);
        if (n > 0) {
            outcome.report.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0 || errno != EINTR) {
            open = false;
        }
    }
    close(channel[0]);
    int status = 0;
    if (open) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        outcome.end = ChildOutcome::End::TimedOut;
        return outcome;
    }
    waitpid(child, &status, 0);
    if (WIFEXITED(status)) {
        outcome.end = ChildOutcome::End::Reported;
        outcome.code = WEXITSTATUS(status);
    }
    return outcome;
}

// In a child: the file-size limit `bytes` with SIGXFSZ ignored, so that a write beyond it fails
// with EFBIG instead of ending the process.
inline void limitFileSize(rlim_t bytes) {
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

// In a child: the file-size limit `bytes` with SIGXFSZ as the system leaves a new process (its
// default action ends the process), whatever the test process set: what a program meets when a
// shell or prlimit lowers its limit. The code under test must make the write fail by itself. A
// child that the signal ends leaves no core file.
inline void lowerFileSizeLimit(rlim_t bytes) {
    signal(SIGXFSZ, SIG_DFL);
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

// In a child: a mount namespace of its own with a tmpfs of `size` (as mount's size= option) on
// `folder`, gone with the child. Empty on success, otherwise why it cannot be had here (not
// root, or a container that allows no mounts).
inline std::string mountTmpfs(const std::string& folder, const std::string& size) {
    if (unshare(CLONE_NEWNS) != 0) {
        return "cannot make a mount namespace (unshare: " + std::string(std::strerror(errno)) +
               "); the full-disk case needs root outside a locked-down container";
    }
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        return "cannot make the mounts private (" + std::string(std::strerror(errno)) + ")";
    }
    const std::string options = "size=" + size + ",mode=0755";
    if (mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) != 0) {
        return "cannot mount a tmpfs (" + std::string(std::strerror(errno)) + ")";
    }
    return {};
}

// Fills the file system of `folder` with one file until no byte more fits.
inline bool fillUp(const std::string& folder) {
    const std::string path = folder + "/filler";
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    const std::string block(4096, 'x');
    std::size_t chunk = block.size();
    while (chunk > 0) {
        const ssize_t n = write(fd, block.data(), chunk);
        if (n < 0 && errno == ENOSPC) {
            chunk /= 2; // the last page may take a smaller piece
        } else if (n < 0) {
            close(fd);
            return false;
        }
    }
    close(fd);
    return true;
}

} // namespace orr::childtest
