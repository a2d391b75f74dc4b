#pragma once

#include <string>
#include <vector>

#include "views/base/view_record.h"
#include "views/rows/panel_rows.h"

namespace orr {

// The Options Panel as the page draws it: each tile a tree of its items, wrapped as the
// builder groups them (options_card.h), so that one renderer draws every level.
//
// A group `<tile>.<row>` is a wrapping row ("flow"). A group that extends it by "/" and a name
// is a unit inside that row: kept together side by side ("unit", the manual "box") when it holds
// items only, a column ("block", the artifact blocks 30, 32 and 34) when it holds wrapping rows
// of its own, whose groups extend it once more ("bonus/30/chips"). Items without a group stand
// alone in the tile's column. Tiles, items and containers alike are nodes.
struct OptionNode {
    // "tile", "flow", "unit", "block", or the item's kind name ("chip", "slider", ...);
    // "wrappingSlider" for a slider whose text and slider wrap instead of shrinking together.
    std::string kind;
    // The tile's key, the group, or the item's key.
    std::string key;
    // The tile's own row or the item; a container's is blank.
    PanelRow row;
    std::vector<OptionNode> parts;
};

// The panel's tiles, each with its items as a tree, in display order. Rows in a group that
// comes back after another one, or nested deeper than a row's unit's rows, are a fault of the
// tables and throw std::logic_error.
std::vector<OptionNode> optionTiles(const PanelView& panel);

// The Options Panel's record for the page: objectName, title and tiles, a keyed list of nodes
// (keyed by `key`) with the roles of a panel row (panel_rows.def; `kind` as above) and:
//   chipKind  chips: the ChipKind's integer of the row's handler family, which a tap hands back
//   control   sliders, number fields and drop-downs: the kit control's record
//             (control_records.def), built from the row's own values
//   parts     tiles and containers: their nodes, a keyed list of the same roles
ViewRecord optionsPanelRecord(const PanelView& panel);

} // namespace orr
