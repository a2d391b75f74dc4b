/*
 * Maps each chip family to the name that rows and calc-probe spell and back again, by linear
 * search over one table of pairs, so both directions agree; a value or name without an entry
 * throws std::logic_error.
 */
#include "handlers/chip_kind.h"

#include <array>
#include <stdexcept>
#include <string>
#include <utility>

namespace orr {

namespace {

// Chip families and their names, in the order of the enumeration.
constexpr auto chipKindNames = std::to_array<std::pair<ChipKind, std::string_view>>({
    {ChipKind::switching, "switch"},
    {ChipKind::toggling, "toggling"},
    {ChipKind::setting, "setting"},
    {ChipKind::displayOnly, "displayOnly"},
    {ChipKind::empty, "empty"},
});

} // namespace

// The name need not match the enumerator: ChipKind::switching yields "switch".
std::string_view chipKindName(ChipKind kind) {
    for (const auto& [k, name] : chipKindNames) {
        if (k == kind) {
            return name;
        }
    }
    throw std::logic_error("no chip family has the value " +
                           std::to_string(static_cast<int>(kind)));
}

// The match is exact and case-sensitive, so "Switch" or "switching" throws.
ChipKind chipKindNamed(std::string_view name) {
    for (const auto& [kind, n] : chipKindNames) {
        if (n == name) {
            return kind;
        }
    }
    throw std::logic_error("no chip family is named \"" + std::string(name) + "\"");
}

} // namespace orr
