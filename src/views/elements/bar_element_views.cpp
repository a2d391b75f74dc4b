/*
 * Each function turns one bar element into a ViewRecord through toViewRecord, with one field per
 * record role, for the page's bar components.
 */
#include "views/elements/bar_element_views.h"

namespace orr {

ViewRecord statSegmentView(const StatSegment& segment) {
    return toViewRecord(segment);
}

ViewRecord legendItemView(const LegendItem& item) {
    return toViewRecord(item);
}

ViewRecord labelledBarView(const LabelledBar& bar) {
    return toViewRecord(bar);
}

ViewRecord damageEntryView(const DamageEntry& entry) {
    return toViewRecord(entry);
}

} // namespace orr
