/*
 * Builds and compares the records and keyed lists handed to the page. Fields and rows keep the
 * order they were added in, and equality depends on that order, so the same values added in
 * another order compare unequal.
 */
#include "page/layout/view_record.h"

#include <algorithm>

namespace orr {

ViewList::ViewList() = default;

ViewList::ViewList(std::vector<std::string> roleNames) : roles(std::move(roleNames)) {}

// A name already present is overwritten in place and keeps its position; only a new name is
// appended.
ViewRecord& ViewRecord::set(std::string_view name, ViewValueHolder value) {
    const auto it = std::find_if(fields.begin(), fields.end(),
                                 [name](const ViewField& f) { return f.name == name; });
    if (it != fields.end()) {
        it->value = std::move(value.value);
    } else {
        fields.push_back(ViewField{std::string(name), std::move(value.value)});
    }
    return *this;
}

// The pointer aims into fields, so a later set that appends a field may invalidate it.
const ViewField* ViewRecord::find(std::string_view name) const {
    const auto it = std::find_if(fields.begin(), fields.end(),
                                 [name](const ViewField& f) { return f.name == name; });
    return it == fields.end() ? nullptr : &*it;
}

bool operator==(const ViewRecord& a, const ViewRecord& b) {
    return a.fields == b.fields;
}

bool operator==(const ViewList& a, const ViewList& b) {
    return a.roles == b.roles && a.rows == b.rows;
}

// Neither the value count against the roles nor the key's uniqueness is checked here.
void addRow(ViewList& list, std::string key, std::vector<ViewValueHolder> values) {
    ViewRow row{std::move(key), {}};
    row.values.reserve(values.size());
    for (auto& v : values) {
        row.values.push_back(std::move(v.value));
    }
    list.rows.push_back(std::move(row));
}

} // namespace orr
