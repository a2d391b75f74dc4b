#include "page/engine/characters/characters.h"

#include "page/engine/damage.h"
#include "state/my_home_page_state.h"

namespace orr {

// Itto's normal hits, plunges, slashes with their element switch, and his skill.
void ittoAttacks(MyHomePageState&) {}

} // namespace orr
