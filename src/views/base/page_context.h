#pragma once

#include <cstdint>
#include <string>

#include "state/text_lookup.h"

namespace orr {

// What a rebuild of the page reads besides the state.
struct PageContext {
    TextLookup tr;
    double windowWidth = 0;
    double windowHeight = 0;
    int64_t themeId = 0;
    std::string makerWebPage; // deployment setting, also a translation key
    // The tag of the language `tr` reads ("en", "zh-Hans", "ja-JP"); empty when unknown, and
    // then no part of the view is taken as unchanged (view_parts.h).
    std::string language;
};

} // namespace orr
