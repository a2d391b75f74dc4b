#include "page/engine/characters/characters.h"

#include "page/engine/damage.h"
#include "state/my_home_page_state.h"

namespace orr {

// Ganyu's charged aimed shot, Frostflake Arrow and bloom, skill, construct HP and burst.
void ganyuAttacks(MyHomePageState&) {}

} // namespace orr
