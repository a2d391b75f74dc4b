// The calc-probe call that drives the swipe-sequence detector as the page does.

#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "probe/probe_script.h"
#include "views/page/hidden_mode_strokes.h"

namespace orr::probe {
namespace {

using json = Json;

// Everything one script run leaves behind, gathered so each test can check the added results, the
// hidden-mode switch and both text streams together.
struct SwipeRun {
    json added;
    bool spoilermode;
    std::string console;
    std::string notices;
};

// The console and notices streams live in this frame while runScript writes to them, so their text
// is copied out only after it returns.
SwipeRun runCalls(const std::string& script) {
    ProbeRun run;
    std::ostringstream console;
    std::ostringstream notices;
    run.console = &console;
    run.notices = &notices;
    runScript(run, json::parse(script));
    return {run.added, run.state.spoilermode, console.str(), notices.str()};
}

TEST(GestureCall, ThePagesStrokesSwitchTheHiddenModeOn) {
    // The page's constant, each stroke drawn as 25 to start (counted again) and 80 more.
    ASSERT_EQ(hiddenModeStrokes.size(), 3U);
    // The three strokes go right, down and left, each as a 25 move and then an 80 move, then an
    // end.
    const SwipeRun r = runCalls(R"([{"call": ["CustomGestureDetector", null,
        ["start", [25, 0], [80, 0], [0, 25], [0, 80], [-25, 0], [-80, 0], "end"]]}])");
    // Each call appends one entry to onResult, so a single successful call lists a lone true.
    EXPECT_EQ(r.added["onResult"], json::parse("[true]"));
    EXPECT_TRUE(r.spoilermode);
    EXPECT_EQ(r.console, "spoilermode:true\n");
    EXPECT_EQ(r.notices, "Unreleased Content Mode Activated\n");
}

TEST(GestureCall, ResultsOfSeveralCallsAreListedInOrder) {
    const SwipeRun r = runCalls(R"([
        {"call": ["CustomGestureDetector", ["up"], ["start", [0, -30], "end"]]},
        {"call": ["CustomGestureDetector", ["up"], []]},
        {"call": ["CustomGestureDetector", ["up"], ["start", [0, -25], [0, -80], "end"]]}])");
    // The 30-pixel upward drag gives false, the call with no events adds nothing, and the 25 plus
    // 80 drag gives true: results in call order, with one console line for the switch.
    EXPECT_EQ(r.added["onResult"], json::parse("[false, true]"));
    EXPECT_TRUE(r.spoilermode);
    EXPECT_EQ(r.console, "spoilermode:true\n");
}

// A rebuild event between the last move and the end still gives false, and leaves the switch,
// console and notices untouched.
TEST(GestureCall, AFailedDragChangesNothing) {
    const SwipeRun r = runCalls(R"([{"call": ["CustomGestureDetector", ["left", "up"],
        ["start", [-25, 0], [-80, 0], "rebuild", "end"]]}])");
    EXPECT_EQ(r.added["onResult"], json::parse("[false]"));
    EXPECT_FALSE(r.spoilermode);
    EXPECT_EQ(r.console, "");
    EXPECT_EQ(r.notices, "");
}

TEST(GestureCall, NoEventsListsNoResult) {
    const SwipeRun r = runCalls(R"([{"call": ["CustomGestureDetector", null, []]}])");
    // The entry exists as an empty array even though no result was listed.
    EXPECT_EQ(r.added["onResult"], json::array());
}

TEST(GestureCall, BadScriptsExitWithCode2) {
    struct Case {
        const char* name;
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"unknown direction", R"([{"call": ["CustomGestureDetector", ["sideways"], []]}])",
         "has no stroke \"sideways\""},
        {"strokes not a list", R"([{"call": ["CustomGestureDetector", "left", []]}])",
         "STROKES or null, EVENTS"},
        {"events missing", R"([{"call": ["CustomGestureDetector", null]}])",
         "STROKES or null, EVENTS"},
        {"events not a list", R"([{"call": ["CustomGestureDetector", null, "start"]}])",
         "STROKES or null, EVENTS"},
        {"unknown event", R"([{"call": ["CustomGestureDetector", null, ["tap"]]}])",
         "has no event \"tap\""},
        {"movement of one number", R"([{"call": ["CustomGestureDetector", null, [[5]]]}])",
         "has no event [5]"},
    };
    // If runScript returns, the case was not refused; each message is matched as a substring of
    // what(), so the wording around it may change.
    for (const Case& c : cases) {
        ProbeRun run;
        try {
            runScript(run, json::parse(c.script));
            ADD_FAILURE() << c.name << ": no error";
        } catch (const ProbeError& e) {
            // Every case here is a bad script, so it must exit with kExitBadScript.
            EXPECT_EQ(e.exitCode, kExitBadScript) << c.name;
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << c.name << ": " << e.what();
        }
    }
}

} // namespace
} // namespace orr::probe
