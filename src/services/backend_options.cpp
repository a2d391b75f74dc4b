/*
 * Selects the backend options record of a platform from the deployment settings, throwing
 * UnsupportedOperation everywhere but Android and iOS.
 */
#include "services/backend_options.h"

namespace orr {

BackendOptions DefaultBackendOptions::currentPlatform(Platform platform,
                                                      const DeploymentSettings& settings) {
    switch (platform) {
    case Platform::android:
        return settings.androidBackend;
    case Platform::iOS:
        return settings.iosBackend;
    // macOS gets its own message pointing to reconfiguration, while windows, linux and fuchsia
    // fall through to default.
    case Platform::macOS:
        throw UnsupportedOperation(
            "DefaultBackendOptions have not been configured for macos - you can reconfigure "
            "this by running the backend configuration tool again.");
    default:
        throw UnsupportedOperation("DefaultBackendOptions are not supported for this platform.");
    }
}

} // namespace orr
