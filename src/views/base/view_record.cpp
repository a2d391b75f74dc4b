#include "views/base/view_record.h"

#include <functional>

namespace orr {

namespace {

// Up to this many fields a record finds a name by looking at each: cheaper than hashing it.
constexpr size_t linearFields = 16;

size_t slotOf(std::string_view name, size_t slots) {
    return std::hash<std::string_view>{}(name) & (slots - 1);
}

} // namespace

size_t ViewRecord::placeOf(std::string_view name) const {
    if (fields.size() <= linearFields) {
        for (size_t p = 0; p < fields.size(); ++p) {
            if (fields[p].name == name) {
                return p;
            }
        }
        return fields.size();
    }
    // Fields appended or removed without set() are taken in again.
    if (indexed_ > fields.size()) {
        index_.clear();
        indexed_ = 0;
    }
    while (indexed_ < fields.size()) {
        indexField(indexed_);
    }
    for (size_t slot = slotOf(name, index_.size());; slot = (slot + 1) & (index_.size() - 1)) {
        const uint32_t at = index_[slot];
        if (at == 0) {
            return fields.size();
        }
        if (fields[at - 1].name == name) {
            return at - 1;
        }
    }
}

void ViewRecord::indexField(size_t place) const {
    // Kept at most half full, so a probe ends soon.
    if ((place + 1) * 2 > index_.size()) {
        size_t slots = 64;
        while (slots < (place + 1) * 2) {
            slots *= 2;
        }
        index_.assign(slots, 0);
        indexed_ = 0;
        for (size_t p = 0; p < place; ++p) {
            indexField(p);
        }
    }
    size_t slot = slotOf(fields[place].name, index_.size());
    while (index_[slot] != 0) {
        slot = (slot + 1) & (index_.size() - 1);
    }
    index_[slot] = static_cast<uint32_t>(place + 1);
    indexed_ = place + 1;
}

ViewRecord& ViewRecord::set(std::string_view name, ViewValueHolder value) {
    if (const size_t place = placeOf(name); place < fields.size()) {
        fields[place].value = std::move(value.value);
        return *this;
    }
    fields.push_back(ViewField{std::string(name), std::move(value.value)});
    if (!index_.empty() && indexed_ + 1 == fields.size()) {
        indexField(fields.size() - 1);
    }
    return *this;
}

const ViewField* ViewRecord::find(std::string_view name) const {
    const size_t place = placeOf(name);
    return place < fields.size() ? &fields[place] : nullptr;
}

bool operator==(const ViewRecord& a, const ViewRecord& b) {
    return a.fields == b.fields;
}

ViewRoles::ViewRoles(std::vector<std::string> names)
    : names_(std::make_shared<const std::vector<std::string>>(std::move(names))) {}

const std::vector<std::string>& ViewRoles::names() const {
    static const std::vector<std::string> none;
    return names_ ? *names_ : none;
}

ViewList::ViewList() = default;
ViewList::ViewList(std::vector<std::string> roleNames) : roles(std::move(roleNames)) {}
ViewList::ViewList(ViewRoles roleNames) : roles(std::move(roleNames)) {}
ViewList::ViewList(const ViewList&) = default;
ViewList::ViewList(ViewList&&) noexcept = default;
ViewList& ViewList::operator=(const ViewList&) = default;
ViewList& ViewList::operator=(ViewList&&) noexcept = default;
ViewList::~ViewList() = default;

bool operator==(const ViewList& a, const ViewList& b) {
    return a.roles == b.roles && a.rows == b.rows;
}

void addRow(ViewList& list, std::string key, std::initializer_list<ViewValueHolder> values) {
    ViewRow& row = list.rows.emplace_back(ViewRow{std::move(key), {}});
    row.values.reserve(values.size());
    for (const ViewValueHolder& v : values) {
        row.values.push_back(std::move(v.value));
    }
}

void addRow(ViewList& list, std::string key, std::vector<ViewValueHolder> values) {
    ViewRow& row = list.rows.emplace_back(ViewRow{std::move(key), {}});
    row.values.reserve(values.size());
    for (ViewValueHolder& v : values) {
        row.values.push_back(std::move(v.value));
    }
}

} // namespace orr
