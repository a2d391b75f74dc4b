#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "probe/probe_script.h"
#include "state/field_registry.h"
#include "support/probe_test_support.h"

namespace orr::probe {
namespace {

using json = Json;
namespace fs = std::filesystem;

// Runs calc-probe on a script file holding `script`, in a folder of its own.
Outcome probe(const std::string& script) {
    const ScratchFolder folder("calc-probe-test");
    return runProbe(folder.path() / "script.json", script);
}

// The last line of the output.
std::string lastLine(const std::string& out) {
    std::string text = out;
    if (!text.empty() && text.back() == '\n') {
        text.pop_back();
    }
    return text.substr(text.rfind('\n') == std::string::npos ? 0 : text.rfind('\n') + 1);
}

TEST(CalcProbe, EmptyScriptPrintsTheDefaultState) {
    const Outcome o = probe("[]");
    ASSERT_EQ(o.exitCode, 0) << o.err;
    EXPECT_EQ(o.err, "");
    const std::string line = lastLine(o.out);
    const auto object = json::parse(line);

    // Every scalar field, by name, in declaration order.
    ASSERT_EQ(object.size(), allFields().size());
    std::size_t i = 0;
    for (const auto& [name, value] : object.items()) {
        EXPECT_EQ(name, allFields()[i++].name);
    }
    // Integers as JSON integers, reals in plain number text, switches, texts.
    EXPECT_NE(line.find("\"level\":80,"), std::string::npos);
    EXPECT_NE(line.find("\"baseCR\":5.0,"), std::string::npos);
    EXPECT_NE(line.find("\"baseER\":0.0,"), std::string::npos);
    EXPECT_NE(line.find("\"weapondefpercent\":0.0,"), std::string::npos);
    EXPECT_NE(line.find("\"enemyCryores\":10.0,"), std::string::npos);
    EXPECT_NE(line.find("\"enemyCryoresv\":10,"), std::string::npos);
    EXPECT_NE(line.find("\"blizzard4On\":true,"), std::string::npos);
    EXPECT_NE(line.find("\"troupe2On\":false,"), std::string::npos);
    EXPECT_NE(line.find("\"currentcharacter\":\"ganyu\","), std::string::npos);
    EXPECT_NE(line.find("\"kujobasicatkcontroller\":\"869\","), std::string::npos);
    EXPECT_TRUE(line.starts_with("{\"banneradready\":false,"));
    EXPECT_TRUE(line.ends_with(",\"dmgscale\":10,\"statscale\":10}"));
    EXPECT_TRUE(object["stat1atkpercent"].is_number_float());
    EXPECT_TRUE(object["stat1EM"].is_number_integer());
}

TEST(CalcProbe, SetStepsChangeFieldsInOrder) {
    const Outcome o = probe(R"([
        {"set": {"level": 90, "stat2CRpercent": 3.9, "weapon": "homa", "hutaoeOn": true}},
        {"set": {"level": 60, "manualatkcontroller": "", "allatk": 1234.5000000000002}},
        {"set": {"allCR": "NaN", "allCD": "-Infinity", "weapondefpercent": null,
                 "stat3hppercent": 4}}
    ])");
    ASSERT_EQ(o.exitCode, 0) << o.err;
    const std::string line = lastLine(o.out);
    EXPECT_NE(line.find("\"level\":60,"), std::string::npos);
    EXPECT_NE(line.find("\"stat2CRpercent\":3.9,"), std::string::npos);
    EXPECT_NE(line.find("\"weapon\":\"homa\","), std::string::npos);
    EXPECT_NE(line.find("\"hutaoeOn\":true,"), std::string::npos);
    EXPECT_NE(line.find("\"manualatkcontroller\":\"\","), std::string::npos);
    EXPECT_NE(line.find("\"allatk\":1234.5000000000002,"), std::string::npos);
    EXPECT_NE(line.find("\"allCR\":\"NaN\","), std::string::npos);
    EXPECT_NE(line.find("\"allCD\":\"-Infinity\","), std::string::npos);
    EXPECT_NE(line.find("\"weapondefpercent\":null,"), std::string::npos);
    EXPECT_NE(line.find("\"stat3hppercent\":4.0,"), std::string::npos);
}

struct BadScript {
    const char* name;
    std::string script;
    int exitCode;
    const char* message;
};

// A script nesting `depth` arrays and objects, the innermost arrays as the value of a "set"
// member, which no field takes.
std::string nestedValue(std::size_t depth) {
    return R"([{"set": {"level": )" + std::string(depth - 3, '[') + std::string(depth - 3, ']') +
           "}}]";
}

TEST(CalcProbe, BadScriptsFailWithAClearMessage) {
    const BadScript cases[] = {
        {"not JSON", "[{", kExitBadScript, "not JSON"},
        {"not an array", "{}", kExitBadScript, "a script is a JSON array of steps"},
        {"step not an object", "[5]", kExitBadScript, "step 1: a step is an object"},
        {"two members", R"([{"set": {}, "weapon": "amos"}])", kExitBadScript,
         "a step is an object with one member"},
        {"unknown step", R"([{"set": {}}, {"jump": 1}])", kExitBadScript,
         "step 2: unknown step \"jump\""},
        {"unknown field", R"([{"set": {"levle": 1}}])", kExitBadScript, "no field named \"levle\""},
        {"field names are exact", R"([{"set": {"constellation": 1}}])", kExitBadScript,
         "no field named \"constellation\""},
        {"real into an integer", R"([{"set": {"level": 80.5}}])", kExitBadScript,
         "field \"level\" holds an integer, not 80.5"},
        {"integer written as a real", R"([{"set": {"level": 80.0}}])", kExitBadScript,
         "holds an integer"},
        {"integer beyond 64 bits", R"([{"set": {"level": 9223372036854775808}}])", kExitBadScript,
         "holds an integer"},
        {"number into a switch", R"([{"set": {"stat1EMOn": 1}}])", kExitBadScript,
         "holds a switch"},
        {"number into a text", R"([{"set": {"weapon": 3}}])", kExitBadScript, "holds a text"},
        {"null into a real", R"([{"set": {"allCR": null}}])", kExitBadScript, "holds a real"},
        {"other text into a real", R"([{"set": {"allCR": "5.0x"}}])", kExitBadScript,
         "holds a real"},
        {"set without an object", R"([{"set": ["level", 1]}])", kExitBadScript,
         "expects an object"},
        {"weapon without a key", R"([{"weapon": 5}])", kExitBadScript, "expects a weapon key"},
        {"sets with one slot", R"([{"sets": ["A"]}])", kExitBadScript, "expects [\"slot\""},
        {"rebuild without an id", R"([{"rebuild": "ganyu"}])", kExitBadScript,
         "expects a theme id"},
        {"analysis without a switch", R"([{"analysis": 1}])", kExitBadScript,
         "expects true or false"},
        // Numbers the reader cannot hold: refused while the script is read.
        {"real beyond a double", R"([{"set": {"allCR": 1e400}}])", kExitBadScript,
         "number overflow parsing '1e400'"},
        {"negative real beyond a double", R"([{"set": {"allCR": -1e400}}])", kExitBadScript,
         "number overflow parsing '-1e400'"},
        {"theme id beyond a double", R"([{"rebuild": 2e308}])", kExitBadScript, "number overflow"},
        // Nesting: the script's steps need four levels; 64 are read, more are refused.
        {"64 levels read, then refused by the step", nestedValue(64), kExitBadScript,
         "field \"level\" holds an integer"},
        {"65 levels", nestedValue(65), kExitBadScript,
         "nests arrays and objects deeper than 64 levels"},
        {"100,000 levels", nestedValue(100000), kExitBadScript,
         "nests arrays and objects deeper than 64 levels"},
        {"100,000 levels of steps", std::string(100000, '[') + std::string(100000, ']'),
         kExitBadScript, "nests arrays and objects deeper than 64 levels"},
        // Theme ids: the ten characters, 0 to 9.
        {"theme id 10", R"([{"rebuild": 10}])", kExitBadScript,
         "expects a theme id from 0 to 9, not 10"},
        {"negative theme id", R"([{"rebuild": -1}])", kExitBadScript,
         "expects a theme id from 0 to 9, not -1"},
        {"theme id 2^63", R"([{"rebuild": 9223372036854775808}])", kExitBadScript,
         "expects a theme id from 0 to 9, not 9223372036854775808"},
        {"theme id 2^64 - 1, not taken for -1", R"([{"rebuild": 18446744073709551615}])",
         kExitBadScript, "expects a theme id from 0 to 9, not 18446744073709551615"},
        {"theme id 2^64, read as a real", R"([{"rebuild": 18446744073709551616}])", kExitBadScript,
         "expects a theme id (an integer)"},
    };
    for (const auto& c : cases) {
        const Outcome o = probe(c.script);
        EXPECT_EQ(o.exitCode, c.exitCode) << c.name;
        EXPECT_EQ(o.out, "") << c.name;
        EXPECT_NE(o.err.find(c.message), std::string::npos) << c.name << ": " << o.err;
    }
}

// The analysis step adds the panel analysis of the state as it stands (no rebuild) under
// "_analysis". xiao with base ATK 1000 of 2000: the ATK gains are 10000 / 2000 and 5800 / 2000
// exactly; against an enemy immune to Anemo the RES debuff gain is not a number, printed as a
// string.
TEST(CalcProbe, AnalysisStepAddsThePanelAnalysis) {
    const Outcome o = probe(R"([
        {"set": {"currentcharacter": "xiao", "xiaoqOn": true, "basicatk": 1000,
                 "allatk": 2000.0, "allCR": 60.0, "allCD": 150.0, "enemytype": 9,
                 "enemyAnemoresv": 999}},
        {"analysis": true}
    ])");
    ASSERT_EQ(o.exitCode, 0) << o.err;
    const json line = json::parse(lastLine(o.out));
    ASSERT_TRUE(line.contains("_analysis"));
    const json& analysis = line["_analysis"];
    EXPECT_EQ(analysis["character"], "xiao");
    EXPECT_EQ(analysis["target"], "High Plunge Damage");
    EXPECT_FALSE(analysis.contains("notice"));
    const json& rows = analysis["rows"];
    ASSERT_EQ(rows.size(), 5u);
    const char* labels[] = {"ATK", "Crit Rate", "Crit Damage", "Damage Bonus", "RES debuff"};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]["row"], labels[i]);
        // Damage Bonus and RES debuff have no roll step.
        EXPECT_EQ(rows[i].contains("roll"), i < 3) << labels[i];
        EXPECT_EQ(rows[i].contains("roll_text"), i < 3) << labels[i];
    }
    EXPECT_EQ(rows[0], json::parse(R"({"row": "ATK", "main": 5.0, "main_text": "5.0",
                                       "roll": 2.9, "roll_text": "2.9"})"));
    EXPECT_EQ(rows[1]["main_text"], "7.9");
    EXPECT_EQ(rows[4], json::parse(R"({"row": "RES debuff", "main": "NaN", "main_text": "NaN"})"));
    // Members in the order given.
    EXPECT_NE(
        lastLine(o.out).find(
            R"("_analysis":{"character":"xiao","target":"High Plunge Damage","rows":[{"row":"ATK","main":5.0,"main_text":"5.0","roll":2.9,"roll_text":"2.9"},)"),
        std::string::npos);
}

