/*
 * Runs start-up in order: the backend on phones only, then translations, then the root.
 */
#include "services/startup.h"

#include "services/backend_options.h"

namespace orr {

void runStartUp(Platform platform, const DeploymentSettings& settings, const StartUpSteps& steps) {
    if (isPhone(platform)) {
        steps.initialiseBackend(DefaultBackendOptions::currentPlatform(platform, settings));
    }
    steps.initialiseTranslations();
    steps.showRoot();
}

} // namespace orr
