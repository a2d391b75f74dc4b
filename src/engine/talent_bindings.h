#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace orr {

struct MyHomePageState;

// One talent-table row read into a field at one talent level (`normalatklv`, `eskilllv` or
// `eburstlv`), for the characters listed (space-separated keys).
struct TalentBinding {
    std::string_view characters;
    double MyHomePageState::*field;
    const char* row;
    int64_t MyHomePageState::*level;
};

// Rows several characters share, all at the normal-attack level.
extern const std::array<TalentBinding, 13> sharedTalentBindings;
// Rows of one character each.
extern const std::array<TalentBinding, 51> ownTalentBindings;

} // namespace orr
