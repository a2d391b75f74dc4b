#include "handlers/build_file.h"

#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <ostream>
#include <vector>

#include "handlers/build_file_members.h"
#include "handlers/json_members.h"
#include "rules/artifact_sets.h"
#include "rules/weapon_control.h"
#include "state/field_registry.h"
#include "state/lookup.h"
#include "state/number_text.h"

namespace orr {

namespace {

// A member of the table with its state field and, for a number field, its text holder.
struct ResolvedMember {
    const BuildFileMember* member = nullptr;
    const FieldInfo* field = nullptr;
    const FieldInfo* holder = nullptr;
};

bool isNumberField(MemberRule rule) {
    return rule == MemberRule::TwoDigits || rule == MemberRule::ThreeDigits ||
           rule == MemberRule::FourDigits;
}

// Every member resolved once through the field registry; a name missing from the registry is
// caught by the member table's tests.
const std::vector<ResolvedMember>& resolvedMembers() {
    static const auto resolved = [] {
        std::vector<ResolvedMember> out;
        out.reserve(kBuildFileMembers.size());
        for (const BuildFileMember& member : kBuildFileMembers) {
            ResolvedMember& entry = out.emplace_back();
            entry.member = &member;
            entry.field = findField(member.field());
            if (isNumberField(member.rule)) {
                entry.holder = findField(std::string(member.field()) + "controller");
            }
        }
        return out;
    }();
    return resolved;
}

void appendJsonString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += c;
        }
    }
    out += '"';
}

void appendJsonValue(std::string& out, const FieldValue& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        out += plainText(*integer);
    } else if (const auto* real = std::get_if<double>(&value)) {
        out += plainText(*real);
    } else if (const auto* flag = std::get_if<bool>(&value)) {
        out += *flag ? "true" : "false";
    } else if (const auto* text = std::get_if<std::string>(&value)) {
        appendJsonString(out, *text);
    }
}

// 2^53: every integer up to it in magnitude is exactly a double.
constexpr std::int64_t kLargestExactInteger = std::int64_t{1} << 53;

bool within(std::int64_t value, std::int64_t low, std::int64_t high) {
    return value >= low && value <= high;
}

// A level that every row of the artifact main-stat tables holds.
bool isPieceLevel(const MyHomePageState& state, std::int64_t level) {
    for (const auto& [star, row] : state.flowerhpmap) {
        if (lookup(row, level) == nullptr) {
            return false;
        }
    }
    return !state.flowerhpmap.empty();
}

bool isCharacterKey(const MyHomePageState& state, std::int64_t, std::string_view key) {
    return lookup(state.characterinfo, key) != nullptr;
}

// A key of the current character's level table (the file's character is stored by then) that
// the reaction table holds too.
bool isCharacterLevel(const MyHomePageState& state, std::int64_t n, std::string_view) {
    return lookup(state.levelatkmap, state.currentcharacter, n) != nullptr &&
           lookup(state.reactionbasemap, n) != nullptr;
}

// A key of the weapon pictures: a catalogued weapon, a weapon-type key (the custom weapon of
// that type) or one of the weapons that no picker offers, which only a build file can choose;
// weaponstatcontrol gives those, like the custom weapons, no stats.
bool isWeaponKey(const MyHomePageState& state, std::int64_t, std::string_view key) {
    return lookup(state.weaponimages, key) != nullptr;
}

// A key of the weapon level tables of the file's weapon, applied by then.
bool isWeaponLevel(const MyHomePageState& state, std::int64_t n, std::string_view) {
    return lookup(state.weaponatkmap, n) != nullptr;
}

bool isSetKey(const MyHomePageState& state, std::int64_t, std::string_view key) {
    return lookup(state.artifactsetimages, key) != nullptr;
}

bool isStar(const MyHomePageState& state, std::int64_t n, std::string_view) {
    return lookup(state.flowerhpmap, n) != nullptr;
}

