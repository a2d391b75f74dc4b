// The "Reaction Panel"'s tables: the Elemental Mastery total line and sources, and the seven
// reaction lines with the sets' extra bonuses.

#include "views/cards/stats_tables.h"

namespace orr {

namespace {

using namespace source;
using enum Swatch;
// Short names for the two formats that the rows below use.
constexpr Format plain = Format::plain;
constexpr Format dec1 = Format::dec1;

} // namespace

// Built on the first call and returned by reference. Being a function-local static, it stays valid
// for the rest of the program.
const TotalLine& elementalMasteryTotalLine() {
    // Pairs the level value lvlEM with the bonus and total fields, all shown plain.
    static const TotalLine line{"Elemental Mastery", field<&S::lvlEM>, plain,
                                field<&S::bonusEM>,  field<&S::allEM>, ""};
    return line;
}

const Breakdown& elementalMasteryBreakdown() {
    // Elemental Mastery: `lvlEM` is the weapon's, so rows 1 and 2 show the same number; rows 3
    // to 13 are the terms of `bonusEM`. Values plain unless marked.
    // clang-format off
    static const SourceRow rows[] = {
        {"1", key("baseEM"), field<&S::lvlEM>, plain, shade(red), nonZero<&S::lvlEM>, {}, always},
        {"2", key("weapon"), field<&S::weaponEM>, plain, shade(red), nonZero<&S::weaponEM>, shade(blue)},
        {"3", key("a1"), field<&S::stat1EM>, plain, shade(yellow), on<&S::stat1EMOn>},
        {"4", key("a2"), field<&S::stat2EM>, plain, shade(pink), on<&S::stat2EMOn>},
        {"5", key("a3"), field<&S::a3EM>, plain, shade(blueGrey), sands<4>},
        {"6", key("a3"), field<&S::stat3EM>, plain, shade(blueGrey), on<&S::stat3EMOn>},
        {"7", key("a4"), field<&S::a4EM>, plain, shade(purple), goblet<4>},
        {"8", key("a4"), field<&S::stat4EM>, plain, shade(purple), on<&S::stat4EMOn>},
        {"9", key("a5"), field<&S::a5EM>, plain, shade(teal), circlet<4>},
        {"10", key("a5"), field<&S::stat5EM>, plain, shade(teal), on<&S::stat5EMOn>},
        {"11", key("Troupe's Dawnlight 2 set"), amount<&troupeEm>, plain, shade(green, 400), counts<&troupeEm>},
        {"12", key("The Widsith"), amount<&widsithEm>, plain, shade(grey), counts<&widsithEm>},
        {"13", key("Manual"), amount<&manualEm>, dec1, shade(red, 300), counts<&manualEm>},
    };
    // clang-format on
    static const Breakdown breakdown{"em", rows, SegmentKind::stat};
    // Returned by reference like the total line, so callers may keep it.
    return breakdown;
}

// Several lines share set arrays. Vaporize and melt both take witchAmplifying, and superconduct
// and electrocharged both take thunderbird. Overloaded lists both sets, Thundering Fury first.
// Shattered and swirl pass {} and have no set bonus. Vaporize and melt read basicmeltpercent as
// their Elemental Mastery fraction, while the other five read basicsuperconductpercent.
std::span<const ReactionLine> reactionLines() {
    // clang-format off
    static const ReactionSetItem witchAmplifying[] = {
        {"witch4On", "Crimson Witch of Flames 4 Set", &witchAmplifyingReaction, shade(red, 600)},
    };
    // Uses the same thunderbirdReaction value as the overloaded entry below; only Crimson Witch
    // switches value by reaction.
    static const ReactionSetItem thunderbird[] = {
        {"thunderbird4On", "Thundering Fury 4 Set", &thunderbirdReaction, shade(purple, 400)},
    };
    // The Crimson Witch entry here points at witchOverloadReaction, not witchAmplifyingReaction,
    // although both sit under the same flag witch4On.
    static const ReactionSetItem overloaded[] = {
        {"thunderbird4On", "Thundering Fury 4 Set", &thunderbirdReaction, shade(purple, 400)},
        {"witch4On", "Crimson Witch of Flames 4 Set", &witchOverloadReaction, shade(red, 600)},
    };
    // Line, headline key, percent, Elemental Mastery fraction, set items.
    static const ReactionLine lines[] = {
        {"vaporize", "Vaporize Damage Plus", &S::vaporizeDMGpercent, &S::basicmeltpercent, witchAmplifying},
        {"melt", "Melt Damage Plus", &S::meltDMGpercent, &S::basicmeltpercent, witchAmplifying},
        {"superconduct", "Superconduct Damage Plus", &S::superconductDMGpercent, &S::basicsuperconductpercent, thunderbird},
        {"overloaded", "Overloaded Damage Plus", &S::overloadDMGpercent, &S::basicsuperconductpercent, overloaded},
        {"electrocharged", "Electro-Charge Damage Plus", &S::electrochargedDMGpercent, &S::basicsuperconductpercent, thunderbird},
        {"shattered", "Shattered Damage Plus", &S::shatteredDMGpercent, &S::basicsuperconductpercent, {}},
        {"swirl", "Swirl Damage Plus", &S::swirlDMGpercent, &S::basicsuperconductpercent, {}},
    };
    // clang-format on
    return lines;
}

} // namespace orr
