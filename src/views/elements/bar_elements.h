#pragma once

#include <cstdint>
#include <string>

#include "state/text_lookup.h"
#include "style/palette.h"
#include "views/base/view_fields.h"

namespace orr {

// Widths of the bars, in logical pixels. The stat scale shrinks the plain and HP segments, the
// damage scale the damage bars and the labelled bar; the percent segment takes no scale.
double statbarWidth(double value, int64_t statscale);   // value / 7 x statscale / 10
double statbarhpWidth(double value, int64_t statscale); // value / 75 x statscale / 10
double statbarpercentWidth(double value);               // value x 2
double damagebarWidth(double value, int64_t dmgscale);  // value / 50 x dmgscale / 10

// A damage value as its entry shows it: rounded to one decimal, always with one (98.8, 12.0).
std::string damageValueText(double value);

inline constexpr double barHeight = 20;

// The bar elements' records (StatSegment, LegendItem, LabelledBar, DamageEntry), declared in
// bar_records.def.
#define ORR_VIEW_RECORD_LIST "views/elements/bar_records.def"
#include "views/base/view_record_list.h"

// The builders of the bar elements, bound to the two scales of one rebuild. They read only their
// arguments, the scales and the text lookup, and change nothing.
class BarElements {
public:
    BarElements(int64_t statscale, int64_t dmgscale, TextLookup tr);

    StatSegment buildstatbar(Colour colour, double value) const;
    StatSegment buildstatbarhp(Colour colour, double value) const;
    StatSegment buildstatbarpercent(Colour colour, double value) const;
    LegendItem buildStatRow(Colour colour, std::string label, std::string value) const;
    LabelledBar buildstatbarwithstat(std::string label, Colour colour, double value) const;
    DamageEntry builddamagebarwithcrit(Colour titleColour, std::string title, Colour nonCritColour,
                                       Colour expectedColour, Colour critColour, double nonCrit,
                                       double expected, double crit) const;

private:
    int64_t statscale_;
    int64_t dmgscale_;
    TextLookup tr_;
};

} // namespace orr
