#pragma once

#include <span>
#include <string_view>

namespace orr {

struct MyHomePageState;

// Puts weapon `key` into the state: stores it into `weapon`, replaces the weapon level
// tables by the weapon's curves, zeroes the weapon's stat values and sets the passive
// switches (the weapon's own take their values on selection, every other weapon's go off).
// A weapon-type key ("bow", ...) or any text that is no catalogued weapon is a custom
// weapon without stats or passive. Requests no rebuild; its callers do.
void weaponstatcontrol(MyHomePageState& state, std::string_view key);

// What applying a weapon stores into one of its switches.
enum class OnSelection {
    on,
    off,
    keep, // the switch keeps what the player set; other weapons still switch it off
};

// A passive switch, the weapon it belongs to and its value when that weapon is applied.
// Applying any other key switches it off.
struct WeaponSwitchRule {
    std::string_view weapon;
    bool MyHomePageState::*field;
    OnSelection value;
};

std::span<const WeaponSwitchRule> weaponSwitchRules();

} // namespace orr
