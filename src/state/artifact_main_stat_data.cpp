// Artifact main-stat tables: the value of each piece's main stat by star rating and piece level.

#include "state/reference_data.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace orr::data {
namespace {

// The piece levels that key every table, in column order.
constexpr auto pieceLevels = std::to_array<int64_t>({1, 4, 8, 12, 16, 20});
// A table holds twelve entries: six piece levels for each of the two star ratings.
static_assert(pieceLevels.size() == 6);

template <class Value> struct ValueRow {
    std::array<Value, pieceLevels.size()> star4;
    std::array<Value, pieceLevels.size()> star5;
};

// Value rows at levels 1, 4, 8, 12, 16, 20. A 4-star piece stops growing at level 16: its
// level-20 value repeats the level-16 value.
// clang-format off
// A: HP %, ATK %, elemental DMG %.
constexpr ValueRow<double> rowA{{8.1, 13.4, 20.6, 27.7, 34.8, 34.8}, {9.0, 14.9, 22.8, 30.8, 38.7, 46.6}};
// B: DEF %, Physical DMG %.
constexpr ValueRow<double> rowB{{10.1, 16.8, 25.7, 34.6, 43.5, 43.5}, {11.2, 18.6, 28.6, 38.5, 48.4, 58.3}};
// C: Energy Recharge %.
constexpr ValueRow<double> rowC{{9.0, 14.9, 22.8, 30.8, 38.7, 38.7}, {10.0, 16.6, 25.4, 34.2, 43.0, 51.8}};
// D: Elemental Mastery.
constexpr ValueRow<int64_t> rowD{{32, 54, 82, 111, 139, 139}, {36, 60, 91, 123, 155, 187}};
// E: CRIT Rate %.
constexpr ValueRow<double> rowE{{5.4, 9.0, 13.7, 18.5, 23.2, 23.2}, {6.0, 9.9, 15.2, 20.5, 25.8, 31.1}};
// F: CRIT DMG %.
constexpr ValueRow<double> rowF{{10.8, 17.9, 27.4, 36.9, 46.4, 46.4}, {12.0, 19.9, 30.5, 41.0, 51.6, 62.2}};
// G: flower HP.
constexpr ValueRow<int64_t> rowG{{828, 1377, 2108, 2839, 3571, 3571}, {920, 1530, 2342, 3155, 3967, 4780}};
// H: plume ATK.
constexpr ValueRow<int64_t> rowH{{54, 90, 137, 185, 232, 232}, {60, 100, 152, 205, 258, 311}};
// clang-format on

template <class Value> NumberTable<NumberTable<Value>> mainStatTable(const ValueRow<Value>& row) {
    NumberTable<NumberTable<Value>> table;
    auto& star4 = table.try_emplace(4).first->second;
    auto& star5 = table.try_emplace(5).first->second;
    for (std::size_t i = 0; i < pieceLevels.size(); ++i) {
        star4.emplace(pieceLevels[i], row.star4[i]);
        star5.emplace(pieceLevels[i], row.star5[i]);
    }
    return table;
}

} // namespace

void fillArtifactMainStatTables(ReferenceTables& tables) {
    // Each table and the value row it holds.
    tables.flowerhpmap = mainStatTable(rowG);
    tables.plumeatkmap = mainStatTable(rowH);
    tables.sandsHPpercentmap = mainStatTable(rowA);
    tables.sandsatkpercentmap = mainStatTable(rowA);
    tables.sandsdefpercentmap = mainStatTable(rowB);
    tables.sandsEMmap = mainStatTable(rowD);
    tables.sandsERpercentmap = mainStatTable(rowC);
    tables.gobletHPpercentmap = mainStatTable(rowA);
    tables.gobletatkpercentmap = mainStatTable(rowA);
    tables.gobletdefpercentmap = mainStatTable(rowB);
    tables.gobletEMmap = mainStatTable(rowD);
    tables.gobletPhysicalDMGpercentmap = mainStatTable(rowB);
    tables.gobletelementDMGpercentmap = mainStatTable(rowA);
    tables.circletHPpercentmap = mainStatTable(rowA);
    tables.circletatkpercentmap = mainStatTable(rowA);
    tables.circletdefpercentmap = mainStatTable(rowB);
    tables.circletEMmap = mainStatTable(rowD);
    tables.circletCRmap = mainStatTable(rowE);
    tables.circletCDmap = mainStatTable(rowF);
}

} // namespace orr::data
