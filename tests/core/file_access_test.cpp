/*
 * Tests writeFileReplacing, readRegularFile, fileKind, the FileFailure notice text,
 * ignoreFileSizeSignal and kBuildFileSizeLimit against real files in a ScratchFolder. Each test
 * lays out files, folders, named pipes and links, runs one function over a table of cases, and
 * checks both the returned outcome and what is left on disk: the earlier bytes, the folder's names
 * and the file mode. Cases that could end or stall the process, such as the file-size limit, a
 * full disk or reads of pipes and devices, run inside runInChild, which hands back a code and a
 * text, or how the child ended. Failure texts are compared whole, so their wording is part of what
 * is tested.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "handlers/build_file.h"
#include "handlers/build_file_members.h"
#include "handlers/file_access.h"
#include "state/field_registry.h"
#include "state/my_home_page_state.h"
#include "support/child_process_support.h"
#include "support/probe_test_support.h"
#include "support/text_test_support.h"

namespace orr {
namespace {

namespace fs = std::filesystem;
using childtest::ChildOutcome;
using childtest::ChildResult;
using childtest::runInChild;
using probe::namesIn;
using probe::ScratchFolder;
using texttest::readFile;

// The temporary stream is destroyed at the end of this statement, which closes it, so the file is
// complete before the caller's next line; binary mode keeps the bytes exactly as given.
void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Written first in many tests so that a later read can tell whether a write replaced the file or
// left it as it was.
const std::string kEarlier = R"({"character":"xiao"})";

TEST(WriteFileReplacing, WritesTheBytesWhereverThePathLeads) {
    const ScratchFolder scratch("file-access-write");
    const fs::path& root = scratch.path();
    // Sets up the replace case and a link: link.txt is a symbolic link to builds/target.txt, so a
    // write through it must land in the target.
    writeBytes(root / "earlier.txt", kEarlier);
    fs::create_directory(root / "builds");
    writeBytes(root / "builds" / "target.txt", kEarlier);
    fs::create_symlink(root / "builds" / "target.txt", root / "link.txt");
    // written differs from path only for the link; folder, when not empty, is the whole expected
    // listing of the written file's folder, which proves that no temporary file was left beside
    // it.
    const struct {
        const char* name;
        fs::path path;
        fs::path written; // where the bytes end up
        std::vector<std::string> folder;
    } cases[] = {
        {"a new file", root / "new.txt", root / "new.txt", {}},
        {"an earlier file replaced", root / "earlier.txt", root / "earlier.txt", {}},
        {"missing folders made", root / "a" / "b" / "c.txt", root / "a" / "b" / "c.txt", {"c.txt"}},
        {"through a link, the file it names",
         root / "link.txt",
         root / "builds" / "target.txt",
         {"target.txt"}},
    };
    // A real export of a default state, so the written bytes are of realistic size.
    const std::string bytes = exportBuildFile(MyHomePageState{});
    for (const auto& c : cases) {
        const WriteOutcome outcome = writeFileReplacing(c.path.string(), bytes);
        // The failure text is printed with the case name, so a failing case shows the system's
        // reason.
        EXPECT_TRUE(outcome.written) << c.name << ": " << outcome.failure.text();
        EXPECT_EQ(readFile(c.written), bytes) << c.name;
        if (!c.folder.empty()) {
            EXPECT_EQ(namesIn(c.written.parent_path()), c.folder) << c.name;
        }
    }
    // The link is still a link; no temporary file is left beside any of them.
    EXPECT_TRUE(fs::is_symlink(root / "link.txt"));
    // The top-level listing holds only the names the cases made, with link.txt still present and
    // no extra name from a temporary file.
    EXPECT_EQ(namesIn(root),
              (std::vector<std::string>{"a", "builds", "earlier.txt", "link.txt", "new.txt"}));
}

TEST(WriteFileReplacing, AReplacedFileKeepsItsPermissions) {
    const ScratchFolder scratch("file-access-mode");
    const fs::path path = scratch.path() / "kept.txt";
    writeBytes(path, kEarlier);
    // Mode 0640 is set first and must survive the replacement; the check below masks with 0777,
    // dropping the file-type bits from st_mode.
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    ASSERT_TRUE(writeFileReplacing(path.string(), "{}").written);
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

// None of these paths can take a regular file; each case must fail with its own reason and change
// nothing on disk.
TEST(WriteFileReplacing, RefusesWhatIsNoFileAndLeavesEverythingAsItWas) {
    const ScratchFolder scratch("file-access-refused");
    const fs::path& root = scratch.path();
    fs::create_directory(root / "folder");
    // ASSERT so that the pipe case never runs against a path that was not created.
    ASSERT_EQ(mkfifo((root / "pipe").c_str(), 0600), 0);
    writeBytes(root / "plain", kEarlier);
    // Taken after setup, so any name a refused write left behind would show at the end.
    const std::vector<std::string> before = namesIn(root);
    const struct {
        const char* name;
        std::string path;
        const char* reason;
    } cases[] = {
        {"a folder", (root / "folder").string(), "it is a folder"},
        {"a named pipe", (root / "pipe").string(), "it is a named pipe"},
        {"a file where a folder should be", (root / "plain" / "x.txt").string(), "Not a directory"},
        {"a folder under a file", (root / "plain" / "sub" / "x.txt").string(), "Not a directory"},
        {"no file name", (root / "folder").string() + "/", "no file name"},
        {"nothing at all", "", "no file name"},
    };
    for (const auto& c : cases) {
        const WriteOutcome outcome = writeFileReplacing(c.path, "{}");
        EXPECT_FALSE(outcome.written) << c.name;
        // The text is "cannot write ", the path exactly as given, ": " and the reason; "Not a
        // directory" is the system's text when a path goes through the regular file plain.
        EXPECT_EQ(outcome.failure.text(), "cannot write " + c.path + ": " + c.reason) << c.name;
    }
    // Together these show that nothing was created at the top level or inside folder, and that
    // plain kept its bytes.
    EXPECT_EQ(namesIn(root), before);
    EXPECT_TRUE(fs::is_empty(root / "folder"));
    EXPECT_EQ(readFile(root / "plain"), kEarlier);
}

// A write that fails part-way (here: the file-size limit) leaves the earlier file with its bytes,
// no temporary file and none of the folders it made.
TEST(WriteFileReplacing, AWriteBeyondTheFileSizeLimitKeepsTheEarlierFile) {
    const ScratchFolder scratch("file-access-fsize");
    const fs::path& root = scratch.path();
    writeBytes(root / "ganyu.txt", kEarlier);
    const std::vector<std::string> before = namesIn(root);
    const std::string bytes = exportBuildFile(MyHomePageState{});
    // The export must be larger than the 2048-byte limit set below, or the write would not fail
    // part-way.
    ASSERT_GT(bytes.size(), 2048u);
    const struct {
        const char* name;
        fs::path path;
    } cases[] = {
        {"over an earlier file", root / "ganyu.txt"},
        {"into folders it makes", root / "new" / "folders" / "ganyu.txt"},
    };
    for (const auto& c : cases) {
        // The limit is set inside the child, so it governs only the child's write, and the parent
        // then checks the files.
        const ChildOutcome child = runInChild([&] {
            childtest::limitFileSize(2048);
            const WriteOutcome outcome = writeFileReplacing(c.path.string(), bytes);
            // Code 1 means written and 0 refused; the report carries the failure text back to the
            // parent.
            return ChildResult{outcome.written ? 1 : 0, outcome.failure.text()};
        });
        // Reported means the child returned its result instead of ending some other way, so code
        // and report are meaningful.
        ASSERT_EQ(child.end, ChildOutcome::End::Reported) << c.name;
        EXPECT_EQ(child.code, 0) << c.name << ": the write did not fail";
        EXPECT_EQ(child.report, "cannot write " + c.path.string() + ": File too large") << c.name;
        EXPECT_EQ(readFile(root / "ganyu.txt"), kEarlier) << c.name;
        // For the second case this shows that the folders new and new/folders were removed again.
        EXPECT_EQ(namesIn(root), before) << c.name;
    }
}

// The longest name a file system takes (255 bytes: here 85 characters of three bytes each) is
// written and replaced like any other: the temporary file beside it has a short name of its own.
// One byte more is the file system's refusal, and leaves nothing behind.
TEST(WriteFileReplacing, WritesANameAsLongAsTheFileSystemTakes) {
    const ScratchFolder scratch("file-access-long-name");
    const fs::path& root = scratch.path();
    std::string snow;
    for (int i = 0; i < 85; ++i) {
        // 85 characters of three bytes each make exactly 255 bytes, as the ASSERT below checks.
        snow += "\u96EA"; // U+96EA, three bytes in UTF-8
    }
    ASSERT_EQ(snow.size(), 255u);
    const std::string letters(255, 'a');
    // The 255-letter file exists beforehand, so the third case is a replacement and the fourth
    // differs only by one byte more of name.
    writeBytes(root / letters, kEarlier);
    const std::string bytes = exportBuildFile(MyHomePageState{});
    const struct {
        const char* name;
        std::string file;
        bool written;
        std::string failure;
    } cases[] = {
        {"a new file of 255 bytes' name", snow, true, ""},
        {"the same file replaced", snow, true, ""},
        {"an earlier file of 255 letters replaced", letters, true, ""},
        {"a name of 256 bytes", letters + "b", false,
         "cannot write " + (root / (letters + "b")).string() + ": File name too long"},
    };
    for (const auto& c : cases) {
        // The first two cases use the same name, so the second replaces the file the first
        // created.
        const WriteOutcome outcome = writeFileReplacing((root / c.file).string(), bytes);
        EXPECT_EQ(outcome.written, c.written) << c.name;
        EXPECT_EQ(outcome.failure.text(), c.failure) << c.name;
        if (c.written) {
            EXPECT_EQ(readFile(root / c.file), bytes) << c.name;
        }
    }
    // Only the two 255-byte names remain: no temporary file and no file of the 256-byte name.
    EXPECT_EQ(namesIn(root), (std::vector<std::string>{letters, snow}));
}

// A path holding a NUL byte names no file: the system's calls would stop at the NUL and touch
// the file named by what stands before it. Refused, and that file is left alone.
TEST(FileAccess, APathHoldingANulByteIsRefused) {
    const ScratchFolder scratch("file-access-nul");
    const fs::path& root = scratch.path();
    writeBytes(root / "build", kEarlier);
    // The first case's path starts with this existing file's name, so a call stopping at the NUL
    // would reach it.
    const std::string before = (root / "build").string();
    const struct {
        const char* name;
        std::string path;
        std::string shown;
    } cases[] = {
        {"a NUL after an existing file's name", before + std::string(1, '\0') + ".txt",
         before + "\\0.txt"},
        {"a NUL after a folder's name", root.string() + std::string(1, '\0') + "/x.txt",
         root.string() + "\\0/x.txt"},
        {"a NUL alone", std::string(1, '\0'), "\\0"},
    };
    for (const auto& c : cases) {
        // Both the write and the read must refuse the same path, each with its own verb in the
        // text.
        const WriteOutcome written = writeFileReplacing(c.path, "{}");
        EXPECT_FALSE(written.written) << c.name;
        EXPECT_EQ(written.failure.text(), "cannot write " + c.shown + ": the path holds a NUL byte")
            << c.name;
        const ReadOutcome read = readRegularFile(c.path, 1000);
        // A refused read reports Unreadable and gives no bytes.
        EXPECT_EQ(read.status, ReadOutcome::Status::Unreadable) << c.name;
        EXPECT_EQ(read.bytes, "") << c.name;
        EXPECT_EQ(read.failure.text(), "cannot read " + c.shown + ": the path holds a NUL byte")
            << c.name;
    }
    // The file named before the NUL keeps its bytes and nothing new appears in the folder.
    EXPECT_EQ(readFile(root / "build"), kEarlier);
    EXPECT_EQ(namesIn(root), (std::vector<std::string>{"build"}));
}

// The notice shows a path of at most 80 columns whole; a longer one keeps 40 columns of its
// beginning and 39 of its end around "…", and the words around the path stay whole.
TEST(FileFailure, TheNoticeShortensALongPathInItsMiddleOnly) {
    // ASCII letters take one column each and 甘 two, so the Chinese case tests columns, not bytes.
    const std::string letters300(300, 'n');
    std::string han17;
    std::string han100;
    for (int i = 0; i < 100; ++i) {
        han100 += "甘";
        if (i < 17) {
            han17 += "甘";
        }
    }
    const struct {
        const char* name;
        // A FileFailure is built from three parts, the words before the path, the path and the
        // words after it, and noticeText shortens only the middle one.
        FileFailure failure;
        std::string notice;
    } cases[] = {
        {"a short path, whole",
         {"cannot write ", "/tmp/ganyu.txt", ": File too large"},
         "cannot write /tmp/ganyu.txt: File too large"},
        {"a path of exactly 80 columns, whole",
         {"cannot write ", "/" + std::string(79, 'a'), ": File name too long"},
         "cannot write /" + std::string(79, 'a') + ": File name too long"},
        {"a path of 81 columns: 40 and 39 around the ellipsis",
         {"cannot write ", "/" + std::string(80, 'a'), ": File name too long"},
         "cannot write /" + std::string(39, 'a') + "…" + std::string(39, 'a') +
             ": File name too long"},
        {"a name of 300 letters",
         {"cannot write ", "/tmp/" + letters300 + ".txt", ": File name too long"},
         "cannot write /tmp/" + std::string(35, 'n') + "…" + std::string(35, 'n') +
             ".txt: File name too long"},
        {"a refused read with no words before the path",
         {"", "/home/" + std::string(200, 'x') + "/b", " is a folder, not a file"},
         "/home/" + std::string(34, 'x') + "…" + std::string(37, 'x') +
             "/b is a folder, not a file"},
        // "/文档/" takes 6 columns and 17 characters 34 more; the end's ".txt" 4 and 17
        // characters 34, as an 18th would pass 39.
        {"a Chinese name, two columns a character",
         {"cannot write ", "/文档/" + han100 + ".txt", ": File name too long"},
         "cannot write /文档/" + han17 + "…" + han17 + ".txt: File name too long"},
        {"a long reason stays whole",
         {"cannot write ", "/a.txt", ": " + std::string(200, 'r')},
         "cannot write /a.txt: " + std::string(200, 'r')},
    };
    for (const auto& c : cases) {
        // text(), used in the other tests, keeps the path whole; only noticeText shortens it.
        EXPECT_EQ(c.failure.noticeText(), c.notice) << c.name;
    }
}

// A name far longer than any file system takes fails to be written; its notice shortens the path.
TEST(FileFailure, AFailedWriteOfALongNameNamesItShortenedInTheNotice) {
    const ScratchFolder scratch("file-access-long");
    // 300 letters plus ".txt" is past the 255-byte name limit shown above, so the write is refused
    // by the file system.
    const std::string path = (scratch.path() / (std::string(300, 'n') + ".txt")).string();
    const WriteOutcome outcome = writeFileReplacing(path, "{}");
    EXPECT_FALSE(outcome.written);
    EXPECT_EQ(outcome.failure.text(), "cannot write " + path + ": File name too long");
    // The path is all ASCII, so 40 and 39 bytes are also 40 and 39 columns and substr gives the
    // expected ends.
    EXPECT_EQ(outcome.failure.noticeText(), "cannot write " + path.substr(0, 40) + "…" +
                                                path.substr(path.size() - 39) +
                                                ": File name too long");
    // The refused write left the folder empty.
    EXPECT_TRUE(fs::is_empty(scratch.path()));
}

// A program that writes the player's files calls ignoreFileSizeSignal at start: then a write past
// the file-size limit fails like any other, where SIGXFSZ as the system leaves it would end the
// process part-way, with the earlier file kept but the temporary file left beside it. The case
// without the call shows that the child meets the signal as a program does.
TEST(IgnoreFileSizeSignal, AWritePastTheLimitFailsInsteadOfEndingTheProcess) {
    const std::string bytes = exportBuildFile(MyHomePageState{});
    ASSERT_GT(bytes.size(), 2048u);
    std::string longName;
    for (int i = 0; i < 85; ++i) {
        longName += "\u96EA";
    }
    const struct {
        const char* name;
        bool ignoring;
        std::string file;
        ChildOutcome::End end;
        // The count of temporary files the case expects to find beside the earlier file after the
        // child ends.
        std::size_t temporaryFiles;
    } cases[] = {
        {"ignored", true, "ganyu.txt", ChildOutcome::End::Reported, 0},
        {"ignored, a name of 255 bytes", true, longName, ChildOutcome::End::Reported, 0},
        {"as the system leaves it", false, "ganyu.txt", ChildOutcome::End::Crashed, 1},
    };
    for (const auto& c : cases) {
        // A fresh folder for each case, so a temporary file left by the crash case cannot change
        // another case's count.
        const ScratchFolder scratch("file-access-fsize-signal");
        const fs::path path = scratch.path() / c.file;
        writeBytes(path, kEarlier);
        const ChildOutcome child = runInChild([&] {
            childtest::lowerFileSizeLimit(2048);
            if (c.ignoring) {
                // Only the ignoring cases call it, before the write; the last case leaves the
                // signal as the system set it.
                ignoreFileSizeSignal();
            }
            const WriteOutcome outcome = writeFileReplacing(path.string(), bytes);
            return ChildResult{outcome.written ? 1 : 0, outcome.failure.text()};
        });
        // Crashed for the last case shows the child was ended by the signal before it could
        // report.
        EXPECT_EQ(child.end, c.end) << c.name;
        if (c.end == ChildOutcome::End::Reported) {
            EXPECT_EQ(child.code, 0) << c.name << ": the write did not fail";
            EXPECT_EQ(child.report, "cannot write " + path.string() + ": File too large") << c.name;
        }
        EXPECT_EQ(readFile(path), kEarlier) << c.name;
        // One name for the earlier file plus the expected temporary files: none when the signal is
        // ignored, one after the crash.
        EXPECT_EQ(namesIn(scratch.path()).size(), 1 + c.temporaryFiles) << c.name;
    }
}

// The same on a file system that is full: a tmpfs of its own, mounted in the child's own mount
// namespace, which needs root and a system that allows it.
TEST(WriteFileReplacing, AWriteToAFullDiskKeepsTheEarlierFile) {
    const ScratchFolder scratch("file-access-full");
    const std::string disk = scratch.path().string();
    const std::string bytes = exportBuildFile(MyHomePageState{});
    const ChildOutcome child = runInChild([&] {
        // mountTmpfs returns an empty text on success or a reason; kChildSkip carries that reason
        // back so the parent skips instead of failing.
        if (std::string why = childtest::mountTmpfs(disk, "64k"); !why.empty()) {
            return ChildResult{childtest::kChildSkip, why};
        }
        // The earlier file is written before the disk is filled, so it exists with its bytes when
        // the writes fail.
        writeBytes(disk + "/ganyu.txt", kEarlier);
        if (!childtest::fillUp(disk)) {
            // Code 2 tells a failed setup apart from a write that succeeded (1) and the expected
            // failures (0).
            return ChildResult{2, "cannot fill the disk"};
        }
        const WriteOutcome over = writeFileReplacing(disk + "/ganyu.txt", bytes);
        // The second write must also make the folder new, which the full disk refuses as well.
        const WriteOutcome beside = writeFileReplacing(disk + "/new/hutao.txt", bytes);
        // One report joins both failure texts, the earlier file's bytes and the listing, each name
        // followed by a space, so a single comparison checks all of them.
        std::string report = over.failure.text() + "\n" + beside.failure.text() + "\n" +
                             readFile(disk + "/ganyu.txt") + "\n";
        for (const std::string& name : namesIn(disk)) {
            report += name + " ";
        }
        return ChildResult{over.written || beside.written ? 1 : 0, report};
    });
    ASSERT_EQ(child.end, ChildOutcome::End::Reported);
    if (child.code == childtest::kChildSkip) {
        GTEST_SKIP() << child.report;
    }
    EXPECT_EQ(child.code, 0) << "a write to the full disk succeeded";
    // The listing holds only filler and the earlier file: no folder new and no temporary file.
    EXPECT_EQ(child.report, "cannot write " + disk + "/ganyu.txt: No space left on device\n" +
                                "cannot write " + disk +
                                "/new/hutao.txt: No space left on device\n" + kEarlier +
                                "\nfiller ganyu.txt ");
}

TEST(ReadRegularFile, ReadsARegularFileUpToTheLimitAndRefusesEverythingElse) {
    const ScratchFolder scratch("file-access-read");
    const fs::path& root = scratch.path();
    // full.txt holds exactly this many bytes and over.txt one more, so the bound is tested from
    // both sides.
    constexpr std::size_t limit = 1000;
    writeBytes(root / "build.txt", kEarlier);
    writeBytes(root / "empty.txt", "");
    writeBytes(root / "full.txt", std::string(limit, 'x'));
    writeBytes(root / "over.txt", std::string(limit + 1, 'x'));
    fs::create_directory(root / "folder");
    ASSERT_EQ(mkfifo((root / "pipe").c_str(), 0600), 0);
    // The links test that readRegularFile judges what a link leads to: a link to a device is
    // refused, a link to a file is read, and a dangling link is missing.
    fs::create_symlink("/dev/zero", root / "zero.txt");
    fs::create_symlink(root / "build.txt", root / "link.txt");
    fs::create_symlink(root / "nowhere", root / "dangling.txt");
    using Status = ReadOutcome::Status;
    const struct {
        const char* name;
        std::string path;
        Status status;
        std::string bytes;
        std::string failure;
    } cases[] = {
        {"a build file", root / "build.txt", Status::Read, kEarlier, ""},
        {"no bytes at all", root / "empty.txt", Status::Read, "", ""},
        {"exactly the limit", root / "full.txt", Status::Read, std::string(limit, 'x'), ""},
        {"a link to a file", root / "link.txt", Status::Read, kEarlier, ""},
        {"one byte over the limit", root / "over.txt", Status::TooLarge, "",
         root.string() + "/over.txt holds more than 1000 bytes"},
        {"a folder", root / "folder", Status::NotRegularFile, "",
         root.string() + "/folder is a folder, not a file"},
        {"a named pipe without a writer", root / "pipe", Status::NotRegularFile, "",
         root.string() + "/pipe is a named pipe, not a file"},
        {"a character device", "/dev/zero", Status::NotRegularFile, "",
         "/dev/zero is a device, not a file"},
        {"a link to a device", root / "zero.txt", Status::NotRegularFile, "",
         root.string() + "/zero.txt is a device, not a file"},
        {"a missing file", root / "missing.txt", Status::Unreadable, "",
         "cannot read " + root.string() + "/missing.txt: No such file or directory"},
        {"a link that leads nowhere", root / "dangling.txt", Status::Unreadable, "",
         "cannot read " + root.string() + "/dangling.txt: No such file or directory"},
    };
    for (const auto& c : cases) {
        // A fault here would wait for a writer or read without end: the child's watchdog ends it.
        const ChildOutcome child = runInChild(
            [&] {
                const ReadOutcome outcome = readRegularFile(c.path, limit);
                // The status travels as the child's code, and bytes and failure text are joined
                // with "|" so one comparison checks both.
                return ChildResult{static_cast<int>(outcome.status),
                                   outcome.bytes + "|" + outcome.failure.text()};
            },
            std::chrono::seconds(30));
        // ASSERT, because after a timeout or crash the code and report carry no outcome.
        ASSERT_EQ(child.end, ChildOutcome::End::Reported) << c.name;
        EXPECT_EQ(child.code, static_cast<int>(c.status)) << c.name;
        EXPECT_EQ(child.report, c.bytes + "|" + c.failure) << c.name;
    }
}

TEST(FileKind, NamesWhatAPathLeadsTo) {
    const ScratchFolder scratch("file-access-kind");
    const fs::path& root = scratch.path();
    writeBytes(root / "file", "");
    ASSERT_EQ(mkfifo((root / "pipe").c_str(), 0600), 0);
    // A link to the pipe: fileKind follows links, so it must report the pipe's kind, not a link.
    fs::create_symlink(root / "pipe", root / "link");
    const struct {
        std::string path;
        FileKind kind;
        const char* name;
    } cases[] = {
        {root / "file", FileKind::Regular, "a file"},
        {root.string(), FileKind::Folder, "a folder"},
        {root / "pipe", FileKind::NamedPipe, "a named pipe"},
        {root / "link", FileKind::NamedPipe, "a named pipe"},
        {"/dev/null", FileKind::Device, "a device"},
        {root / "missing", FileKind::Missing, "missing"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fileKind(c.path), c.kind) << c.path;
        // fileKindName gives the words used in the failure texts above, such as "a folder" and "a
        // named pipe".
        EXPECT_EQ(fileKindName(fileKind(c.path)), c.name) << c.path;
    }
}

// The bound of the import stands far above the longest build file the export can write: every
// member at its longest text (integers at the most negative 64-bit value, reals at a 24-character
// shortest text, keys at the longest weapon key) and still 40 times that.
TEST(BuildFileSizeLimit, StandsFarAboveTheLongestBuildFile) {
    MyHomePageState state;
    // Each build-file member is looked up in the field registry and set to its longest text for
    // its kind; members of other kinds keep their default.
    for (const BuildFileMember& member : kBuildFileMembers) {
        const FieldInfo* field = findField(member.field());
        // ASSERT, so a member without a registered field stops the test instead of being skipped.
        ASSERT_NE(field, nullptr) << member.key;
        switch (field->kind) {
        case FieldKind::Integer:
            // The most negative 64-bit integer has the longest decimal text of its type, 20
            // characters with the sign.
            writeField(state, *field, FieldValue{std::numeric_limits<std::int64_t>::min()});
            break;
        case FieldKind::Real:
            // The negated smallest normal double, whose shortest text counts 24 characters as
            // written.
            writeField(state, *field, FieldValue{-2.2250738585072014e-308});
            break;
        case FieldKind::Text:
            writeField(state, *field, FieldValue{std::string("primordialjadewingedspear")});
            break;
        default:
            break;
        }
    }
    const std::string longest = exportBuildFile(state);
    // Shows that a real member is written with its full shortest text, so the bound below is
    // measured on the longest form.
    EXPECT_NE(longest.find(R"("stat1atkpercent":-2.2250738585072014e-308)"), std::string::npos);
    EXPECT_LT(longest.size(), 6000u);
    // The limit must stay above 40 times the longest export, so a valid build file is never
    // refused for its size.
    EXPECT_GT(kBuildFileSizeLimit, 40 * longest.size());
}

} // namespace
} // namespace orr
