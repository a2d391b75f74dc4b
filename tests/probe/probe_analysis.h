#pragma once

#include "probe/probe_script.h"
#include "state/my_home_page_state.h"

namespace orr::probe {

// The panel analysis of the state as it stands, as the "analysis" step adds it under
// "_analysis":
//   {"character": KEY, "target": TEXT, "rows": [{"row": LABEL, "main": NUMBER,
//    "main_text": TEXT, "roll": NUMBER, "roll_text": TEXT}, ...]}
// KEY is `currentcharacter`; TEXT the target parts untranslated, joined as on the target line;
// LABEL the row's label key; NUMBER the gain with round-trip digits, a non-finite one as
// "NaN", "Infinity" or "-Infinity"; the texts the gain with one decimal alone; "roll" and
// "roll_text" only on rows with a roll step. zhongli's card gives
// {"character": "zhongli", "notice": NOTICE KEY, "rows": []}; a key outside the ten
// {"character": KEY, "rows": []}.
Json analysisJson(const MyHomePageState& s);

} // namespace orr::probe
