/*
 * Turns a vector of card views into a list keyed by each card's objectName, one row per card, with
 * the card's own rows nested as a node list whose names take "<objectName>/" as their prefix.
 */
#include "views/cards/card_rows.h"

#include <utility>

namespace orr {

ViewList cardsList(std::vector<CardView>&& cards) {
    static const ViewRoles roles(
        std::vector<std::string>{"objectName", "title", "titleCentred", "titleLineHeight", "rows"});
    ViewList list(roles);
    list.rows.reserve(cards.size());
    for (CardView& card : cards) {
        ViewList rows = nodeList(std::move(card.rows), card.objectName + "/");
        // The key is copied first because objectName is moved into the row's fields in the same
        // call, and argument evaluation order is unspecified.
        std::string key = card.objectName;
        addRow(list, std::move(key),
               {std::move(card.objectName), std::move(card.title), card.titleCentred,
                card.titleLineHeight, std::move(rows)});
    }
    return list;
}

} // namespace orr
