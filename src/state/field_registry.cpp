/*
 * Builds one constant descriptor for each scalar field listed in state/fields.def and answers
 * three questions from it: every field in order, the field of a given name, and the field of a
 * given member pointer. The two lookups each use a hash map built on first use from kFields, so
 * entries point into that array and stay valid for the program's life. readField and writeField go
 * through the member pointer with std::visit, so each field's type follows from the variant
 * alternative and not from its kind tag.
 */
#include "state/field_registry.h"

#include <bit>
#include <cstdint>
#include <unordered_map>

namespace orr {
namespace {

// Each ORR_FIELD line becomes {name as text, kind, family, member pointer}, in the order of
// fields.def.
constexpr FieldInfo kFields[] = {
#define ORR_FIELD(kind, family, name, initial)                                                     \
    {#name, FieldKind::kind, FieldFamily::family, &MyHomePageState::name},
#include "state/fields.def"
#undef ORR_FIELD
};

// Holds only while FieldMember's alternatives keep FieldKind's order: an OptionalReal field
// (enumerator 4) must hold the alternative at index 4.
constexpr bool kindsMatchMembers() {
    for (const FieldInfo& field : kFields) {
        if (static_cast<std::size_t>(field.kind) != field.member.index()) {
            return false;
        }
    }
    return true;
}
static_assert(kindsMatchMembers(), "a field's kind must match its member's type");

const std::unordered_map<std::string_view, const FieldInfo*>& index() {
    // A function-local static is built once, even when several threads call first; its keys view
    // the names in kFields, which never move.
    static const auto byName = [] {
        std::unordered_map<std::string_view, const FieldInfo*> map;
        map.reserve(std::size(kFields));
        for (const FieldInfo& field : kFields) {
            map.emplace(field.name, &field);
        }
        return map;
    }();
    return byName;
}

// A member as a number that tells it from every other member: its bits, which hold its place
// in the record, together with its kind. Built once, so that finding a field by its member costs
// one hash whatever the field.
template <class T> std::uint64_t memberBits(T MyHomePageState::*member) {
    // Holds only where a data-member pointer is eight bytes; elsewhere the build fails here.
    static_assert(sizeof(member) == sizeof(std::uint64_t), "a data member is one word");
    return std::bit_cast<std::uint64_t>(member);
}

std::uint64_t memberKey(const FieldMember& member) {
    const std::uint64_t bits = std::visit([](auto m) { return memberBits(m); }, member);
    // index() is below 8, so two members with equal bits but different kinds still get different
    // keys, e.g. bits 16 as Real (1) gives 129 and as Switch (2) gives 130.
    return bits * 8 + member.index();
}

const std::unordered_map<std::uint64_t, const FieldInfo*>& memberIndex() {
    static const auto byMember = [] {
        std::unordered_map<std::uint64_t, const FieldInfo*> map;
        map.reserve(std::size(kFields));
        for (const FieldInfo& field : kFields) {
            map.emplace(memberKey(field.member), &field);
        }
        return map;
    }();
    return byMember;
}

} // namespace

std::span<const FieldInfo> allFields() {
    return kFields;
}

const FieldInfo* findField(std::string_view name) {
    const auto& byName = index();
    const auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
}

const FieldInfo* findField(const FieldMember& member) {
    const auto& byMember = memberIndex();
    const auto it = byMember.find(memberKey(member));
    return it == byMember.end() ? nullptr : it->second;
}

FieldValue readField(const MyHomePageState& state, const FieldInfo& field) {
    return std::visit([&](auto member) -> FieldValue { return state.*member; }, field.member);
}

bool writeField(MyHomePageState& state, const FieldInfo& field, const FieldValue& value) {
    // Checked before std::get, so std::get never meets a wrong alternative and throws.
    if (value.index() != field.member.index()) {
        return false;
    }
    std::visit(
        [&](auto member) {
            using T = std::remove_reference_t<decltype(state.*member)>;
            state.*member = std::get<T>(value);
        },
        field.member);
    return true;
}

} // namespace orr
