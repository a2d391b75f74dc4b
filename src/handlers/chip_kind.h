#pragma once

#include <string_view>

namespace orr {

// The handler family of a chip: what a tap on it stores. The family stays with the chip's
// binding in C++; the page hands back only the chip's key, and the binding says what to store.
enum class ChipKind : int {
    switching,   // a flag takes the chip's new selected state
    toggling,    // a count becomes the chip's count, or 0 when it already is that count
    setting,     // a count becomes the chip's count
    displayOnly, // nothing is stored; the page rebuilds
    empty,       // nothing at all
};

// The family's name as rows and calc-probe spell it: "switch", "toggling", "setting",
// "displayOnly", "empty". A value outside the enumeration is a programming error and throws
// std::logic_error.
std::string_view chipKindName(ChipKind kind);

// The family of a name spelled as above. Any other name is a programming error and throws
// std::logic_error: a chip must never fall silently to a handler that does nothing.
ChipKind chipKindNamed(std::string_view name);

} // namespace orr
