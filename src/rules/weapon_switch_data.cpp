#include "rules/weapon_control.h"
#include "state/my_home_page_state.h"

namespace orr {

namespace {

using S = MyHomePageState;
using enum OnSelection;

// The weapons' passive switches: weapon, switch, value when that weapon is applied.
// `unforgedshieldOn`, `vortexshieldOn`, `hamayumifullOn` and `lowhpOn` are no rows: applying
// a weapon never changes them.
// clang-format off
constexpr WeaponSwitchRule rules[] = {
    {"amos", &S::amosOn, on},
    {"amos", &S::amosstackOn, on},
    {"skywardharp", &S::skywardharpOn, on},
    {"prototypecrescent", &S::prototypecrescentOn, on},
    {"rust", &S::rustOn, on},
    {"jadecutter", &S::jadecutterOn, on},
    {"thunderingpulse", &S::thunderingpulseOn, on},
    {"thunderingpulse", &S::thunderingpulsestackOn, on},
    {"mistsplitterreforged", &S::mistsplitterOn, on},
    {"mistsplitterreforged", &S::mistsplitterstackOn, on},
    {"skywardblade", &S::skywardbladeOn, on},
    {"skywardblade", &S::skywardbladefangOn, on},
    {"amenomakageuchi", &S::amenomakageuchiOn, on},
    {"blackclifflongsword", &S::blackcliffOn, on},
    {"theblacksword", &S::theblackswordOn, on},
    {"engulfinglightning", &S::engulfingatkOn, on},
    {"engulfinglightning", &S::engulfingerOn, on},
    {"wolf", &S::wolfOn, keep},
    {"skywardspine", &S::skywardspineOn, on},
    {"skywardspine", &S::skywardspinebladeOn, on},
    {"primordialjadewingedspear", &S::pjwsstackOn, on},
    {"primordialjadewingedspear", &S::pjwsfullOn, off},
    {"deathmatch", &S::deathmatchmultiOn, on},
    {"deathmatch", &S::deathmatchsingleOn, off},
    {"dragonsbane", &S::dragonsbaneOn, on},
    {"brokenpines", &S::brokenpinesOn, on},
};
// clang-format on

} // namespace

std::span<const WeaponSwitchRule> weaponSwitchRules() {
    return rules;
}

} // namespace orr
