#pragma once

#include <vector>

#include "views/base/view_record.h"
#include "views/rows/panel_rows.h"

namespace orr {

// A card's flat rows as the page draws them: nested where the rows stand inside something else.
// Each node is one keyed row of a list with the roles of a panel row (panel_rows.def) and three
// more: "rowName", the objectName the page gives what it draws for the node ("<the card's
// objectName>/<key>"); "rows", the node's children as a keyed list of nodes, or no value for a
// node that holds nothing; and "headingRows", a tile's heading rows, likewise. Every row of the
// card is one node, in the card's order:
//
//   box        holds the legendRow and barRow markers that follow it (a breakdown box)
//   columnBox  holds every row that follows it to the card's end, nested as the card's are
//   legendRow  holds the legend items that follow it
//   barRow     holds the segments that follow it
//   tile       holds the rows that follow it and name it in `tile`: those that are `heading`
//              (they come first) in headingRows, the others in rows
//
// Two kinds of node stand for no row of their own; their other roles are a blank row's:
//
//   breakdown    a legendRow and the barRow after it, or either alone, that stand in the card
//                without a box: they share one horizontally scrolling area. Key:
//                "breakdown:" + the first marker's key.
//   resistances  a run of resistance rows, drawn side by side as one line. Key:
//                "resistances:" + the first row's key.
//
// Rows keep their keys, so what the page holds for a node (a tile's open state, a running bar
// animation) stays with it while rows come and go around or inside it.
ViewList panelTreeList(PanelView&& panel);

// Cards that come and go, as a list keyed by objectName with the roles objectName, title,
// titleCentred, titleLineHeight and rows (each card's tree), in the order given.
ViewList panelTreesList(std::vector<PanelView>&& panels);

} // namespace orr