// Every character after a rebuild: the card's target or notice and one row per row of its
// card, each with a number and its one-decimal text.
TEST(CalcProbe, AnalysisStepForEveryCharacter) {
    const struct {
        int themeId;
        const char* character;
        const char* target; // null: the notice
        std::size_t rows;
    } cases[] = {
        {0, "ganyu", "Frostflake Arrow All", 6},
        {1, "yoimiya", "Teika Fire Dance/per loop", 5},
        {2, "ayaka", "Soumetsu(Cutting)", 6},
        {3, "raiden", "Musounohitotachi", 6},
        {4, "hutao", "Charged Attack Damage", 7},
        {5, "eula", "Lightfall Sword", 5},
        {6, "itto", "Arataki Kesagiri Combo Slash", 6},
        {7, "xiao", "High Plunge Damage", 5},
        {8, "zhongli", nullptr, 0},
        {9, "yae", "Yakan Evocation: Sesshou Sakura DMG", 6},
    };
    for (const auto& c : cases) {
        const Outcome o =
            probe(R"([{"rebuild": )" + std::to_string(c.themeId) + R"(}, {"analysis": true}])");
        ASSERT_EQ(o.exitCode, 0) << c.character << ": " << o.err;
        const json analysis = json::parse(lastLine(o.out))["_analysis"];
        EXPECT_EQ(analysis["character"], c.character);
        if (c.target != nullptr) {
            EXPECT_EQ(analysis["target"], c.target);
            EXPECT_FALSE(analysis.contains("notice")) << c.character;
        } else {
            EXPECT_EQ(analysis["notice"], "There is no panel analysis for current charater");
            EXPECT_FALSE(analysis.contains("target"));
        }
        ASSERT_EQ(analysis["rows"].size(), c.rows) << c.character;
        for (const json& row : analysis["rows"]) {
            EXPECT_TRUE(row["main"].is_number()) << c.character << " " << row["row"];
            EXPECT_TRUE(row["main_text"].is_string()) << c.character << " " << row["row"];
        }
    }
}

