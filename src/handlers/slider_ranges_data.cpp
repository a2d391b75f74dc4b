/*
 * Defines every slider row of the page and the other Sesshou Sakura range used while the second
 * constellation is on. sliderRanges exposes the table as a span, and sliderRangeFor searches it by
 * field.
 */
#include "handlers/slider_ranges.h"

#include <array>

namespace orr {

namespace {

using S = MyHomePageState;

// The page's sliders: bound field, range, divisions (0: none), in the order of the handler table.
constexpr auto sliderTable = std::to_array<SliderRange>({
    {&S::level, 1, 90, 9},
    {&S::normalatklv, 1, 15, 14},
    {&S::eskilllv, 1, 15, 14},
    {&S::eburstlv, 1, 15, 14},
    {&S::Constellation, 0, 6, 6},
    {&S::weaponlv, 1, 90, 18},
    {&S::weaponref, 1, 5, 4},
    {&S::fstar, 4, 5, 1},
    {&S::pstar, 4, 5, 1},
    {&S::sstar, 4, 5, 1},
    {&S::gstar, 4, 5, 1},
    {&S::cstar, 4, 5, 1},
    {&S::flv, 1, 20, 5},
    {&S::plv, 1, 20, 5},
    {&S::slv, 1, 20, 5},
    {&S::glv, 1, 20, 5},
    {&S::clv, 1, 20, 5},
    {&S::enemylv, 1, 100, 0},
    {&S::enemydefinput, 0, 100, 0},
    {&S::yoimiyatricksstacks, 0, 10, 10},
    {&S::raidenresolvestacks, 0, 60, 60},
    {&S::eulagrimheartstacks, 1, 2, 30},
    {&S::eulalightfallstacks, 0, 30, 30},
    {&S::zhongliresonantstacks, 1, 5, 30},
    {&S::yaesakuralv, 1, 3, 2},
    {&S::statscale, 1, 10, 9},
    {&S::dmgscale, 1, 10, 9},
});
// Adding or removing a row without updating this count stops the build.
static_assert(sliderTable.size() == 27, "the page has 27 sliders");

} // namespace

// It is not in the table, so a table search never finds it; sliderRangeFor returns it instead of
// the 1..3 row while yaec2On is set. Its 2 divisions give the stops 2, 3 and 4, against 1, 2 and 3
// for the table row.
const SliderRange yaesakuralvC2Slider{&S::yaesakuralv, 2, 4, 2};

std::span<const SliderRange> sliderRanges() {
    return sliderTable;
}

} // namespace orr