bool isPieceLevelOf(const MyHomePageState& state, std::int64_t n, std::string_view) {
    return isPieceLevel(state, n);
}

bool isEnemyType(const MyHomePageState& state, std::int64_t n, std::string_view) {
    return lookup(state.enemyresmap, n) != nullptr;
}

// What the calculator can use for a member of one rule: a whole number from `low` to `high`,
// or, where `found` is given, what that check finds in the state's tables. `message` is the
// refusal of anything else.
struct RefusalRule {
    MemberRule rule;
    std::int64_t low;
    std::int64_t high;
    std::string_view message;
    bool (*found)(const MyHomePageState& state, std::int64_t n, std::string_view key) = nullptr;
};

constexpr std::int64_t kAnyInteger = std::numeric_limits<std::int64_t>::max();

// The refusal rules, one per member rule in the order of MemberRule.
// clang-format off
constexpr RefusalRule refusalRules[] = {
    {MemberRule::AnyValue, -kAnyInteger - 1, kAnyInteger, {}},
    {MemberRule::FlatSubStat, -kLargestExactInteger, kLargestExactInteger, "must be a whole number from -9007199254740992 to 9007199254740992"},
    {MemberRule::CharacterKey, 0, 0, "must be one of the ten character keys", isCharacterKey},
    {MemberRule::CharacterLevel, 0, 0, "must be a character level (1, 10, 20 ... 90)", isCharacterLevel},
    {MemberRule::TalentLevel, 1, 15, "must be a talent level from 1 to 15"},
    {MemberRule::ConstellationCount, 0, 6, "must be a constellation count from 0 to 6"},
    {MemberRule::WeaponKey, 0, 0, "must be a weapon key", isWeaponKey},
    {MemberRule::WeaponLevel, 0, 0, "must be a weapon level (1, 5, 10 ... 90)", isWeaponLevel},
    {MemberRule::Refinement, 1, 5, "must be a refinement from 1 to 5"},
    {MemberRule::SetKey, 0, 0, "must be an artifact set key", isSetKey},
    {MemberRule::Star, 0, 0, "must be a star rating of 4 or 5", isStar},
    {MemberRule::PieceLevel, 0, 0, "must be an artifact level (1, 4, 8, 12, 16 or 20)", isPieceLevelOf},
    {MemberRule::SandsMainStat, 1, 5, "must be a sands main-stat code from 1 to 5"},
    {MemberRule::GobletMainStat, 1, 11, "must be a goblet main-stat code from 1 to 11"},
    {MemberRule::CircletMainStat, 1, 7, "must be a circlet main-stat code from 1 to 7"},
    {MemberRule::EnemyLevel, 1, 100, "must be an enemy level from 1 to 100"},
    {MemberRule::EnemyDefReduction, 0, 100, "must be a DEF reduction from 0 to 100"},
    {MemberRule::EnemyType, 0, 0, "must be an enemy type from 1 to 82", isEnemyType},
    {MemberRule::PartyBuffLevel, 1, 15, "must be a level from 1 to 15"},
    {MemberRule::PartyElementTypes, 1, 4, "must be a number of element types from 1 to 4"},
    {MemberRule::TwoDigits, 0, 99, "must be a number of at most 2 digits"},
    {MemberRule::ThreeDigits, 0, 999, "must be a number of at most 3 digits"},
    {MemberRule::FourDigits, 0, 9999, "must be a number of at most 4 digits"},
};
// clang-format on

constexpr bool everyRuleInItsPlace() {
    for (std::size_t i = 0; i < std::size(refusalRules); ++i) {
        if (static_cast<std::size_t>(refusalRules[i].rule) != i) {
            return false;
        }
    }
    return std::size(refusalRules) == static_cast<std::size_t>(MemberRule::FourDigits) + 1;
}
static_assert(everyRuleInItsPlace(), "one refusal rule per member rule, in MemberRule order");

