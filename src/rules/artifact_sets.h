#pragma once

#include <span>
#include <string_view>

namespace orr {

struct MyHomePageState;

// Stores set `key` into slot "A" (`artifactAselect`) or "B" (`artifactBselect`); any other
// slot stores nothing. Then recomputes every set flag from the two slots. Requests no
// rebuild; its callers do.
void artifactstatcontrol(MyHomePageState& state, std::string_view slot, std::string_view key);

// Recomputes every set flag from `artifactAselect` and `artifactBselect` as they stand,
// storing nothing into the slots (what the build-file import needs after it has stored
// both). Every flag is written; what the player switched on the page is discarded.
void recomputeSetFlags(MyHomePageState& state);

// When a set flag is on, given the two slots.
enum class SetFlagRule {
    either, // the set stands in slot A or in slot B (2-piece)
    both,   // the set stands in both slots (4-piece)
    never,  // always off, whatever the slots hold
};

// A set flag, the set key it belongs to and its rule.
struct SetFlag {
    std::string_view set;
    bool MyHomePageState::*field;
    SetFlagRule rule;
};

std::span<const SetFlag> setFlags();

} // namespace orr
