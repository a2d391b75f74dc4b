#include "handlers/file_access.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <system_error>
#include <vector>

#include "handlers/text_columns.h"

namespace orr {

namespace {

// Links followed before a path counts as a loop, as the kernel's own limit.
constexpr int kMostLinks = 40;

std::string reason(int error) {
    return std::generic_category().message(error);
}

FileKind kindOf(mode_t mode) {
    if (S_ISREG(mode)) {
        return FileKind::Regular;
    }
    if (S_ISDIR(mode)) {
        return FileKind::Folder;
    }
    if (S_ISFIFO(mode)) {
        return FileKind::NamedPipe;
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return FileKind::Device;
    }
    if (S_ISSOCK(mode)) {
        return FileKind::Socket;
    }
    return FileKind::Unknown;
}

// The folder part of a path ("." when it has none).
std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The path as failures show it: a NUL byte, which would end the text wherever it is shown, as
// "\0".
std::string shown(const std::string& path) {
    std::string text;
    for (const char c : path) {
        if (c == '\0') {
            text += "\\0";
        } else {
            text += c;
        }
    }
    return text;
}

// The system's calls end a path at its first NUL byte and would touch the file named by what
// stands before it; such a path names no file at all.
bool holdsNul(const std::string& path) {
    return path.find('\0') != std::string::npos;
}

constexpr std::string_view kHoldsNul = "the path holds a NUL byte";

// The path that `path` leads to once the links at its end are followed; the path itself when
// its end is no link. Fails with ELOOP after too many links.
bool followLinks(const std::string& path, std::string& target, int& error) {
    target = path;
    for (int followed = 0;; ++followed) {
        struct stat info {};
        if (lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            return true;
        }
        // The end of a chain of kMostLinks links is still reached, as the system reaches it;
        // one link more is a loop.
        if (followed == kMostLinks) {
            error = ELOOP;
            return false;
        }
        std::vector<char> buffer(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) +
                                 1);
        const ssize_t length = readlink(target.c_str(), buffer.data(), buffer.size());
        if (length < 0) {
            error = errno;
            return false;
        }
        std::string next(buffer.data(), static_cast<std::size_t>(length));
        if (!next.starts_with('/')) {
            next = folderOf(target) + "/" + next;
        }
        target = std::move(next);
    }
}

// Makes `folder` and every missing folder above it, recording those it made, outermost first.
bool makeFolders(const std::string& folder, std::vector<std::string>& made, int& error) {
    std::size_t at = 0;
    while (at != std::string::npos) {
        at = folder.find('/', at + 1);
        const std::string part = folder.substr(0, at);
        if (part.empty() || part == "." || part == "..") {
            continue;
        }
        if (mkdir(part.c_str(), 0777) == 0) {
            made.push_back(part);
            continue;
        }
        if (errno != EEXIST) {
            error = errno;
            return false;
        }
        struct stat info {};
        if (stat(part.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
            error = ENOTDIR;
            return false;
        }
    }
    return true;
}

void removeFolders(const std::vector<std::string>& made) {
    for (auto it = made.rbegin(); it != made.rend(); ++it) {
        rmdir(it->c_str());
    }
}

// The temporary file's name: hidden by a leading dot and of fixed length, far below the 255
// bytes a file system takes for a name, so that the target's own name may be as long as the file
// system allows. Names are drawn afresh until one is free.
constexpr std::string_view kTemporaryPrefix = ".orrcalc-";
constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr int kTemporaryAttempts = 100;

// A 64-bit mix (splitmix64's finaliser): different inputs give unrelated names.
std::uint64_t mixed(std::uint64_t value) {
    value += 0x9e3779b97f4a7c15ULL;
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ULL;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebULL;
    return value ^ (value >> 31);
}

std::string temporaryName() {
    static std::atomic<std::uint64_t> counter{0};
    const auto now =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    const std::uint64_t drawn =
        mixed((static_cast<std::uint64_t>(getpid()) << 32) ^ mixed(now) ^ counter.fetch_add(1));
    constexpr char digits[] = "0123456789abcdef";
    std::string name(kTemporaryPrefix);
    for (int shift = 60; shift >= 0; shift -= 4) {
        name += digits[(drawn >> shift) & 0xf];
    }
    name += kTemporarySuffix;
    return name;
}

// A new file in `folder`, created there exclusively so that no other file is ever written over.
int createBeside(const std::string& folder, std::string& created, int& error) {
    for (int attempt = 0; attempt < kTemporaryAttempts; ++attempt) {
        created = folder + "/" + temporaryName();
        const int fd = open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            return fd;
        }
        if (errno != EEXIST) {
            break;
        }
    }
    error = errno;
    return -1;
}

bool writeAll(int fd, std::string_view bytes, int& error) {
    while (!bytes.empty()) {
        const ssize_t n = write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = errno;
            return false;
        }
        if (n == 0) {
            error = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Makes the rename itself durable; a file system that cannot sync a folder still has the file.
void syncFolder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

WriteOutcome cannotWrite(const std::string& path, std::string_view why) {
    return {false, {"cannot write ", shown(path), ": " + std::string(why)}};
}

ReadOutcome refused(ReadOutcome::Status status, FileFailure failure) {
    return {status, {}, std::move(failure)};
}

ReadOutcome cannotRead(const std::string& path, std::string_view why) {
    return refused(ReadOutcome::Status::Unreadable,
                   {"cannot read ", shown(path), ": " + std::string(why)});
}

ReadOutcome cannotRead(const std::string& path, int error) {
    return cannotRead(path, reason(error));
}

ReadOutcome notAFile(const std::string& path, FileKind kind) {
    return refused(ReadOutcome::Status::NotRegularFile,
                   {"", path, " is " + std::string(fileKindName(kind)) + ", not a file"});
}

ReadOutcome tooLarge(const std::string& path, std::size_t limit) {
    return refused(ReadOutcome::Status::TooLarge,
                   {"", path, " holds more than " + std::to_string(limit) + " bytes"});
}

} // namespace

std::string noticePath(std::string_view path) {
    return middleShortened(path, kNoticePathColumns);
}

std::string FileFailure::noticeText() const {
    return before + noticePath(path) + after;
}

FileKind fileKind(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        return errno == ENOENT ? FileKind::Missing : FileKind::Unknown;
    }
    return kindOf(info.st_mode);
}

void ignoreFileSizeSignal() {
    signal(SIGXFSZ, SIG_IGN);
}

std::string_view fileKindName(FileKind kind) {
    switch (kind) {
    case FileKind::Missing:
        return "missing";
    case FileKind::Regular:
        return "a file";
    case FileKind::Folder:
        return "a folder";
    case FileKind::NamedPipe:
        return "a named pipe";
    case FileKind::Device:
        return "a device";
    case FileKind::Socket:
        return "a socket";
    case FileKind::Unknown:
        break;
    }
    return "not a regular file";
}

WriteOutcome writeFileReplacing(const std::string& path, std::string_view bytes) {
    std::string target;
    int error = 0;
    if (path.empty() || path.ends_with('/')) {
        return cannotWrite(path, "no file name");
    }
    if (holdsNul(path)) {
        return cannotWrite(path, kHoldsNul);
    }
    if (!followLinks(path, target, error)) {
        return cannotWrite(path, reason(error));
    }
    // Only a regular file is replaced: a folder, pipe or device in its place is no build file,
    // and renaming over a device node would take it away.
    struct stat old {};
    const bool replacing = stat(target.c_str(), &old) == 0;
    if (replacing && !S_ISREG(old.st_mode)) {
        return cannotWrite(path, "it is " + std::string(fileKindName(kindOf(old.st_mode))));
    }
    if (!replacing && errno != ENOENT) {
        return cannotWrite(path, reason(errno));
    }

    const std::string folder = folderOf(target);
    std::vector<std::string> made;
    if (!makeFolders(folder, made, error)) {
        removeFolders(made);
        return cannotWrite(path, reason(error));
    }
    std::string temporary;
    const int fd = createBeside(folder, temporary, error);
    if (fd < 0) {
        removeFolders(made);
        return cannotWrite(path, reason(error));
    }
    if (replacing) {
        // The new file keeps the permissions of the one it replaces; failing that, the default.
        fchmod(fd, old.st_mode & 0777);
    }
    bool ok = writeAll(fd, bytes, error);
    if (ok && fsync(fd) != 0) {
        ok = false;
        error = errno;
    }
    // close() is where some file systems report a failed write.
    if (close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && rename(temporary.c_str(), target.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        unlink(temporary.c_str());
        removeFolders(made);
        return cannotWrite(path, reason(error));
    }
    syncFolder(folder);
    return {true, {}};
}

ReadOutcome readRegularFile(const std::string& path, std::size_t limit) {
    if (holdsNul(path)) {
        return cannotRead(path, kHoldsNul);
    }
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        return cannotRead(path, errno);
    }
    if (!S_ISREG(info.st_mode)) {
        return notAFile(path, kindOf(info.st_mode));
    }
    // O_NONBLOCK: should a pipe take the file's place after the check above, opening it and
    // reading from it return at once instead of waiting for a writer.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        return cannotRead(path, errno);
    }
    ReadOutcome outcome;
    if (fstat(fd, &info) != 0) {
        outcome = cannotRead(path, errno);
    } else if (!S_ISREG(info.st_mode)) {
        outcome = notAFile(path, kindOf(info.st_mode));
    } else if (info.st_size < 0 || static_cast<std::size_t>(info.st_size) > limit) {
        outcome = tooLarge(path, limit);
    } else {
        // Up to one byte beyond the limit: a file that grew since fstat, or one that reports no
        // size at all, is still caught.
        std::string bytes(limit + 1, '\0');
        std::size_t size = 0;
        int error = 0;
        while (size < bytes.size()) {
            const ssize_t n = read(fd, bytes.data() + size, bytes.size() - size);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n < 0) {
                error = errno;
                break;
            }
            if (n == 0) {
                break;
            }
            size += static_cast<std::size_t>(n);
        }
        if (error != 0) {
            outcome = cannotRead(path, error);
        } else if (size > limit) {
            outcome = tooLarge(path, limit);
        } else {
            bytes.resize(size);
            outcome = {ReadOutcome::Status::Read, std::move(bytes), {}};
        }
    }
    close(fd);
    return outcome;
}

} // namespace orr