// Why the calculator cannot use `value` for a member with `rule`, or nothing when it can.
// Earlier members are already stored, so the piece's own star and the file's character and
// weapon are in the state when their levels are checked. A value that is no integer counts
// as 0 in a range, and one that is no text as the empty key.
std::optional<std::string_view> refusal(MemberRule rule, const FieldValue& value,
                                        const MyHomePageState& state) {
    const auto* integer = std::get_if<std::int64_t>(&value);
    const auto* text = std::get_if<std::string>(&value);
    const std::int64_t n = integer != nullptr ? *integer : 0;
    const std::string_view key = text != nullptr ? std::string_view(*text) : std::string_view();
    const RefusalRule& row = refusalRules[static_cast<std::size_t>(rule)];
    const bool usable =
        row.found != nullptr ? row.found(state, n, key) : within(n, row.low, row.high);
    if (usable) {
        return std::nullopt;
    }
    return row.message;
}

// The value of the member as its field's kind, or why the JSON type does not fit.
struct Converted {
    std::optional<FieldValue> value;
    std::string_view refusal;
};

Converted convert(const JsonMember& json, FieldKind kind) {
    using Type = JsonMember::Type;
    switch (kind) {
    case FieldKind::Integer:
        if (json.type == Type::Integer) {
            return {FieldValue{json.integer}, {}};
        }
        if (json.type == Type::LargeInteger) {
            return {std::nullopt, "is too large"};
        }
        return {std::nullopt, "must be an integer (a number without fraction or exponent)"};
    case FieldKind::Real:
        if (json.type == Type::Integer || json.type == Type::LargeInteger ||
            json.type == Type::Fraction) {
            return {FieldValue{json.number}, {}};
        }
        return {std::nullopt, "must be a number"};
    case FieldKind::Switch:
        if (json.type == Type::Boolean) {
            return {FieldValue{json.boolean}, {}};
        }
        return {std::nullopt, "must be true or false"};
    case FieldKind::Text:
        if (json.type == Type::String) {
            return {FieldValue{json.text}, {}};
        }
        return {std::nullopt, "must be a string"};
    case FieldKind::OptionalReal:
        break;
    }
    return {std::nullopt, "cannot be read"};
}

ImportOutcome failed(std::string failure) {
    return {ImportOutcome::Kind::Failed, std::move(failure)};
}

ImportOutcome memberFailed(std::string_view key, std::string_view why) {
    std::string failure = ": member \"";
    failure += key;
    failure += "\" ";
    failure += why;
    return failed(std::move(failure));
}

// The console line of a member's value, as the file gives it.
std::string consoleText(const FieldValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        return *text;
    }
    std::string out;
    appendJsonValue(out, value);
    return out;
}

void afterStore(AfterStore step, MyHomePageState& state, const FieldValue& value,
                std::ostream& console, const SetThemeId& setThemeId) {
    switch (step) {
    case AfterStore::Nothing:
        break;
    case AfterStore::SwitchTheme:
        if (const auto* info = lookup(state.characterinfo, state.currentcharacter);
            info != nullptr && setThemeId) {
            setThemeId(info->color);
        }
        break;
    case AfterStore::WriteToConsole:
        console << consoleText(value) << '\n';
        break;
    case AfterStore::ApplyWeapon:
        weaponstatcontrol(state, state.weapon);
        // The file's weapon must survive the next rebuild, which applies the character's
        // default weapon whenever the character differs from the one recorded here.
        state.lastcharacter = state.currentcharacter;
        break;
    case AfterStore::DeriveSetFlags:
        recomputeSetFlags(state);
        break;
    }
}

// The member that holds the field named `name`, or null for a field no member holds.
const ResolvedMember* memberHolding(std::string_view name) {
    for (const ResolvedMember& resolved : resolvedMembers()) {
        if (resolved.member->field() == name) {
            return &resolved;
        }
    }
    return nullptr;
}

