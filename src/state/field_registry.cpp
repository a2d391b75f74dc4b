#include "state/field_registry.h"

#include <unordered_map>

namespace orr {
namespace {

constexpr FieldInfo kFields[] = {
#define ORR_FIELD(kind, family, name, initial)                                                     \
    {#name, FieldKind::kind, FieldFamily::family, &MyHomePageState::name},
#include "state/fields.def"
#undef ORR_FIELD
};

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

} // namespace

std::span<const FieldInfo> allFields() {
    return kFields;
}

const FieldInfo* findField(std::string_view name) {
    const auto& byName = index();
    const auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
}

FieldValue readField(const MyHomePageState& state, const FieldInfo& field) {
    return std::visit([&](auto member) -> FieldValue { return state.*member; }, field.member);
}

bool writeField(MyHomePageState& state, const FieldInfo& field, const FieldValue& value) {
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
