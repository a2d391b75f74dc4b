/*
 * Builds the stats column's cards, the Options Panel and the damage column's cards into one
 * PageCards, calling each builder once with the same state and context.
 */
#include "views/page/page_cards.h"

#include "views/cards/damage_cards.h"
#include "views/cards/options_card.h"
#include "views/cards/stats_cards.h"

namespace orr {

PageCards buildPageCards(const MyHomePageState& state, const PageContext& context) {
    PageCards cards;
    cards.stats = buildStatsCards(state, context);
    cards.options = buildOptionsPanel(state, context);
    cards.damage = buildDamagePanels(state, context);
    return cards;
}

} // namespace orr
