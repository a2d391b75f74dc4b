#include <array>
#include <string_view>

#include "engine/characters/characters.h"
#include "engine/steps.h"
#include "state/my_home_page_state.h"

namespace orr {

namespace {

struct CharacterBlock {
    std::string_view character;
    AttackStep step;
    void (*attacks)(MyHomePageState&);
};

// Each character's attack block with the step it belongs to, from the character table.
constexpr auto characterBlocks = std::to_array<CharacterBlock>({
#define ORR_CHARACTER(key, themeId, defaultWeapon, talents, attacks, attackStep, ...)              \
    {key, AttackStep::attackStep, attacks},
#include "state/characters.def"
#undef ORR_CHARACTER
});

} // namespace

void characterAttacks(MyHomePageState& s, AttackStep step) {
    for (const auto& block : characterBlocks) {
        if (block.step == step && block.character == s.currentcharacter) {
            block.attacks(s);
        }
    }
}

} // namespace orr
