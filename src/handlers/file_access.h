#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orr {

// The player's files on disk, in plain POSIX so that the page and calc-probe share one way of
// touching them: a write replaces the file in one piece or leaves it as it was, and a read takes
// only a regular file of bounded size, so that no pipe, device or huge file can stall or exhaust
// the caller.

// What a path names once links are followed.
enum class FileKind {
    Missing, // nothing, or a link that leads nowhere
    Regular,
    Folder,
    NamedPipe,
    Device,
    Socket,
    Unknown, // stat failed for another reason (no permission on a folder on the way, ...)
};

FileKind fileKind(const std::string& path);

// The kind in words, as failures name it: "a folder", "a named pipe", ...
std::string_view fileKindName(FileKind kind);

// The most columns (textColumns) a path takes in the page's notice: with the words around it, it
// fits on one line of the notice on a desktop window. A longer path is shortened in its middle.
inline constexpr int kNoticePathColumns = 80;

// A path (or what a player typed for one) as a notice shows it: shortened in its middle to
// kNoticePathColumns columns when longer (middleShortened).
std::string noticePath(std::string_view path);

// What went wrong, in words, with the path it names kept apart, so that the notice can shorten a
// path of any length and never the reason.
struct FileFailure {
    std::string before; // the words before the path: "cannot write ", "cannot read " or none
    std::string path;   // the path as failures show it (a NUL byte as "\0")
    std::string after;  // the words after it: ": File name too long", " is a folder, not a file"

    // The failure whole, as calc-probe reports it.
    std::string text() const { return before + path + after; }
    // The failure as the page's notice shows it: the path shortened in its middle to
    // kNoticePathColumns columns when longer (middleShortened), the words around it whole.
    std::string noticeText() const;
};

struct WriteOutcome {
    bool written = false;
    // When not written: what went wrong, "cannot write PATH: REASON".
    FileFailure failure;
};

// Writes `bytes` as the file at `path`, creating the folders that are missing and replacing a
// file that is there (through a link, the file the link names): the bytes go to a new file
// beside it, every write checked, which is synced and then renamed over the old one. The new
// file has a short hidden name of fixed length, so that any name the file system takes for the
// target can be written. On any failure (a full disk, a file-size limit, an I/O error, a folder
// that cannot be made, a path that names a folder, pipe or device, a path holding a NUL byte)
// the old file keeps its bytes, the new file is removed and so are the folders this call made.
WriteOutcome writeFileReplacing(const std::string& path, std::string_view bytes);

// Makes a write beyond the process's file-size limit (RLIMIT_FSIZE) fail with EFBIG, which
// writeFileReplacing reports like a full disk, instead of the signal SIGXFSZ ending the process
// with its temporary file left behind. Every program that writes the player's files calls it
// once at start.
void ignoreFileSizeSignal();

struct ReadOutcome {
    enum class Status {
        Read,           // `bytes` holds the whole file
        Unreadable,     // missing, no permission, an I/O error
        NotRegularFile, // a folder, named pipe, device or socket: refused without reading
        TooLarge,       // more than the limit: refused without reading the rest
    };
    Status status = Status::Unreadable;
    std::string bytes;
    // When not read: what went wrong, naming the path.
    FileFailure failure;
};

// Reads the regular file at `path` (links followed) if it holds at most `limit` bytes; a path
// holding a NUL byte names no file and is unreadable. Never waits for a writer: a named pipe or
// device is refused before it is opened, and is opened without blocking if one takes the path's
// place in between.
ReadOutcome readRegularFile(const std::string& path, std::size_t limit);

} // namespace orr
