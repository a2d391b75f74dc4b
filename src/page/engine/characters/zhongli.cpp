#include "page/engine/characters/characters.h"

#include "page/engine/damage.h"
#include "state/my_home_page_state.h"

namespace orr {

// Zhongli's skill, burst and Jade Shield.
void zhongliAttacks(MyHomePageState&) {}

} // namespace orr
