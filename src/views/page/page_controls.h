#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "handlers/page_handlers.h"
#include "state/my_home_page_state.h"
#include "views/controls/control_views.h"

namespace orr {

// The page's controls by the keys they hand back: a control's delegate says which row it is (its
// row's key, which is also what the page names the control) and the value, if any; what that row
// stores is found here, from the same tables that built the row, and its handler called.
//
// Keys: the Options Panel's controls by their rows' keys ("weapon.D1", "artifact.huskstacks:4",
// "buffs.bennetqlv"); the input columns' sliders and main-stat drop-downs and the tools column's
// scale sliders by their objectNames ("slider:level", "dropDown:artifact3mainstatcat",
// "slider:statscale"); the enemy cards' controls by their rows' names
// ("enemyDefencePanel/enemylv", "enemyDefencePanel/enemydefinput",
// "enemyResistancePanel/enemytype"); the columns' cards by their objectNames ("weaponCard",
// "setCard:A", "pieceIcon:3", "subStatCard:3"); the piece editors' rows by the keys they carry
// ("subStat:stat3atkpercent").

// The binding of the control that hands back `key`, or nullptr.
const ControlBinding* findPageControl(std::string_view key);

// Every control's key and binding (to look through, as tests do).
const ControlIndex& pageControls();

// The binding of the editor row or the card that hands back `key`, or nullptr for a key that is
// no editor row's or no card's.
const ControlBinding* findEditorRow(std::string_view key);
const ControlBinding* findCard(std::string_view key);

// A tap on the chip `key`; `newSelected` is the opposite of what the chip shows, which a switch
// chip stores. A key that is no chip's changes nothing.
HandlerEffect tapChip(MyHomePageState& state, std::string_view key, bool newSelected);

// A move of the slider `key` to `controlValue` (its stop index, or its position without
// divisions).
HandlerEffect moveSlider(MyHomePageState& state, std::string_view key, double controlValue);

// An edit of the number field `key`: the text it keeps (the edited text filtered against its
// text holder, which keeps it too), or nullopt for a key that is no number field's; the field
// takes the kept text's number. `effect` receives what the handler asks for.
std::optional<std::string> editNumberField(MyHomePageState& state, std::string_view key,
                                           std::string_view edited, HandlerEffect& effect);

// The item carrying `value` chosen in the drop-down `key`.
HandlerEffect chooseItem(MyHomePageState& state, std::string_view key, int64_t value);

} // namespace orr
