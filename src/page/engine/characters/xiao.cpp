#include "page/engine/characters/characters.h"

#include "page/engine/damage.h"
#include "state/my_home_page_state.h"

namespace orr {

// Xiao's normal, charged and plunging attacks with their element switch, and his skill.
void xiaoAttacks(MyHomePageState&) {}

} // namespace orr
