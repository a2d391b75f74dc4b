#include "views/page/page_cards.h"

#include "views/cards/damage_cards.h"
#include "views/cards/options_card.h"
#include "views/cards/options_rows.h"
#include "views/cards/stats_cards.h"

namespace orr {

std::vector<PanelView> buildPagePanels(const MyHomePageState& state, const PageContext& context) {
    std::vector<PanelView> panels;
    panels.push_back(buildBasicPanel(state, context));
    panels.push_back(buildCritPanel(state, context));
    panels.push_back(buildDamageplusPanel(state, context));
    panels.push_back(buildReactionPanel(state, context));
    panels.push_back(buildEnemyResistancePanel(state, context));
    panels.push_back(buildEnemyDefencePanel(state, context));
    panels.push_back(optionsPanelRows(buildOptionsPanel(state, context), state));
    for (PanelView& panel : buildDamagePanels(state, context)) {
        panels.push_back(std::move(panel));
    }
    return panels;
}

} // namespace orr
