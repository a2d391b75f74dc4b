/*
 * Turns the text of deployment.json into DeploymentSettings, failing with a std::runtime_error
 * that names the dotted path of the offending member. Required texts go through member and text.
 * The two backend records go through backendOptions, where each option may be left out and then
 * stays empty. Members are read in a fixed order, so the error names the first problem met in that
 * order.
 */
#include "services/deployment.h"

#include "services/json_object.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace orr {

namespace {

// path is the dotted prefix of the parent, so name "ios" under "bannerAdUnitId." is reported as
// bannerAdUnitId.ios; a parent that is not an object reports its child as missing.
const nlohmann::json& member(const nlohmann::json& object, const std::string& path,
                             const char* name) {
    if (!object.is_object() || !object.contains(name)) {
        throw std::runtime_error("deployment settings lack \"" + path + name + "\"");
    }
    return object.at(name);
}

std::string text(const nlohmann::json& object, const std::string& path, const char* name) {
    const auto& value = member(object, path, name);
    if (!value.is_string()) {
        throw std::runtime_error("deployment setting \"" + path + name + "\" is not a text");
    }
    return value.get<std::string>();
}

// Options that a deployment leaves out stay empty, like every option not listed here.
std::string optionalText(const nlohmann::json& object, const std::string& path, const char* name) {
    // A member that is present but not a text still throws through text; only an absent one gives
    // the empty string.
    return object.contains(name) ? text(object, path, name) : std::string();
}

BackendOptions backendOptions(const nlohmann::json& record, const std::string& path) {
    if (!record.is_object()) {
        throw std::runtime_error("deployment setting \"" + path + "\" is not an object");
    }
    // The record's own path plus a dot becomes the prefix of its options, so an error names for
    // example backendOptions.android.apiKey.
    const std::string prefix = path + ".";
    return BackendOptions{
        optionalText(record, prefix, "apiKey"),
        optionalText(record, prefix, "appId"),
        optionalText(record, prefix, "messagingSenderId"),
        optionalText(record, prefix, "projectId"),
        optionalText(record, prefix, "storageBucket"),
        optionalText(record, prefix, "iosClientId"),
        optionalText(record, prefix, "iosBundleId"),
    };
}

} // namespace

DeploymentSettings parseDeploymentSettings(std::string_view jsonText) {
    const nlohmann::json document = parseJsonObject(jsonText, "deployment settings");
    DeploymentSettings settings;
    settings.appTitle = text(document, "", "appTitle");
    settings.makerWebPage = text(document, "", "makerWebPage");
    const auto& banner = member(document, "", "bannerAdUnitId");
    settings.androidBannerAdUnitId = text(banner, "bannerAdUnitId.", "android");
    settings.iosBannerAdUnitId = text(banner, "bannerAdUnitId.", "ios");
    const auto& backend = member(document, "", "backendOptions");
    settings.androidBackend =
        backendOptions(member(backend, "backendOptions.", "android"), "backendOptions.android");
    settings.iosBackend =
        backendOptions(member(backend, "backendOptions.", "ios"), "backendOptions.ios");
    return settings;
}

} // namespace orr
