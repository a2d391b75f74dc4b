#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "state/my_home_page_state.h"
#include "style/palette.h"
#include "views/base/page_context.h"
#include "views/cards/card_rows.h"

namespace orr {

// The cards of the page's fourth column, in page order: "normalAttackPanel", "skillPanel",
// "burstPanel" (not for itto and xiao) and "reactionDamagePanel". They only read the state
// that the rebuild left.
std::vector<CardView> buildDamagePanels(const MyHomePageState& state, const PageContext& context);

// True when the current character has a burst card.
bool hasBurstCard(const MyHomePageState& state);

// One row of the reaction card's table: a reaction's label (name, shown percent, closing
// text), its value (caption, damage, suffix) and bar in its colour, and the gap that follows.
// A row without a percent has no label (the elements that Swirl hits); a row without a damage
// has only its label (Swirl itself).
struct ReactionCardRow {
    std::string_view key; // row keys: "<key>.label", "<key>.value", "<key>.bar"
    std::string_view nameKey;
    double MyHomePageState::*percent = nullptr;
    double percentFactor = 1; // the shown percent is the field × this factor
    std::string_view closing;
    std::string_view valueKey; // "DMG", "DMG on Cryo", ...
    double MyHomePageState::*damage = nullptr;
    std::string_view valueSuffix;
    Swatch swatch = Swatch::grey; // the value's and the bar's colour
    Shade shade = Shade::s400;
    double gapAfter = 0; // none when 0
};

std::span<const ReactionCardRow> reactionCardRows();

// Width of a reaction's bar: damage / 50, whatever the scales.
double reactionBarWidth(double damage);

} // namespace orr
