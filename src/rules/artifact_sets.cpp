/*
 * Writes the two artifact slots and derives every set flag from them by each flag's rule.
 */
#include "rules/artifact_sets.h"

#include <string>

#include "state/my_home_page_state.h"

namespace orr {

void recomputeSetFlags(MyHomePageState& state) {
    const std::string_view a = state.artifactAselect;
    const std::string_view b = state.artifactBselect;
    for (const SetFlag& flag : setFlags()) {
        const bool inA = a == flag.set;
        const bool inB = b == flag.set;
        // With slot A on "witch" and B on "pale", witch2On and pale2On go on and both 4-piece
        // flags go off; with both slots on "witch", witch4On goes on as well.
        switch (flag.rule) {
        case SetFlagRule::either:
            state.*flag.field = inA || inB;
            break;
        case SetFlagRule::both:
            state.*flag.field = inA && inB;
            break;
        case SetFlagRule::never:
            state.*flag.field = false;
            break;
        }
    }
}

void artifactstatcontrol(MyHomePageState& state, std::string_view slot, std::string_view key) {
    // Copied first: slot and key may view the state's own slot fields.
    const std::string chosenSlot(slot);
    const std::string chosenKey(key);
    // Slot names match exactly, so "a" stores nothing, yet the flags are still recomputed.
    if (chosenSlot == "A") {
        state.artifactAselect = chosenKey;
    } else if (chosenSlot == "B") {
        state.artifactBselect = chosenKey;
    }
    recomputeSetFlags(state);
}

} // namespace orr
