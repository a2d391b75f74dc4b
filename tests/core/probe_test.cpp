#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "probe/probe_script.h"
#include "state/field_registry.h"
#include "state/my_home_page_state.h"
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

// Keys and positions that no control of the page can produce: the weapon and set pickers offer
// only catalogued keys, and a slider's position is a number.
TEST(CalcProbe, RefusesWhatNoControlCanProduce) {
    const BadScript cases[] = {
        {"an unknown weapon", R"([{"weapon": "nosuch"}])", kExitBadScript,
         "step 1 (\"weapon\"): no weapon has the key \"nosuch\""},
        {"an empty weapon key", R"([{"set": {}}, {"weapon": ""}])", kExitBadScript,
         "step 2 (\"weapon\"): no weapon has the key \"\""},
        {"weapon keys are exact", R"([{"weapon": "Amos"}])", kExitBadScript,
         "step 1 (\"weapon\"): no weapon has the key \"Amos\""},
        {"an unknown slot and set", R"([{"sets": ["x", "y"]}])", kExitBadScript,
         "step 1 (\"sets\"): no artifact set has the key \"y\""},
        {"an unknown set", R"([{"sets": ["A", "nosuch"]}])", kExitBadScript,
         "step 1 (\"sets\"): no artifact set has the key \"nosuch\""},
        {"an empty set key", R"([{"sets": ["B", ""]}])", kExitBadScript,
         "step 1 (\"sets\"): no artifact set has the key \"\""},
        {"a weapon is no set", R"([{"sets": ["B", "amos"]}])", kExitBadScript,
         "step 1 (\"sets\"): no artifact set has the key \"amos\""},
        {"a slider at \"NaN\"", R"([{"call": ["showSimpleDialog2", "slider", 3, "NaN"]}])",
         kExitBadScript,
         "step 1 (\"call\"): \"showSimpleDialog2\" expects [\"showSimpleDialog2\", \"slider\", "
         "ROW, POSITION]"},
    };
    for (const auto& c : cases) {
        const Outcome o = probe(c.script);
        EXPECT_EQ(o.exitCode, c.exitCode) << c.name;
        EXPECT_EQ(o.out, "") << c.name;
        EXPECT_NE(o.err.find(c.message), std::string::npos) << c.name << ": " << o.err;
    }
}

