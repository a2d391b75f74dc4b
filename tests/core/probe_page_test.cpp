// calc-probe's "page" step: what it adds under "_page", the languages it takes, the scripts it
// refuses, and golden expectations that pick single rows out of it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "probe/probe_script.h"
#include "support/probe_test_support.h"

namespace orr::probe {
namespace {

using json = Json;
namespace fs = std::filesystem;

// Each run in a folder of its own: test processes started together never share a script.
Outcome probe(const std::string& script) {
    const ScratchFolder folder("calc-probe-page-test");
    return runProbe(folder.path() / "script.json", script);
}

json outputOf(const Outcome& o) {
    std::string text = o.out;
    while (!text.empty() && text.back() == '\n') {
        text.pop_back();
    }
    return json::parse(
        text.substr(text.rfind('\n') == std::string::npos ? 0 : text.rfind('\n') + 1));
}

TEST(ProbePage, RefusesWhatIsNoLanguage) {
    struct Case {
        const char* name;
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"a number", R"([{"page": 3}])", "step 1 (\"page\"): expects {\"language\""},
        {"a bare tag", R"([{"page": "en"}])", "expects {\"language\""},
        {"no member", R"([{"page": {}}])", "expects {\"language\""},
        {"another member too", R"([{"page": {"language": "en", "scale": 2}}])",
         "expects {\"language\""},
        {"a tag that is no text", R"([{"rebuild": 0}, {"page": {"language": 1}}])",
         "step 2 (\"page\")"},
        {"an unsupported tag", R"([{"page": {"language": "fr"}}])", "no language \"fr\""},
        {"a locale spelled otherwise", R"([{"page": {"language": "zh_Hans"}}])",
         "no language \"zh_Hans\""},
    };
    for (const Case& c : cases) {
        const Outcome o = probe(c.script);
        EXPECT_EQ(o.exitCode, kExitBadScript) << c.name;
        EXPECT_EQ(o.out, "") << c.name;
        EXPECT_NE(o.err.find(c.message), std::string::npos) << c.name << ": " << o.err;
    }
}

TEST(ProbePage, AddsTheCardsInTheLanguageAsked) {
    struct Case {
        const char* name;
        const char* step;
        const char* language;
        const char* basicTitle;
    };
    const Case cases[] = {
        {"true means English", "true", "en", "Basic Panel"},
        {"English", R"({"language": "en"})", "en", "Basic Panel"},
        {"Simplified Chinese", R"({"language": "zh-Hans"})", "zh-Hans", "基础面板"},
        {"Japanese", R"({"language": "ja-JP"})", "ja-JP", "基本パネル"},
    };
    for (const Case& c : cases) {
        const Outcome o = probe(std::string(R"([{"rebuild": 3}, {"page": )") + c.step + "}]");
        ASSERT_EQ(o.exitCode, 0) << c.name << ": " << o.err;
        const json page = outputOf(o)["_page"];
        EXPECT_EQ(page["language"], c.language) << c.name;
        EXPECT_EQ(page["themeId"], 3) << c.name; // raiden's theme
        EXPECT_EQ(page["panels"][0]["objectName"], "basicPanel") << c.name;
        EXPECT_EQ(page["panels"][0]["title"], c.basicTitle) << c.name;
        // Six stats cards, the options card and raiden's four damage cards.
        EXPECT_EQ(page["panels"].size(), 11u) << c.name;
    }
}

TEST(ProbePage, FollowsTheFieldsAndALaterPageReplacesIt) {
    const Outcome o =
        probe(R"([{"rebuild": 0}, {"page": {"language": "en"}}, {"page": {"language": "ja-JP"}}])");
    ASSERT_EQ(o.exitCode, 0) << o.err;
    const json out = outputOf(o);
    EXPECT_EQ(out.back()["language"], "ja-JP");
    EXPECT_EQ(std::prev(out.end()).key(), "_page");
    EXPECT_EQ(o.out.find("\"language\":\"en\""), std::string::npos);

    const Outcome none = probe(R"([{"rebuild": 0}, {"page": false}])");
    ASSERT_EQ(none.exitCode, 0) << none.err;
    EXPECT_FALSE(outputOf(none).contains("_page"));
}

// Rows carry key, kind, texts, colours and widths always, the other members only when set;
// the theme is the current character's, and the page is laid out from the state as it stands.
TEST(ProbePage, RowsAsTheRecordsHoldThem) {
    const Outcome o =
        probe(R"([{"rebuild": 0}, {"set": {"currentcharacter": "yae", "enemylv": 100}},
                               {"page": true}])");
    ASSERT_EQ(o.exitCode, 0) << o.err;
    const json page = outputOf(o)["_page"];
    EXPECT_EQ(page["themeId"], 9);
    const json& defence = page["panels"][5];
    ASSERT_EQ(defence["objectName"], "enemyDefencePanel");
    // No rebuild since the set: the thumb at the track's end (the largest level `set` takes),
    // the label as stored; purple.
    EXPECT_EQ(defence["rows"][0], json::parse(R"({"key": "enemylv", "kind": "slider",
        "texts": ["EnemyLv: 100", "100"], "colours": ["#FF9C27B0", "#FFE1BEE7"], "widths": [],
        "numbers": [1.0, 100.0, 100.0, 0.0]})"));
    const json& resistance = page["panels"][4]["rows"][0];
    EXPECT_EQ(resistance["current"], 0);
    EXPECT_EQ(resistance["items"][2], json::parse(R"(["Ruin Grader", 74])"));
    EXPECT_FALSE(resistance.contains("field"));
    EXPECT_FALSE(resistance.contains("selected"));
    const json& title = page["panels"][0]["rows"][0];
    EXPECT_EQ(title["key"], "atk.total");
    EXPECT_FALSE(title.contains("numbers"));
}

TEST(ProbePage, GoldenExpectationsPickARowByPath) {
    const json scenario = json::parse(R"({
        "steps": [{"rebuild": 0}, {"page": true}],
        "expect": {
            "_page/language": "en",
            "_page/panels/basicPanel/rows/gap.1": {"key": "gap.1", "kind": "gap", "texts": [],
                "colours": [], "widths": [], "numbers": [10]},
            "_page/panels/basicPanel/rows/er.segment.1/widths": [201],
            "_page/panels/basicPanel/rows/atk.legend.99": {},
            "_page/panels/statsPanel": {}
        }
    })");
    const std::vector<std::string> expected = {
        "_page/panels/basicPanel/rows/er.segment.1/widths is [200.0], expected [201]",
        "_page/panels/basicPanel/rows/atk.legend.99 is no field and no added result, expected {}",
        "_page/panels/statsPanel is no field and no added result, expected {}",
    };
    EXPECT_EQ(runGolden(scenario), expected);
}

} // namespace
} // namespace orr::probe
