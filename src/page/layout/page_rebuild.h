#pragma once

#include <cstdint>

#include "state/my_home_page_state.h"

namespace orr {

// The computation stage of every rebuild of the page, run before the page is laid out.
void runPageComputation(MyHomePageState& state, int64_t themeId);

} // namespace orr
