/*
 * Resolves the table-level choices of damage entries at render time: which palette shades a row
 * uses, how a plain label's percent is closed, and whether an entry is shown for the current
 * state. Shades come as triples of non-critical, expected and critical colours taken from one
 * swatch.
 */
#include "views/cards/damage_tables.h"

#include "style/palette.h"

namespace orr {

Shades shadesOf(ShadeSet set) {
    const auto three = [](Swatch swatch, Shade nc, Shade expected, Shade c) {
        return Shades{palette(swatch, nc), palette(swatch, expected), palette(swatch, c)};
    };
    switch (set) {
    case ShadeSet::physical:
        return three(Swatch::grey, Shade::s500, Shade::s700, Shade::s900);
    case ShadeSet::cryo:
        return three(Swatch::lightBlue, Shade::s200, Shade::s400, Shade::s600);
    case ShadeSet::pyro:
        return three(Swatch::red, Shade::s200, Shade::s400, Shade::s600);
    case ShadeSet::pyroDance:
        return three(Swatch::red, Shade::s500, Shade::s700, Shade::s900);
    case ShadeSet::electro:
        return three(Swatch::purple, Shade::s500, Shade::s700, Shade::s900);
    case ShadeSet::geo:
        return three(Swatch::yellow, Shade::s600, Shade::s700, Shade::s800);
    case ShadeSet::anemo:
        return three(Swatch::green, Shade::s200, Shade::s400, Shade::s600);
    }
    // Reached only for a value outside the listed cases; it falls back to the Physical shades.
    return three(Swatch::grey, Shade::s500, Shade::s700, Shade::s900);
}

Shades shadesFor(const MyHomePageState& s, ShadeRule rule) {
    // A switch that is off replaces the rule's set with Physical; a rule without a switch always
    // uses its set.
    if (rule.switchedBy != nullptr && !(s.*rule.switchedBy)) {
        return shadesOf(ShadeSet::physical);
    }
    return shadesOf(rule.set);
}

std::string_view suffixText(Suffix suffix) {
    switch (suffix) {
    case Suffix::once:
        return "%)";
    case Suffix::twice:
        return "% × 2)";
    case Suffix::thrice:
        return "% × 3)";
    case Suffix::fourTimes:
        return "% × 4)";
    case Suffix::spaced:
        return "% )";
    }
    // Outside the listed cases this falls back to the plain once-ending.
    return "%)";
}

bool shows(const MyHomePageState& s, const ShownWhen& when) {
    // A switch takes precedence over a weapon key, so an entry that has both shows by the switch
    // alone, and an entry with neither always shows.
    if (when.switchOn != nullptr) {
        return s.*when.switchOn;
    }
    if (!when.weapon.empty()) {
        return s.weapon == when.weapon;
    }
    return true;
}

} // namespace orr
