#pragma once

#include "state/my_home_page_state.h"
#include "views/base/page_context.h"
#include "views/rows/panel_rows.h"

namespace orr {

// The cards of the stats column, each built from the state after a rebuild; they only read it.
// Row keys: `<b>.total`, `<b>.box`, `<b>.legendRow`, `<b>.legend.<n>`, `<b>.barRow`,
// `<b>.segment.<n>` for the breakdowns (b = atk, hp, def, er, shield, cr, cd, catch, em; n the
// source's number, or its item for the element groups); the bonus groups and reactions have
// `<b>.headline` and no box of their own: they stand, with the Elemental Mastery breakdown, in
// their card's one `groups.box` or `reactions.box`; `burstcr`, `charged.spacer`, `gap.<k>`; the
// enemy cards' `enemytype`, `res.<element>`, `enemylv`, `enemydefinput`.

PanelView buildBasicPanel(const MyHomePageState& state, const PageContext& context);
PanelView buildCritPanel(const MyHomePageState& state, const PageContext& context);
PanelView buildDamageplusPanel(const MyHomePageState& state, const PageContext& context);
PanelView buildReactionPanel(const MyHomePageState& state, const PageContext& context);
PanelView buildEnemyResistancePanel(const MyHomePageState& state, const PageContext& context);
PanelView buildEnemyDefencePanel(const MyHomePageState& state, const PageContext& context);

} // namespace orr