TEST(CalcProbe, AnalysisStepForZhongliAndOtherKeys) {
    const struct {
        const char* name;
        const char* script;
        const char* expected;
    } cases[] = {
        {"zhongli", R"([{"set": {"currentcharacter": "zhongli"}}, {"analysis": true}])",
         R"({"character": "zhongli",
             "notice": "There is no panel analysis for current charater", "rows": []})"},
        {"a key outside the ten",
         R"([{"set": {"currentcharacter": "keqing"}}, {"analysis": true}])",
         R"({"character": "keqing", "rows": []})"},
        {"yoimiya's target joins its parts", R"([{"set": {"currentcharacter": "yoimiya",
            "allatk": 2000.0, "basicatk": 800, "enemyPyroresv": 805}}, {"analysis": true}])",
         nullptr},
    };
    for (const auto& c : cases) {
        const Outcome o = probe(c.script);
        ASSERT_EQ(o.exitCode, 0) << c.name << ": " << o.err;
        const json analysis = json::parse(lastLine(o.out))["_analysis"];
        if (c.expected != nullptr) {
            EXPECT_EQ(analysis, json::parse(c.expected)) << c.name;
        } else {
            EXPECT_EQ(analysis["target"], "Teika Fire Dance/per loop");
            EXPECT_EQ(analysis["rows"][4]["main"], "Infinity");
            EXPECT_EQ(analysis["rows"][4]["main_text"], "Infinity");
        }
    }
    // Asking for no analysis adds nothing.
    const Outcome none = probe(R"([{"analysis": false}])");
    EXPECT_EQ(none.exitCode, 0);
    EXPECT_FALSE(json::parse(lastLine(none.out)).contains("_analysis"));
}

