/*
 * Reports the build's platform from predefined compiler macros and maps each platform to a
 * lower-case name and to the phone check.
 */
#include "services/platform.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace orr {

Platform runningPlatform() {
#if defined(__ANDROID__)
    return Platform::android;
#elif defined(__APPLE__) && TARGET_OS_IPHONE
    return Platform::iOS;
#elif defined(__APPLE__)
    return Platform::macOS;
#elif defined(_WIN32)
    return Platform::windows;
#elif defined(__Fuchsia__)
    return Platform::fuchsia;
#else
    return Platform::linuxDesktop;
#endif
}

bool isPhone(Platform platform) {
    return platform == Platform::android || platform == Platform::iOS;
}

std::string_view platformName(Platform platform) {
    switch (platform) {
    case Platform::android:
        return "android";
    case Platform::iOS:
        return "ios";
    case Platform::macOS:
        return "macos";
    case Platform::windows:
        return "windows";
    case Platform::linuxDesktop:
        return "linux";
    case Platform::fuchsia:
        return "fuchsia";
    }
    // Reached only for a value outside the enumerators, such as one cast from an integer.
    return "unknown";
}

} // namespace orr
