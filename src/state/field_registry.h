#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "state/field_types.h"
#include "state/my_home_page_state.h"

namespace orr {

// A scalar field's member, by kind. The alternatives stand in the order of FieldKind.
using FieldMember = std::variant<std::int64_t MyHomePageState::*, double MyHomePageState::*,
                                 bool MyHomePageState::*, std::string MyHomePageState::*,
                                 std::optional<double> MyHomePageState::*>;

// A value of any scalar field. The alternatives stand in the order of FieldKind.
using FieldValue = std::variant<std::int64_t, double, bool, std::string, std::optional<double>>;

// One scalar field of the calculator: its exact name, kind, family and member.
struct FieldInfo {
    std::string_view name;
    FieldKind kind;
    FieldFamily family;
    FieldMember member;
};

// Every scalar field, in declaration order (the text controllers included, as texts; the
// reference tables and the banner advertisement object are not scalar fields).
std::span<const FieldInfo> allFields();

// The field of that exact name, or nullptr.
const FieldInfo* findField(std::string_view name);

// The field whose member that is, or nullptr (a null member).
const FieldInfo* findField(const FieldMember& member);

// The name of a field given by its member ("" for a null member).
template <class T> std::string_view fieldName(T MyHomePageState::*member) {
    const FieldInfo* info = findField(FieldMember(member));
    return info == nullptr ? std::string_view() : info->name;
}

// The field's current value; its alternative is the field's kind.
FieldValue readField(const MyHomePageState& state, const FieldInfo& field);

// Stores `value` into the field when the value's alternative is the field's kind and returns
// true; otherwise stores nothing and returns false.
bool writeField(MyHomePageState& state, const FieldInfo& field, const FieldValue& value);

// The field's member as a T, or nullptr when the field is not of that type.
template <class T> T* fieldPointer(MyHomePageState& state, const FieldInfo& field) {
    const auto* member = std::get_if<T MyHomePageState::*>(&field.member);
    return member == nullptr ? nullptr : &(state.**member);
}
template <class T> const T* fieldPointer(const MyHomePageState& state, const FieldInfo& field) {
    const auto* member = std::get_if<T MyHomePageState::*>(&field.member);
    return member == nullptr ? nullptr : &(state.**member);
}

} // namespace orr
