/*
 * Runs the current character's attack routines for one rebuild step. characterAttacks scans a
 * fixed table of name, step and routine, and runs every routine whose step equals `step` and whose
 * name equals `currentcharacter`. For any other pair it does nothing.
 */
#include <array>
#include <string_view>

#include "page/engine/characters/characters.h"
#include "page/engine/steps.h"
#include "state/my_home_page_state.h"

namespace orr {

namespace {

struct CharacterBlock {
    std::string_view character;
    int step;
    void (*attacks)(MyHomePageState&);
};

// The character blocks in rebuild order, with the step each belongs to.
constexpr std::array<CharacterBlock, 10> characterBlocks{{
    {"ayaka", 11, ayakaAttacks},
    {"ganyu", 11, ganyuAttacks},
    {"yoimiya", 11, yoimiyaAttacks},
    {"raiden", 13, raidenAttacks},
    {"hutao", 13, hutaoAttacks},
    {"eula", 14, eulaAttacks},
    {"itto", 14, ittoAttacks},
    {"xiao", 14, xiaoAttacks},
    {"zhongli", 15, zhongliAttacks},
    {"yae", 15, yaeAttacks},
}};

} // namespace

void characterAttacks(MyHomePageState& s, int step) {
    for (const auto& block : characterBlocks) {
        // Both must match, so a call for step 11 while "raiden" is current runs nothing; raiden's
        // routine runs only on step 13.
        if (block.step == step && block.character == s.currentcharacter) {
            block.attacks(s);
        }
    }
}

} // namespace orr
