#include "views/cards/damage_cards.h"

#include <utility>

#include "state/number_text.h"
#include "views/cards/damage_card_rows.h"
#include "views/elements/bar_elements.h"

namespace orr {

double reactionBarWidth(double damage) {
    return damage / 50;
}

bool hasBurstCard(const MyHomePageState& state) {
    return state.currentcharacter != "itto" && state.currentcharacter != "xiao";
}

namespace {

PanelView card(std::string_view objectName, std::string_view titleKey, const TextLookup& tr) {
    PanelView view;
    view.objectName = std::string(objectName);
    view.title = tr(titleKey);
    return view;
}

PanelView damageCard(std::string_view objectName, std::string_view titleKey,
                     std::span<const CardPiece> pieces, const MyHomePageState& s,
                     const BarElements& bars, const TextLookup& tr) {
    PanelView view = card(objectName, titleKey, tr);
    renderCard(view, pieces, s, bars, tr);
    return view;
}

PanelRow& addRow(PanelView& view, std::string key, PanelRowKind kind) {
    PanelRow& r = view.rows.emplace_back();
    r.key = std::move(key);
    r.kind = kind;
    return r;
}

// The reaction card: each reaction's label, value and unscaled bar, and the gaps between.
PanelView reactionDamageCard(const MyHomePageState& s, const TextLookup& tr) {
    PanelView view = card("reactionDamagePanel", "Elemental Reactions Panel", tr);
    // The card's items are centred across it; its rows are as wide as the card, so only the
    // title shows it.
    view.titleCentred = true;
    view.titleLineHeight = 1.1;
    int gaps = 0;
    for (const ReactionCardRow& row : reactionCardRows()) {
        const std::string key(row.key);
        if (row.percent != nullptr) {
            const double shown = s.*row.percent * row.percentFactor;
            PanelRow& label = addRow(view, key + ".label", PanelRowKind::line);
            label.texts = {tr(row.nameKey) + ":(" + fixedText(shown, 1) + std::string(row.closing)};
            label.colours = {black};
        }
        if (row.damage != nullptr) {
            const double damage = s.*row.damage;
            const Colour colour = palette(row.swatch, row.shade);
            PanelRow& value = addRow(view, key + ".value", PanelRowKind::value);
            value.texts = {tr(row.valueKey) + ":",
                           roundedText(damage, 1) + std::string(row.valueSuffix)};
            value.colours = {black, colour};
            PanelRow& bar = addRow(view, key + ".bar", PanelRowKind::bar);
            bar.colours = {colour};
            bar.widths = {reactionBarWidth(damage)};
        }
        if (row.gapAfter > 0) {
            PanelRow& gap = addRow(view, "gap." + std::to_string(++gaps), PanelRowKind::gap);
            gap.numbers = {row.gapAfter};
        }
    }
    return view;
}

} // namespace

std::vector<PanelView> buildDamagePanels(const MyHomePageState& state, const PageContext& context) {
    const TextLookup& tr = context.tr;
    const BarElements bars(state.statscale, state.dmgscale, tr);
    std::vector<PanelView> panels;
    panels.reserve(4);
    panels.push_back(damageCard("normalAttackPanel", "Normal ATK DMG Panel",
                                normalAttackCardPieces(), state, bars, tr));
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
