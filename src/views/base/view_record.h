#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "style/palette.h"
#include "views/base/key_index.h"

namespace orr {

// What the view-models hand to the page: records of named values and keyed lists of rows.
// The page keeps one live object per record and per list and updates it in place after every
// rebuild: a value signals only when it changed, a list row only when one of its values
// changed, and rows are added or removed only when their keys come or go, so what the view
// holds (scroll offsets, open tiles, running animations, a field being typed into) survives.
//
// A record handed to the page may leave fields out: the page keeps what it showed for them.
// That is how a part of the view whose inputs did not change is skipped (view_parts.h).

struct ViewField;

// Named values, in a fixed order. A name set twice keeps its first place and takes the new
// value; a lookup costs the same however many fields the record holds.
struct ViewRecord {
    std::vector<ViewField> fields;

    ViewRecord& set(std::string_view name, struct ViewValueHolder value);
    const ViewField* find(std::string_view name) const;

    friend bool operator==(const ViewRecord&, const ViewRecord&);

private:
    // The fields' places by name, made once a record outgrows a short linear search; empty
    // before.
    mutable KeyIndex index_;
    size_t placeOf(std::string_view name) const; // fields.size() when absent
};

// The role names of a list. Lists made with one ViewRoles share its names: a list built on
// every rebuild copies a pointer, not the names, and two lists compare their roles by that
// pointer first.
//
// A list's rows are of one kind, each holding a value for every role in the roles' order, or,
// for roles made by ofKinds(), of several kinds: the list's roles are then the union of its
// kinds' roles, and each row holds values only for the roles of its own kind, in that kind's
// order (a row of a tree's node list: a line, a tile, a breakdown; view_nodes.h).
class ViewRoles {
public:
    // One kind of row: its name (the page chooses what draws the row by it) and its roles.
    struct Kind {
        std::string name;
        std::vector<std::string> roles;
    };

    ViewRoles() = default;
    explicit ViewRoles(std::vector<std::string> names);
    // Rows of the kinds given, a row's kind being its place in `kinds`. The list's roles are
    // every kind's roles, each once, in the order first met.
    static ViewRoles ofKinds(const std::vector<Kind>& kinds);

    const std::vector<std::string>& names() const;
    size_t size() const { return names().size(); }
    const std::string& operator[](size_t i) const { return names()[i]; }
    std::vector<std::string>::const_iterator begin() const { return names().begin(); }
    std::vector<std::string>::const_iterator end() const { return names().end(); }

    // The kinds of the rows; none for a list whose rows all hold every role.
    size_t kindCount() const;
    const std::string& kindName(size_t kind) const;
    // How many values a row of `kind` holds (every role's, for a list of one kind).
    size_t valueCount(size_t kind) const;
    // Where role `role` (its place among names()) stands among the values of a row of `kind`;
    // -1 when that kind has no such role.
    int64_t slotOf(size_t kind, size_t role) const;
    // The role (its place among names()) of the value at `slot` of a row of `kind`.
    size_t roleAt(size_t kind, size_t slot) const;

    friend bool operator==(const ViewRoles& a, const ViewRoles& b);
    friend bool operator==(const ViewRoles& a, const std::vector<std::string>& names) {
        return a.names() == names;
    }

private:
    struct KindRoles {
        std::string name;
        std::vector<uint32_t> roles;     // the role of each value, in the kind's order
        std::vector<int32_t> slotOfRole; // for each role of the list, its value's place or -1
        friend bool operator==(const KindRoles&, const KindRoles&) = default;
    };
    struct Shared {
        std::vector<std::string> names;
        std::vector<KindRoles> kinds;
    };
    std::shared_ptr<const Shared> shared_; // none: no roles
};

// One row of a keyed list: a key unique within its list and one value per role.
struct ViewRow;

// A list of rows that all carry the same roles.
struct ViewList {
    ViewRoles roles;
    std::vector<ViewRow> rows;

    // Defined where ViewRow is complete: the rows' vector cannot be built or destroyed here.
    ViewList();
    explicit ViewList(std::vector<std::string> roleNames);
    explicit ViewList(ViewRoles roleNames);
    ViewList(const ViewList&);
    ViewList(ViewList&&) noexcept;
    ViewList& operator=(const ViewList&);
    ViewList& operator=(ViewList&&) noexcept;
    ~ViewList();

    friend bool operator==(const ViewList&, const ViewList&);
};

// No value: a role that a row leaves empty (QML reads it as undefined).
struct ViewNone {
    friend bool operator==(ViewNone, ViewNone) { return true; }
};

using ViewValue =
    std::variant<bool, int64_t, double, std::string, Colour, ViewRecord, ViewList,
                 std::vector<std::string>, std::vector<Colour>, std::vector<double>, ViewNone>;

struct ViewField {
    std::string name;
    ViewValue value;

    friend bool operator==(const ViewField&, const ViewField&) = default;
};

struct ViewRow {
    std::string key;
    std::vector<ViewValue> values;
    // The row's kind among its list's (ViewRoles::ofKinds); 0 in a list of one kind.
    uint32_t kind = 0;

    friend bool operator==(const ViewRow&, const ViewRow&) = default;
};

// Lets set() and addRow() take any value a field can hold without spelling the variant out. The
// value is moved out when it is used, even from a braced list of holders, so a nested record or
// list handed over as a temporary is never copied.
struct ViewValueHolder {
    mutable ViewValue value;
    ViewValueHolder(bool v) : value(v) {}
    ViewValueHolder(int v) : value(static_cast<int64_t>(v)) {}
    ViewValueHolder(int64_t v) : value(v) {}
    ViewValueHolder(double v) : value(v) {}
    ViewValueHolder(const char* v) : value(std::string(v)) {}
    ViewValueHolder(std::string v) : value(std::move(v)) {}
    ViewValueHolder(std::string_view v) : value(std::string(v)) {}
    ViewValueHolder(Colour v) : value(v) {}
    ViewValueHolder(ViewRecord v) : value(std::move(v)) {}
    ViewValueHolder(ViewList v) : value(std::move(v)) {}
    ViewValueHolder(std::vector<std::string> v) : value(std::move(v)) {}
    ViewValueHolder(std::vector<Colour> v) : value(std::move(v)) {}
    ViewValueHolder(std::vector<double> v) : value(std::move(v)) {}
    ViewValueHolder(ViewNone v) : value(v) {}
    // An absent optional is no value.
    template <class T> ViewValueHolder(std::optional<T> v) : value(ViewNone{}) {
        if (v) {
            value = ViewValueHolder(std::move(*v)).value;
        }
    }
};

// Appends a row of `kind` without values, room made for as many as the kind holds; the caller
// appends them in the order of the kind's roles. Every row of a list is appended through here.
ViewRow& appendRow(ViewList& list, std::string key, uint32_t kind = 0);

// Appends a row; values in the order of the list's roles.
void addRow(ViewList& list, std::string key, std::initializer_list<ViewValueHolder> values);

// A value of a declared record's field as a view value (view_fields.h); types of their own add
// overloads found beside them.
template <class T> ViewValue toViewValue(T&& value) {
    return std::move(ViewValueHolder(std::forward<T>(value)).value);
}

} // namespace orr
