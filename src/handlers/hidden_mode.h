#pragma once

#include <iosfwd>
#include <string_view>

#include "state/my_home_page_state.h"

namespace orr {

// The key of the notice shown when the hidden mode is switched on.
inline constexpr std::string_view hiddenModeNoticeKey = "Unreleased Content Mode Activated";

// The page's answer to the swipe-sequence detector. On success: switches `spoilermode` on,
// writes the console line "spoilermode:true" and returns true (the page then shows the notice
// and rebuilds); every later success does so again. A drag that ended early changes nothing
// and returns false.
bool hiddenModeResult(MyHomePageState& state, bool result, std::ostream& console);

} // namespace orr
