// The `call` step of calc-probe: {"call": [NAME, ARGS...]} runs the core function that the
// page's control NAME runs, as the page does once the player has acted, and hands a dialog's
// result to setLabel. It prints nothing of its own and runs no rebuild (put a `rebuild` step
// after it). Each name is one row of the table at the end of this file.

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "editors/piece_editor.h"
#include "gestures/custom_gesture_detector.h"
#include "gestures/gesture_line.h"
#include "handlers/hidden_mode.h"
#include "probe/probe_script.h"
#include "rules/pickers.h"
#include "views/page/hidden_mode_strokes.h"

namespace orr::probe {
namespace {

using json = Json;

// What a call runs: the arguments after the name, the step's position and the name.
using CallHandler = void (*)(ProbeRun&, const json& args, std::size_t step,
                             const std::string& name);

[[noreturn]] void badCall(std::size_t step, const std::string& name, const std::string& why) {
    badStep(step, "call", "\"" + name + "\" " + why);
}

// A JSON integer as a 64-bit integer; nothing for any other value or an integer beyond it.
std::optional<std::int64_t> integerOf(const json& value) {
    if (!value.is_number_integer() ||
        (value.is_number_unsigned() &&
         value.get<std::uint64_t>() >
             static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))) {
        return std::nullopt;
    }
    return value.get<std::int64_t>();
}

void expectCount(const json& args, std::size_t count, std::size_t step, const std::string& name,
                 const std::string& form) {
    if (args.size() != count) {
        badCall(step, name, "expects " + form);
    }
}

// ["setLabel", TEXT or null]: a dialog's result; a text is stored, null does nothing.
void callSetLabel(ProbeRun& run, const json& args, std::size_t step, const std::string& name) {
    expectCount(args, 1, step, name, "[\"setLabel\", TEXT or null]");
    if (args[0].is_null()) {
        setLabel(run.state, std::nullopt);
        return;
    }
    if (!args[0].is_string()) {
        badCall(step, name, "expects a text or null");
    }
    setLabel(run.state, args[0].get<std::string>());
}

// A picker: K null dismisses it (no result, nothing happens); K presses the K-th tile (1-based,
// in the dialog's order for the state as it stands) and hands the result to setLabel.
template <std::span<const PickerEntry> (*tiles)(const MyHomePageState&),
          std::string (*press)(MyHomePageState&, std::string_view)>
void callPicker(ProbeRun& run, const json& args, std::size_t step, const std::string& name) {
    const std::string form = "[\"" + name + "\", K or null], K a tile from 1";
    expectCount(args, 1, step, name, form);
    if (args[0].is_null()) {
        return;
    }
    const auto shown = tiles(run.state);
    const auto k = integerOf(args[0]);
    if (!k) {
        badCall(step, name, "expects " + form);
    }
    if (*k < 1 || *k > static_cast<std::int64_t>(shown.size())) {
        badCall(step, name,
                "shows " + std::to_string(shown.size()) + " tiles; K = " + std::to_string(*k) +
                    " is none of them");
    }
    const PickerEntry& tile = shown[static_cast<std::size_t>(*k - 1)];
    setLabel(run.state, press(run.state, tile.key));
}

std::span<const PickerEntry> setTiles(const MyHomePageState&) {
    return setPickerList();
}

// A piece editor: [NAME, null] opens and dismisses it (nothing happens); [NAME, ACTION, ROW,
// ...] runs the handler of that row and hands its text to setLabel. ACTION: "slider" with the
// position (a number), "rightArrow", "leftArrow", "checkbox" with true or false, "rowTap".
template <int64_t piece>
void callPieceEditor(ProbeRun& run, const json& args, std::size_t step, const std::string& name) {
    const std::string form = "[\"" + name + "\", ACTION, ROW, ...] or [\"" + name + "\", null]";
    if (args.size() == 1 && args[0].is_null()) {
        return;
    }
    if (args.size() < 2 || !args[0].is_string()) {
        badCall(step, name, "expects " + form);
    }
    const std::string& action = args[0].get_ref<const std::string&>();
    const auto row = integerOf(args[1]);
    if (!row || *row < 1 || *row > subStatRowCount) {
        badCall(step, name, "expects a row from 1 to 10, not " + args[1].dump());
    }
    std::optional<std::string> handed;
    if (action == "slider") {
        // A slider's position is a number: it has no position that is not one, so the texts
        // that stand for non-finite reals elsewhere ("NaN", "Infinity") are no position here.
        if (args.size() != 3 || !args[2].is_number()) {
            badCall(step, name, "expects [\"" + name + "\", \"slider\", ROW, POSITION]");
        }
        handed = editorSlider(run.state, piece, *row, args[2].get<double>());
    } else if (action == "checkbox") {
        if (args.size() != 3 || !args[2].is_boolean()) {
            badCall(step, name, "expects [\"" + name + "\", \"checkbox\", ROW, true or false]");
        }
        handed = editorCheckbox(run.state, piece, *row, args[2].get<bool>());
    } else if (action == "rightArrow" || action == "leftArrow" || action == "rowTap") {
        expectCount(args, 2, step, name, "[\"" + name + "\", \"" + action + "\", ROW]");
        handed = action == "rightArrow"  ? editorRightArrow(run.state, piece, *row)
                 : action == "leftArrow" ? editorLeftArrow(run.state, piece, *row)
                                         : editorRowTap(run.state, piece, *row);
    } else {
        badCall(step, name,
                "has no action \"" + action +
                    "\"; the actions are slider, rightArrow, leftArrow, checkbox, rowTap");
    }
    setLabel(run.state, handed);
}

std::optional<gestures::StrokeDirection> strokeNamed(const json& value) {
    using gestures::StrokeDirection;
    if (!value.is_string()) {
        return std::nullopt;
    }
    const auto& text = value.get_ref<const std::string&>();
    if (text == "left")
        return StrokeDirection::left;
    if (text == "right")
        return StrokeDirection::right;
    if (text == "up")
        return StrokeDirection::up;
    if (text == "down")
        return StrokeDirection::down;
    return std::nullopt;
}

// ["CustomGestureDetector", STROKES, EVENTS]: a detector of STROKES ("left", "right", "up",
// "down"; null: the page's hidden-mode strokes) runs EVENTS in order: "start", "end", [dx, dy]
// (one movement) and "rebuild" (the strokes start afresh, as at a rebuild of the page). Each
// result goes to the page's result handler as in the app and is listed under "onResult".
void callGestureDetector(ProbeRun& run, const json& args, std::size_t step,
                         const std::string& name) {
    const std::string form = "[\"" + name + "\", STROKES or null, EVENTS]";
    expectCount(args, 2, step, name, form);
    std::vector<std::unique_ptr<gestures::Gesture>> strokes;
    if (args[0].is_null()) {
        for (auto direction : hiddenModeStrokes) {
            strokes.push_back(std::make_unique<gestures::GestureLine>(direction));
        }
    } else if (args[0].is_array()) {
        for (const json& stroke : args[0]) {
            const auto direction = strokeNamed(stroke);
            if (!direction) {
                badCall(step, name,
                        "has no stroke " + stroke.dump() +
                            "; the strokes are left, right, up, down");
            }
            strokes.push_back(std::make_unique<gestures::GestureLine>(*direction));
        }
    } else {
        badCall(step, name, "expects " + form);
    }
    if (!args[1].is_array()) {
        badCall(step, name, "expects " + form);
    }
    json& results = run.added["onResult"];
    if (!results.is_array()) {
        results = json::array();
    }
    std::ostringstream discard;
    gestures::CustomGestureDetector detector(std::move(strokes), [&](bool result) {
        results.push_back(result);
        std::ostream& console = run.console != nullptr ? *run.console : discard;
        if (hiddenModeResult(run.state, result, console) && run.notices != nullptr) {
            *run.notices << hiddenModeNoticeKey << "\n";
        }
    });
    for (const json& event : args[1]) {
        if (event == "start") {
            detector.panStart();
        } else if (event == "end") {
            detector.panEnd();
        } else if (event == "rebuild") {
            detector.renewGestures();
        } else if (event.is_array() && event.size() == 2 && event[0].is_number() &&
                   event[1].is_number()) {
            detector.panUpdate(event[0].get<double>(), event[1].get<double>());
        } else {
            badCall(step, name,
                    "has no event " + event.dump() +
                        "; the events are \"start\", \"end\", \"rebuild\" and [dx, dy]");
        }
    }
}

struct CallName {
    std::string_view name;
    CallHandler run;
};

// The names a `call` step runs, one row each.
constexpr CallName kCalls[] = {
    {"setLabel", callSetLabel},
    {"showSimpleDialogw", callPicker<weaponPickerTiles, weaponbox>},
    {"showSimpleDialogasA", callPicker<setTiles, artifactboxA>},
    {"showSimpleDialogasB", callPicker<setTiles, artifactboxB>},
    {"showSimpleDialog", callPieceEditor<1>},
    {"showSimpleDialog2", callPieceEditor<2>},
    {"showSimpleDialog3", callPieceEditor<3>},
    {"showSimpleDialog4", callPieceEditor<4>},
    {"showSimpleDialog5", callPieceEditor<5>},
    {"CustomGestureDetector", callGestureDetector},
};

std::string callNames() {
    std::string names;
    for (const CallName& call : kCalls) {
        names += names.empty() ? "" : ", ";
        names += call.name;
    }
    return names;
}

} // namespace

void runCallStep(ProbeRun& run, const Json& argument, std::size_t step) {
    if (!argument.is_array() || argument.empty() || !argument[0].is_string()) {
        badStep(step, "call", "expects [NAME, ARGS...], NAME one of " + callNames());
    }
    const std::string& name = argument[0].get_ref<const std::string&>();
    for (const CallName& call : kCalls) {
        if (call.name == name) {
            const json args(json::array_t(argument.begin() + 1, argument.end()));
            call.run(run, args, step, name);
            return;
        }
    }
    badStep(step, "call", "no call named \"" + name + "\"; the names are " + callNames());
}

} // namespace orr::probe
