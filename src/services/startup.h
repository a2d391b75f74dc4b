#pragma once

#include "services/deployment.h"
#include "services/platform.h"

#include <functional>

namespace orr {

// The start-up steps that follow the toolkit's own initialisation. Each step finishes before
// the next begins; an exception ends start-up there and reaches the caller.
struct StartUpSteps {
    // The mobile app backend; run on Android and iOS only.
    std::function<void(const BackendOptions&)> initialiseBackend;
    // The translation service, which reads the saved language.
    std::function<void()> initialiseTranslations;
    // Hands the root (translations around themes around the application) to the toolkit.
    std::function<void()> showRoot;
};

// Runs the steps in order for a platform, with the deployment's settings. On every platform but
// Android and iOS the backend is skipped and its options are never requested. A failed
// initialisation shows no root.
void runStartUp(Platform platform, const DeploymentSettings& settings, const StartUpSteps& steps);

} // namespace orr
