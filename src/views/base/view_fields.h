#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "views/base/view_record.h"

namespace orr {

// Records whose fields are declared once, in a list of the manner of state/fields.def:
//
//   ORR_VIEW_RECORD(Record)                               a record; its fields follow
//   ORR_VIEW_ROW(Record, kind)                            a record that is a kind of row of a
//                                                         tree (view_nodes.h), named `kind`
//                                                         (Record::rowKind), by which the page
//                                                         chooses what draws it
//   ORR_VIEW_FIELD(Record, type, member, role, initial)   one field: its C++ type and member,
//                                                         the name QML reads it by, and the
//                                                         value a new record holds (left
//                                                         empty: its type's default)
//   ORR_VIEW_RECORD_END(Record)
//
// The header that owns the records includes the list twice: once for the structs and once for
// `visitViewFields(record, visit)`, which calls visit(role, member) for each field in order.
// From that visitor come the record's roles, its values as one list row or as one view record,
// so the names stand in the list and nowhere else. A delegate of the page binds each role as a
// required property of the same name.

// The roles of a declared record, in the list's order; one copy shared by every list of it.
template <class R> const ViewRoles& recordRoles() {
    static const ViewRoles roles = [] {
        std::vector<std::string> names;
        R blank{};
        visitViewFields(blank,
                        [&names](std::string_view role, const auto&) { names.emplace_back(role); });
        return ViewRoles(std::move(names));
    }();
    return roles;
}

// An empty list whose rows are records of type R.
template <class R> ViewList recordList() {
    return ViewList(recordRoles<R>());
}

// Appends a record as one row of `list` (a list made by recordList<R>()); its values are moved.
template <class R> void addRecordRow(ViewList& list, std::string key, R record) {
    ViewRow& row = appendRow(list, std::move(key));
    visitViewFields(record, [&row](std::string_view, auto& value) {
        row.values.push_back(toViewValue(std::move(value)));
    });
}

// A record as a view record with one field per role.
template <class R> ViewRecord toViewRecord(R record) {
    ViewRecord view;
    view.fields.reserve(recordRoles<R>().size());
    visitViewFields(record, [&view](std::string_view role, auto& value) {
        view.fields.push_back(ViewField{std::string(role), toViewValue(std::move(value))});
    });
    return view;
}

} // namespace orr

// The two uses of a record list, for the header that owns it (views/base/view_record_list.h).
#define ORR_VIEW_STRUCT_BEGIN(R) struct R {
#define ORR_VIEW_STRUCT_ROW(R, kind)                                                               \
    struct R {                                                                                     \
        static constexpr std::string_view rowKind = #kind;
// A field whose `initial` is left empty holds its type's default value: a field of nodes does so,
// their type being incomplete where the record is declared.
#define ORR_VIEW_STRUCT_FIELD(R, type, member, role, ...) type member __VA_OPT__(= __VA_ARGS__);
#define ORR_VIEW_STRUCT_END(R)                                                                     \
    friend bool operator==(const R&, const R&) = default;                                          \
    }                                                                                              \
    ;
#define ORR_VIEW_VISIT_BEGIN(R)                                                                    \
    template <class Rec, class Visit>                                                              \
    requires std::is_same_v<std::remove_cvref_t<Rec>, R>                                           \
    void visitViewFields(Rec&& record, Visit&& visit) {
#define ORR_VIEW_VISIT_ROW(R, kind) ORR_VIEW_VISIT_BEGIN(R)
#define ORR_VIEW_VISIT_FIELD(R, type, member, role, ...) visit(#role, record.member);
#define ORR_VIEW_VISIT_END(R) }
