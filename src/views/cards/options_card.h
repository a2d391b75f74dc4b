#pragma once

#include "state/my_home_page_state.h"
#include "views/base/page_context.h"
#include "views/rows/panel_rows.h"

namespace orr {

// The Options Panel ("optionsPanel"), the last card of the stats column: the tiles
// "Character", "Weapon", "Artifact", "Usual Buffs" and "Manual Adjusts", each a `tile` row
// (texts [title], `expanded` its initial open state) followed by its items, which carry the
// tile's key in `tile`.
//
// Keys: tiles `character`, `weapon`, `artifact`, `buffs`, `manual`; items `<tile>.<id>`, id
// the bound field for the Character, Usual Buffs and Manual controls (a second chip on the
// same field adds ":2"), the chip's name for Weapon (A1 ... K7), the item number for Artifact
// (1 ... 34a), `enlightenedOne`, `conqueror`, `dissolution`, `dominance`,
// `enlightenedBlessing` for the Character chips bound to no field; headings
// `<tile>.heading` (Character `talents`, `constellation`; Usual Buffs `resonance`,
// `characterBuffs`); stack chips `<tile>.<field>:<count>`; gaps `<tile>.gap.<k>`, counted
// from 1 within the tile.
//
// Groups: items that share a wrapping row or a unit kept together carry the same `group`,
// `<tile>.<name>`; a unit inside a wrapping row extends the row's name by "/" and its own
// (the manual "box" `manual.1/box`; the artifact blocks `artifact.bonus/30` with their chips
// `artifact.bonus/30/chips` and stack row `artifact.bonus/30/stacks`). Headings and gaps
// between rows stand alone (no group).
//
// Every control names what its handler stores into: `field` (and `count` for stack chips),
// `handler` for chips ("switch", "toggling", "setting", "displayOnly", "empty"); `enabled` is
// true for the chips whose tap changes something.
PanelView buildOptionsPanel(const MyHomePageState& state, const PageContext& context);

} // namespace orr
