/*
 * Turns stat and damage values into bar widths and bar records. The free functions do the width
 * arithmetic. BarElements keeps the stat scale, the damage scale and the text lookup for one
 * rebuild and feeds them to those functions while filling each record.
 */
#include "views/elements/bar_elements.h"

#include <utility>

#include "state/number_text.h"

namespace orr {

// At statscale 10 the width is just value / 7: a value of 70 gives 70 / 7 x 10 / 10 = 10 pixels,
// and a scale of 5 halves that to 5.
double statbarWidth(double value, int64_t statscale) {
    return value / 7 * static_cast<double>(statscale) / 10;
}

// For example, 15000 at statscale 10 gives 15000 / 75 x 10 / 10 = 200 pixels.
double statbarhpWidth(double value, int64_t statscale) {
    return value / 75 * static_cast<double>(statscale) / 10;
}

double statbarpercentWidth(double value) {
    return value * 2;
}

// For example, 5000 at dmgscale 5 gives 5000 / 50 x 5 / 10 = 50 pixels; a scale of 0 gives a width
// of 0.
double damagebarWidth(double value, int64_t dmgscale) {
    return value / 50 * static_cast<double>(dmgscale) / 10;
}

std::string damageValueText(double value) {
    return roundedText(value, 1);
}

BarElements::BarElements(int64_t statscale, int64_t dmgscale, TextLookup tr)
    : statscale_(statscale), dmgscale_(dmgscale), tr_(std::move(tr)) {}

StatSegment BarElements::buildstatbar(Colour colour, double value) const {
    return {colour, statbarWidth(value, statscale_)};
}

StatSegment BarElements::buildstatbarhp(Colour colour, double value) const {
    return {colour, statbarhpWidth(value, statscale_)};
}

StatSegment BarElements::buildstatbarpercent(Colour colour, double value) const {
    return {colour, statbarpercentWidth(value)};
}

LegendItem BarElements::buildStatRow(Colour colour, std::string label, std::string value) const {
    return {colour, std::move(label), std::move(value)};
}

LabelledBar BarElements::buildstatbarwithstat(std::string label, Colour colour,
                                              double value) const {
    return {std::move(label), colour, damagebarWidth(value, dmgscale_)};
}

DamageEntry BarElements::builddamagebarwithcrit(Colour titleColour, std::string title,
                                                Colour nonCritColour, Colour expectedColour,
                                                Colour critColour, double nonCrit, double expected,
                                                double crit) const {
    DamageEntry entry;
    entry.titleColour = titleColour;
    entry.title = std::move(title);
    entry.nonCritColour = nonCritColour;
    entry.expectedColour = expectedColour;
    entry.critColour = critColour;
    // The colon is added after translation, so the lookup key is the bare word.
    entry.nonCritLabel = tr_("Non-Crit") + ":";
    entry.expectedLabel = tr_("Expectation") + ":";
    entry.critLabel = tr_("Crit") + ":";
    entry.nonCritText = damageValueText(nonCrit);
    entry.expectedText = damageValueText(expected);
    entry.critText = damageValueText(crit);
    // All three widths use the same damage scale, so the non-crit, expected and crit bars keep
    // their relative lengths.
    entry.nonCritWidth = damagebarWidth(nonCrit, dmgscale_);
    entry.expectedWidth = damagebarWidth(expected, dmgscale_);
    entry.critWidth = damagebarWidth(crit, dmgscale_);
    return entry;
}

} // namespace orr