// The rebuild step runs the page computation for the theme id given: ganyu at level 90
// takes base HP 9797, plus the flower's 4780.
TEST(CalcProbe, RebuildStepRunsThePageComputation) {
    const Outcome o = probe(R"([{"set": {"level": 90}}, {"rebuild": 0}])");
    ASSERT_EQ(o.exitCode, 0) << o.err;
    const std::string line = lastLine(o.out);
    EXPECT_NE(line.find("\"lastcharacter\":\"ganyu\","), std::string::npos);
    EXPECT_NE(line.find("\"lvlhp\":9797,"), std::string::npos);
    EXPECT_NE(line.find("\"allHP\":14577.0,"), std::string::npos);
}

// The weapon and sets steps apply weaponstatcontrol and artifactstatcontrol.
TEST(CalcProbe, WeaponAndSetsStepsApplyTheRules) {
    const Outcome o = probe(R"([
        {"set": {"weaponCD": 12.5, "lowhpOn": true}},
        {"weapon": "engulfinglightning"},
        {"sets": ["A", "witch"]},
        {"sets": ["B", "witch"]}
    ])");
    ASSERT_EQ(o.exitCode, 0) << o.err;
    const std::string line = lastLine(o.out);
    EXPECT_NE(line.find("\"weapon\":\"engulfinglightning\","), std::string::npos);
    EXPECT_NE(line.find("\"weaponCD\":0.0,"), std::string::npos);
    EXPECT_NE(line.find("\"engulfingatkOn\":true,"), std::string::npos);
    EXPECT_NE(line.find("\"amosOn\":false,"), std::string::npos);
    EXPECT_NE(line.find("\"lowhpOn\":true"), std::string::npos);
    EXPECT_NE(line.find("\"artifactAselect\":\"witch\","), std::string::npos);
    EXPECT_NE(line.find("\"witch4On\":true,"), std::string::npos);
    EXPECT_NE(line.find("\"blizzard2On\":false,"), std::string::npos);
}

TEST(CalcProbe, UsageAndUnreadableFile) {
    std::ostringstream out;
    std::ostringstream err;
    const char* none[] = {"calc-probe"};
    EXPECT_EQ(probeMain(1, none, out, err), kExitUsage);
    EXPECT_NE(err.str().find("usage: calc-probe SCRIPT.json"), std::string::npos);
    const char* missing[] = {"calc-probe", "/nonexistent/script.json"};
    EXPECT_EQ(probeMain(2, missing, out, err), kExitUsage);
    EXPECT_NE(err.str().find("cannot read /nonexistent/script.json"), std::string::npos);
    EXPECT_EQ(out.str(), "");
}

