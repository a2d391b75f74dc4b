/*
 * Picks the banner ad unit id for a platform straight from the deployment settings; only Android
 * and iOS have one.
 */
#include "services/ad_helper.h"

namespace orr {

std::optional<std::string> AdHelper::bannerAdUnitId(Platform platform,
                                                    const DeploymentSettings& settings) {
    if (platform == Platform::android) {
        return settings.androidBannerAdUnitId;
    }
    if (platform == Platform::iOS) {
        return settings.iosBannerAdUnitId;
    }
    return std::nullopt;
}

} // namespace orr
