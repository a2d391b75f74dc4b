#pragma once

#include "handlers/stat_bars.h"
#include "page/layout/view_record.h"

namespace orr {

// The bar elements as records for the page's bar components.

// StatSegment: barColour, barWidth.
ViewRecord statSegmentView(const StatSegment& segment);
// LegendItem: colour, label, value.
ViewRecord legendItemView(const LegendItem& item);
// LabelledBar: label, barColour, barWidth.
ViewRecord labelledBarView(const LabelledBar& bar);
// DamageEntry: titleColour, title, nonCritColour, expectationColour, critColour, nonCritLabel,
// expectationLabel, critLabel, nonCritText, expectationText, critText, nonCritWidth,
// expectationWidth, critWidth.
ViewRecord damageEntryView(const DamageEntry& entry);

} // namespace orr
