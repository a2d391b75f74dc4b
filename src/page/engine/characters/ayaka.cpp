#include "page/engine/characters/characters.h"

#include "page/engine/damage.h"
#include "state/my_home_page_state.h"

namespace orr {

// Ayaka's Cryo normal, charged and plunging attacks, her skill and her two burst hits.
void ayakaAttacks(MyHomePageState&) {}

} // namespace orr
