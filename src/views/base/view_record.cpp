/*
 * Finds a view record's fields by name, builds shared role tables for lists whose rows may be of
 * several kinds, and appends rows. A record scans its fields when it has at most 16. Beyond that,
 * it keeps a KeyIndex over field names, brought up to date lazily when a name is looked up.
 * ViewRoles holds one immutable table behind a shared pointer: the role names, and for each kind
 * the roles its rows hold and their slots. Copying a list's roles therefore copies only that
 * pointer.
 */
#include "views/base/view_record.h"

#include <algorithm>

namespace orr {

namespace {

// Up to this many fields a record finds a name by looking at each: cheaper than hashing it.
constexpr size_t linearFields = 16;

} // namespace

// Returns the field's place, or fields.size() when no field has that name.
size_t ViewRecord::placeOf(std::string_view name) const {
    if (fields.size() <= linearFields) {
        for (size_t p = 0; p < fields.size(); ++p) {
            if (fields[p].name == name) {
                return p;
            }
        }
        return fields.size();
    }
    const auto nameAt = [this](size_t place) -> std::string_view { return fields[place].name; };
    // Fields appended or removed without set() are taken in again.
    if (index_.indexed() > fields.size()) {
        index_.clear();
    }
    if (index_.indexed() == 0) {
        index_.build(fields.size(), nameAt);
    }
    // Places appended directly to fields since the last lookup are added one by one.
    while (index_.indexed() < fields.size()) {
        index_.add(nameAt);
    }
    const int64_t place = index_.find(name, nameAt);
    return place < 0 ? fields.size() : static_cast<size_t>(place);
}

ViewRecord& ViewRecord::set(std::string_view name, ViewValueHolder value) {
    if (const size_t place = placeOf(name); place < fields.size()) {
        fields[place].value = std::move(value.value);
        return *this;
    }
    fields.push_back(ViewField{std::string(name), std::move(value.value)});
    // The index is extended only when it already covers every earlier field. Otherwise it is left
    // for placeOf to build or catch up, and with 16 fields or fewer it is never built.
    if (index_.indexed() > 0 && index_.indexed() + 1 == fields.size()) {
        index_.add([this](size_t place) -> std::string_view { return fields[place].name; });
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
    : shared_(std::make_shared<const Shared>(Shared{std::move(names), {}})) {}

// Merges the kinds' roles into one name list, and records for each kind which names it holds. For
// kinds A {rowName, text} and B {rowName, size}, the names become rowName, text, size, with A
// holding [0, 1] and B holding [0, 2]. A new name's place is taken before it is pushed, when at
// equals end, so it equals the place the push gives it.
ViewRoles ViewRoles::ofKinds(const std::vector<Kind>& kinds) {
    Shared shared;
    for (const Kind& kind : kinds) {
        KindRoles roles{kind.name, {}, {}};
        for (const std::string& role : kind.roles) {
            const auto at = std::find(shared.names.begin(), shared.names.end(), role);
            roles.roles.push_back(static_cast<uint32_t>(at - shared.names.begin()));
            if (at == shared.names.end()) {
                shared.names.push_back(role);
            }
        }
        shared.kinds.push_back(std::move(roles));
    }
    // slotOfRole maps a role to the kind's value slot, or -1; B above gets [0, -1, 1].
    for (KindRoles& kind : shared.kinds) {
        kind.slotOfRole.assign(shared.names.size(), -1);
        for (size_t slot = 0; slot < kind.roles.size(); ++slot) {
            kind.slotOfRole[kind.roles[slot]] = static_cast<int32_t>(slot);
        }
    }
    ViewRoles made;
    made.shared_ = std::make_shared<const Shared>(std::move(shared));
    return made;
}

const std::vector<std::string>& ViewRoles::names() const {
    static const std::vector<std::string> none;
    return shared_ ? shared_->names : none;
}

size_t ViewRoles::kindCount() const {
    return shared_ ? shared_->kinds.size() : 0;
}

const std::string& ViewRoles::kindName(size_t kind) const {
    return shared_->kinds[kind].name;
}

// A list without kinds holds a value for every role, and role and slot are the same.
size_t ViewRoles::valueCount(size_t kind) const {
    return kindCount() == 0 ? size() : shared_->kinds[kind].roles.size();
}

int64_t ViewRoles::slotOf(size_t kind, size_t role) const {
    if (kindCount() == 0) {
        return role < size() ? static_cast<int64_t>(role) : -1;
    }
    const std::vector<int32_t>& places = shared_->kinds[kind].slotOfRole;
    return role < places.size() ? places[role] : -1;
}

size_t ViewRoles::roleAt(size_t kind, size_t slot) const {
    return kindCount() == 0 ? slot : shared_->kinds[kind].roles[slot];
}

bool operator==(const ViewRoles& a, const ViewRoles& b) {
    // Lists sharing one table are equal at once. Two lists without kinds compare by names alone.
    if (a.shared_ == b.shared_) {
        return true;
    }
    if (a.names() != b.names() || a.kindCount() != b.kindCount()) {
        return false;
    }
    return a.kindCount() == 0 || a.shared_->kinds == b.shared_->kinds;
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

// Reserving the kind's value count lets callers push values without reallocating.
ViewRow& appendRow(ViewList& list, std::string key, uint32_t kind) {
    ViewRow& row = list.rows.emplace_back(ViewRow{std::move(key), {}, kind});
    row.values.reserve(list.roles.valueCount(kind));
    return row;
}

void addRow(ViewList& list, std::string key, std::initializer_list<ViewValueHolder> values) {
    ViewRow& row = appendRow(list, std::move(key));
    for (const ViewValueHolder& v : values) {
        row.values.push_back(std::move(v.value));
    }
}

} // namespace orr
