#pragma once

#include <string>
#include <string_view>

namespace orr {

// The options record with which start-up initialises the mobile app backend on a phone.
// Every option the backend knows beyond these is left empty.
struct BackendOptions {
    std::string apiKey;
    std::string appId;
    std::string messagingSenderId;
    std::string projectId;
    std::string storageBucket;
    std::string iosClientId;
    std::string iosBundleId;

    bool operator==(const BackendOptions&) const = default;
};

// The values that belong to one deployment of the app rather than to its code. They ship as
// config/deployment.json among the app's resources.
struct DeploymentSettings {
    std::string appTitle;
    std::string makerWebPage; // also a translation key: each language may point elsewhere
    std::string androidBannerAdUnitId;
    std::string iosBannerAdUnitId; // by default the ad network's published test banner id
    BackendOptions androidBackend;
    BackendOptions iosBackend;
};

// Reads the settings from the text of deployment.json. Throws std::runtime_error naming the
// member that is missing or not a text.
DeploymentSettings parseDeploymentSettings(std::string_view jsonText);

} // namespace orr
