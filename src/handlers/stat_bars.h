#pragma once

#include <cstdint>
#include <string>

#include "state/text_lookup.h"
#include "style/palette.h"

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

// One coloured segment of a stat bar.
struct StatSegment {
    Colour colour;
    double width = 0;
};

// A legend item: a 10 x 10 square of the colour beside the label above the value.
struct LegendItem {
    Colour colour;
    std::string label;
    std::string value;
};

// A label above one bar (the absorption of a shield).
struct LabelledBar {
    std::string label;
    Colour colour;
    double width = 0;
};

// One damage entry: the title, the three labelled values and the three overlaid bars.
struct DamageEntry {
    Colour titleColour;
    std::string title;
    Colour nonCritColour;
    Colour expectationColour;
    Colour critColour;
    std::string nonCritLabel; // translated "Non-Crit" and ":"
    std::string expectationLabel;
    std::string critLabel;
    std::string nonCritText;
    std::string expectationText;
    std::string critText;
    double nonCritWidth = 0;
    double expectationWidth = 0;
    double critWidth = 0;
};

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
                                       Colour expectationColour, Colour critColour, double nonCrit,
                                       double expected, double crit) const;

private:
    int64_t statscale_;
    int64_t dmgscale_;
    TextLookup tr_;
};

} // namespace orr