// Every weapon of the weapon pictures is a weapon key, as the build-file import takes them: the
// weapons the pickers offer, the five weapon types (the custom weapons) and the bows only a build
// file can choose. Every set of the set catalogue goes into either slot.
TEST(CalcProbe, EveryCataloguedKeyIsTaken) {
    const MyHomePageState state;
    ASSERT_EQ(state.weaponimages.size(), 58u);
    for (const auto& [key, picture] : state.weaponimages) {
        ProbeRun run;
        runScript(run, json::parse(R"([{"weapon": )" + json(key).dump() + "}]"));
        EXPECT_EQ(run.state.weapon, key);
    }
    ASSERT_EQ(state.artifactsetimages.size(), 17u);
    for (const auto& [key, picture] : state.artifactsetimages) {
        const std::string quoted = json(key).dump();
        ProbeRun run;
        runScript(run, json::parse(R"([{"sets": ["A", )" + quoted + R"(]}, {"sets": ["B", )" +
                                   quoted + "]}]"));
        EXPECT_EQ(run.state.artifactAselect, key);
        EXPECT_EQ(run.state.artifactBselect, key);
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

TEST(CalcProbe, Usage) {
    std::ostringstream out;
    std::ostringstream err;
    const char* none[] = {"calc-probe"};
    EXPECT_EQ(probeMain(1, none, out, err), kExitUsage);
    EXPECT_NE(err.str().find("usage: calc-probe SCRIPT.json"), std::string::npos);
    EXPECT_EQ(out.str(), "");
}

// A script that cannot be read says why, and one larger than the limit (64 MiB) says so with the
// limit: its size when the file has one, that it holds more when it is read without end.
TEST(CalcProbe, AnUnreadableScriptSaysWhy) {
    const ScratchFolder scratch("calc-probe-unreadable");
    const fs::path& folder = scratch.path();
    constexpr std::uintmax_t limit = 64 * 1024 * 1024;
    { std::ofstream(folder / "over.json", std::ios::binary) << "[]"; }
    fs::resize_file(folder / "over.json", limit + 1);
    {
        std::ofstream full(folder / "full.json", std::ios::binary);
        full << "[]" << std::string(limit - 2, ' ');
    }
    ASSERT_EQ(fs::file_size(folder / "full.json"), limit);
    fs::create_directory(folder / "folder.json");
    const std::string root = folder.string();
    const struct {
        const char* name;
        std::string path;
        std::string message;
    } cases[] = {
        {"a missing file", "/nonexistent/script.json",
         "calc-probe: cannot read /nonexistent/script.json: No such file or directory\n"},
        {"a folder", root + "/folder.json",
         "calc-probe: cannot read " + root + "/folder.json: Is a directory\n"},
        {"one byte over the limit", root + "/over.json",
         "calc-probe: cannot read " + root +
             "/over.json: it holds 67108865 bytes, more than 67108864 (the limit)\n"},
        {"a source without end", "/dev/zero",
         "calc-probe: cannot read /dev/zero: it holds more than 67108864 bytes (the limit)\n"},
    };
    for (const auto& c : cases) {
        std::ostringstream out;
        std::ostringstream err;
        const char* argv[] = {"calc-probe", c.path.c_str()};
        EXPECT_EQ(probeMain(2, argv, out, err), kExitUsage) << c.name;
        EXPECT_EQ(out.str(), "") << c.name;
        EXPECT_EQ(err.str(), c.message) << c.name;
    }
    // Exactly the limit is read.
    std::ostringstream out;
    std::ostringstream err;
    const std::string full = root + "/full.json";
    const char* argv[] = {"calc-probe", full.c_str()};
    EXPECT_EQ(probeMain(2, argv, out, err), 0) << err.str();
    EXPECT_EQ(out.str(), probe("[]").out);
}

// The nesting is counted as the script is read: a start of an array or object, a member's name
// and a value stand at the number of arrays and objects open around them (the outermost array at
// 0), and one at 64 is refused. The reader's own errors keep their texts and their order: an
// error earlier in the text is reported before a nesting deeper still, and the other way round.
TEST(CalcProbe, NestingIsCountedWhereEachPartStands) {
    const auto arrays = [](std::size_t n, const std::string& inner) {
        return std::string(n, '[') + inner + std::string(n, ']');
    };
    const std::string deeper = "nests arrays and objects deeper than 64 levels";
    const std::string read = "step 1: a step is an object"; // read, then refused as a step
    const struct {
        const char* name;
        std::string script;
        std::string message;
    } cases[] = {
        {"64 arrays: the innermost starts at 63", arrays(64, ""), read},
        {"65 arrays: the innermost starts at 64", arrays(65, ""), deeper},
        {"a value inside 63 arrays stands at 63", arrays(63, "1"), read},
        {"a value inside 64 arrays stands at 64", arrays(64, "1"), deeper},
        {"a text inside 64 arrays", arrays(64, "\"a\""), deeper},
        {"null inside 64 arrays", arrays(64, "null"), deeper},
        {"an object starting at 63", arrays(63, "{}"), read},
        {"an object's member at 64", arrays(63, R"({"a": []})"), deeper},
        {"a member at 63 holding an empty array", arrays(62, R"({"a": []})"), read},
        {"a member at 63 holding a value", arrays(62, R"({"a": 1})"), read},
        {"a value at 64 inside a member's array", arrays(62, R"({"a": [true]})"), deeper},
        {"an object's member at 64 inside objects", R"({"a":)" + arrays(62, R"({"b": 1})") + "}",
         deeper},
    };
    for (const auto& c : cases) {
        const Outcome o = probe(c.script);
        EXPECT_EQ(o.exitCode, kExitBadScript) << c.name;
        EXPECT_NE(o.err.find(c.message), std::string::npos) << c.name << ": " << o.err;
    }

    // The reader's errors are those of json::parse, before and after the nesting.
    const std::string before[] = {
        R"([{"set" 1}, )" + arrays(100, ""),
        "[1 2 " + arrays(100, ""),
        R"([{"set": {"allCR": 1e400}}, )" + arrays(100, ""),
        arrays(63, "1 2"),
        arrays(64, "") + "]",
        arrays(64, "") + " x",
    };
    for (const std::string& text : before) {
        std::string expected;
        try {
            const json unread = json::parse(text);
            expected = "read: " + unread.dump();
        } catch (const json::exception& e) {
            expected = e.what();
        }
        ASSERT_FALSE(expected.empty()) << text;
        const Outcome o = probe(text);
        EXPECT_EQ(o.exitCode, kExitBadScript) << text;
        EXPECT_NE(o.err.find(": " + expected + "\n"), std::string::npos) << text << ": " << o.err;
        EXPECT_EQ(o.err.find(deeper), std::string::npos) << text;
    }
    const std::string after[] = {
        arrays(65, "1 2"),
        std::string(65, '[') + "}",
        R"([{"set": )" + std::string(70, '[') + " x",
    };
    for (const std::string& text : after) {
        const Outcome o = probe(text);
        EXPECT_EQ(o.exitCode, kExitBadScript) << text;
        EXPECT_NE(o.err.find(deeper), std::string::npos) << text << ": " << o.err;
    }
}

// The script read is the one json::parse reads: members in their order, a name given twice
// keeping its first place and its last value, numbers of every kind.
TEST(CalcProbe, AScriptIsReadAsTheJsonReaderReadsIt) {
    // An object of many members, some named again after many others.
    std::string wide = "[{";
    for (int i = 0; i < 40; ++i) {
        wide += "\"m" + std::to_string(i) + "\": " + std::to_string(i) + ", ";
    }
    wide += R"("m3": "again", "m39": [], "m40": {"m3": 1, "m3": 2}, "m0": null}])";
    const std::string texts[] = {
        wide,
        R"([{"set": {"level": 1, "Constellation": 2, "level": 3}}, {"rebuild": 4}])",
        R"([{"set": {"allCR": -0.0, "allCD": 1e-320, "basicatk": 18446744073709551615}}])",
        R"( [ {"call": ["CustomGestureDetector", null, ["start", [-60, 20.5], "end"]]} ] )",
        R"(["\u00e9\ud83d\ude00", {"": {}}, [], [[]], true, false, null])",
        "[]",
    };
    for (const std::string& text : texts) {
        const json script = parseScript(text);
        EXPECT_EQ(script, json::parse(text)) << text;
        EXPECT_EQ(script.dump(), json::parse(text).dump()) << text;
    }
}

// A script of a million steps is read and run, and one of a million members read, in time that
// grows with its length alone.
TEST(CalcProbe, AMillionStepsAreReadAndRun) {
    std::string script = "[";
    for (int i = 0; i < 1000000; ++i) {
        script += i == 0 ? R"({"set": {}})" : R"(, {"set": {}})";
    }
    script += "]";
    const Outcome o = probe(script);
    ASSERT_EQ(o.exitCode, 0) << o.err;
    EXPECT_EQ(o.out, probe("[]").out);

    std::string members = R"([{"set": {)";
    for (int i = 0; i < 1000000; ++i) {
        members += (i == 0 ? "\"" : ", \"") + std::to_string(i) + "\": 0";
    }
    members += "}}]";
    const Outcome wide = probe(members);
    EXPECT_EQ(wide.exitCode, kExitBadScript);
    EXPECT_NE(wide.err.find("step 1 (\"set\"): no field named \"0\""), std::string::npos)
        << wide.err;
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
