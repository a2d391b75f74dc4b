// End of step 15: the Physical extra hits of the weapon passives, for whichever character
// is current.

#include "page/engine/damage.h"
#include "page/engine/steps.h"
#include "state/my_home_page_state.h"

namespace orr {

void weaponExtraHits(MyHomePageState&) {}

} // namespace orr