TEST(GoldenRunner, ReportsEveryExpectationThatFails) {
    const json scenario = json::parse(R"({
        "steps": [{"set": {"level": 90, "allatk": 2000.0000000005, "allCR": 0.1,
                           "weapondefpercent": null, "weapon": "homa"}}],
        "expect": {
            "level": 90,
            "Constellation": 1,
            "allatk": 2000,
            "allCR": "0.1",
            "allCD": "0",
            "allHP": 0.0,
            "bonusatk": 1e-300,
            "weapondefpercent": null,
            "weaponatkpercent": null,
            "weapon": "amos",
            "ganyuc1On": false,
            "dmgscale": 10.0,
            "levle": 90
        }
    })");
    const std::vector<std::string> mismatches = runGolden(scenario);
    // In the order of the expectations; 2000.0000000005 is within a relative 1e-9 of 2000,
    // and a string compares as plain number text, exactly.
    const std::vector<std::string> expected = {
        "Constellation is 0, expected 1",
        "allCD is 0.0, expected \"0\"",
        "bonusatk is 0.0, expected 1e-300",
        "weaponatkpercent is a real; the expectation must be a number or its plain number "
        "text, expected null",
        "weapon is \"homa\", expected \"amos\"",
        "dmgscale is an integer; the expectation must be a JSON integer, expected 10.0",
        "levle is no field and no added result, expected 90",
    };
    EXPECT_EQ(mismatches, expected);
}

TEST(GoldenRunner, RelativeToleranceIsOneBillionth) {
    auto holds = [](double set, const json& expect) {
        const json scenario = {{"steps", json::array({{{"set", {{"allatk", set}}}}})},
                               {"expect", {{"allatk", expect}}}};
        return runGolden(scenario).empty();
    };
    EXPECT_TRUE(holds(1000.0, 1000.0000009));  // 9e-10 relative
    EXPECT_FALSE(holds(1000.0, 1000.0000011)); // 1.1e-9 relative
    EXPECT_TRUE(holds(-5.0, -5.000000004));
    EXPECT_FALSE(holds(5.0, -5.0));
    EXPECT_TRUE(holds(0.0, 0.0));
    EXPECT_FALSE(holds(1e-12, 0.0)); // a hand-worked zero is exactly zero
    EXPECT_TRUE(holds(0.1 + 0.2, "0.30000000000000004"));
    EXPECT_FALSE(holds(0.1 + 0.2, "0.3"));
}

TEST(GoldenRunner, BadScenariosThrow) {
    EXPECT_THROW(runGolden(json::parse(R"({"steps": []})")), ProbeError);
    EXPECT_THROW(runGolden(json::parse(R"([])")), ProbeError);
}

// The working folder of the calling test while it lives: a scratch folder holding the
// hand-written build files of tests/fixtures as "fixture-" + name, as probe-compare lays them
// out for its scripts, so a scenario imports one by that relative name. What a scenario exports
// lands there too.
class FixtureFolder {
public:
    FixtureFolder() : scratch_("golden-scenarios"), before_(fs::current_path()) {
        const fs::path fixtures = fs::path(ORR_SOURCE_DIR) / "tests" / "fixtures";
        for (const auto& entry : fs::directory_iterator(fixtures)) {
            if (entry.is_regular_file()) {
                fs::copy_file(entry.path(),
                              scratch_.path() / ("fixture-" + entry.path().filename().string()));
            }
        }
        fs::current_path(scratch_.path());
    }
    ~FixtureFolder() {
        std::error_code ignored;
        fs::current_path(before_, ignored);
    }
    FixtureFolder(const FixtureFolder&) = delete;
    FixtureFolder& operator=(const FixtureFolder&) = delete;

private:
    ScratchFolder scratch_;
    fs::path before_;
};

// Every scenario in tests/golden holds. A scenario is a JSON file
// {"steps": [...], "expect": {...}} with expectations worked out by hand.
TEST(GoldenScenarios, EveryScenarioHolds) {
    const fs::path folder = fs::path(ORR_SOURCE_DIR) / "tests" / "golden";
    const FixtureFolder workingFolder;
    int scenarios = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        ++scenarios;
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream file(entry.path(), std::ios::binary);
        try {
            for (const std::string& mismatch : runGolden(json::parse(file))) {
                ADD_FAILURE() << mismatch;
            }
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    }
    EXPECT_GT(scenarios, 0);
}

} // namespace
} // namespace orr::probe
