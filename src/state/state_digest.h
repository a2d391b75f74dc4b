#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "state/my_home_page_state.h"

namespace orr {

// A digest of every scalar field of the state (state/fields.def), in declaration order. Two
// states whose fields all hold the same values have the same digest; a change of one number
// always changes it, and any other change leaves it equal only by a 64-bit accident.
// The reference tables are not part of it: they are fixed when the state is made, and the
// weapon level tables follow the `weapon` field.
uint64_t scalarFieldsDigest(const MyHomePageState& state);

// The running digest behind it, for digests of other inputs.
class Digest {
public:
    void add(uint64_t word) { value_ = (value_ ^ word) * 0x100000001b3ULL; }
    void add(int64_t v) { add(static_cast<uint64_t>(v)); }
    void add(bool v) { add(static_cast<uint64_t>(v ? 1 : 0)); }
    void add(double v);
    void add(const std::string& v);
    void add(const std::optional<double>& v);
    uint64_t value() const { return value_; }

private:
    uint64_t value_ = 0xcbf29ce484222325ULL;
};

} // namespace orr
