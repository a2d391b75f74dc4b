/*
 * Switches the hidden mode on and logs it when the swipe sequence succeeded, and leaves the state
 * untouched otherwise.
 */
#include "handlers/hidden_mode.h"

#include <ostream>

namespace orr {

bool hiddenModeResult(MyHomePageState& state, bool result, std::ostream& console) {
    if (!result)
        return false;
    state.spoilermode = true;
    console << "spoilermode:"
            << "true" << '\n';
    return true;
}

} // namespace orr
