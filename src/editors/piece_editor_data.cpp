#include "editors/piece_editor.h"

#include <iterator>

namespace orr {

namespace {

using enum SubStatKind;

// The editor's rows: row, label key, suffix, field part, kind, maximum. The flat rows run
// HP, ATK, DEF, not in the order of the percent rows.
// clang-format off
constexpr SubStatRow rows[] = {
    {1, "ATK", "%:", "atkpercent", decimal, 34.8},
    {2, "HP", "%:", "hppercent", decimal, 34.8},
    {3, "DEF", "%:", "defpercent", decimal, 43.8},
    {4, "Critical Rate", "%:", "CRpercent", decimal, 23.4},
    {5, "Critical Damage", "%:", "CDpercent", decimal, 46.8},
    {6, "Elemental Mastery", ":", "EM", whole, 138},
    {7, "Energy Recharge", "%:", "ERpercent", decimal, 39},
    {8, "HP", ":", "hp", whole, 1794},
    {9, "ATK", ":", "atk", whole, 114},
    {10, "DEF", ":", "def", whole, 138},
};
// clang-format on
static_assert(std::size(rows) == subStatRowCount);

} // namespace

std::span<const SubStatRow> subStatRows() {
    return rows;
}

} // namespace orr
