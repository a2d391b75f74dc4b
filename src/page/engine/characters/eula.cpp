#include "page/engine/characters/characters.h"

#include "page/engine/damage.h"
#include "state/my_home_page_state.h"

namespace orr {

// Eula's skill attacks, Glacial Illumination, Lightfall Sword and Roiling Rime.
void eulaAttacks(MyHomePageState&) {}

} // namespace orr
