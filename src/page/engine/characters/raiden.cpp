#include "page/engine/characters/characters.h"

#include "page/engine/damage.h"
#include "state/my_home_page_state.h"

namespace orr {

// Raiden's skill hits, burst slash and burst-state attacks, and their energy restoration.
void raidenAttacks(MyHomePageState&) {}

} // namespace orr
