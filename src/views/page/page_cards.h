#pragma once

#include <vector>

#include "state/my_home_page_state.h"
#include "views/base/page_context.h"
#include "views/cards/card_rows.h"
#include "views/cards/options_card.h"

namespace orr {

// Every card the page shows after a rebuild, in page order: the stats column's cards from the
// "Basic Panel" down to the "EnemyDefence Panel", the "Options Panel", then the damage column's;
// a card that is absent is not listed.
struct PageCards {
    std::vector<CardView> stats;
    OptionsPanelView options;
    std::vector<CardView> damage;
};

// Only reads the state.
PageCards buildPageCards(const MyHomePageState& state, const PageContext& context);

} // namespace orr
