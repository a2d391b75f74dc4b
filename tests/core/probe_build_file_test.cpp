/*
 * Tests for the calc-probe "export" and "import" steps, which write the state's build file to a
 * path and read one back into the state. Each test writes a JSON script into a scratch folder
 * through probe and checks the exit code, the standard output lines, the standard error text and
 * the files left on disk. Cases that could hang, could be ended by a signal, or need a file-size
 * limit or a mount run inside childtest::runInChild. Those children report their exit code and a
 * text, usually standard output and standard error joined by "|". The checks cover the written
 * bytes, console lines, failure messages, and that no earlier file or temporary file is left
 * changed.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "handlers/build_file.h"
#include "probe/probe_script.h"
#include "support/child_process_support.h"
#include "support/probe_test_support.h"
#include "support/text_test_support.h"

namespace orr::probe {
namespace {

namespace fs = std::filesystem;
using texttest::lines;
using texttest::readFile;

// The script is stored as script.json inside the folder, so every later listing of that folder
// expects script.json beside the build files.
Outcome probe(const fs::path& folder, const std::string& script) {
    return runProbe(folder / "script.json", script);
}

TEST(CalcProbeBuildFile, ExportWritesTheBuildFileOfTheState) {
    const ScratchFolder scratch("calc-probe-build-file-export");
    const fs::path& folder = scratch.path();
    const std::string path = (folder / "hutao.txt").string();
    // Only a few fields are set; every member not set keeps its default and still appears in the
    // exported file.
    const Outcome o = probe(folder, R"([{"set": {"currentcharacter": "hutao", "level": 90,
        "stat1atkpercent": 5.8, "stat1atkpercentOn": true, "manualEM": 12}},
        {"export": ")" + path + R"("}])");
    ASSERT_EQ(o.exitCode, 0) << o.err;
    EXPECT_EQ(o.err, "");
    // The single line is the state's output line; the export adds no line of its own.
    EXPECT_EQ(lines(o.out).size(), 1u); // the export writes no console line
    const std::string file = readFile(path);
    // normalatklv is never set, so the 8 here is the default value, written in member order right
    // after character and level.
    EXPECT_TRUE(file.starts_with(R"({"character":"hutao","level":90,"normalatklv":8,)")) << file;
    // The switch member is written before its value, and the real 5.8 keeps its fraction in the
    // file.
    EXPECT_NE(file.find(R"("stat1atkpercentOn":true,"stat1atkpercent":5.8,)"), std::string::npos);
    // manualEM is written as 12 even though its switch manualEMOn stays false: a value goes into
    // the file whatever its switch holds.
    EXPECT_TRUE(file.ends_with(R"("manualEMOn":false,"manualEM":12,"manualDMGpercentOn":false,)"
                               R"("manualDMGpercent":0,"manualresdebuffOn":false,)"
                               R"("manualresdebuff":0})"));
}

TEST(CalcProbeBuildFile, ImportWritesConsoleLinesThenTheOutputAndNoticesOnStandardError) {
    const ScratchFolder scratch("calc-probe-build-file-import");
    const fs::path& folder = scratch.path();
    const std::string good = (folder / "good.txt").string();
    const std::string bad = (folder / "bad.txt").string();
    // Written by an export of the first state, then imported into a state that shows ayaka;
    // the second file fails at its level, after its character.
    std::ofstream(bad, std::ios::binary) << R"({"character":"xiao","level":80.0})";
    // Ganyu's state is exported with level 70, then changed to Ayaka at level 1. The good file is
    // imported back, then the bad file, and a later set shows the script keeps running after the
    // failed import.
    const Outcome o = probe(folder, R"([
        {"set": {"level": 70, "artifactAselect": "witch", "bennetbasicatk": 321}},
        {"export": ")" + good + R"("},
        {"set": {"currentcharacter": "ayaka", "level": 1, "artifactAselect": "blizzard"}},
        {"import": ")" + good + R"("},
        {"import": ")" + bad + R"("},
        {"set": {"enemylv": 3}}
    ])");
    ASSERT_EQ(o.exitCode, 0) << o.err;
    const std::vector<std::string> out = lines(o.out);
    // The good import prints the file's text followed by the values 70, witch and 321. The bad
    // import prints only its text. The last line is the state's output line.
    ASSERT_EQ(out.size(), 6u);
    EXPECT_EQ(out[0], readFile(good));
    EXPECT_EQ(out[1], "70");
    EXPECT_EQ(out[2], "witch");
    EXPECT_EQ(out[3], "321");
    EXPECT_EQ(out[4], R"({"character":"xiao","level":80.0})");
    const std::string& state = out[5];
    EXPECT_NE(state.find(R"("currentcharacter":"xiao",)"), std::string::npos);
    EXPECT_NE(state.find(R"("lastcharacter":"ganyu",)"), std::string::npos);
    // Level stays 70 from the good import because the bad file's level was refused; the bad file's
    // character was still applied.
    EXPECT_NE(state.find(R"("level":70,)"), std::string::npos);
    // In the state this value appears under a controller name and as text, not as the integer that
    // was set.
    EXPECT_NE(state.find(R"("bennetbasicatkcontroller":"321",)"), std::string::npos);
    EXPECT_NE(state.find(R"("enemylv":3,)"), std::string::npos);
    // ganyu is theme id 0, xiao 7: the last switch stands.
    EXPECT_TRUE(state.ends_with(R"(,"themeId":7})")) << state.substr(state.size() - 40);
    // A build file that fails to import is a notice on standard error with exit code 0, not a bad
    // script.
    EXPECT_EQ(o.err, "Error: member \"level\" must be an integer (a number without fraction or "
                     "exponent)\n");
}

TEST(CalcProbeBuildFile, BytesThatAreNotUtf8WriteNothing) {
    const ScratchFolder scratch("calc-probe-build-file-latin1");
    const fs::path& folder = scratch.path();
    const std::string path = (folder / "latin1.txt").string();
    // 0xE9 on its own is not valid UTF-8, so the whole file is refused.
    std::ofstream(path, std::ios::binary) << "{\"character\":\"caf\xE9\"}";
    const Outcome o = probe(folder, R"([{"import": ")" + path + R"("}])");
    ASSERT_EQ(o.exitCode, 0) << o.err;
    // Only the output line appears: the file's text is not echoed, and standard error is empty.
    EXPECT_EQ(lines(o.out).size(), 1u);
    EXPECT_EQ(o.err, "");
    // The previous test shows themeId in the output line once an import switches the character;
    // its absence here shows this import changed nothing.
    EXPECT_EQ(o.out.find("themeId"), std::string::npos);
}

TEST(CalcProbeBuildFile, ExportMakesMissingFoldersAndReplacesAnEarlierFile) {
    const ScratchFolder scratch("calc-probe-build-file-folders");
    const fs::path& folder = scratch.path();
    // Neither "new" nor "folders" exists yet; the export must create both.
    const fs::path path = folder / "new" / "folders" / "ganyu.txt";
    // The earlier file holds "{}" and must be fully replaced by the second export.
    std::ofstream(folder / "earlier.txt", std::ios::binary) << "{}";
    const Outcome o = probe(folder, R"([{"export": ")" + path.string() + R"("},
        {"set": {"level": 90}}, {"export": ")" +
                                        (folder / "earlier.txt").string() + R"("}])");
    ASSERT_EQ(o.exitCode, 0) << o.err;
    // The first export runs on the untouched state, whose defaults are ganyu at level 80.
    EXPECT_TRUE(readFile(path).starts_with(R"({"character":"ganyu","level":80,)"));
    EXPECT_TRUE(
        readFile(folder / "earlier.txt").starts_with(R"({"character":"ganyu","level":90,)"));
    // The new folder holds exactly one entry, so no temporary file is left beside the written one.
    EXPECT_EQ(std::distance(fs::directory_iterator(path.parent_path()), fs::directory_iterator()),
              1);
}

// Every file an export cannot write or an import cannot use makes the script a bad one (exit
// code 2), named in the message; nothing is imported from a file that is no build file.
TEST(CalcProbeBuildFile, FilesTheStepsCannotUseAreBadScripts) {
    const ScratchFolder scratch("calc-probe-build-file-bad");
    const fs::path& folder = scratch.path();
    const std::string root = folder.string();
    // A named pipe with no writer would block a plain open for reading, which is why every case
    // runs in a child with a watchdog.
    ASSERT_EQ(mkfifo((folder / "pipe.txt").c_str(), 0600), 0);
    // Through this link an import would reach a device that never ends, so the type must be
    // checked after following the link.
    fs::create_symlink("/dev/zero", folder / "zero.txt");
    fs::create_directory(folder / "folder.txt");
    // The text is one more than the limit of spaces plus the opening member, so the file is over
    // kBuildFileSizeLimit; the expected message gives the limit as 262144 bytes.
    std::ofstream(folder / "huge.txt", std::ios::binary)
        << R"({"character":"xiao")" << std::string(kBuildFileSizeLimit, ' ') << "}";
    // "plain" is a regular file, used below as if it were a folder in the "export below a file"
    // case.
    std::ofstream(folder / "plain", std::ios::binary) << "{}";
    const struct {
        const char* name;
        std::string script;
        const std::string message;
    } cases[] = {
        {"export without a path", R"([{"export": 5}])",
         "step 1 (\"export\"): expects the path of the file to write"},
        {"import with an empty path", R"([{"import": ""}])",
         "step 1 (\"import\"): expects the path of the file to read"},
        {"import of a missing file", R"([{"import": "/nonexistent/build.txt"}])",
         "step 1 (\"import\"): cannot read /nonexistent/build.txt: No such file or directory"},
        {"import of a folder", R"([{"import": ")" + root + R"(/folder.txt"}])",
         "step 1 (\"import\"): " + root + "/folder.txt is a folder, not a file"},
        {"import of a named pipe without a writer", R"([{"import": ")" + root + R"(/pipe.txt"}])",
         "step 1 (\"import\"): " + root + "/pipe.txt is a named pipe, not a file"},
        {"import of a device", R"([{"import": "/dev/zero"}])",
         "step 1 (\"import\"): /dev/zero is a device, not a file"},
        {"import of a link to a device", R"([{"import": ")" + root + R"(/zero.txt"}])",
         "step 1 (\"import\"): " + root + "/zero.txt is a device, not a file"},
        {"import of a file larger than a build file", R"([{"import": ")" + root + R"(/huge.txt"}])",
         "step 1 (\"import\"): " + root + "/huge.txt holds more than 262144 bytes"},
        {"export onto a folder", R"([{"export": ")" + root + R"(/folder.txt"}])",
         "step 1 (\"export\"): cannot write " + root + "/folder.txt: it is a folder"},
        {"export onto a named pipe", R"([{"export": ")" + root + R"(/pipe.txt"}])",
         "step 1 (\"export\"): cannot write " + root + "/pipe.txt: it is a named pipe"},
        {"export below a file", R"([{"export": ")" + root + R"(/plain/x.txt"}])",
         "step 1 (\"export\"): cannot write " + root + "/plain/x.txt: Not a directory"},
    };
    // Each case gets a fresh child, so one that hangs or crashes cannot affect the others.
    for (const auto& c : cases) {
        // A step that waited on the pipe or read the device without end would never return:
        // the child's watchdog ends it.
        const childtest::ChildOutcome child = childtest::runInChild(
            [&] {
                const Outcome o = probe(folder, c.script);
                // The report puts standard output before "|" and standard error after it.
                return childtest::ChildResult{o.exitCode, o.out + "|" + o.err};
            },
            std::chrono::seconds(30));
        // Reported means the child returned its result instead of being ended by a signal or the
        // 30-second watchdog.
        ASSERT_EQ(child.end, childtest::ChildOutcome::End::Reported) << c.name;
        EXPECT_EQ(child.code, kExitBadScript) << c.name;
        // The report starts with "|", so standard output stayed empty: a bad script prints no
        // output line.
        EXPECT_TRUE(child.report.starts_with("|")) << c.name << ": printed " << child.report;
        EXPECT_NE(child.report.find(c.message), std::string::npos)
            << c.name << ": " << child.report;
    }
    // After all cases, the exports onto the folder, the pipe and the path below "plain" have
    // changed none of them.
    EXPECT_TRUE(fs::is_empty(folder / "folder.txt"));
    EXPECT_TRUE(fs::is_fifo(folder / "pipe.txt"));
    EXPECT_EQ(readFile(folder / "plain"), "{}");
}

// Content placed in a target before an export; every export that fails must leave these exact
// bytes.
const std::string kEarlierFile = R"({"character":"xiao"})";

// 85 characters of three bytes: the longest name a file system takes.
std::string longestName() {
    std::string name;
    for (int i = 0; i < 85; ++i) {
        // Each repeat adds three bytes, so the loop builds a 255-byte name.
        name += "\u96EA";
    }
    return name;
}

// A path holding a NUL byte is a bad script: neither step touches the file named by what stands
// before the NUL.
TEST(CalcProbeBuildFile, APathHoldingANulByteIsABadScript) {
    const ScratchFolder scratch("calc-probe-build-file-nul");
    const fs::path& folder = scratch.path();
    const std::string root = folder.string();
    // This file is named by the text before the NUL in the "export" and "import" cases, so it must
    // keep its bytes.
    std::ofstream(folder / "build", std::ios::binary) << kEarlierFile;
    const struct {
        const char* name;
        std::string script;
        std::string message;
    } cases[] = {
        {"export", R"([{"export": ")" + root + R"(/build\u0000.txt"}])",
         "step 1 (\"export\"): cannot write " + root +
             "/build\\0.txt: the path holds a NUL byte\n"},
        {"export to a new name", R"([{"export": ")" + root + R"(/new\u0000"}])",
         "step 1 (\"export\"): cannot write " + root + "/new\\0: the path holds a NUL byte\n"},
        {"import", R"([{"import": ")" + root + R"(/build\u0000.txt"}])",
         "step 1 (\"import\"): cannot read " + root + "/build\\0.txt: the path holds a NUL byte\n"},
    };
    // These run in the parent because a NUL path is refused before any file is opened.
    for (const auto& c : cases) {
        const Outcome o = probe(folder, c.script);
        EXPECT_EQ(o.exitCode, kExitBadScript) << c.name;
        // Standard output is empty because the script stops at step 1, before the output line is
        // printed.
        EXPECT_EQ(o.out, "") << c.name;
        // The message shows the NUL as the two characters "\0", so the path text stays printable.
        EXPECT_TRUE(o.err.ends_with(c.message)) << c.name << ": " << o.err;
    }
    EXPECT_EQ(readFile(folder / "build"), kEarlierFile);
    // No file named "new" was created by the second case.
    EXPECT_EQ(namesIn(folder), (std::vector<std::string>{"build", "script.json"}));
}

// A file of the longest name a file system takes is written and read back.
TEST(CalcProbeBuildFile, ExportAndImportAFileOfTheLongestName) {
    const ScratchFolder scratch("calc-probe-build-file-long-name");
    const fs::path& folder = scratch.path();
    const fs::path path = folder / longestName();
    // 255 bytes is the name length most file systems allow, checked here before the script runs.
    ASSERT_EQ(path.filename().string().size(), 255u);
    std::ofstream(path, std::ios::binary) << kEarlierFile;
    // Hu Tao is exported over the earlier file, the character is switched to Xiao, and the same
    // file is imported again. The output line then shows whether the import brought Hu Tao back.
    const Outcome o =
        probe(folder, R"([{"set": {"currentcharacter": "hutao"}}, {"export": ")" + path.string() +
                          R"("}, {"set": {"currentcharacter": "xiao"}},
                                        {"import": ")" +
                          path.string() + R"("}])");
    ASSERT_EQ(o.exitCode, 0) << o.err;
    EXPECT_NE(o.out.find(R"("currentcharacter":"hutao")"), std::string::npos);
    EXPECT_NE(readFile(path).find(R"("character":"hutao")"), std::string::npos);
    // Only the replaced file remains beside the script; no temporary name, which would need to be
    // longer than 255 bytes, is left behind.
    EXPECT_EQ(namesIn(folder), (std::vector<std::string>{"script.json", longestName()}));
}

// calc-probe started under a file-size limit with SIGXFSZ as the system leaves it, as `ulimit -f`
// starts it: the export fails with exit code 2 and its message instead of the signal ending the
// process, the earlier file keeps its bytes and no temporary file stays beside it.
TEST(CalcProbeBuildFile, AnExportPastTheFileSizeLimitFailsWhateverTheSignalWasLeftAt) {
    // The test runs once with a short name and once with a name at the 255-byte limit, each in a
    // fresh scratch folder.
    for (const std::string& name : {std::string("ganyu.txt"), longestName()}) {
        const ScratchFolder scratch("calc-probe-build-file-fsize-signal");
        const fs::path& folder = scratch.path();
        const fs::path path = folder / name;
        std::ofstream(path, std::ios::binary) << kEarlierFile;
        // The script is written by hand because the child calls probeMain with an argv naming this
        // file, not through probe.
        std::ofstream(folder / "script.json", std::ios::binary)
            << R"([{"export": ")" + path.string() + R"("}])";
        const std::string script = (folder / "script.json").string();
        const childtest::ChildOutcome child = childtest::runInChild([&] {
            // 2048 bytes is below the size of a full build file, so the export fails part-way
            // through writing.
            childtest::lowerFileSizeLimit(2048);
            std::ostringstream out;
            std::ostringstream err;
            const char* argv[] = {"calc-probe", script.c_str()};
            // probeMain takes argc, argv and the two streams, so the child can collect what
            // calc-probe prints without a new process.
            const int code = probeMain(2, argv, out, err);
            return childtest::ChildResult{code, out.str() + "|" + err.str()};
        });
        // Reported means probeMain returned; a SIGXFSZ that ended the process would show up as a
        // signal end instead.
        ASSERT_EQ(child.end, childtest::ChildOutcome::End::Reported) << "ended by a signal";
        EXPECT_EQ(child.code, kExitBadScript);
        // The full report is exact: standard output is empty, and standard error carries the
        // "calc-probe: SCRIPT: " prefix before the step's message.
        EXPECT_EQ(child.report, "|calc-probe: " + script + ": step 1 (\"export\"): cannot write " +
                                    path.string() + ": File too large\n");
        EXPECT_EQ(readFile(path), kEarlierFile);
        std::vector<std::string> expected{"script.json", name};
        // namesIn is compared with a sorted list, so the expected names are sorted too; with the
        // long name, the order is not the order written.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(namesIn(folder), expected);
    }
}

// An export that fails part-way ends the script with exit code 2 and leaves the earlier file as
// it was, with no temporary file beside it: under a file-size limit ...
TEST(CalcProbeBuildFile, AnExportBeyondTheFileSizeLimitKeepsTheEarlierFile) {
    const ScratchFolder scratch("calc-probe-build-file-fsize");
    const fs::path& folder = scratch.path();
    const fs::path path = folder / "ganyu.txt";
    std::ofstream(path, std::ios::binary) << kEarlierFile;
    const childtest::ChildOutcome child = childtest::runInChild([&] {
        // The limit is set inside the child so the parent test process keeps its own file-size
        // limit.
        childtest::limitFileSize(2048);
        const Outcome o = probe(folder, R"([{"export": ")" + path.string() + R"("}])");
        return childtest::ChildResult{o.exitCode, o.err};
    });
    ASSERT_EQ(child.end, childtest::ChildOutcome::End::Reported);
    EXPECT_EQ(child.code, kExitBadScript);
    EXPECT_NE(child.report.find("step 1 (\"export\"): cannot write " + path.string() +
                                ": File too large"),
              std::string::npos)
        << child.report;
    EXPECT_EQ(readFile(path), kEarlierFile);
    // The folder is listed by hand and sorted, so the check does not depend on directory iteration
    // order.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"ganyu.txt", "script.json"}));
}

// ... and on a full disk: a tmpfs of its own in the child's own mount namespace, which needs root
// and a system that allows it.
TEST(CalcProbeBuildFile, AnExportToAFullDiskKeepsTheEarlierFile) {
    const std::string& earlier = kEarlierFile;
    const ScratchFolder scratch("calc-probe-build-file-full");
    const std::string disk = scratch.path().string();
    const childtest::ChildOutcome child = childtest::runInChild([&] {
        // A non-empty reason from mountTmpfs means the mount failed; kChildSkip carries that
        // reason back so the parent can skip instead of fail.
        if (std::string why = childtest::mountTmpfs(disk, "64k"); !why.empty()) {
            return childtest::ChildResult{childtest::kChildSkip, why};
        }
        // The script lies beside the disk, which holds only the earlier file and the filler.
        const ScratchFolder scripts("calc-probe-build-file-full-script");
        std::ofstream(disk + "/ganyu.txt", std::ios::binary) << earlier;
        // fillUp takes the tmpfs's remaining space, so the export's write hits a full disk.
        if (!childtest::fillUp(disk)) {
            return childtest::ChildResult{1, "cannot fill the disk"};
        }
        const Outcome o = probe(scripts.path(), R"([{"export": ")" + disk + R"(/ganyu.txt"}])");
        // The report joins the exit code, standard error, the file's bytes after the export, and
        // then a space before each name on the disk.
        std::string report =
            std::to_string(o.exitCode) + "\n" + o.err + readFile(disk + "/ganyu.txt");
        for (const auto& entry : fs::directory_iterator(disk)) {
            report += " " + entry.path().filename().string();
        }
        return childtest::ChildResult{0, report};
    });
    ASSERT_EQ(child.end, childtest::ChildOutcome::End::Reported);
    // Without root, or without a system that allows the mount, the test is skipped with the
    // child's reason.
    if (child.code == childtest::kChildSkip) {
        GTEST_SKIP() << child.report;
    }
    EXPECT_TRUE(child.report.starts_with("2\ncalc-probe: ")) << child.report;
    // The message is followed directly by the earlier file's bytes, so the failed write left them
    // unchanged.
    EXPECT_NE(child.report.find(": step 1 (\"export\"): cannot write " + disk +
                                "/ganyu.txt: No space left on device\n" + earlier),
              std::string::npos)
        << child.report;
    // Directory iteration order is not fixed, so both orders of the two names are accepted. Either
    // way no third, temporary name is present.
    const bool onlyTheFiller = child.report.ends_with(earlier + " filler ganyu.txt") ||
                               child.report.ends_with(earlier + " ganyu.txt filler");
    EXPECT_TRUE(onlyTheFiller) << child.report;
}

// A real that JSON cannot hold, set in a member of the build file, fails the export (exit code
// 2, naming the member) and the earlier file keeps its bytes: written, it would be bare text
// that the import refuses as no JSON. The same real in a field no member holds is not written,
// so the export goes on.
TEST(CalcProbeBuildFile, ARealJsonCannotHoldFailsTheExportAndKeepsTheEarlierFile) {
    const ScratchFolder scratch("calc-probe-build-file-non-finite");
    const fs::path& folder = scratch.path();
    const fs::path path = folder / "ganyu.txt";
    const struct {
        const char* field;
        const char* value;
        const char* shown;
    } cases[] = {
        {"stat1atkpercent", "NaN", "NaN"},
        {"stat3CDpercent", "Infinity", "Infinity"},
        {"stat5ERpercent", "-Infinity", "-Infinity"},
    };
    for (const auto& c : cases) {
        // The earlier file is rewritten before each case, so every case starts from the same
        // bytes.
        std::ofstream(path, std::ios::binary) << kEarlierFile;
        const Outcome o =
            probe(folder, R"([{"set": {")" + std::string(c.field) + R"(": ")" + c.value +
                              R"("}}, {"export": ")" + path.string() + R"("}])");
        // The failure is reported at step 2, the export; the set in step 1 was accepted.
        EXPECT_EQ(o.exitCode, kExitBadScript) << c.field;
        EXPECT_EQ(o.out, "") << c.field;
        // The message names the member and shows the value as it was written in the script.
        EXPECT_TRUE(o.err.ends_with("step 2 (\"export\"): cannot write " + path.string() +
                                    ": member \"" + c.field + "\" holds " + c.shown +
                                    ", which a build file cannot hold\n"))
            << o.err;
        EXPECT_EQ(readFile(path), kEarlierFile) << c.field;
        EXPECT_EQ(namesIn(folder), (std::vector<std::string>{"ganyu.txt", "script.json"}));
    }
    // baseCR is a field no build-file member holds, so its NaN is never written. The export and
    // the import of that file both succeed.
    const Outcome o = probe(folder, R"([{"set": {"baseCR": "NaN"}}, {"export": ")" + path.string() +
                                        R"("}, {"import": ")" + path.string() + R"("}])");
    EXPECT_EQ(o.exitCode, 0) << o.err;
    EXPECT_EQ(o.err, "");
    // The file holds the default character ganyu, so the export replaced the earlier Xiao file.
    EXPECT_TRUE(readFile(path).starts_with(R"({"character":"ganyu",)"));
}

// `set` refuses an integer that the build-file import refuses for the field's member, as a bad
// script naming the field and the member, and any integer beyond +-2^53 in a field no member holds,
// so that no script takes the engine past the range of its integers. The values at each bound are
// taken.
TEST(CalcProbeBuildFile, SetRefusesWhatTheImportRefuses) {
    const ScratchFolder scratch("calc-probe-build-file-set-bounds");
    const fs::path& folder = scratch.path();
    const struct {
        const char* field;
        const char* value;
        const char* why;
    } cases[] = {
        {"level", "9223372036854775807",
         "member \"level\" must be a character level (1, 10, 20 ... 90)"},
        {"level", "37", "member \"level\" must be a character level (1, 10, 20 ... 90)"},
        {"normalatklv", "16", "member \"normalatklv\" must be a talent level from 1 to 15"},
        {"eburstlv", "0", "member \"eburstlv\" must be a talent level from 1 to 15"},
        {"Constellation", "-1",
         "member \"Constellation\" must be a constellation count from 0 to 6"},
        {"weaponlv", "-9223372036854775808",
         "member \"weaponlv\" must be a weapon level (1, 5, 10 ... 90)"},
        {"weaponref", "2147483648", "member \"weaponref\" must be a refinement from 1 to 5"},
        {"fstar", "3", "member \"fstar\" must be a star rating of 4 or 5"},
        {"clv", "21", "member \"clv\" must be an artifact level (1, 4, 8, 12, 16 or 20)"},
        {"artifact4mainstatcat", "12",
         "member \"artifact4mainstatcat\" must be a goblet main-stat code from 1 to 11"},
        {"stat1EM", "9007199254740993",
         "member \"stat1EM\" must be a whole number from -9007199254740992 to 9007199254740992"},
        {"stat5def", "-9007199254740993",
         "member \"stat5def\" must be a whole number from -9007199254740992 to 9007199254740992"},
        {"enemylv", "101", "member \"enemylv\" must be an enemy level from 1 to 100"},
        {"enemydefinput", "-2147483649",
         "member \"enemydefinput\" must be a DEF reduction from 0 to 100"},
        {"enemytype", "83", "member \"enemytype\" must be an enemy type from 1 to 82"},
        {"bennetqlv", "2147483647", "member \"bennetqlv\" must be a level from 1 to 15"},
        {"yunjinpartynum", "5",
         "member \"yunjinpartynum\" must be a number of element types from 1 to 4"},
        {"bennetbasicatk", "1000",
         "member \"bennetbasicatk\" must be a number of at most 3 digits"},
        {"manualCRpercent", "100",
         "member \"manualCRpercent\" must be a number of at most 2 digits"},
        {"kazuhaem", "-1", "member \"kazuhaem\" must be a number of at most 4 digits"},
        {"manualatk", "9223372036854775807",
         "member \"manualatk\" must be a number of at most 4 digits"},
        {"witchstacks", "9223372036854775807",
         "must be a whole number from -9007199254740992 to 9007199254740992"},
        {"raidenresolvestacks", "-9223372036854775808",
         "must be a whole number from -9007199254740992 to 9007199254740992"},
        {"levelatk", "9007199254740993",
         "must be a whole number from -9007199254740992 to 9007199254740992"},
        {"enemydefdebuff", "-9223372036854775807",
         "must be a whole number from -9007199254740992 to 9007199254740992"},
    };
    for (const auto& c : cases) {
        // Step 1 sets level 90 and succeeds, so every refusal is reported at step 2 and named as a
        // field.
        const Outcome o = probe(folder, R"([{"set": {"level": 90}}, {"set": {")" +
                                            std::string(c.field) + R"(": )" + c.value + "}}]");
        EXPECT_EQ(o.exitCode, kExitBadScript) << c.field << " " << c.value;
        EXPECT_EQ(o.out, "") << c.field;
        // The message has the form: field NAME, then the reason, then ", not" and the value as
        // given in the script.
        EXPECT_TRUE(o.err.ends_with("step 2 (\"set\"): field \"" + std::string(c.field) +
                                    "\": " + c.why + ", not " + c.value + "\n"))
            << o.err;
    }
    // Each value sits exactly at the bound its case was just past, for example 15 for normalatklv,
    // 100 for enemylv and plus or minus 9007199254740992 (2^53). All of them are taken in one
    // step.
    const Outcome bounds = probe(folder, R"([{"set": {"normalatklv": 15, "eburstlv": 1,
        "Constellation": 6, "enemylv": 100, "enemydefinput": 0, "manualCRpercent": 99,
        "kazuhaem": 0, "manualatk": 9999, "stat1EM": 9007199254740992,
        "stat5def": -9007199254740992, "witchstacks": -9007199254740992,
        "levelatk": 9007199254740992, "currentcharacter": "yae", "level": 1}},
        {"rebuild": 9}])");
    EXPECT_EQ(bounds.exitCode, 0) << bounds.err;
    // 2^53 comes back with every digit intact, since a double holds each integer up to that size
    // exactly.
    EXPECT_NE(bounds.out.find(R"("stat1EM":9007199254740992,)"), std::string::npos);
}

// An export follows a chain of links as far as the system does: to the end of a chain of 40
// links, as the import reads it; one more is a loop.
TEST(CalcProbeBuildFile, AnExportFollowsAsManyLinksAsTheSystem) {
    // With 40 links the chain ends at the target; with 41 the system reports a loop.
    for (const int links : {40, 41}) {
        const ScratchFolder scratch("calc-probe-build-file-links");
        const fs::path& folder = scratch.path();
        std::ofstream(folder / "target.txt", std::ios::binary) << kEarlierFile;
        // link1 points to link2 and so on; the last link points to target.txt. The chain therefore
        // has exactly as many links as the loop count.
        for (int i = 1; i <= links; ++i) {
            const fs::path next =
                i == links ? fs::path("target.txt") : fs::path("link" + std::to_string(i + 1));
            fs::create_symlink(next, folder / ("link" + std::to_string(i)));
        }
        const std::string first = (folder / "link1").string();
        const Outcome o = probe(folder, R"([{"set": {"currentcharacter": "hutao"}},
            {"export": ")" + first + R"("}, {"import": ")" +
                                            first + R"("}])");
        // link1 is still a link in both cases: the export wrote through the chain and did not
        // replace the first link with a file.
        EXPECT_TRUE(fs::is_symlink(folder / "link1")) << links;
        if (links == 40) {
            EXPECT_EQ(o.exitCode, 0) << o.err;
            // Only the file at the end of the chain received Hu Tao's export.
            EXPECT_TRUE(readFile(folder / "target.txt").starts_with(R"({"character":"hutao",)"));
        } else {
            EXPECT_EQ(o.exitCode, kExitBadScript);
            // The failing step is the export at step 2, and the message names link1, the path
            // given in the script, not the target.
            EXPECT_TRUE(o.err.ends_with("step 2 (\"export\"): cannot write " + first +
                                        ": Too many levels of symbolic links\n"))
                << o.err;
            // With 41 links the target keeps the earlier bytes, because the export refused to
            // write anywhere.
            EXPECT_EQ(readFile(folder / "target.txt"), kEarlierFile);
        }
    }
}

} // namespace
} // namespace orr::probe
