#include "handlers/handler_bindings.h"

#include <array>

namespace orr {

namespace {

using S = MyHomePageState;

// Number fields: bound field, digit limit, text holder.
constexpr auto numberFieldTable = std::to_array<NumberFieldBinding>({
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
});
// The page has thirteen number fields.
static_assert(numberFieldTable.size() == 13);

// Drop-downs: bound field, first and last item value.
constexpr auto dropDownTable = std::to_array<DropDownBinding>({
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
});

constexpr auto upTo2 = std::to_array<int64_t>({1, 2});
constexpr auto upTo3 = std::to_array<int64_t>({1, 2, 3});
constexpr auto upTo4 = std::to_array<int64_t>({1, 2, 3, 4});
constexpr auto upTo5 = std::to_array<int64_t>({1, 2, 3, 4, 5});
constexpr auto upTo7 = std::to_array<int64_t>({1, 2, 3, 4, 5, 6, 7});
constexpr auto dissolution = std::to_array<int64_t>({0, 15, 30, 45});
constexpr auto conqueror = std::to_array<int64_t>({5, 10, 15, 20, 25});

// Toggling stack chips: count field, chip counts (widsithsong 1 ATK, 2 DMG, 3 EM song).
constexpr auto togglingTable = std::to_array<StackChipRow>({
    {&S::huskstacks, upTo4},
    {&S::palestacks, upTo2},
    {&S::witchstacks, upTo3},
    {&S::serpentstacks, upTo5},
    {&S::lostprayerstacks, upTo4},
    {&S::polarstarstacks, upTo4},
    {&S::vortexstacks, upTo5},
    {&S::unforgedstacks, upTo5},
    {&S::widsithsong, upTo3},
});
// Nine rows of toggling stack chips.
static_assert(togglingTable.size() == 9);

// Setting stack chips: count field, chip counts (amosstacks labelled "0.1s" to "0.5s").
constexpr auto settingTable = std::to_array<StackChipRow>({
    {&S::pjwsstacks, upTo7},
    {&S::kagurastacks, upTo3},
    {&S::blackcliffstacks, upTo3},
    {&S::mistsplitterstacks, upTo3},
    {&S::thunderingpulsestacks, upTo3},
    {&S::amosstacks, upTo5},
    {&S::xiaodissolutionpercent, dissolution},
    {&S::xiaoconquerorpercent, conqueror},
});
// Eight rows of setting stack chips.
static_assert(settingTable.size() == 8);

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
