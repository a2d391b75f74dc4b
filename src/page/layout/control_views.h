#pragma once

#include <string_view>

#include "page/layout/view_record.h"
#include "state/my_home_page_state.h"

namespace orr {

// What a control of the page shows, as records for the page's controls. Each carries the field
// it is bound to, which the control hands back with the user's input.

// An index slider (or, without divisions, a plain one) on an integer field:
// field, from, to, stepSize (1 for an index slider, 0 without divisions), position (where the
// thumb sits: the field's exact value), valueText (the field's value as its label).
ViewRecord sliderView(const MyHomePageState& state, std::string_view field);

// A number field: field, text (its text holder), maxDigits.
ViewRecord numberFieldView(const MyHomePageState& state, std::string_view field);

} // namespace orr
