#pragma once

#include <vector>

#include "state/my_home_page_state.h"
#include "views/base/page_context.h"
#include "views/cards/card_rows.h"

namespace orr {

// The cards of the stats column, each built from the state after a rebuild; they only read it.
// Row keys: `<b>.total`, then the breakdown `<b>.box` in a box of its own, holding
// `<b>.legend.<n>` and `<b>.segment.<n>` (b = atk, hp, def, er, shield, cr, cd, catch, em; n the
// source's number, or its item for the element groups); the bonus groups and reactions have
// `<b>.headline` and a breakdown `breakdown:<b>.legendRow` without a box: they stand, with the
// Elemental Mastery breakdown, in their card's one column box `groups.box` or `reactions.box`;
// `burstcr`, `charged.spacer`, `gap.<k>`; the enemy cards' `enemytype`, the line
// `resistances:res.physical` of `res.<element>`, `enemylv`, `enemydefinput`.

CardView buildBasicPanel(const MyHomePageState& state, const PageContext& context);
CardView buildCritPanel(const MyHomePageState& state, const PageContext& context);
CardView buildDamageplusPanel(const MyHomePageState& state, const PageContext& context);
CardView buildReactionPanel(const MyHomePageState& state, const PageContext& context);
CardView buildEnemyResistancePanel(const MyHomePageState& state, const PageContext& context);
CardView buildEnemyDefencePanel(const MyHomePageState& state, const PageContext& context);

// The six cards above, in page order.
std::vector<CardView> buildStatsCards(const MyHomePageState& state, const PageContext& context);

} // namespace orr
