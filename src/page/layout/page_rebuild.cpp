/*
 * Passes the page's computation stage to the engine's rebuild, with the theme id unchanged.
 */
#include "page/layout/page_rebuild.h"

#include "page/engine/rebuild.h"

namespace orr {

void runPageComputation(MyHomePageState& state, int64_t themeId) {
    rebuild(state, themeId);
}

} // namespace orr
