#include "views/cards/damage_cards.h"

namespace orr {

namespace {

using S = MyHomePageState;

using enum Swatch;
constexpr Shade s400 = Shade::s400;

// clang-format off
// The reaction card, in order. Overloaded and Electro-Charged show their percent times the
// reaction's damage factor; Superconduct, Shattered and Swirl show the field unchanged. The
// Electro-Charged value is one tick, which the reaction deals twice. Columns: key, name,
// percent, factor, closing, value caption, damage, value suffix, colour, gap after.
constexpr ReactionCardRow reactionCard[] = {
    {"superconduct",    "Superconduct",     &S::superconductDMGpercent,    1,    "%)",      "DMG",             &S::superconductDMG,    "",      lightBlue,  s400,  10},
    {"overloaded",      "Overloaded",       &S::overloadDMGpercent,        4,    "%)",      "DMG",             &S::overloadDMG,        "",      red,        s400,  10},
    {"electrocharged",  "Electro-Charged",  &S::electrochargedDMGpercent,  2.4,  "% × 2)",  "DMG",             &S::electrochargedDMG,  " × 2",  purple,     s400,  10},
    {"shattered",       "Shattered",        &S::shatteredDMGpercent,       1,    "%)",      "DMG",             &S::shatteredDMG,       "",      grey,       s400,  10},
    {"swirl",           "Swirl",            &S::swirlDMGpercent,           1,    "%)",      "",                nullptr,                "",      grey,       s400,  0},
    {"swirl.cryo",      "",                 nullptr,                       1,    "",        "DMG on Cryo",     &S::swirlDMGonCryo,     "",      lightBlue,  s400,  5},
    {"swirl.pyro",      "",                 nullptr,                       1,    "",        "DMG on Pyro",     &S::swirlDMGonPyro,     "",      red,        s400,  5},
    {"swirl.hydro",     "",                 nullptr,                       1,    "",        "DMG on Hydro",    &S::swirlDMGonHydro,    "",      blue,       s400,  5},
    {"swirl.electro",   "",                 nullptr,                       1,    "",        "DMG on Electro",  &S::swirlDMGonElectro,  "",      purple,     s400,  0},
};
// clang-format on

} // namespace

std::span<const ReactionCardRow> reactionCardRows() {
    return reactionCard;
}

} // namespace orr
