#pragma once

#include <cstdint>
#include <string_view>

namespace orr {

struct MyHomePageState;

// The current character's info record: weapon type, element and burst energy. Empty text
// and 0 for a character without a record (only a build file can bring one).
std::string_view currentWeaponType(const MyHomePageState& s);
std::string_view currentElement(const MyHomePageState& s);
int64_t currentEnergy(const MyHomePageState& s);

} // namespace orr
