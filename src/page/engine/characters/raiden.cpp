#include "page/engine/characters/characters.h"

#include "page/engine/damage.h"
#include "state/my_home_page_state.h"

namespace orr {

// Raiden's skill hit and coordinated attack, her burst slash and burst-state attacks with Resolve stacks, and their energy restoration.
void raidenAttacks(MyHomePageState&) {}

} // namespace orr
