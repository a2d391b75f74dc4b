#include "probe/probe_script.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <optional>
#include <ostream>
#include <sstream>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <utility>
#include <vector>

#include "handlers/file_access.h"
#include "state/field_registry.h"
#include "state/number_text.h"

namespace orr::probe {
namespace {

using json = Json;

std::string jsonText(const std::string& text) {
    return json(text).dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string realJson(double value) {
    // Non-finite reals have no JSON number; they print as strings.
    return std::isfinite(value) ? plainText(value) : jsonText(plainText(value));
}

std::string valueJson(const FieldValue& value) {
    switch (static_cast<FieldKind>(value.index())) {
    case FieldKind::Integer:
        return plainText(std::get<std::int64_t>(value));
    case FieldKind::Real:
        return realJson(std::get<double>(value));
    case FieldKind::Switch:
        return std::get<bool>(value) ? "true" : "false";
    case FieldKind::Text:
        return jsonText(std::get<std::string>(value));
    case FieldKind::OptionalReal: {
        const auto& optional = std::get<std::optional<double>>(value);
        return optional ? realJson(*optional) : "null";
    }
    }
    return "null";
}

using StepHandler = void (*)(ProbeRun&, const json&, std::size_t);

struct StepKind {
    std::string_view name;
    StepHandler run;
};

constexpr StepKind kSteps[] = {
    {"set", runSetStep},         {"weapon", runWeaponStep},     {"sets", runSetsStep},
    {"rebuild", runRebuildStep}, {"analysis", runAnalysisStep}, {"page", runPageStep},
    {"export", runExportStep},   {"import", runImportStep},     {"call", runCallStep},
};

std::string stepNames() {
    std::string names;
    for (const StepKind& kind : kSteps) {
        names += names.empty() ? "" : ", ";
        names += kind.name;
    }
    return names;
}

// The mismatch of a real field with its expectation, or "" when it holds.
std::string compareReal(double actual, const json& expected) {
    if (expected.is_string()) {
        const std::string text = plainText(actual);
        return text == expected.get<std::string>() ? "" : "is " + text;
    }
    if (!expected.is_number()) {
        return "is a real; the expectation must be a number or its plain number text";
    }
    const double wanted = expected.get<double>();
    const double tolerance = 1e-9 * std::max(std::fabs(actual), std::fabs(wanted));
    if (std::isfinite(actual) && std::fabs(actual - wanted) <= tolerance) {
        return "";
    }
    return "is " + plainText(actual);
}

std::string compareField(const FieldValue& actual, const json& expected) {
    switch (static_cast<FieldKind>(actual.index())) {
    case FieldKind::Integer: {
        if (!expected.is_number_integer()) {
            return "is an integer; the expectation must be a JSON integer";
        }
        const std::int64_t value = std::get<std::int64_t>(actual);
        const bool same =
            expected.is_number_unsigned()
                ? value >= 0 && static_cast<std::uint64_t>(value) == expected.get<std::uint64_t>()
                : value == expected.get<std::int64_t>();
        return same ? "" : "is " + plainText(value);
    }
    case FieldKind::Real:
        return compareReal(std::get<double>(actual), expected);
    case FieldKind::Switch:
        if (!expected.is_boolean()) {
            return "is a switch; the expectation must be true or false";
        }
        return std::get<bool>(actual) == expected.get<bool>() ? "" : "is " + valueJson(actual);
    case FieldKind::Text:
        if (!expected.is_string()) {
            return "is a text; the expectation must be a string";
        }
        return std::get<std::string>(actual) == expected.get<std::string>()
                   ? ""
                   : "is " + valueJson(actual);
    case FieldKind::OptionalReal: {
        const auto& optional = std::get<std::optional<double>>(actual);
        if (expected.is_null()) {
            return optional ? "is " + valueJson(actual) : "";
        }
        return optional ? compareReal(*optional, expected) : "holds no value";
    }
    }
    return "";
}

// The part of an added result that `name` picks: the result itself, or, for "result/a/b", its
// member or element "a", then that one's "b"; an array's element is the one whose "objectName"
// or "key" is the name. Null when there is none.
const json* addedResult(const json& added, const std::string& name) {
    std::size_t start = 0;
    std::size_t slash = name.find('/');
    const std::string first = name.substr(0, slash);
    if (!added.contains(first)) {
        return nullptr;
    }
    const json* part = &added[first];
    while (slash != std::string::npos && part != nullptr) {
        start = slash + 1;
        slash = name.find('/', start);
        const std::string segment =
            name.substr(start, slash == std::string::npos ? slash : slash - start);
        const json* next = nullptr;
        if (part->is_object() && part->contains(segment)) {
            next = &(*part)[segment];
        } else if (part->is_array()) {
            for (const json& element : *part) {
                if (element.is_object() &&
                    ((element.contains("objectName") && element["objectName"] == segment) ||
                     (element.contains("key") && element["key"] == segment))) {
                    next = &element;
                    break;
                }
            }
        }
        part = next;
    }
    return part;
}

// The text of the script file, at most kLargestScript bytes of it. A pipe is read like a file
// (a script may come from a shell's process substitution); a source without end is cut short and
// fails. Empty when read, otherwise why not.
constexpr std::size_t kLargestScript = 64 * 1024 * 1024;

// Why a script of `size` bytes is not read; without a size (a pipe, read up to the limit), that
// it holds more.
std::string tooLargeScript(std::optional<std::uint64_t> size) {
    const std::string limit = std::to_string(kLargestScript);
    return size
               ? "it holds " + std::to_string(*size) + " bytes, more than " + limit + " (the limit)"
               : "it holds more than " + limit + " bytes (the limit)";
}

std::string readScriptText(const char* path, std::string& text) {
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return std::generic_category().message(errno);
    }
    struct stat info {};
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
        static_cast<std::uint64_t>(info.st_size) > kLargestScript) {
        close(fd);
        return tooLargeScript(static_cast<std::uint64_t>(info.st_size));
    }
    std::string failure;
    char chunk[65536];
    while (failure.empty()) {
        const ssize_t n = read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            failure = std::generic_category().message(errno);
        } else if (n == 0) {
            break;
        } else if (text.size() + static_cast<std::size_t>(n) > kLargestScript) {
            failure = tooLargeScript(std::nullopt);
        } else {
            text.append(chunk, static_cast<std::size_t>(n));
        }
    }
    close(fd);
    return failure;
}

