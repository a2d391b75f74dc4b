#include "page/engine/default_weapon_data.h"

namespace orr {

// Default weapon of each character, applied on a change of character.
const std::array<DefaultWeapon, 10> defaultWeapons{{
    {"ganyu", "amos"},
    {"ayaka", "mistsplitterreforged"},
    {"yoimiya", "thunderingpulse"},
    {"raiden", "engulfinglightning"},
    {"hutao", "homa"},
    {"eula", "brokenpines"},
    {"itto", "redhorn"},
    {"xiao", "primordialjadewingedspear"},
    {"zhongli", "homa"},
    {"yae", "kagura"},
}};

} // namespace orr
