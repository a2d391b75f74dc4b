#include "page/layout/page_rebuild.h"

#include "handlers/page_handlers.h"

namespace orr {

void runPageComputation(MyHomePageState& state, int64_t themeId) {
    // The character switch: the theme id names the shown character.
    for (const CharacterTile& tile : characterTiles()) {
        if (tile.themeId == themeId) {
            state.currentcharacter = std::string(tile.key);
        }
    }
}

} // namespace orr
