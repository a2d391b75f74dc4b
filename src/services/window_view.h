#pragma once

#include <cstdint>
#include <string_view>

#include "views/base/view_record.h"

namespace orr {

// The application window around the page, as the shell adds it to the page's view ("window"):
// title (the deployment's app title, never translated), language (the tag of the current
// translation table, for the window's locale), primary and accent (the current theme's).
ViewRecord windowView(std::string_view appTitle, std::string_view languageTag, int64_t themeId);

} // namespace orr
