#pragma once

#include "page/layout/stat_bars.h"
#include "page/layout/view_fields.h"
#include "page/layout/view_record.h"

namespace orr {

// The bar elements as records for the page's bar components, one field per role of
// bar_records.def. A list of them is recordList<DamageEntry>() filled by addRecordRow().
ViewRecord statSegmentView(const StatSegment& segment);
ViewRecord legendItemView(const LegendItem& item);
ViewRecord labelledBarView(const LabelledBar& bar);
ViewRecord damageEntryView(const DamageEntry& entry);

} // namespace orr
