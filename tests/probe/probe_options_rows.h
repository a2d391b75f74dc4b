#pragma once

#include "probe/panel_rows.h"
#include "state/my_home_page_state.h"
#include "views/cards/options_card.h"

namespace orr {

// The Options Panel as flat rows in drawing order, as calc-probe's `page` step prints the page:
// each tile a `tile` row (texts [title], `expanded`), followed by its items, each carrying the
// tile's key in `tile` and, when it stands in a container, that container's key in `group`
// (its innermost). An item's row holds what its record shows and what its key stores, found
// through the panel's own index of its controls (addOptionControls): a chip's `handler` (its
// family's name), `enabled` (its tap changes something), `field` and `count`; a slider's numbers
// [from, to, value, divisions] of the field's own range, the value as `state` holds it; a number
// field's numbers [max digits]; a drop-down's texts [caption, shown item's text], items and
// current.
PanelView optionsPanelRows(const OptionsPanelView& panel, const MyHomePageState& state);

} // namespace orr
