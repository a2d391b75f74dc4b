#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/text_lookup.h"
#include "style/palette.h"
#include "views/base/view_fields.h"
#include "views/base/view_record.h"

namespace orr {

struct MyHomePageState;

// What the "Panel Analysis" dialog draws, decided here so that the dialog only lays it out:
// its title and at most one card (the current character's), built once when the dialog opens.

// The gain rows (AnalysisRowView), the card's fixed look (AnalysisCardLook) and the dialog
// (AnalysisView), declared in analysis_records.def.
#define ORR_VIEW_RECORD_LIST "views/cards/analysis_records.def"
#include "views/base/view_record_list.h"

// The dialog of the state as it stands, texts through `tr`, roll colours from the theme of
// `themeId` (the current character's).
AnalysisView buildAnalysisView(const MyHomePageState& s, const TextLookup& tr, int64_t themeId);

// The gain text: tr("DMG"), "+" whatever the sign, the gain with one decimal ("NaN",
// "Infinity", "-0.0" included), "%".
std::string gainText(double gain, const TextLookup& tr);

// The view as a record for the page: every field by its role, the rows as a list keyed by their
// keys, the look as a record.
ViewRecord analysisRecord(const AnalysisView& view);

// The values of the dialog's own types.
ViewValue toViewValue(std::vector<AnalysisRowView> rows);
ViewValue toViewValue(AnalysisCardLook look);

} // namespace orr
