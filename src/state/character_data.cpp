// Character reference data: info records and theme ids (from the character table), element
// icons, base stats and ascension stats by character level, and the reaction base damage by
// level.

#include "state/reference_data.h"

#include "state/characters.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace orr::data {
namespace {

// clang-format off
struct ImageRow {
    const char* key;
    const char* path;
};

// elementimages: element key -> icon.
constexpr ImageRow elementImageRows[] = {
    {"cryo", "images/2020060220525531988.png"},
    {"pyro", "images/2020031618522830538.png"},
    {"electro", "images/2020082817414588799.png"},
    {"geo", "images/2020030519415152701.png"},
    {"anemo", "images/2020022017252827007.png"},
};

// The character levels that key the level tables, in column order.
constexpr auto characterLevels = std::to_array<int64_t>({1, 10, 20, 30, 40, 50, 60, 70, 80, 90});
// Every level table holds a row of ten levels.
static_assert(characterLevels.size() == 10);

struct BaseStatRow {
    const char* character;
    std::array<int64_t, characterLevels.size()> values;
};

// The entries that break the usual shape (yoimiya's ATK at 10, zhongli's DEF at 10, ganyu's
// DEF and HP at 30, yae's ATK at 70 and DEF at 60, ayaka's ATK at 70) are kept as they are.

// levelatkmap: base ATK at levels 1, 10, 20, ..., 90.
constexpr BaseStatRow baseAtkRows[] = {
    {"ganyu", {26, 26, 68, 68, 135, 173, 217, 256, 295, 335}},
    {"yoimiya", {25, 65, 65, 65, 130, 167, 209, 247, 285, 323}},
    {"ayaka", {27, 27, 69, 69, 138, 177, 222, 238, 302, 342}},
    {"raiden", {26, 26, 68, 68, 136, 174, 219, 258, 298, 337}},
    {"hutao", {8, 8, 21, 21, 43, 55, 69, 81, 94, 106}},
    {"eula", {27, 27, 69, 69, 138, 177, 222, 262, 302, 342}},
    {"itto", {18, 18, 46, 46, 91, 117, 147, 174, 200, 227}},
    {"xiao", {27, 27, 71, 71, 140, 181, 227, 267, 308, 349}},
    {"zhongli", {20, 20, 51, 51, 101, 130, 163, 192, 222, 251}},
    {"yae", {26, 26, 69, 69, 137, 176, 220, 360, 300, 340}},
};

// leveldefmap: base DEF at levels 1, 10, 20, ..., 90.
constexpr BaseStatRow baseDefRows[] = {
    {"ganyu", {49, 49, 127, 169, 253, 326, 409, 482, 556, 630}},
    {"yoimiya", {48, 48, 124, 124, 247, 318, 399, 470, 542, 615}},
    {"ayaka", {61, 61, 158, 158, 315, 405, 509, 600, 692, 784}},
    {"raiden", {61, 61, 159, 159, 317, 408, 512, 604, 696, 789}},
    {"hutao", {68, 68, 177, 177, 352, 453, 568, 670, 773, 876}},
    {"eula", {58, 58, 152, 152, 302, 388, 487, 574, 662, 751}},
    {"itto", {75, 75, 194, 194, 386, 496, 622, 734, 846, 959}},
    {"xiao", {62, 62, 161, 161, 321, 413, 519, 612, 705, 799}},
    {"zhongli", {57, 557, 149, 149, 297, 382, 479, 564, 651, 738}},
    {"yae", {44, 44, 115, 115, 229, 294, 220, 435, 502, 569}},
};

// levelhpmap: base HP at levels 1, 10, 20, ..., 90.
constexpr BaseStatRow baseHpRows[] = {
    {"ganyu", {763, 763, 1978, 2632, 3939, 5066, 6355, 7495, 8643, 9797}},
    {"yoimiya", {791, 791, 2053, 2053, 4086, 5256, 6593, 7777, 8968, 10164}},
    {"ayaka", {1001, 1001, 2597, 2597, 5170, 6649, 8341, 9838, 11345, 12858}},
    {"raiden", {1005, 1005, 2606, 2606, 5189, 6675, 8373, 9875, 11388, 12907}},
    {"hutao", {1211, 1211, 3141, 3141, 6253, 8042, 10089, 11899, 13721, 15552}},
    {"eula", {1030, 1030, 2671, 2671, 5317, 6839, 8579, 10119, 11669, 13226}},
    {"itto", {1001, 1001, 2597, 2597, 5170, 6649, 8341, 9838, 11345, 12858}},
    {"xiao", {991, 991, 2572, 2572, 5120, 6586, 8262, 9744, 11236, 12736}},
    {"zhongli", {1144, 1144, 2967, 2967, 5908, 7599, 9533, 11243, 12965, 14695}},
    {"yae", {807, 807, 2095, 2095, 4170, 5364, 6729, 7936, 9151, 10372}},
};
// One row of each base stat for every character.
static_assert(std::size(baseAtkRows) == characterCount && std::size(baseDefRows) == characterCount &&
              std::size(baseHpRows) == characterCount);

struct AscensionRow {
    std::array<const char*, 4> characters; // nullptr ends a shorter list
    std::array<double, characterLevels.size()> values;
};

// Ascension stats at levels 1, 10, 20, ..., 90; every listed character has the same row. The
// CRIT DMG, CRIT Rate and Energy Recharge rows include the base value every character has.
// levelCDmap: CRIT DMG %.
constexpr AscensionRow critDmgRow{{"ganyu", "ayaka", "hutao", "eula"}, {50, 50, 50, 50, 50, 59.6, 69.2, 69.2, 78.8, 88.4}};
// levelCRmap: CRIT Rate %.
constexpr AscensionRow critRateRow{{"yoimiya", "itto", "xiao", "yae"}, {5, 5, 5, 5, 5, 9.8, 14.6, 14.6, 19.4, 24.2}};
// levelERmap: Energy Recharge %.
constexpr AscensionRow energyRechargeRow{{"raiden"}, {100, 100, 100, 100, 100, 108, 116, 116, 124, 132}};
// levelGeoDMGpercentmap: Geo DMG bonus %.
constexpr AscensionRow geoDmgRow{{"zhongli"}, {0, 0, 0, 0, 0, 7.2, 14.4, 14.4, 21.6, 28.8}};

// reactionbasemap: base damage of the transformative reactions at every level 1 to 90, ten
// levels per line (1-10, 11-20, ..., 81-90).
constexpr double reactionBase[] = {
    8, 9, 9, 10, 11, 12, 12, 13, 16, 17,
    18, 20, 22, 23, 27, 29, 31, 34, 37, 40,
    42, 46, 48, 51, 53, 56, 59, 61, 64, 68,
    71, 75, 78, 81, 85, 88, 92, 96, 100, 104,
    108, 112, 117, 122, 128, 134, 141, 148, 155, 162,
    168, 175, 182, 189, 199, 208, 217, 226, 236, 246,
    257, 270, 283, 296, 312, 326, 340, 354, 368, 383,
    397, 412, 426, 439, 457, 473, 490, 506, 522, 538,
    555, 571, 588, 605, 627, 644, 663, 682, 703, 723,
};
static_assert(std::size(reactionBase) == 90);

// clang-format on

template <class Row> TextTable<NumberTable<int64_t>> baseStatTable(const Row& rows) {
    TextTable<NumberTable<int64_t>> table;
    for (const auto& row : rows) {
        auto& levels = table.try_emplace(row.character).first->second;
        for (std::size_t i = 0; i < characterLevels.size(); ++i) {
            levels.emplace(characterLevels[i], row.values[i]);
        }
    }
    return table;
}

TextTable<NumberTable<double>> ascensionTable(const AscensionRow& row) {
    TextTable<NumberTable<double>> table;
    for (const char* character : row.characters) {
        if (character == nullptr) {
            break;
        }
        auto& levels = table.try_emplace(character).first->second;
        for (std::size_t i = 0; i < characterLevels.size(); ++i) {
            levels.emplace(characterLevels[i], row.values[i]);
        }
    }
    return table;
}

} // namespace

void fillCharacterTables(ReferenceTables& tables) {
    for (const CharacterEntry& character : characterTable) {
        tables.characterinfo.emplace(
            character.key,
            CharacterInfo{std::string(character.icon), std::string(character.splash),
                          std::string(character.element), std::string(character.pickerType),
                          character.themeId, std::string(character.name), character.energy});
        tables.themecharacters.emplace(character.themeId, character.key);
    }
    for (const auto& row : elementImageRows) {
        tables.elementimages.emplace(row.key, row.path);
    }
    tables.levelatkmap = baseStatTable(baseAtkRows);
    tables.leveldefmap = baseStatTable(baseDefRows);
    tables.levelhpmap = baseStatTable(baseHpRows);
    tables.levelCDmap = ascensionTable(critDmgRow);
    tables.levelERmap = ascensionTable(energyRechargeRow);
    tables.levelCRmap = ascensionTable(critRateRow);
    tables.levelGeoDMGpercentmap = ascensionTable(geoDmgRow);
    // The six element tables by level stay empty: no character gets an element bonus from
    // its level alone.
    for (int64_t level = 1; level <= 90; ++level) {
        tables.reactionbasemap.emplace(level, reactionBase[level - 1]);
    }
}

} // namespace orr::data
