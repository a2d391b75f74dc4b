#pragma once

#include <cstdint>
#include <span>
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
extern const std::span<const TalentBinding> sharedTalentBindings;
// Rows of one character each.
extern const std::span<const TalentBinding> ownTalentBindings;

} // namespace orr
