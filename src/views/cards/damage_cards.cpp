/*
 * Builds the page's fourth-column cards from the current state. The three damage cards come from
 * the shared table renderer, and the reaction card's rows are built here from reactionCardRows().
 * Every card starts from card(), which sets its object name and translated title.
 * buildDamagePanels then pushes the cards in page order and leaves out the burst card when
 * hasBurstCard is false. One BarElements, built from the state's stat and damage scales, is shared
 * by the three table-rendered cards; the reaction card's bars ignore both scales.
 */
#include "views/cards/damage_cards.h"

#include <utility>

#include "state/number_text.h"
#include "views/cards/damage_card_rows.h"
#include "views/elements/bar_elements.h"

namespace orr {

// Unscaled: a damage of 1000 gives a bar width of 20, whatever statscale or dmgscale hold.
double reactionBarWidth(double damage) {
    return damage / 50;
}

// The burst card is dropped only for the two character keys compared here; every other key keeps
// it.
bool hasBurstCard(const MyHomePageState& state) {
    return state.currentcharacter != "itto" && state.currentcharacter != "xiao";
}

namespace {

CardView card(std::string_view objectName, std::string_view titleKey, const TextLookup& tr) {
    CardView view;
    view.objectName = std::string(objectName);
    view.title = tr(titleKey);
    return view;
}

// renderCard appends to the titled card only the rows of pieces that match the current character,
// so a card can end up with its title alone.
CardView damageCard(std::string_view objectName, std::string_view titleKey,
                    std::span<const CardPiece> pieces, const MyHomePageState& s,
                    const BarElements& bars, const TextLookup& tr) {
    CardView view = card(objectName, titleKey, tr);
    renderCard(view, pieces, s, bars, tr);
    return view;
}

// The reaction card: each reaction's label, value and unscaled bar, and the gaps between.
CardView reactionDamageCard(const MyHomePageState& s, const TextLookup& tr) {
    CardView view = card("reactionDamagePanel", "Elemental Reactions Panel", tr);
    // The card's items are centred across it; its rows are as wide as the card, so only the
    // title shows it.
    view.titleCentred = true;
    view.titleLineHeight = 1.1;
    int gaps = 0;
    // Gaps have no key of their own, so they get "gap.N" keys counted across the whole card: the
    // third gap is "gap.3" whatever row it follows.
    for (const ReactionCardRow& row : reactionCardRows()) {
        const std::string key(row.key);
        if (row.percent != nullptr) {
            // The field is multiplied by the row's factor before formatting; for example, a field
            // of 0.4 with a factor of 100 shows as 40 with one decimal.
            const double shown = s.*row.percent * row.percentFactor;
            view.rows.emplace_back(
                key + ".label",
                TextLine{tr(row.nameKey) + ":(" + fixedText(shown, 1) + std::string(row.closing),
                         black});
        }
        if (row.damage != nullptr) {
            const double damage = s.*row.damage;
            const Colour colour = palette(row.swatch, row.shade);
            view.rows.emplace_back(key + ".value",
                                   ValueLine{tr(row.valueKey) + ":", black,
                                             roundedText(damage, 1) + std::string(row.valueSuffix),
                                             colour});
            // The bar reuses the value's colour, and its width comes from reactionBarWidth rather
            // than from BarElements, so the page's damage scale does not change it.
            view.rows.emplace_back(key + ".bar", StatSegment{colour, reactionBarWidth(damage)});
        }
        if (row.gapAfter > 0) {
            view.rows.emplace_back("gap." + std::to_string(++gaps), Gap{row.gapAfter});
        }
    }
    return view;
}

} // namespace

std::vector<CardView> buildDamagePanels(const MyHomePageState& state, const PageContext& context) {
    const TextLookup& tr = context.tr;
    const BarElements bars(state.statscale, state.dmgscale, tr);
    std::vector<CardView> panels;
    // Four is the most this function pushes; when the burst card is dropped, only three are
    // pushed.
    panels.reserve(4);
    panels.push_back(damageCard("normalAttackPanel", "Normal ATK DMG Panel",
                                normalAttackCardPieces(), state, bars, tr));
    // This title line height is set after rendering and on this card only; the skill and burst
    // cards keep whatever default CardView has.
    panels.back().titleLineHeight = 1.1;
    panels.push_back(
        damageCard("skillPanel", "Elemental Skill Panel", skillCardPieces(), state, bars, tr));
    if (hasBurstCard(state)) {
        panels.push_back(
            damageCard("burstPanel", "Elemental Burst Panel", burstCardPieces(), state, bars, tr));
    }
    panels.push_back(reactionDamageCard(state, tr));
    return panels;
}

} // namespace orr
