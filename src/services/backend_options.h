#pragma once

#include "services/deployment.h"
#include "services/platform.h"

#include <stdexcept>

namespace orr {

// Raised when an operation does not exist for the platform it is asked on.
class UnsupportedOperation : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The backend options record of a platform. It has no instances.
class DefaultBackendOptions {
public:
    DefaultBackendOptions() = delete;

    // The Android record on Android, the iOS record on iOS; every other platform raises
    // UnsupportedOperation. Start-up asks only on Android and iOS.
    static BackendOptions currentPlatform(Platform platform, const DeploymentSettings& settings);
};

} // namespace orr
