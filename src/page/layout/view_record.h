#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "style/palette.h"

namespace orr {

// What the view-models hand to the page: records of named values and keyed lists of rows.
// The page keeps one live object per record and per list and updates it in place after every
// rebuild: a value signals only when it changed, a list row only when one of its values
// changed, and rows are added or removed only when their keys come or go, so what the view
// holds (scroll offsets, open tiles, running animations, a field being typed into) survives.

struct ViewField;

// Named values, in a fixed order.
struct ViewRecord {
    std::vector<ViewField> fields;

    ViewRecord& set(std::string_view name, struct ViewValueHolder value);
    const ViewField* find(std::string_view name) const;

    friend bool operator==(const ViewRecord&, const ViewRecord&);
};

// One row of a keyed list: a key unique within its list and one value per role.
struct ViewRow;

// A list of rows that all carry the same roles.
struct ViewList {
    std::vector<std::string> roles;
    std::vector<ViewRow> rows;

    // Defined where ViewRow is complete: the rows' vector cannot be built or destroyed here.
    ViewList();
    explicit ViewList(std::vector<std::string> roleNames);

    friend bool operator==(const ViewList&, const ViewList&);
};

using ViewValue = std::variant<bool, int64_t, double, std::string, Colour, ViewRecord, ViewList>;

struct ViewField {
    std::string name;
    ViewValue value;

    friend bool operator==(const ViewField&, const ViewField&) = default;
};

struct ViewRow {
    std::string key;
    std::vector<ViewValue> values;

    friend bool operator==(const ViewRow&, const ViewRow&) = default;
};

// Lets set() take any value a field can hold without spelling the variant out.
struct ViewValueHolder {
    ViewValue value;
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
};

// Appends a row; values in the order of the list's roles.
void addRow(ViewList& list, std::string key, std::vector<ViewValueHolder> values);

} // namespace orr
