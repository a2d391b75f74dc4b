// Enemy resistance table and the enemy types in the order of the enemy drop-down.

#include "state/reference_data.h"

#include <array>
#include <cstdint>
#include <span>

namespace orr::data {
namespace {

// An element and value that override an enemy's base resistance. A value-initialised entry has a
// null element and is skipped when the table is filled.
struct Resistance {
    const char* element; // nullptr: unused
    int64_t value;
};

// Each row holds up to two overrides, and empty braces leave both slots null. Ids do not follow
// table order (74 comes right after 2), and it is the id, not the position, that keys enemyresmap.
struct EnemyRow {
    int64_t id;
    const char* name;
    int64_t base; // resistance of every element not listed in others
    Resistance others[2];
};

// clang-format off
// enemyresmap: id, display name, base resistance and the elements that differ from it, in
// whole percent (999: immune); in drop-down order.
constexpr EnemyRow enemyRows[] = {
    {1, "Hilichurl", 10, {}},
    {2, "Ruin Guard", 10, {{"physical", 70}}},
    {74, "Ruin Grader", 10, {{"physical", 70}}},
    {3, "Treasure Hoarder", 10, {{"physical", -20}}},
    {4, "Andrius, Dominator of Wolves", 10, {{"anemo", 999}, {"cryo", 999}}},
    {5, "Pyro Slime", 10, {{"pyro", 999}}},
    {75, "Large Pyro Slime", 10, {{"pyro", 999}}},
    {6, "Hydro Slime", 10, {{"hydro", 999}}},
    {76, "Large Hydro Slime", 10, {{"hydro", 999}}},
    {7, "Dendro Slime", 10, {{"dendro", 999}}},
    {77, "Large Dendro Slime", 10, {{"dendro", 999}}},
    {8, "Electro Slime", 10, {{"electro", 999}}},
    {78, "Large Electro Slime", 10, {{"electro", 999}}},
    {9, "Anemo Slime", 10, {{"anemo", 999}}},
    {79, "Large Anemo Slime", 10, {{"anemo", 999}}},
    {10, "Cryo Slime", 10, {{"cryo", 999}}},
    {80, "Large Cryo Slime", 10, {{"cryo", 999}}},
    {11, "Geo Slime", 10, {{"geo", 999}}},
    {81, "Large Geo Slime", 10, {{"geo", 999}}},
    {82, "Mutant Electro Slime", 10, {{"electro", 999}}},
    {12, "Mitachurl", 10, {{"physical", 30}}},
    {13, "Pyro Samachurl", 10, {{"pyro", 50}}},
    {14, "Hydro Samachurl", 10, {{"hydro", 50}}},
    {15, "Dendro Samachurl", 10, {{"dendro", 50}}},
    {16, "Anemo Samachurl", 10, {{"anemo", 50}}},
    {17, "Geo Samachurl", 10, {{"geo", 50}}},
    {18, "Stonehide Lawachurl", 10, {{"physical", 50}, {"geo", 70}}},
    {19, "Ruin Hunter", 10, {{"physical", 50}}},
    {20, "Pyro Whopperflower", 35, {{"pyro", 75}}},
    {21, "Cryo Whopperflower", 35, {{"cryo", 75}}},
    {38, "Electro Whopperflower", 35, {{"electro", 75}}},
    {22, "Pyro Whopperflower(Stunned)", 10, {{"pyro", 50}}},
    {23, "Cryo Whopperflower(Stunned)", 10, {{"cryo", 50}}},
    {39, "Electro Whopperflower(Stunned)", 10, {{"electro", 50}}},
    {24, "Fatui Skirmisher", 10, {{"physical", -20}}},
    {25, "Fatui Skirmisher(Shielded)", 110, {{"physical", 80}}},
    {26, "Fatui Pyro Agent", 10, {{"physical", -20}, {"pyro", 50}}},
    {27, "Fatui Electro Cicin Mage", 10, {{"physical", -20}, {"electro", 50}}},
    {40, "Fatui Cryo Cicin Mage", 10, {{"physical", -20}, {"cryo", 50}}},
    {28, "Geovishap Hatchling", 10, {{"physical", 30}, {"geo", 50}}},
    {29, "Abyss Mage", 10, {}},
    {41, "Abyss Heralds", 10, {}},
    {42, "Abyss Lectors", 10, {}},
    {30, "Electro Hypostasis", 10, {{"electro", 999}}},
    {31, "Anemo Hypostasis", 10, {{"anemo", 999}}},
    {32, "Geo Hypostasis", 10, {{"geo", 999}}},
    {49, "Cryo Hypostasis", 10, {{"cryo", 999}}},
    {50, "Hydro Hypostasis", 10, {{"hydro", 999}}},
    {51, "Pyro Hypostasis", 10, {{"pyro", 999}}},
    {33, "Pyro Regisvine", 110, {{"physical", 130}, {"pyro", 170}}},
    {34, "Cryo Regisvine", 110, {{"physical", 130}, {"cryo", 170}}},
    {35, "Pyro Regisvine(Stunned)", 10, {{"physical", 30}, {"pyro", 70}}},
    {36, "Cryo Regisvine(Stunned)", 10, {{"physical", 30}, {"cryo", 70}}},
    {37, "Dvalin", 10, {}},
    {43, "Eye of the Storm", 10, {{"anemo", 999}}},
    {44, "Electro Cicin", 10, {{"physical", -50}, {"electro", 50}}},
    {45, "Hydro Cicin", 10, {{"physical", -50}, {"hydro", 50}}},
    {46, "Cryo Cicin", 10, {{"physical", -50}, {"cryo", 50}}},
    {47, "Primo Geovishap", 10, {{"physical", 30}, {"geo", 50}}},
    {48, "The Great Snowboar King", 10, {{"physical", 50}, {"cryo", 30}}},
    {52, "Rhodeia of Loch", 10, {{"physical", 15}, {"hydro", 999}}},
    {53, "Maguu Kenki", 10, {}},
    {54, "Ruin Cruiser", 10, {{"physical", 30}}},
    {55, "Ruin Destroyer", 10, {{"physical", 30}}},
    {56, "Ruin Defender", 10, {{"physical", 50}}},
    {57, "Ruin Scout", 10, {{"physical", 50}}},
    {58, "Perpetual Mechanical Array", 10, {{"physical", 70}}},
    {59, "Perpetual Mechanical Array(Stunned)", -40, {{"physical", 20}}},
    {60, "Nobushi", 10, {{"physical", -20}}},
    {61, "Kairagi", 10, {{"physical", -20}}},
    {62, "Fatui Mirror Maiden", 10, {{"physical", -20}, {"hydro", 50}}},
    {63, "Anemo Specter", 10, {{"anemo", 999}}},
    {64, "Geo Specter", 10, {{"geo", 999}}},
    {65, "Hydro Specter", 10, {{"hydro", 999}}},
    {66, "Hydro Mimic Boar", 15, {{"pyro", -40}, {"hydro", 999}}},
    {67, "Hydro Mimic Crane", 15, {{"hydro", 999}, {"electro", -40}}},
    {68, "Hydro Mimic Crab", 15, {{"hydro", 999}, {"cryo", -40}}},
    {69, "Hydro Mimic Ferret", 15, {{"pyro", -40}, {"hydro", 999}}},
    {70, "Hydro Mimic Finch", 15, {{"hydro", 999}, {"geo", -40}}},
    {71, "Hydro Mimic Frog", 15, {{"hydro", 999}, {"geo", -40}}},
    {72, "Hydro Mimic Mallard", 15, {{"hydro", 999}, {"cryo", -40}}},
    {73, "Hydro Mimic Raptor", 15, {{"hydro", 999}, {"electro", -40}}},
};
// clang-format on
// The player chooses among 82 enemy types.
static_assert(std::size(enemyRows) == 82);

// Built at compile time in drop-down order, pairing each row's id with its display name, so
// enemyTypes() lists enemies in the same order as enemyRows. For example, index 2 holds id 74,
// "Ruin Grader".
constexpr std::array<EnemyType, std::size(enemyRows)> enemyTypeList = [] {
    std::array<EnemyType, std::size(enemyRows)> list{};
    for (std::size_t i = 0; i < list.size(); ++i) {
        list[i] = EnemyType{enemyRows[i].id, enemyRows[i].name};
    }
    return list;
}();

} // namespace

// For each row, copies the non-null overrides into a fixed two-slot array and passes only the
// first count of them to ResistanceRecord, together with the base value. Ruin Guard gives base 10
// with one override, physical 70. Hilichurl gives base 10 with an empty span.
void fillEnemyResistanceTable(ReferenceTables& tables) {
    for (const auto& row : enemyRows) {
        std::array<ResistanceRecord::value_type, 2> others{};
        std::size_t count = 0;
        for (const auto& other : row.others) {
            // Non-null entries are packed to the front, so the span covers exactly those entries
            // even if a null slot sat between two of them.
            if (other.element != nullptr) {
                others[count++] = {other.element, other.value};
            }
        }
        // emplace leaves an existing entry untouched, so if an id appeared twice, the first row
        // for it would be kept.
        tables.enemyresmap.emplace(row.id,
                                   ResistanceRecord(row.base, std::span(others.data(), count)));
    }
}

} // namespace orr::data

namespace orr {

// Returns a view over the static array, which stays valid for the whole run because the array has
// static storage duration.
std::span<const EnemyType> enemyTypes() {
    return data::enemyTypeList;
}

} // namespace orr
