#pragma once

#include <string_view>

namespace orr {

// The operating system the program is built for.
// (`linux` itself is a predefined macro under GNU dialects.)
enum class Platform { android, iOS, macOS, windows, linuxDesktop, fuchsia };

// The platform of this build.
Platform runningPlatform();

// Android and iOS: the platforms that initialise the mobile app backend and carry an ad unit id.
bool isPhone(Platform platform);

std::string_view platformName(Platform platform);

} // namespace orr
