#include "handlers/slider_ranges.h"

#include <array>

namespace orr {

namespace {

// The page's sliders: bound field, range, divisions (0: none), in the order of the handler table.
constexpr std::array<SliderRange, 27> sliderTable{{
    {"level", 1, 90, 9},
    {"normalatklv", 1, 15, 14},
    {"eskilllv", 1, 15, 14},
    {"eburstlv", 1, 15, 14},
    {"Constellation", 0, 6, 6},
    {"weaponlv", 1, 90, 18},
    {"weaponref", 1, 5, 4},
    {"fstar", 4, 5, 1},
    {"pstar", 4, 5, 1},
    {"sstar", 4, 5, 1},
    {"gstar", 4, 5, 1},
    {"cstar", 4, 5, 1},
    {"flv", 1, 20, 5},
    {"plv", 1, 20, 5},
    {"slv", 1, 20, 5},
    {"glv", 1, 20, 5},
    {"clv", 1, 20, 5},
    {"enemylv", 1, 100, 0},
    {"enemydefinput", 0, 100, 0},
    {"yoimiyatricksstacks", 0, 10, 10},
    {"raidenresolvestacks", 0, 60, 60},
    {"eulagrimheartstacks", 1, 2, 30},
    {"eulalightfallstacks", 0, 30, 30},
    {"zhongliresonantstacks", 1, 5, 30},
    {"yaesakuralv", 1, 3, 2},
    {"statscale", 1, 10, 9},
    {"dmgscale", 1, 10, 9},
}};

} // namespace

const SliderRange yaesakuralvC2Slider{"yaesakuralv", 2, 4, 2};

std::span<const SliderRange> sliderRanges() {
    return sliderTable;
}

} // namespace orr
