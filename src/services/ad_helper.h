#pragma once

#include "services/deployment.h"
#include "services/platform.h"

#include <optional>
#include <string>

namespace orr {

// The banner ad unit id of a platform. It has no instances; nothing is cached.
class AdHelper {
public:
    AdHelper() = delete;

    // Android: the deployment's banner unit; iOS: the iOS unit (by default the ad network's
    // published test unit); every other platform: none.
    static std::optional<std::string> bannerAdUnitId(Platform platform,
                                                     const DeploymentSettings& settings);
};

} // namespace orr
