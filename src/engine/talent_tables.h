#pragma once

#include <string_view>

#include "state/my_home_page_state.h"

namespace orr {

// The talent table of a character key, or nullptr for a key that is none of the ten.
const TalentTable* talentsOf(const MyHomePageState& s, std::string_view character);

} // namespace orr
