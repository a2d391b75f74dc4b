// The steps of calc-probe, one handler each. A step whose subsystem is not part of the
// build yet checks its argument and then reports that it has not landed; wiring it is a
// matter of replacing that report with the call.

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "engine/rebuild.h"
#include "handlers/build_file.h"
#include "probe/probe_analysis.h"
#include "probe/probe_script.h"
#include "rules/artifact_sets.h"
#include "rules/weapon_control.h"
#include "state/field_registry.h"
#include "state/lookup.h"
#include "state/number_text.h"

namespace orr::probe {
namespace {

using json = Json;

// The theme ids: the ten characters, 0 "ganyu" to 9 "yae".
constexpr std::uint64_t kLastThemeId = 9;

std::string kindName(FieldKind kind) {
    switch (kind) {
    case FieldKind::Integer:
        return "an integer";
    case FieldKind::Real:
        return "a real";
    case FieldKind::Switch:
        return "a switch (true or false)";
    case FieldKind::Text:
        return "a text";
    case FieldKind::OptionalReal:
        return "a real or null";
    }
    return "";
}

// A value as a message shows it; bytes that are not UTF-8 are shown replaced.
std::string shownText(const json& value) {
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

// The value of `json` as a value of the field's kind, or nothing when it is another kind.
std::optional<FieldValue> fieldValueFrom(FieldKind kind, const json& value) {
    switch (kind) {
    case FieldKind::Integer:
        if (value.is_number_integer() &&
            !(value.is_number_unsigned() &&
              value.get<std::uint64_t>() >
                  static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))) {
            return FieldValue(value.get<std::int64_t>());
        }
        return std::nullopt;
    case FieldKind::Real:
        if (const auto real = realFrom(value)) {
            return FieldValue(*real);
        }
        return std::nullopt;
    case FieldKind::Switch:
        if (value.is_boolean()) {
            return FieldValue(value.get<bool>());
        }
        return std::nullopt;
    case FieldKind::Text:
        if (value.is_string()) {
            return FieldValue(value.get<std::string>());
        }
        return std::nullopt;
    case FieldKind::OptionalReal:
        if (value.is_null()) {
            return FieldValue(std::optional<double>());
        }
        if (const auto real = realFrom(value)) {
            return FieldValue(std::optional<double>(*real));
        }
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

std::optional<double> realFrom(const json& value) {
    if (value.is_number()) {
        return value.get<double>();
    }
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (text == "NaN") {
            return std::numeric_limits<double>::quiet_NaN();
        }
        if (text == "Infinity") {
            return std::numeric_limits<double>::infinity();
        }
        if (text == "-Infinity") {
            return -std::numeric_limits<double>::infinity();
        }
    }
    return std::nullopt;
}

void runSetStep(ProbeRun& run, const json& argument, std::size_t step) {
    if (!argument.is_object()) {
        badStep(step, "set", "expects an object of field names and values");
    }
    for (const auto& [name, value] : argument.items()) {
        const FieldInfo* field = findField(name);
        if (field == nullptr) {
            badStep(step, "set", "no field named \"" + name + "\"");
        }
        const auto converted = fieldValueFrom(field->kind, value);
        if (!converted) {
            badStep(step, "set",
                    "field \"" + name + "\" holds " + kindName(field->kind) + ", not " +
                        shownText(value));
        }
        // An integer the import would refuse for the field's member, or one beyond the engine's
        // bound in a field no member holds, is no input the calculator can be given.
        if (const auto why = storeRefusal(*field, *converted, run.state)) {
            badStep(step, "set", "field \"" + name + "\": " + *why + ", not " + shownText(value));
        }
        writeField(run.state, *field, *converted);
    }
}

// The weapon keys are those of the weapon pictures, as the build-file import takes them: every
// weapon a picker offers, the five weapon types (the custom weapons) and the weapons only a build
// file can choose. Any other text would store a weapon the page does not know.
void runWeaponStep(ProbeRun& run, const json& argument, std::size_t step) {
    if (!argument.is_string()) {
        badStep(step, "weapon", "expects a weapon key");
    }
    const std::string& key = argument.get_ref<const std::string&>();
    if (lookup(run.state.weaponimages, key) == nullptr) {
        badStep(step, "weapon", "no weapon has the key " + shownText(argument));
    }
    weaponstatcontrol(run.state, key);
}

// The set pickers store a key of the set catalogue. A slot other than "A" and "B" stays a step
// that stores nothing, as the handler does for it.
void runSetsStep(ProbeRun& run, const json& argument, std::size_t step) {
    if (!argument.is_array() || argument.size() != 2 || !argument[0].is_string() ||
        !argument[1].is_string()) {
        badStep(step, "sets", "expects [\"slot\", \"key\"]");
    }
    const std::string& slot = argument[0].get_ref<const std::string&>();
    const std::string& key = argument[1].get_ref<const std::string&>();
    if (lookup(run.state.artifactsetimages, key) == nullptr) {
        badStep(step, "sets", "no artifact set has the key " + shownText(argument[1]));
    }
    artifactstatcontrol(run.state, slot, key);
}

void runRebuildStep(ProbeRun& run, const json& argument, std::size_t step) {
    if (!argument.is_number_integer()) {
        badStep(step, "rebuild", "expects a theme id (an integer)");
    }
    // The reader keeps a number without sign as unsigned: 2^64 - 1 is refused here, not taken
    // for -1, and a negative id is no unsigned number at all.
    if (!argument.is_number_unsigned() || argument.get<std::uint64_t>() > kLastThemeId) {
        badStep(step, "rebuild", "expects a theme id from 0 to 9, not " + argument.dump());
    }
    rebuild(run.state, argument.get<std::int64_t>());
}

void runAnalysisStep(ProbeRun& run, const json& argument, std::size_t step) {
    if (!argument.is_boolean()) {
        badStep(step, "analysis", "expects true or false");
    }
    if (!argument.get<bool>()) {
        return;
    }
    run.added["_analysis"] = analysisJson(run.state);
}

} // namespace orr::probe
