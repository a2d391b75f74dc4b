#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "probe/probe_script.h"
#include "support/probe_test_support.h"
#include "support/text_test_support.h"

namespace orr::probe {
namespace {

namespace fs = std::filesystem;
using texttest::lines;
using texttest::readFile;

Outcome probe(const fs::path& folder, const std::string& script) {
    return runProbe(folder / "script.json", script);
}

TEST(CalcProbeBuildFile, ExportWritesTheBuildFileOfTheState) {
    const ScratchFolder scratch("calc-probe-build-file-export");
    const fs::path& folder = scratch.path();
    const std::string path = (folder / "hutao.txt").string();
    const Outcome o = probe(folder, R"([{"set": {"currentcharacter": "hutao", "level": 90,
        "stat1atkpercent": 5.8, "stat1atkpercentOn": true, "manualEM": 12}},
        {"export": ")" + path + R"("}])");
    ASSERT_EQ(o.exitCode, 0) << o.err;
    EXPECT_EQ(o.err, "");
    EXPECT_EQ(lines(o.out).size(), 1u); // the export writes no console line
    const std::string file = readFile(path);
    EXPECT_TRUE(file.starts_with(R"({"character":"hutao","level":90,"normalatklv":8,)")) << file;
    EXPECT_NE(file.find(R"("stat1atkpercentOn":true,"stat1atkpercent":5.8,)"), std::string::npos);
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
    ASSERT_EQ(out.size(), 6u);
    EXPECT_EQ(out[0], readFile(good));
    EXPECT_EQ(out[1], "70");
    EXPECT_EQ(out[2], "witch");
    EXPECT_EQ(out[3], "321");
    EXPECT_EQ(out[4], R"({"character":"xiao","level":80.0})");
    const std::string& state = out[5];
    EXPECT_NE(state.find(R"("currentcharacter":"xiao",)"), std::string::npos);
    EXPECT_NE(state.find(R"("lastcharacter":"ganyu",)"), std::string::npos);
    EXPECT_NE(state.find(R"("level":70,)"), std::string::npos);
    EXPECT_NE(state.find(R"("bennetbasicatkcontroller":"321",)"), std::string::npos);
    EXPECT_NE(state.find(R"("enemylv":3,)"), std::string::npos);
    // ganyu is theme id 0, xiao 7: the last switch stands.
    EXPECT_TRUE(state.ends_with(R"(,"themeId":7})")) << state.substr(state.size() - 40);
    EXPECT_EQ(o.err, "Error: member \"level\" must be an integer (a number without fraction or "
                     "exponent)\n");
}

TEST(CalcProbeBuildFile, BytesThatAreNotUtf8WriteNothing) {
    const ScratchFolder scratch("calc-probe-build-file-latin1");
    const fs::path& folder = scratch.path();
    const std::string path = (folder / "latin1.txt").string();
    std::ofstream(path, std::ios::binary) << "{\"character\":\"caf\xE9\"}";
    const Outcome o = probe(folder, R"([{"import": ")" + path + R"("}])");
    ASSERT_EQ(o.exitCode, 0) << o.err;
    EXPECT_EQ(lines(o.out).size(), 1u);
    EXPECT_EQ(o.err, "");
    EXPECT_EQ(o.out.find("themeId"), std::string::npos);
}

TEST(CalcProbeBuildFile, BadArgumentsAndMissingFiles) {
    const ScratchFolder scratch("calc-probe-build-file-bad");
    const fs::path& folder = scratch.path();
    const struct {
        const char* name;
        std::string script;
        int exitCode;
        const char* message;
    } cases[] = {
        {"export without a path", R"([{"export": 5}])", kExitBadScript,
         "step 1 (\"export\"): expects the path of the file to write"},
        {"import with an empty path", R"([{"import": ""}])", kExitBadScript,
         "step 1 (\"import\"): expects the path of the file to read"},
        {"import of a missing file", R"([{"import": "/nonexistent/build.txt"}])", kExitUsage,
         "step 1 (\"import\"): cannot read /nonexistent/build.txt"},
        {"export into a missing folder", R"([{"export": "/nonexistent/build.txt"}])", kExitUsage,
         "step 1 (\"export\"): cannot write /nonexistent/build.txt"},
    };
    for (const auto& c : cases) {
        const Outcome o = probe(folder, c.script);
        EXPECT_EQ(o.exitCode, c.exitCode) << c.name;
        EXPECT_NE(o.err.find(c.message), std::string::npos) << c.name << ": " << o.err;
    }
}

} // namespace
} // namespace orr::probe
