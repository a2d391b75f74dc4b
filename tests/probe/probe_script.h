#pragma once

#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "state/my_home_page_state.h"

// calc-probe: runs a scripted scenario against the calculator core and prints every scalar
// field of the state. Test support; not part of the application.
//
// A script is a JSON array of steps, each an object with exactly one member:
//   {"set": {"name": value, ...}}  assign fields by exact name through the field registry
//   {"weapon": "key"}              weaponstatcontrol(state, key), key one of the weapon pictures
//                                  (a picker's weapon, a weapon type, a weapon only a build
//                                  file can choose)
//   {"sets": ["slot", "key"]}      artifactstatcontrol(state, slot, key), slot "A" or "B", key
//                                  one of the set catalogue
//   {"rebuild": themeId}           one page computation for that theme id (0 to 9)
//   {"analysis": true}             add the panel analysis of the state as it stands to the
//                                  output under "_analysis" (shape: probe_analysis.h)
//   {"page": {"language": "en"}}   lay the page out from the state as it stands (no rebuild;
//                                  put "rebuild" first) in "en", "zh-Hans" or "ja-JP" (true
//                                  means "en", false adds nothing), under the current
//                                  character's theme, and add what its cards show under
//                                  "_page": {"language", "themeId", "panels": [{"objectName",
//                                  "title", "rows": [...]}]}; each row {"key", "kind", "texts",
//                                  "colours" ("#AARRGGBB"), "widths"} and its other members
//                                  when set. A later "page" replaces it.
//   {"export": "PATH"}             write the build file of the state to PATH, the bytes the
//                                  application writes, as it writes them: missing folders
//                                  made, an earlier file replaced in one piece or left as it
//                                  was when the write fails
//   {"import": "PATH"}             apply the build file at PATH (a regular file of at most
//                                  kBuildFileSizeLimit bytes) as the application does: its
//                                  console lines go to standard output before the output line,
//                                  a failure's notice text to standard error, and the theme id
//                                  it switches to is added to the output as "themeId"; the
//                                  script goes on with the next step either way
//   {"call": [NAME, ARGS...]}      run what the page's control NAME runs (probe_call_step.cpp)
//
// Values of "set": an integer field takes a JSON integer; a real field a JSON number or one
// of the strings "NaN", "Infinity", "-Infinity"; the optional real also null (no value); a
// switch true or false; a text a string. Anything else is a bad script, and so is an integer the
// calculator cannot be given (storeRefusal in handlers/build_file.h): one the build-file import
// refuses for the field's member, checked against the state as it stands, and one beyond +-2^53
// in a field no member holds. An "export" of a state holding a real that JSON cannot hold
// (NaN, an infinity) in a member is a bad script too, and leaves the file as it was.
//
// Output: one JSON object on one line with every scalar field by name in declaration order:
// integers as JSON integers, reals in plain number text, switches as true/false, texts as
// strings, a field holding no value as null, a non-finite real as "NaN", "Infinity" or
// "-Infinity". Results added by steps (the panel analysis under "_analysis") follow the fields.
//
// A golden scenario is a JSON object {"steps": [...], "expect": {"name": value, ...}}: the
// steps run on a new state, then each expectation is compared with the field of that name
// (or with an added result such as "_analysis", as JSON): integers and switches and texts
// exactly; a real exactly when the expectation is a string (its plain number text, "NaN"
// and the infinities included), otherwise within a relative difference of 1e-9; null
// matches a field that holds no value. An added result is compared as JSON; a name with "/"
// picks a part of one ("_page/panels/basicPanel/rows/atk.total"): an object's member by name,
// an array's element by its "objectName" or "key".

namespace orr::probe {

// Scripts keep the order of their members.
using Json = nlohmann::ordered_json;

// Exit codes of calc-probe.
// No script given, or the script file cannot be read or holds more than 64 MiB.
constexpr int kExitUsage = 1;
// Not JSON, a number beyond a double, nesting deeper than kDeepestNesting, not an array of steps,
// an unknown name or key, a value of the wrong kind or outside what the step takes, a file that
// an "export" cannot write or an "import" cannot read (a folder, pipe or device, a file larger
// than a build file can be, a path holding a NUL byte, a write beyond the file-size limit).
constexpr int kExitBadScript = 2;
constexpr int kExitNotLanded = 3; // a step whose subsystem is not part of the build yet

// A failure of a script; `exitCode` is one of the codes above.
struct ProbeError : std::runtime_error {
    ProbeError(int code, const std::string& message)
        : std::runtime_error(message), exitCode(code) {}
    int exitCode;
};

// The state a script works on, results that steps add to the output, and where steps write
// console lines and notices (nowhere when null).
struct ProbeRun {
    MyHomePageState state;
    Json added = Json::object();
    std::ostream* console = nullptr;
    std::ostream* notices = nullptr;
};

// The deepest nesting of arrays and objects a script may have: its steps need four levels (a
// movement of the swipe sequence inside the call's arguments), and a deeper script is refused
// while it is read, so that nothing that walks it later can exhaust the stack.
constexpr int kDeepestNesting = 64;

// The script in `text`, read in time linear in its length. Throws ProbeError (kExitBadScript) for
// one nested deeper than kDeepestNesting and the JSON reader's exceptions for text that is not
// JSON or holds a number beyond the range of a double, whichever comes first in the text.
Json parseScript(const std::string& text);

// Runs every step of `script` on `run`, in order. Throws ProbeError.
void runScript(ProbeRun& run, const Json& script);

// The output object of a run, on one line.
std::string outputLine(const ProbeRun& run);

// Runs a golden scenario on a new state and returns one message per expectation that does
// not hold (none when the scenario passes). Throws ProbeError for a bad scenario.
std::vector<std::string> runGolden(const Json& scenario);

// The whole command: calc-probe SCRIPT.json. Returns the exit code. Ignores SIGXFSZ for the rest
// of the process, so that an export beyond the file-size limit fails as a bad script.
int probeMain(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

// Step handlers (probe_steps.cpp): run one step with its argument. `step` is the step's
// 1-based position, for messages.
void runSetStep(ProbeRun& run, const Json& argument, std::size_t step);
void runWeaponStep(ProbeRun& run, const Json& argument, std::size_t step);
void runSetsStep(ProbeRun& run, const Json& argument, std::size_t step);
void runRebuildStep(ProbeRun& run, const Json& argument, std::size_t step);
void runAnalysisStep(ProbeRun& run, const Json& argument, std::size_t step);
void runPageStep(ProbeRun& run, const Json& argument, std::size_t step);
void runExportStep(ProbeRun& run, const Json& argument, std::size_t step);
void runImportStep(ProbeRun& run, const Json& argument, std::size_t step);
void runCallStep(ProbeRun& run, const Json& argument, std::size_t step);

// A JSON number, or one of the texts "NaN", "Infinity" and "-Infinity", as a real; nothing for
// any other value.
std::optional<double> realFrom(const Json& value);

// A ProbeError of kExitBadScript about step `step`.
[[noreturn]] void badStep(std::size_t step, const std::string& name, const std::string& why);

// A ProbeError of kExitNotLanded: step `name` needs `what`, which this build does not have.
[[noreturn]] void notLanded(std::size_t step, const std::string& name, const std::string& what);

} // namespace orr::probe