// Builds the script from the JSON reader's events, as json::parse builds it, while counting the
// arrays and objects that stand open around each thing read: a start of an array or object, a
// member's name or a value with kDeepestNesting of them open is refused. The reader's errors are
// its own. json::parse with a callback that checks the depth takes time quadratic in the number
// of steps (its builder searches the outermost array after every object), and an object's
// members are found by searching them: here a large object keeps an index of its names, so that a
// script of any shape is read in time linear in its length.
class ScriptBuilder {
public:
    using number_integer_t = json::number_integer_t;
    using number_unsigned_t = json::number_unsigned_t;
    using number_float_t = json::number_float_t;
    using string_t = json::string_t;
    using binary_t = json::binary_t;

    explicit ScriptBuilder(json& result) : root(result) {}

    bool null() { return added(nullptr); }
    bool boolean(bool value) { return added(value); }
    bool number_integer(number_integer_t value) { return added(value); }
    bool number_unsigned(number_unsigned_t value) { return added(value); }
    bool number_float(number_float_t value, const string_t&) { return added(value); }
    bool string(string_t& value) { return added(value); }
    bool binary(binary_t& value) { return added(json::binary(value)); }

    bool start_object(std::size_t) {
        checkDepth();
        open.push_back({place(json::object()), {}});
        return true;
    }
    bool key(string_t& name) {
        checkDepth();
        member = &memberNamed(open.back(), name);
        return true;
    }
    bool end_object() {
        open.pop_back();
        return true;
    }
    bool start_array(std::size_t) {
        checkDepth();
        open.push_back({place(json::array()), {}});
        return true;
    }
    bool end_array() {
        open.pop_back();
        return true;
    }

    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& error) {
        throw error;
    }

private:
    // An object with more members than this finds them through an index of their names.
    static constexpr std::size_t kSearchedMembers = 16;

    struct Container {
        json* value;
        std::unordered_map<std::string, std::size_t> index; // member name -> place
    };

    void checkDepth() const {
        // The outermost array stands at depth 0.
        if (open.size() >= static_cast<std::size_t>(kDeepestNesting)) {
            throw ProbeError(kExitBadScript, "the script nests arrays and objects deeper than " +
                                                 std::to_string(kDeepestNesting) + " levels");
        }
    }

    bool added(json value) {
        checkDepth();
        place(std::move(value));
        return true;
    }

    // Puts `value` where the next one goes: the script itself, the next element of the open
    // array, or the member named last in the open object.
    json* place(json value) {
        if (open.empty()) {
            root = std::move(value);
            return &root;
        }
        json& container = *open.back().value;
        if (container.is_array()) {
            auto& elements = container.get_ref<json::array_t&>();
            elements.push_back(std::move(value));
            return &elements.back();
        }
        *member = std::move(value);
        return member;
    }

    // The member `name` of the open object, added as null when it has none yet. A name given
    // twice keeps its first place and takes the later value, as json::parse reads it.
    static json& memberNamed(Container& object, const std::string& name) {
        auto& members = object.value->get_ref<json::object_t&>();
        if (object.index.empty() && members.size() < kSearchedMembers) {
            for (auto& [existing, value] : members) {
                if (existing == name) {
                    return value;
                }
            }
        } else {
            if (object.index.empty()) {
                for (std::size_t i = 0; i < members.size(); ++i) {
                    object.index.emplace((members.begin() + i)->first, i);
                }
            }
            const auto [found, isNew] = object.index.try_emplace(name, members.size());
            if (!isNew) {
                return (members.begin() + found->second)->second;
            }
        }
        members.emplace_back(name, nullptr);
        return members.back().second;
    }

    json& root;
    std::vector<Container> open;
    json* member = nullptr;
};

} // namespace

