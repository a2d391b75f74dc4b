#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace orr {

// The places of the keys of a sequence (a record's field names, a list's row keys), found by
// their hash: open addressing over slots that hold a place + 1 (0: free), kept at most half full
// so that a probe ends soon. The index holds places only; `keyAt(place)` gives the key standing
// at a place, so the keys are never copied.
class KeyIndex {
public:
    // Indexes the keys of places 0 .. count - 1, forgetting any before; false when a key repeats
    // (each place is indexed all the same).
    template <class KeyAt> bool build(size_t count, KeyAt keyAt) {
        slots_.assign(slotCountFor(count), 0);
        indexed_ = 0;
        bool unique = true;
        for (size_t place = 0; place < count; ++place) {
            unique = put(place, keyAt) && unique;
        }
        return unique;
    }

    // Takes in the place after the last one indexed, growing when it would be more than half full.
    template <class KeyAt> void add(KeyAt keyAt) {
        if ((indexed_ + 1) * 2 > slots_.size()) {
            const size_t count = indexed_;
            build(count + 1, keyAt);
            return;
        }
        put(indexed_, keyAt);
    }

    // The place of `key`, or -1.
    template <class KeyAt> int64_t find(std::string_view key, KeyAt keyAt) const {
        if (slots_.empty()) {
            return -1;
        }
        for (size_t slot = slotOf(key);; slot = next(slot)) {
            const uint32_t at = slots_[slot];
            if (at == 0) {
                return -1;
            }
            if (keyAt(static_cast<size_t>(at - 1)) == key) {
                return static_cast<int64_t>(at - 1);
            }
        }
    }

    // How many places are indexed: 0 .. indexed() - 1.
    size_t indexed() const { return indexed_; }
    void clear() {
        slots_.clear();
        indexed_ = 0;
    }

private:
    std::vector<uint32_t> slots_;
    size_t indexed_ = 0;

    static size_t slotCountFor(size_t count) {
        size_t size = 16;
        while (size < count * 2) {
            size *= 2;
        }
        return size;
    }
    size_t slotOf(std::string_view key) const {
        return std::hash<std::string_view>{}(key) & (slots_.size() - 1);
    }
    size_t next(size_t slot) const { return (slot + 1) & (slots_.size() - 1); }

    // Indexes `place`; false when its key stands at an earlier place too.
    template <class KeyAt> bool put(size_t place, KeyAt keyAt) {
        const std::string_view key = keyAt(place);
        bool unique = true;
        size_t slot = slotOf(key);
        while (slots_[slot] != 0) {
            if (keyAt(static_cast<size_t>(slots_[slot] - 1)) == key) {
                unique = false;
            }
            slot = next(slot);
        }
        slots_[slot] = static_cast<uint32_t>(place + 1);
        indexed_ = place + 1;
        return unique;
    }
};

} // namespace orr
