#include "handlers/handler_bindings.h"

#include <array>

namespace orr {

namespace {

// Number fields: bound field, digit limit, text holder.
constexpr std::array<NumberFieldBinding, 13> numberFieldTable{{
    {"manualatk", 4, "manualatkcontroller"},
    {"manualbasicatk", 4, "manualbasicatkcontroller"},
    {"manualatkpercent", 3, "manualatkpercentcontroller"},
    {"manualCRpercent", 2, "manualCRpercentcontroller"},
    {"manualCDpercent", 3, "manualCDpercentcontroller"},
    {"manualEM", 3, "manualEMcontroller"},
    {"manualDMGpercent", 3, "manualDMGpercentcontroller"},
    {"manualresdebuff", 2, "manualresdebuffcontroller"},
    {"bennetbasicatk", 3, "bennetbasicatkcontroller"},
    {"kujobasicatk", 3, "kujobasicatkcontroller"},
    {"kazuhaem", 4, "kazuhaemcontroller"},
    {"yunjindef", 4, "yunjindefcontroller"},
    {"shenheatk", 4, "shenheatkcontroller"},
}};

// Drop-downs: bound field, first and last item value.
constexpr std::array<DropDownBinding, 13> dropDownTable{{
    {"artifact3mainstatcat", 1, 5},
    {"artifact4mainstatcat", 1, 11},
    {"artifact5mainstatcat", 1, 7},
    {"enemytype", 1, 82},
    {"bennetqlv", 1, 13},
    {"kujoelv", 1, 13},
    {"monaqlv", 1, 13},
    {"raidenelv", 1, 13},
    {"gorouelv", 1, 13},
    {"yunjinqlv", 1, 13},
    {"shenheelv", 1, 13},
    {"shenheqlv", 1, 13},
    {"yunjinpartynum", 1, 4},
}};

// Switch-chip flags, one group per line: manual adjusts, usual buffs, artifact sets, weapon
// passives, constellations, character talents (shared flags listed once).
// clang-format off
constexpr std::array<std::string_view, 80> switchFlagTable{{
    "manualatkOn", "manualbasicatkOn", "manualatkpercentOn", "manualCRpercentOn", "manualCDpercentOn", "manualEMOn", "manualDMGpercentOn", "manualresdebuffOn",
    "pyro2On", "cryo2On", "geo2On", "zhonglieOn", "vsetOn", "dragonslayerOn", "superconductOn", "bennetqOn", "kujoeOn", "kazuhatOn", "monaqOn", "raideneOn", "goroue1On", "goroue3On", "goroutalentOn", "yunjinqOn", "yunjinc2On", "shenheepressOn", "shenheeholdOn", "shenheqOn",
    "blizzard2On", "blizzard4On", "blizzard4frozenOn", "troupe2On", "troupe4On", "royal2On", "royal4On", "gladiator2On", "gladiator4On", "thunderbird2On", "thunderbird4On", "thundersoother4On", "reminiscenceofshime4On",
    "prototypecrescentOn", "rustOn", "thunderingpulsestackOn", "mistsplitterstackOn", "hamayumifullOn", "lowhpOn", "blackcliffOn", "engulfingerOn", "deathmatchmultiOn", "deathmatchsingleOn", "dragonsbaneOn", "pjwsstackOn", "brokenpinesOn", "wolfOn", "unforgedshieldOn", "vortexshieldOn",
    "ganyuc1On", "yoimiyabonfiresOn", "ayakac4On", "ayakac6On", "raidenc2On", "hutaoc2On", "hutaoc6On", "eulac1On", "eulac4On", "ittoc6On", "yaec2On", "yaec4On", "yaec6On",
    "ganyuundividedheartOn", "ganyuharmonyOn", "ayakaamatsumiOn", "ayakakantenOn", "hutaoeOn", "eulagrimheart1On", "eulagrimheart2On", "ittoqOn", "ittotalentOn", "xiaoqOn",
}};
// clang-format on

constexpr std::array<int64_t, 2> upTo2{1, 2};
constexpr std::array<int64_t, 3> upTo3{1, 2, 3};
constexpr std::array<int64_t, 4> upTo4{1, 2, 3, 4};
constexpr std::array<int64_t, 5> upTo5{1, 2, 3, 4, 5};
constexpr std::array<int64_t, 7> upTo7{1, 2, 3, 4, 5, 6, 7};
constexpr std::array<int64_t, 4> dissolution{0, 15, 30, 45};
constexpr std::array<int64_t, 5> conqueror{5, 10, 15, 20, 25};

// Toggling stack chips: count field, chip counts (widsithsong 1 ATK, 2 DMG, 3 EM song).
constexpr std::array<StackChipRow, 9> togglingTable{{
    {"huskstacks", upTo4},
    {"palestacks", upTo2},
    {"witchstacks", upTo3},
    {"serpentstacks", upTo5},
    {"lostprayerstacks", upTo4},
    {"polarstarstacks", upTo4},
    {"vortexstacks", upTo5},
    {"unforgedstacks", upTo5},
    {"widsithsong", upTo3},
}};

// Setting stack chips: count field, chip counts (amosstacks labelled "0.1s" to "0.5s").
constexpr std::array<StackChipRow, 8> settingTable{{
    {"pjwsstacks", upTo7},
    {"kagurastacks", upTo3},
    {"blackcliffstacks", upTo3},
    {"mistsplitterstacks", upTo3},
    {"thunderingpulsestacks", upTo3},
    {"amosstacks", upTo5},
    {"xiaodissolutionpercent", dissolution},
    {"xiaoconquerorpercent", conqueror},
}};

} // namespace

std::span<const NumberFieldBinding> numberFieldBindings() {
    return numberFieldTable;
}
std::span<const DropDownBinding> dropDownBindings() {
    return dropDownTable;
}
std::span<const std::string_view> switchChipFlags() {
    return switchFlagTable;
}
std::span<const StackChipRow> togglingStackRows() {
    return togglingTable;
}
std::span<const StackChipRow> settingStackRows() {
    return settingTable;
}

} // namespace orr