json parseScript(const std::string& text) {
    json script;
    ScriptBuilder builder(script);
    json::sax_parse(text, &builder);
    return script;
}

[[noreturn]] void badStep(std::size_t step, const std::string& name, const std::string& why) {
    throw ProbeError(kExitBadScript,
                     "step " + std::to_string(step) + " (\"" + name + "\"): " + why);
}

[[noreturn]] void notLanded(std::size_t step, const std::string& name, const std::string& what) {
    throw ProbeError(kExitNotLanded, "step " + std::to_string(step) + " (\"" + name +
                                         "\"): " + what + " has not landed yet");
}

void runScript(ProbeRun& run, const json& script) {
    if (!script.is_array()) {
        throw ProbeError(kExitBadScript, "a script is a JSON array of steps");
    }
    std::size_t position = 0;
    for (const json& step : script) {
        ++position;
        if (!step.is_object() || step.size() != 1) {
            throw ProbeError(kExitBadScript, "step " + std::to_string(position) +
                                                 ": a step is an object with one member, one of " +
                                                 stepNames());
        }
        const auto member = step.begin();
        const StepKind* kind = nullptr;
        for (const StepKind& candidate : kSteps) {
            if (candidate.name == member.key()) {
                kind = &candidate;
            }
        }
        if (kind == nullptr) {
            throw ProbeError(kExitBadScript, "step " + std::to_string(position) +
                                                 ": unknown step \"" + member.key() +
                                                 "\"; the steps are " + stepNames());
        }
        kind->run(run, member.value(), position);
    }
}

std::string outputLine(const ProbeRun& run) {
    std::string line = "{";
    bool first = true;
    for (const FieldInfo& field : allFields()) {
        line += first ? "" : ",";
        first = false;
        line += jsonText(std::string(field.name));
        line += ':';
        line += valueJson(readField(run.state, field));
    }
    for (const auto& [name, value] : run.added.items()) {
        line +=
            ',' + jsonText(name) + ':' + value.dump(-1, ' ', false, json::error_handler_t::replace);
    }
    line += '}';
    return line;
}

std::vector<std::string> runGolden(const json& scenario) {
    if (!scenario.is_object() || !scenario.contains("steps") || !scenario.contains("expect") ||
        !scenario["expect"].is_object()) {
        throw ProbeError(kExitBadScript,
                         "a golden scenario is {\"steps\": [...], \"expect\": {...}}");
    }
    ProbeRun run;
    runScript(run, scenario["steps"]);

    std::vector<std::string> mismatches;
    for (const auto& [name, expected] : scenario["expect"].items()) {
        std::string mismatch;
        if (const FieldInfo* field = findField(name)) {
            mismatch = compareField(readField(run.state, *field), expected);
        } else if (const json* added = addedResult(run.added, name)) {
            if (*added != expected) {
                mismatch = "is " + added->dump();
            }
        } else {
            mismatch = "is no field and no added result";
        }
        if (!mismatch.empty()) {
            mismatches.push_back(name + " " + mismatch + ", expected " +
                                 expected.dump(-1, ' ', false, json::error_handler_t::replace));
        }
    }
    return mismatches;
}

int probeMain(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    if (argc != 2) {
        err << "usage: calc-probe SCRIPT.json\n";
        return kExitUsage;
    }
    // A build file written past a file-size limit fails the export step, as a full disk does.
    ignoreFileSizeSignal();
    std::string text;
    if (const std::string failure = readScriptText(argv[1], text); !failure.empty()) {
        err << "calc-probe: cannot read " << argv[1] << ": " << failure << "\n";
        return kExitUsage;
    }
    try {
        const json script = parseScript(text);
        ProbeRun run;
        run.console = &out;
        run.notices = &err;
        runScript(run, script);
        out << outputLine(run) << "\n";
        return 0;
    } catch (const ProbeError& e) {
        err << "calc-probe: " << argv[1] << ": " << e.what() << "\n";
        return e.exitCode;
    } catch (const json::parse_error& e) {
        err << "calc-probe: " << argv[1] << ": not JSON: " << e.what() << "\n";
        return kExitBadScript;
    } catch (const json::exception& e) {
        // The reader's other refusals: a number beyond the range of a double (1e400), above all.
        err << "calc-probe: " << argv[1] << ": cannot be read as a script: " << e.what() << "\n";
        return kExitBadScript;
    }
}

} // namespace orr::probe
