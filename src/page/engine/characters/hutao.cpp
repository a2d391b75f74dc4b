#include "page/engine/characters/characters.h"

#include "page/engine/damage.h"
#include "state/my_home_page_state.h"

namespace orr {

// Hu Tao's normal, charged and plunging attacks with their element switch, Blood Blossom and Spirit Soother.
void hutaoAttacks(MyHomePageState&) {}

} // namespace orr
