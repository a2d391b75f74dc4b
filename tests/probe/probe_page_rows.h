#pragma once

// The page's cards as calc-probe's `page` step prints them: each card's rows one after another,
// in reading order, every row with the members a script reads. The stats and damage cards are
// trees of typed rows (views/cards/card_rows.h); here they are read out flat as scripts have
// always read them: a breakdown as its markers ("box" when it has a box of its own, then
// "legendRow", its legend items, "barRow", its segments), a column box as its marker and the
// rows it holds, a tile as its row then its heading rows (marked `heading`) and its other rows,
// each naming the tile in `tile`, a line of resistances as its resistances. The Options Panel is
// read out as its flat rows (probe_options_rows.h), which are printed as they stand.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "probe/panel_rows.h"
#include "state/my_home_page_state.h"
#include "style/palette.h"
#include "views/page/page_cards.h"

namespace orr::probe {

// One row: its key and kind, the texts, colours and widths it shows, and its other members
// when set. What a control stores into (`field`, `count`) is never printed.
struct PageRow {
    std::string key;
    std::string kind;
    std::vector<std::string> texts;
    std::vector<Colour> colours;
    std::vector<double> widths;
    std::vector<double> numbers;
    std::vector<PanelItem> items;
    std::optional<int64_t> current;
    std::optional<bool> selected;
    std::optional<bool> enabled;
    std::string handler;
    std::string tile;
    std::optional<bool> heading;
    std::optional<bool> expanded;
    std::string group;
    std::string field;
    int64_t count = 0;
};

// A card: its objectName, title and rows are printed; where its title stands is not.
struct PagePanel {
    std::string objectName;
    std::string title;
    bool titleCentred = false;
    double titleLineHeight = 0;
    std::vector<PageRow> rows;
};

PagePanel pagePanel(const CardView& card);
PagePanel pagePanel(const PanelView& panel);

// Every card of the page in page order: the stats column's, the Options Panel, the damage
// column's; `state` is the one the cards were built from (the Options Panel's flat rows read
// what its sliders' fields hold).
std::vector<PagePanel> pagePanels(const PageCards& cards, const MyHomePageState& state);

} // namespace orr::probe
