/*
 * Turns each bar element of the layout into a ViewRecord by copying its members, one by one, into
 * named fields with chained set calls. The functions keep no state and do not depend on each
 * other. The field names are the roles the bar components read, so a name changed here must also
 * change in the component that binds to it.
 */
#include "page/layout/bar_views.h"

namespace orr {

ViewRecord statSegmentView(const StatSegment& segment) {
    ViewRecord view;
    view.set("barColour", segment.colour).set("barWidth", segment.width);
    return view;
}

ViewRecord legendItemView(const LegendItem& item) {
    ViewRecord view;
    view.set("colour", item.colour).set("label", item.label).set("value", item.value);
    return view;
}

ViewRecord labelledBarView(const LabelledBar& bar) {
    ViewRecord view;
    view.set("label", bar.label).set("barColour", bar.colour).set("barWidth", bar.width);
    return view;
}

// A damage entry carries three parallel bars (non-crit, expectation, crit), each with its own
// colour, label, text and width field.
ViewRecord damageEntryView(const DamageEntry& entry) {
    ViewRecord view;
    view.set("titleColour", entry.titleColour)
        .set("title", entry.title)
        .set("nonCritColour", entry.nonCritColour)
        .set("expectationColour", entry.expectationColour)
        .set("critColour", entry.critColour)
        .set("nonCritLabel", entry.nonCritLabel)
        .set("expectationLabel", entry.expectationLabel)
        .set("critLabel", entry.critLabel)
        .set("nonCritText", entry.nonCritText)
        .set("expectationText", entry.expectationText)
        .set("critText", entry.critText)
        .set("nonCritWidth", entry.nonCritWidth)
        .set("expectationWidth", entry.expectationWidth)
        .set("critWidth", entry.critWidth);
    return view;
}

} // namespace orr
