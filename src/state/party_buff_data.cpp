// Party-buff tables: the size of each party member's buff by that member's talent level, and
// Yun Jin's passive by the number of element types in the party.

#include "state/reference_data.h"

#include <cstdint>

namespace orr::data {
namespace {

struct PartyBuffRow {
    int64_t level;
    double raideneburstbonus;
    double bennetqatk;
    double kujoeatk;
    int64_t gorouedef;
    double shenheequill;
    int64_t shenheqres;
    double yunjinqdmg;
    int64_t monaqdmg;
};

// clang-format off
// raideneburstbonusmap, bennetqatkmap, kujoeatkmap, gorouedefmap, shenheequillmap,
// shenheqresmap, yunjinqdmgmap, monaqdmgmap by talent level. The Raiden, Shenhe burst and Mona
// columns stop growing at level 9 or 10.
constexpr PartyBuffRow partyBuffRows[] = {
    {1, 0.22, 56.0, 42.96, 206, 45.66, 6, 32.16, 42},
    {2, 0.23, 60.2, 46.18, 222, 49.08, 7, 34.57, 44},
    {3, 0.24, 64.4, 49.4, 237, 52.5, 8, 36.98, 46},
    {4, 0.25, 70.0, 53.7, 258, 57.07, 9, 40.2, 48},
    {5, 0.26, 74.2, 56.92, 273, 60.49, 10, 42.61, 50},
    {6, 0.27, 78.4, 60.14, 289, 63.92, 11, 45.02, 52},
    {7, 0.28, 84.0, 64.44, 309, 68.48, 12, 48.24, 54},
    {8, 0.29, 89.6, 68.74, 330, 73.05, 13, 51.46, 56},
    {9, 0.3, 95.2, 73.03, 350, 77.62, 14, 54.67, 58},
    {10, 0.3, 100.8, 77.33, 371, 82.18, 15, 57.89, 60},
    {11, 0.3, 106.4, 81.62, 392, 86.75, 15, 61.1, 60},
    {12, 0.3, 112.0, 85.92, 412, 91.31, 15, 64.32, 60},
    {13, 0.3, 119.0, 91.29, 438, 97.02, 15, 68.34, 60},
    {14, 0.3, 126.0, 96.66, 464, 102.73, 15, 72.36, 60},
    {15, 0.3, 133.0, 102.03, 490, 108.43, 15, 76.38, 60},
};

struct PartyCountRow {
    int64_t elementTypes;
    double percent;
};

// yunjinpassivemap: number of element types in the party -> percent of Yun Jin's DEF. Four
// types give 11.5, not 10.0.
constexpr PartyCountRow yunjinPassiveRows[] = {
    {1, 2.5},
    {2, 5.0},
    {3, 7.5},
    {4, 11.5},
};
// clang-format on

} // namespace

void fillPartyBuffTables(ReferenceTables& tables) {
    for (const auto& row : partyBuffRows) {
        tables.raideneburstbonusmap.emplace(row.level, row.raideneburstbonus);
        tables.bennetqatkmap.emplace(row.level, row.bennetqatk);
        tables.kujoeatkmap.emplace(row.level, row.kujoeatk);
        tables.gorouedefmap.emplace(row.level, row.gorouedef);
        tables.shenheequillmap.emplace(row.level, row.shenheequill);
        tables.shenheqresmap.emplace(row.level, row.shenheqres);
        tables.yunjinqdmgmap.emplace(row.level, row.yunjinqdmg);
        tables.monaqdmgmap.emplace(row.level, row.monaqdmg);
    }
    for (const auto& row : yunjinPassiveRows) {
        tables.yunjinpassivemap.emplace(row.elementTypes, row.percent);
    }
}

} // namespace orr::data
