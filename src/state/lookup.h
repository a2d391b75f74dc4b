#pragma once

#include <optional>

namespace orr {

// Safe reads of the reference tables: a missing key gives "no entry" and never inserts.
// Never use operator[] on a reference table.

// The entry under `key`, or nullptr.
template <class Map, class Key>
const typename Map::mapped_type* lookup(const Map& table, const Key& key) {
    const auto it = table.find(key);
    return it == table.end() ? nullptr : &it->second;
}

// The entry under `outer` then `inner` (character key -> level -> value), or nullptr.
template <class Map, class Outer, class Inner>
auto lookup(const Map& table, const Outer& outer, const Inner& inner)
    -> decltype(lookup(table.begin()->second, inner)) {
    const auto* row = lookup(table, outer);
    return row == nullptr ? nullptr : lookup(*row, inner);
}

// The entry as a value, or std::nullopt.
template <class... Keys, class Map> auto entry(const Map& table, const Keys&... keys) {
    const auto* found = lookup(table, keys...);
    using Value = std::remove_cvref_t<decltype(*found)>;
    return found == nullptr ? std::optional<Value>{} : std::optional<Value>{*found};
}

} // namespace orr
