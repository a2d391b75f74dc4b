// The "Crit Panel"'s tables: the total lines and the sources of CRIT Rate, CRIT DMG and The
// Catch's burst CRIT Rate, one row per source in the order of the legend.

#include "views/cards/stats_tables.h"

namespace orr {

namespace {

using namespace source;
using enum Swatch;
using AS = AccentSwatch;
constexpr Format plain = Format::plain;
constexpr Format dec1 = Format::dec1;

} // namespace

std::span<const TotalLine> critTotalLines() {
    // clang-format off
    static const TotalLine lines[] = {
        {"Critical Rate", field<&S::baseCR>, dec1, field<&S::bonusCR>, field<&S::allCR>, "%"},
        {"Critical Damage", field<&S::baseCD>, dec1, field<&S::bonusCD>, field<&S::allCD>, "%"},
    };
    // clang-format on
    return lines;
}

const Breakdown& crBreakdown() {
    // CRIT Rate: the terms of `bonusCR` with `baseCR` first; values plain unless marked.
    // clang-format off
    static const SourceRow rows[] = {
        {"1", key("character"), field<&S::baseCR>, plain, shade(red), always},
        {"2", key("weapon"), field<&S::weaponCR>, plain, shade(blue, 700), nonZero<&S::weaponCR>},
        {"3", key("a1"), field<&S::stat1CRpercent>, plain, shade(yellow, 700), on<&S::stat1CRpercentOn>},
        {"4", key("a2"), field<&S::stat2CRpercent>, plain, shade(pink, 700), on<&S::stat2CRpercentOn>},
        {"5", key("a3"), field<&S::stat3CRpercent>, plain, shade(blueGrey), on<&S::stat3CRpercentOn>},
        {"6", key("a4"), field<&S::stat4CRpercent>, plain, shade(purple), on<&S::stat4CRpercentOn>},
        {"7", key("a5"), field<&S::a5CR>, plain, shade(teal), circlet<5>},
        {"8", key("a5"), field<&S::stat5CRpercent>, plain, shade(teal), on<&S::stat5CRpercentOn>},
        {"9", key("Undevided Heart"), amount<&undividedHeartCritRate>, plain, shade(amber), counts<&undividedHeartCritRate>},
        {"10", key("Sky-piercing Fang"), amount<&skywardBladeCritRate>, plain, shade(amber), counts<&skywardBladeCritRate>},
        {"11", key("Black Wing"), amount<&skywardSpineCritRate>, plain, shade(amber), counts<&skywardSpineCritRate>},
        {"12", key("Blizzard Strayer 4 set(cryo)"), amount<&blizzardCritRate>, plain, shade(blue, 300), counts<&blizzardCritRate>},
        {"13", key("Blizzard Strayer 4 set(frozen)"), amount<&blizzardFrozenCritRate>, plain, shade(blue, 400), counts<&blizzardFrozenCritRate>},
        {"14", key("2 Cryo"), amount<&cryoResonanceCritRate>, plain, shade(blue, 200), counts<&cryoResonanceCritRate>},
        {"15", key("hutao C6"), amount<&hutaoC6CritRate>, plain, shade(grey), counts<&hutaoC6CritRate>},
        {"16", key("Manual"), amount<&manualCritRate>, dec1, shade(red, 300), counts<&manualCritRate>},
    };
    // The manual rate's segment stands before Hu Tao's.
    static constexpr std::string_view segmentOrder[] = {
        "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "16", "15"};
    // clang-format on
    static const Breakdown breakdown{"cr", rows, SegmentKind::percent, segmentOrder};
    return breakdown;
}

const Breakdown& cdBreakdown() {
    // CRIT DMG: the terms of `bonusCD` with `baseCD` first; values plain unless marked.
    // clang-format off
    static const SourceRow rows[] = {
        {"1", key("character"), field<&S::baseCD>, plain, shade(red), always},
        {"2", key("weapon"), field<&S::weaponCD>, plain, shade(blue), nonZero<&S::weaponCD>},
        {"3", key("a1"), field<&S::stat1CDpercent>, plain, shade(yellow, 700), on<&S::stat1CDpercentOn>},
        {"4", key("a2"), field<&S::stat2CDpercent>, plain, shade(pink, 700), on<&S::stat2CDpercentOn>},
        {"5", key("a3"), field<&S::stat3CDpercent>, plain, shade(blueGrey), on<&S::stat3CDpercentOn>},
        {"6", key("a4"), field<&S::stat4CDpercent>, plain, shade(purple), on<&S::stat4CDpercentOn>},
        {"7", key("a5"), field<&S::a5CD>, plain, shade(teal), circlet<6>},
        {"8", key("a5"), field<&S::stat5CDpercent>, plain, shade(teal), on<&S::stat5CDpercentOn>},
        {"9", key("Echoing Ballad1"), amount<&echoingBalladCritDamage>, plain, accent(AS::teal), counts<&echoingBalladCritDamage>},
        {"10", key("Manual"), amount<&manualCritDamage>, dec1, shade(red, 300), counts<&manualCritDamage>},
    };
    // clang-format on
    static const Breakdown breakdown{"cd", rows, SegmentKind::percent};
    return breakdown;
}

const Breakdown& catchBreakdown() {
    // The Catch: the burst's extra CRIT Rate, `burstCR`; an empty box for any other weapon.
    // clang-format off
    static const SourceRow rows[] = {
        {"1", key("The Catch"), amount<&catchBurstCritRate>, plain, shade(lightBlue), counts<&catchBurstCritRate>},
    };
    // clang-format on
    static const Breakdown breakdown{"catch", rows, SegmentKind::percent};
    return breakdown;
}

} // namespace orr
