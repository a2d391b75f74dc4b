#include "page/engine/characters/characters.h"

#include "page/engine/damage.h"
#include "state/my_home_page_state.h"

namespace orr {

// Hu Tao's element-switched normal, charged and plunging attacks, skill and burst.
void hutaoAttacks(MyHomePageState&) {}

} // namespace orr
