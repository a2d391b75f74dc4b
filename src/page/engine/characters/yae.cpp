#include "page/engine/characters/characters.h"

#include "page/engine/damage.h"
#include "state/my_home_page_state.h"

namespace orr {

// Yae's normal, charged and plunging attacks, Sesshou Sakura, and her two burst hits.
void yaeAttacks(MyHomePageState&) {}

} // namespace orr
