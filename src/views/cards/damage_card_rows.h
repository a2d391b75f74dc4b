#pragma once

#include <span>

#include "state/my_home_page_state.h"
#include "state/text_lookup.h"
#include "views/cards/card_rows.h"
#include "views/cards/damage_tables.h"
#include "views/elements/bar_elements.h"

namespace orr {

// One renderer turns the entries of the damage cards' tables (damage_tables.h) for the current
// character into the card's rows: a tile piece into a tile holding its heading rows and its
// other rows, the other pieces' rows into the card itself.

// The rows of a card's pieces for the current character, in order, appended to `view`.
void renderCard(CardView& view, std::span<const CardPiece> pieces, const MyHomePageState& s,
                const BarElements& bars, const TextLookup& tr);

// Width of an HP bar: value / 500, whatever the scales.
double hpBarWidth(double value);

} // namespace orr
