#pragma once

#include <array>
#include <string_view>

namespace orr {

struct DefaultWeapon {
    std::string_view character;
    std::string_view weapon;
};

// The weapon applied when a character becomes the current character.
extern const std::array<DefaultWeapon, 10> defaultWeapons;

} // namespace orr
