/*
 * Feeds each fields.def field into a 64-bit xor-and-multiply step using the FNV prime and offset
 * basis, one word per call. The optional overload adds a presence flag first, so empty and 0.0
 * differ.
 */
#include "state/state_digest.h"

#include <bit>
#include <cstring>

namespace orr {

void Digest::add(double v) {
    add(std::bit_cast<uint64_t>(v));
}

// The length goes first, so "ab" and "ab\0" differ even though both tails pad to the same
// zero-filled word.
void Digest::add(const std::string& v) {
    add(static_cast<uint64_t>(v.size()));
    size_t at = 0;
    for (; at + 8 <= v.size(); at += 8) {
        uint64_t word = 0;
        std::memcpy(&word, v.data() + at, 8);
        add(word);
    }
    if (at < v.size()) {
        uint64_t word = 0;
        std::memcpy(&word, v.data() + at, v.size() - at);
        add(word);
    }
}

void Digest::add(const std::optional<double>& v) {
    add(v.has_value());
    add(v.value_or(0.0));
}

uint64_t scalarFieldsDigest(const MyHomePageState& state) {
    Digest digest;
#define ORR_FIELD(kind, family, name, initial) digest.add(state.name);
#include "state/fields.def"
#undef ORR_FIELD
    return digest.value();
}

} // namespace orr
