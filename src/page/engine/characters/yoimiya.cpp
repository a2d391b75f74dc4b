#include "page/engine/characters/characters.h"

#include "page/engine/damage.h"
#include "state/my_home_page_state.h"

namespace orr {

// Yoimiya's charged aimed shot, Kindling Arrow, Teika Fire Dance hits and burst hits.
void yoimiyaAttacks(MyHomePageState&) {}

} // namespace orr
