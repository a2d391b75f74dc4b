#include "handlers/handler_bindings.h"

#include <array>

namespace orr {

namespace {

using S = MyHomePageState;

// Number fields: bound field, digit limit, text holder.
constexpr std::array<NumberFieldBinding, 13> numberFieldTable{{
    {&S::manualatk, 4, &S::manualatkcontroller},
    {&S::manualbasicatk, 4, &S::manualbasicatkcontroller},
    {&S::manualatkpercent, 3, &S::manualatkpercentcontroller},
    {&S::manualCRpercent, 2, &S::manualCRpercentcontroller},
    {&S::manualCDpercent, 3, &S::manualCDpercentcontroller},
    {&S::manualEM, 3, &S::manualEMcontroller},
    {&S::manualDMGpercent, 3, &S::manualDMGpercentcontroller},
    {&S::manualresdebuff, 2, &S::manualresdebuffcontroller},
    {&S::bennetbasicatk, 3, &S::bennetbasicatkcontroller},
    {&S::kujobasicatk, 3, &S::kujobasicatkcontroller},
    {&S::kazuhaem, 4, &S::kazuhaemcontroller},
    {&S::yunjindef, 4, &S::yunjindefcontroller},
    {&S::shenheatk, 4, &S::shenheatkcontroller},
}};

// Drop-downs: bound field, first and last item value.
constexpr std::array<DropDownBinding, 13> dropDownTable{{
    {&S::artifact3mainstatcat, 1, 5},
    {&S::artifact4mainstatcat, 1, 11},
    {&S::artifact5mainstatcat, 1, 7},
    {&S::enemytype, 1, 82},
    {&S::bennetqlv, 1, 13},
    {&S::kujoelv, 1, 13},
    {&S::monaqlv, 1, 13},
    {&S::raidenelv, 1, 13},
    {&S::gorouelv, 1, 13},
    {&S::yunjinqlv, 1, 13},
    {&S::shenheelv, 1, 13},
    {&S::shenheqlv, 1, 13},
    {&S::yunjinpartynum, 1, 4},
}};

constexpr std::array<int64_t, 2> upTo2{1, 2};
constexpr std::array<int64_t, 3> upTo3{1, 2, 3};
constexpr std::array<int64_t, 4> upTo4{1, 2, 3, 4};
constexpr std::array<int64_t, 5> upTo5{1, 2, 3, 4, 5};
constexpr std::array<int64_t, 7> upTo7{1, 2, 3, 4, 5, 6, 7};
constexpr std::array<int64_t, 4> dissolution{0, 15, 30, 45};
constexpr std::array<int64_t, 5> conqueror{5, 10, 15, 20, 25};

// Toggling stack chips: count field, chip counts (widsithsong 1 ATK, 2 DMG, 3 EM song).
constexpr std::array<StackChipRow, 9> togglingTable{{
    {&S::huskstacks, upTo4},
    {&S::palestacks, upTo2},
    {&S::witchstacks, upTo3},
    {&S::serpentstacks, upTo5},
    {&S::lostprayerstacks, upTo4},
    {&S::polarstarstacks, upTo4},
    {&S::vortexstacks, upTo5},
    {&S::unforgedstacks, upTo5},
    {&S::widsithsong, upTo3},
}};

// Setting stack chips: count field, chip counts (amosstacks labelled "0.1s" to "0.5s").
constexpr std::array<StackChipRow, 8> settingTable{{
    {&S::pjwsstacks, upTo7},
    {&S::kagurastacks, upTo3},
    {&S::blackcliffstacks, upTo3},
    {&S::mistsplitterstacks, upTo3},
    {&S::thunderingpulsestacks, upTo3},
    {&S::amosstacks, upTo5},
    {&S::xiaodissolutionpercent, dissolution},
    {&S::xiaoconquerorpercent, conqueror},
}};

} // namespace

std::span<const NumberFieldBinding> numberFieldBindings() {
    return numberFieldTable;
}
std::span<const DropDownBinding> dropDownBindings() {
    return dropDownTable;
}
std::span<const StackChipRow> togglingStackRows() {
    return togglingTable;
}
std::span<const StackChipRow> settingStackRows() {
    return settingTable;
}

} // namespace orr
