#pragma once

#include <cstdint>
#include <string_view>

#include "state/my_home_page_state.h"

namespace orr {

// An element as an attack deals it: its key, its damage bonus, the enemy's resistance to it
// after every reduction (whole percent) and that resistance's damage multiplier.
struct Element {
    std::string_view key;
    double MyHomePageState::*bonus;
    int64_t MyHomePageState::*resistance;
    double MyHomePageState::*multiplier;
};

namespace element {
using S = MyHomePageState;
// clang-format off
inline constexpr Element physical{"physical", &S::bonusPhysicalDMGpercent, &S::enemyPhysicalresv, &S::enemyPhysicalres};
inline constexpr Element pyro{"pyro", &S::bonusPyroDMGpercent, &S::enemyPyroresv, &S::enemyPyrores};
inline constexpr Element hydro{"hydro", &S::bonusHydroDMGpercent, &S::enemyHydroresv, &S::enemyHydrores};
inline constexpr Element cryo{"cryo", &S::bonusCryoDMGpercent, &S::enemyCryoresv, &S::enemyCryores};
inline constexpr Element electro{"electro", &S::bonusElectroDMGpercent, &S::enemyElectroresv, &S::enemyElectrores};
inline constexpr Element anemo{"anemo", &S::bonusAnemoDMGpercent, &S::enemyAnemoresv, &S::enemyAnemores};
inline constexpr Element geo{"geo", &S::bonusGeoDMGpercent, &S::enemyGeoresv, &S::enemyGeores};
// clang-format on
} // namespace element

// A character's state switch that turns some of the character's attacks from Physical to
// another element. The engine's attack rows, the damage cards' shades and the panel analysis
// all read the switch from here.
struct ElementSwitch {
    bool MyHomePageState::*switchOn;
    const Element* element;

    // The element those attacks deal in `s`: `element` while the switch is on, else Physical.
    constexpr const Element& in(const MyHomePageState& s) const {
        return s.*switchOn ? *element : element::physical;
    }
};

// Hu Tao's attacks are Pyro while her skill state `hutaoeOn` is set.
inline constexpr ElementSwitch hutaoSkillElement{&MyHomePageState::hutaoeOn, &element::pyro};
// Itto's are Geo while his burst `ittoqOn` is on.
inline constexpr ElementSwitch ittoBurstElement{&MyHomePageState::ittoqOn, &element::geo};
// Xiao's are Anemo while his burst `xiaoqOn` is on.
inline constexpr ElementSwitch xiaoBurstElement{&MyHomePageState::xiaoqOn, &element::anemo};

} // namespace orr
