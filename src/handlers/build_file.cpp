#include "handlers/build_file.h"

#include <array>
#include <optional>
#include <ostream>

#include "handlers/build_file_members.h"
#include "handlers/json_members.h"
#include "rules/artifact_sets.h"
#include "rules/weapon_catalogue.h"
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
const std::array<ResolvedMember, kBuildFileMemberCount>& resolvedMembers() {
    static const auto resolved = [] {
        std::array<ResolvedMember, kBuildFileMemberCount> out;
        for (std::size_t i = 0; i < kBuildFileMemberCount; ++i) {
            const BuildFileMember& member = kBuildFileMembers[i];
            out[i].member = &member;
            out[i].field = findField(member.field());
            if (isNumberField(member.rule)) {
                out[i].holder = findField(std::string(member.field()) + "controller");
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

// A catalogued weapon, or a weapon-type key: the custom weapon of that type.
bool isWeaponKey(std::string_view key) {
    if (findWeapon(key) != nullptr) {
        return true;
    }
    for (const WeaponEntry& weapon : weaponCatalogue()) {
        if (weapon.type == key) {
            return true;
        }
    }
    return false;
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

// Why the calculator cannot use `value` for a member with `rule`, or nothing when it can.
// Earlier members are already stored, so the piece's own star and the file's character and
// weapon are in the state when their levels are checked.
std::optional<std::string_view> refusal(MemberRule rule, const FieldValue& value,
                                        const MyHomePageState& state) {
    const auto* integer = std::get_if<std::int64_t>(&value);
    const auto* text = std::get_if<std::string>(&value);
    const std::int64_t n = integer != nullptr ? *integer : 0;
    const std::string key = text != nullptr ? *text : std::string();
    using enum MemberRule;
    switch (rule) {
    case AnyValue:
        return std::nullopt;
    case FlatSubStat:
        if (!within(n, -kLargestExactInteger, kLargestExactInteger)) {
            return "must be a whole number from -9007199254740992 to 9007199254740992";
        }
        return std::nullopt;
    case CharacterKey:
        if (lookup(state.characterinfo, key) == nullptr) {
            return "must be one of the ten character keys";
        }
        return std::nullopt;
    case CharacterLevel:
        if (lookup(state.levelatkmap, state.currentcharacter, n) == nullptr ||
            lookup(state.reactionbasemap, n) == nullptr) {
            return "must be a character level (1, 10, 20 ... 90)";
        }
        return std::nullopt;
    case TalentLevel:
        if (!within(n, 1, 15)) {
            return "must be a talent level from 1 to 15";
        }
        return std::nullopt;
    case ConstellationCount:
        if (!within(n, 0, 6)) {
            return "must be a constellation count from 0 to 6";
        }
        return std::nullopt;
    case WeaponKey:
        if (!isWeaponKey(key)) {
            return "must be a weapon key";
        }
        return std::nullopt;
    case WeaponLevel:
        if (lookup(state.weaponatkmap, n) == nullptr) {
            return "must be a weapon level (1, 5, 10 ... 90)";
        }
        return std::nullopt;
    case Refinement:
        if (!within(n, 1, 5)) {
            return "must be a refinement from 1 to 5";
        }
        return std::nullopt;
    case SetKey:
        if (lookup(state.artifactsetimages, key) == nullptr) {
            return "must be an artifact set key";
        }
        return std::nullopt;
    case Star:
        if (lookup(state.flowerhpmap, n) == nullptr) {
            return "must be a star rating of 4 or 5";
        }
        return std::nullopt;
    case PieceLevel:
        if (!isPieceLevel(state, n)) {
            return "must be an artifact level (1, 4, 8, 12, 16 or 20)";
        }
        return std::nullopt;
    case SandsMainStat:
        if (!within(n, 1, 5)) {
            return "must be a sands main-stat code from 1 to 5";
        }
        return std::nullopt;
    case GobletMainStat:
        if (!within(n, 1, 11)) {
            return "must be a goblet main-stat code from 1 to 11";
        }
        return std::nullopt;
    case CircletMainStat:
        if (!within(n, 1, 7)) {
            return "must be a circlet main-stat code from 1 to 7";
        }
        return std::nullopt;
    case EnemyLevel:
        if (!within(n, 1, 100)) {
            return "must be an enemy level from 1 to 100";
        }
        return std::nullopt;
    case EnemyDefReduction:
        if (!within(n, 0, 100)) {
            return "must be a DEF reduction from 0 to 100";
        }
        return std::nullopt;
    case EnemyType:
        if (lookup(state.enemyresmap, n) == nullptr) {
            return "must be an enemy type from 1 to 82";
        }
        return std::nullopt;
    case PartyBuffLevel:
        if (!within(n, 1, 15)) {
            return "must be a level from 1 to 15";
        }
        return std::nullopt;
    case PartyElementTypes:
        if (!within(n, 1, 4)) {
            return "must be a number of element types from 1 to 4";
        }
        return std::nullopt;
    case TwoDigits:
        if (!within(n, 0, 99)) {
            return "must be a number of at most 2 digits";
        }
        return std::nullopt;
    case ThreeDigits:
        if (!within(n, 0, 999)) {
            return "must be a number of at most 3 digits";
        }
        return std::nullopt;
    case FourDigits:
        if (!within(n, 0, 9999)) {
            return "must be a number of at most 4 digits";
        }
        return std::nullopt;
    }
    return std::nullopt;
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

} // namespace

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