// How a real reads where JSON cannot hold it.
std::string_view nonFiniteName(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    return value > 0 ? "Infinity" : "-Infinity";
}

} // namespace

std::optional<std::string> exportRefusal(const MyHomePageState& state) {
    for (const ResolvedMember& resolved : resolvedMembers()) {
        const FieldValue value = readField(state, *resolved.field);
        if (const auto* real = std::get_if<double>(&value);
            real != nullptr && !std::isfinite(*real)) {
            std::string why = "member \"";
            why += resolved.member->key;
            why += "\" holds ";
            why += nonFiniteName(*real);
            why += ", which a build file cannot hold";
            return why;
        }
    }
    return std::nullopt;
}

std::optional<std::string> storeRefusal(const FieldInfo& field, const FieldValue& value,
                                        const MyHomePageState& state) {
    // Texts and reals are kept as given: a key no table holds is looked up as missing, and a
    // real is checked where it is written (exportRefusal).
    if (!std::holds_alternative<std::int64_t>(value)) {
        return std::nullopt;
    }
    MemberRule rule = MemberRule::AnyValue;
    std::string why;
    if (const ResolvedMember* resolved = memberHolding(field.name)) {
        rule = resolved->member->rule;
        why = "member \"";
        why += resolved->member->key;
        why += "\" ";
    } else if (field.kind == FieldKind::Integer) {
        rule = MemberRule::FlatSubStat;
    }
    if (const auto refused = refusal(rule, value, state)) {
        return why + std::string(*refused);
    }
    return std::nullopt;
}

std::string exportBuildFile(const MyHomePageState& state) {
    std::string out = "{";
    for (const ResolvedMember& resolved : resolvedMembers()) {
        if (out.size() > 1) {
            out += ',';
        }
        appendJsonString(out, resolved.member->key);
        out += ':';
        appendJsonValue(out, readField(state, *resolved.field));
    }
    out += '}';
    return out;
}

std::string suggestedFileName(const MyHomePageState& state) {
    return state.currentcharacter + ".txt";
}

ImportOutcome importBuildFile(std::string_view bytes, MyHomePageState& state, std::ostream& console,
                              const SetThemeId& setThemeId) {
    if (!isWellFormedUtf8(bytes)) {
        return {};
    }
    console << bytes << '\n';

    const JsonObjectText file = readJsonObject(bytes);
    switch (file.status) {
    case JsonObjectText::Status::Object:
        break;
    case JsonObjectText::Status::NotJson:
        return failed(": the file is not JSON");
    case JsonObjectText::Status::NumberTooLarge:
        return failed(": the file holds a number too large to read");
    case JsonObjectText::Status::NotObject:
        return failed(": the file is not a JSON object");
    }

    for (const ResolvedMember& resolved : resolvedMembers()) {
        const BuildFileMember& member = *resolved.member;
        const JsonMember* json = lookup(file.members, member.key);
        if (json == nullptr || json->type == JsonMember::Type::Null) {
            if (member.missing == WhenMissing::Fails) {
                return memberFailed(member.key, "is missing");
            }
            if (member.after == AfterStore::WriteToConsole) {
                console << "null\n";
            }
            continue;
        }
        const Converted converted = convert(*json, resolved.field->kind);
        if (!converted.value) {
            return memberFailed(member.key, converted.refusal);
        }
        if (const auto why = refusal(member.rule, *converted.value, state)) {
            return memberFailed(member.key, *why);
        }
        writeField(state, *resolved.field, *converted.value);
        if (resolved.holder != nullptr) {
            writeField(state, *resolved.holder,
                       FieldValue{plainText(std::get<std::int64_t>(*converted.value))});
        }
        afterStore(member.after, state, *converted.value, console, setThemeId);
    }
    return {ImportOutcome::Kind::Applied, {}};
}

} // namespace orr
