// The calc-probe `call` step: what each name runs, and the scripts it refuses.

#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "probe/probe_script.h"

namespace orr::probe {
namespace {

using json = Json;

// The output line of a script run on a new state; its console lines go to `console`.
std::string outputOf(const std::string& script, std::ostringstream* console = nullptr) {
    ProbeRun run;
    run.console = console;
    runScript(run, json::parse(script));
    return outputLine(run);
}

TEST(CallStep, RefusesBadScriptsWithCode2) {
    struct Case {
        const char* name;
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"not an array", R"([{"call": "setLabel"}])", "expects [NAME, ARGS...]"},
        {"empty", R"([{"call": []}])", "expects [NAME, ARGS...]"},
        {"name not a text", R"([{"call": [3]}])", "expects [NAME, ARGS...]"},
        {"unknown name", R"([{"call": ["showSimpleDialogx", 1]}])",
         "no call named \"showSimpleDialogx\"; the names are setLabel, showSimpleDialogw"},
        {"setLabel with a number", R"([{"call": ["setLabel", 3]}])", "expects a text or null"},
        {"setLabel without a text", R"([{"call": ["setLabel"]}])", "expects [\"setLabel\""},
        {"tile 0", R"([{"call": ["showSimpleDialogw", 0]}])", "shows 8 tiles; K = 0"},
        // Ganyu's bow list has 8 tiles.
        {"tile past the list", R"([{"call": ["showSimpleDialogw", 9]}])", "shows 8 tiles; K = 9"},
        {"tile 18 of 17 sets", R"([{"call": ["showSimpleDialogasB", 18]}])",
         "shows 17 tiles; K = 18"},
        {"tile as a real", R"([{"call": ["showSimpleDialogasA", 1.0]}])", "K or null"},
        {"tile as a text", R"([{"call": ["showSimpleDialogasA", "pale"]}])", "K or null"},
        {"picker without K", R"([{"call": ["showSimpleDialogw"]}])", "K or null"},
        {"picker with two", R"([{"call": ["showSimpleDialogw", 1, 2]}])", "K or null"},
        {"editor without action", R"([{"call": ["showSimpleDialog"]}])", "ACTION, ROW"},
        {"unknown action", R"([{"call": ["showSimpleDialog2", "jump", 1]}])",
         "has no action \"jump\""},
        {"row 0", R"([{"call": ["showSimpleDialog3", "rowTap", 0]}])", "a row from 1 to 10"},
        {"row 11", R"([{"call": ["showSimpleDialog3", "rowTap", 11]}])", "a row from 1 to 10"},
        {"row as a text", R"([{"call": ["showSimpleDialog3", "rowTap", "1"]}])",
         "a row from 1 to 10"},
        {"slider without a position", R"([{"call": ["showSimpleDialog4", "slider", 1]}])",
         "\"slider\", ROW, POSITION"},
        {"slider with a switch", R"([{"call": ["showSimpleDialog4", "slider", 1, true]}])",
         "\"slider\", ROW, POSITION"},
        // A slider has no position that is not a number: the texts that stand for non-finite
        // reals in a "set" step are no position.
        {"slider at \"NaN\"", R"([{"call": ["showSimpleDialog3", "slider", 1, "NaN"]}])",
         "\"slider\", ROW, POSITION"},
        {"slider at \"Infinity\"", R"([{"call": ["showSimpleDialog3", "slider", 1, "Infinity"]}])",
         "\"slider\", ROW, POSITION"},
        {"slider at a number as a text", R"([{"call": ["showSimpleDialog", "slider", 2, "12"]}])",
         "\"slider\", ROW, POSITION"},
        {"slider at null", R"([{"call": ["showSimpleDialog5", "slider", 8, null]}])",
         "\"slider\", ROW, POSITION"},
        {"slider with two positions", R"([{"call": ["showSimpleDialog5", "slider", 8, 1, 2]}])",
         "\"slider\", ROW, POSITION"},
        {"checkbox with a number", R"([{"call": ["showSimpleDialog5", "checkbox", 1, 1]}])",
         "\"checkbox\", ROW, true or false"},
        {"arrow with a value", R"([{"call": ["showSimpleDialog5", "rightArrow", 1, 1]}])",
         "\"rightArrow\", ROW"},
    };
    for (const Case& c : cases) {
        try {
            outputOf(c.script);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const ProbeError& e) {
            EXPECT_EQ(e.exitCode, kExitBadScript) << c.name;
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << c.name << ": " << e.what();
        }
    }
}

// Each call equals the stores written out by hand (the steps `weapon`, `sets` and `set`),
// compared over every field: it runs no rebuild and changes nothing else.
TEST(CallStep, EachCallDoesWhatItsControlDoes) {
    struct Case {
        const char* name;
        const char* withCall;
        const char* byHand;
    };
    const Case cases[] = {
        {"setLabel stores the text", R"([{"call": ["setLabel", "user1"]}])",
         R"([{"set": {"dialoglabel": "user1"}}])"},
        {"setLabel with null does nothing", R"([{"call": ["setLabel", null]}])", "[]"},
        // Hu Tao's polearm list: the 4th tile is "homa".
        {"weapon tile", R"([{"set": {"currentcharacter": "hutao"}},
                            {"call": ["showSimpleDialogw", 4]}])",
         R"([{"set": {"currentcharacter": "hutao"}}, {"weapon": "homa"},
             {"set": {"dialoglabel": "user1"}}])"},
        // The 11th set is "pale".
        {"set tile A then B", R"([{"call": ["showSimpleDialogasA", 11]},
                                  {"call": ["showSimpleDialogasB", 11]}])",
         R"([{"sets": ["A", "pale"]}, {"sets": ["B", "pale"]},
             {"set": {"dialoglabel": "user1"}}])"},
        {"dismissed weapon picker", R"([{"rebuild": 4}, {"call": ["showSimpleDialogw", null]}])",
         R"([{"rebuild": 4}])"},
        {"dismissed set pickers", R"([{"call": ["showSimpleDialogasA", null]},
                                      {"call": ["showSimpleDialogasB", null]}])",
         "[]"},
        {"dismissed editor", R"([{"set": {"stat4atkpercent": 12.25, "stat4CDpercent": 50.0}},
                                 {"call": ["showSimpleDialog4", null]}])",
         R"([{"set": {"stat4atkpercent": 12.25, "stat4CDpercent": 50.0}}])"},
        // 12.26 rounds to 12.3; the value text goes to the label.
        {"editor slider", R"([{"call": ["showSimpleDialog3", "slider", 1, 12.26]}])",
         R"([{"set": {"stat3atkpercent": 12.3, "dialoglabel": "12.3"}}])"},
        // Any number is a position: an integer, and one past the slider's end, which the editor
        // clamps to it (flower HP's end is 1794).
        {"editor slider at an integer", R"([{"call": ["showSimpleDialog3", "slider", 1, 12]}])",
         R"([{"set": {"stat3atkpercent": 12.0, "dialoglabel": "12.0"}}])"},
        {"editor slider past its end", R"([{"call": ["showSimpleDialog5", "slider", 8, 5000]}])",
         R"([{"set": {"stat5hp": 1794, "dialoglabel": "1794"}}])"},
        {"editor right arrow at the maximum",
         R"([{"set": {"stat5hp": 1794}}, {"call": ["showSimpleDialog5", "rightArrow", 8]}])",
         R"([{"set": {"stat5hp": 1794, "dialoglabel": "1794"}}])"},
        // 0.04 - 0.1 rounds to -0.1, below 0: 0.0.
        {"editor left arrow from a file value",
         R"([{"set": {"stat1CRpercent": 0.04}}, {"call": ["showSimpleDialog", "leftArrow", 4]}])",
         R"([{"set": {"stat1CRpercent": 0.0, "dialoglabel": "0.0"}}])"},
        {"editor tick", R"([{"call": ["showSimpleDialog2", "checkbox", 6, true]}])",
         R"([{"set": {"stat2EMOn": true, "stat2count": 1, "dialoglabel": "0"}}])"},
        {"editor row tap", R"([{"set": {"stat2ERpercent": 5.8}},
                               {"call": ["showSimpleDialog2", "rowTap", 7]}])",
         R"([{"set": {"stat2ERpercent": 5.8, "dialoglabel": "5.8"}}])"},
        // Four on: the fifth tick is refused, hands nothing on, and only the counter moves.
        {"editor fifth tick",
         R"([{"set": {"stat1atkOn": true, "stat1hpOn": true, "stat1defOn": true,
                      "stat1EMOn": true, "dialoglabel": "before"}},
             {"call": ["showSimpleDialog", "checkbox", 1, true]}])",
         R"([{"set": {"stat1atkOn": true, "stat1hpOn": true, "stat1defOn": true,
                      "stat1EMOn": true, "dialoglabel": "before", "stat1count": 4}}])"},
    };
    for (const Case& c : cases) {
        std::ostringstream console;
        EXPECT_EQ(outputOf(c.withCall, &console), outputOf(c.byHand)) << c.name;
        // A call prints nothing of its own.
        EXPECT_EQ(console.str(), "") << c.name;
    }
}

TEST(CallStep, ATileIsCountedInTheListForTheStateAsItStands) {
    // After a rebuild for Yae the weapon picker shows the catalysts: the 6th is the custom one.
    const std::string yae = outputOf(R"([{"rebuild": 9}, {"call": ["showSimpleDialogw", 6]}])");
    EXPECT_NE(yae.find(R"("weapon":"catalyst")"), std::string::npos);
    try {
        outputOf(R"([{"rebuild": 9}, {"call": ["showSimpleDialogw", 7]}])");
        ADD_FAILURE() << "Yae's picker has 6 tiles";
    } catch (const ProbeError& e) {
        EXPECT_EQ(e.exitCode, kExitBadScript);
    }
}

} // namespace
} // namespace orr::probe
