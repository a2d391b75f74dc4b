#include "page/engine/characters/characters.h"

#include "page/engine/damage.h"
#include "state/my_home_page_state.h"

namespace orr {

// Yoimiya's charged aimed shot, Kindling Arrow, her Teika Fire Dance hits with their loop, and her two burst hits.
void yoimiyaAttacks(MyHomePageState&) {}

} // namespace orr
