#pragma once

#include "views/base/view_fields.h"
#include "views/base/view_record.h"
#include "views/elements/bar_elements.h"

namespace orr {

// The bar elements as records for the page's bar components, one field per role of
// bar_records.def. A list of them is recordList<DamageEntry>() filled by addRecordRow().
ViewRecord statSegmentView(const StatSegment& segment);
ViewRecord legendItemView(const LegendItem& item);
ViewRecord labelledBarView(const LabelledBar& bar);
ViewRecord damageEntryView(const DamageEntry& entry);

} // namespace orr
