/*
 * Exercises readJsonObject, which turns one text into a status plus a map of the top-level members
 * of a JSON object, and isWellFormedUtf8, a byte-level UTF-8 check. Each member carries a Type
 * tag, and the tests read its value through the field that fits that tag: integer, number, text or
 * boolean. Nested arrays and objects are reported by type alone. When a key repeats, the later
 * value wins. In every refused case the member map stays empty, and the status tells not-JSON,
 * not-an-object and an out-of-range number apart.
 */
#include "handlers/json_members.h"

#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace {

using orr::JsonMember;
using orr::JsonObjectText;
using Type = JsonMember::Type;
using Status = JsonObjectText::Status;

// The spelling and range decide the type. Digits with no point or exponent that fit in int64 give
// Integer. A point or an exponent gives Fraction even when the value is whole (80.0, 8e1). Integer
// digits past int64 fall to LargeInteger, which is held as a double.
TEST(JsonMembers, TellsNumberKindsApart) {
    const auto read =
        orr::readJsonObject(R"({"int":80,"neg":-3,"frac":80.0,"exp":8e1,"big":9223372036854775808,)"
                            R"("huge":123456789012345678901234567890,"max":9223372036854775807})");
    ASSERT_EQ(read.status, Status::Object);
    EXPECT_EQ(read.members.at("int").type, Type::Integer);
    EXPECT_EQ(read.members.at("int").integer, 80);
    EXPECT_EQ(read.members.at("neg").integer, -3);
    EXPECT_EQ(read.members.at("frac").type, Type::Fraction);
    EXPECT_EQ(read.members.at("frac").number, 80.0);
    EXPECT_EQ(read.members.at("exp").type, Type::Fraction);
    EXPECT_EQ(read.members.at("exp").number, 80.0);
    // 2^63 is one past the largest signed 64-bit integer.
    EXPECT_EQ(read.members.at("big").type, Type::LargeInteger);
    // 2^63 is a power of two, so the double holds it exactly.
    EXPECT_EQ(read.members.at("big").number, 9223372036854775808.0);
    EXPECT_EQ(read.members.at("huge").type, Type::LargeInteger);
    // Thirty digits exceed a double's precision, so the stored value is the nearest double,
    // 1.2345678901234568e29.
    EXPECT_EQ(read.members.at("huge").number, 1.2345678901234568e29);
    // INT64_MAX itself still fits, so the Integer limit is inclusive.
    EXPECT_EQ(read.members.at("max").type, Type::Integer);
    EXPECT_EQ(read.members.at("max").integer, INT64_MAX);
}

TEST(JsonMembers, KeepsTopLevelShapesAndStrings) {
    // Spaces around the object are allowed. The nested [1,{"s":2}] and {"t":1} hold keys that also
    // exist at top level.
    const auto read = orr::readJsonObject(
        " {\"s\":\"bli\\u007Azard\",\"t\":true,\"n\":null,\"a\":[1,{\"s\":2}],\"o\":{\"t\":1}} ");
    ASSERT_EQ(read.status, Status::Object);
    // Five entries means the nested keys stayed out of the map. Had they leaked, the inner "s":2
    // could also have replaced the top-level string.
    EXPECT_EQ(read.members.size(), 5u);
    EXPECT_EQ(read.members.at("s").type, Type::String);
    EXPECT_EQ(read.members.at("s").text, "blizzard");
    EXPECT_EQ(read.members.at("t").type, Type::Boolean);
    EXPECT_TRUE(read.members.at("t").boolean);
    EXPECT_EQ(read.members.at("n").type, Type::Null);
    EXPECT_EQ(read.members.at("a").type, Type::Array);
    EXPECT_EQ(read.members.at("o").type, Type::Object);
}

TEST(JsonMembers, DuplicateKeyKeepsTheLastValue) {
    // Both entries parse, and the later 90 replaces the earlier 1 rather than the object being
    // refused.
    const auto read = orr::readJsonObject(R"({"level":1,"level":90})");
    ASSERT_EQ(read.status, Status::Object);
    EXPECT_EQ(read.members.at("level").integer, 90);
}

// Syntax errors give NotJson, well-formed JSON whose top value is not an object gives NotObject,
// and a number beyond the double range gives NumberTooLarge.
TEST(JsonMembers, RefusesWhatIsNotOneObject) {
    struct Row {
        const char* name;
        std::string text;
        Status status;
    };
    const Row rows[] = {
        {"empty", "", Status::NotJson},
        {"only spaces", "   ", Status::NotJson},
        {"trailing comma", R"({"a":1,})", Status::NotJson},
        {"second value", R"({"a":1}{})", Status::NotJson},
        {"single quotes", "{'a':1}", Status::NotJson},
        {"comment", "{/*x*/}", Status::NotJson},
        {"leading zero", R"({"a":080})", Status::NotJson},
        {"lone surrogate escape", R"({"a":"\ud800"})", Status::NotJson},
        {"unclosed", R"({"a":[1,2)", Status::NotJson},
        {"overflowing number", R"({"a":1e400})", Status::NumberTooLarge},
        {"array", "[1,2]", Status::NotObject},
        {"string", R"("ganyu")", Status::NotObject},
        {"number", "80", Status::NotObject},
        {"null", "null", Status::NotObject},
    };
    for (const auto& row : rows) {
        const auto read = orr::readJsonObject(row.text);
        EXPECT_EQ(read.status, row.status) << row.name;
        // Checked for every row, so a parse that fails partway leaves no members behind.
        EXPECT_TRUE(read.members.empty()) << row.name;
    }
}

TEST(JsonMembers, SkipsAByteOrderMark) {
    // EF BB BF is the UTF-8 byte-order mark, and it is passed over before the opening brace is
    // looked for.
    const auto read = orr::readJsonObject("\xEF\xBB\xBF{\"a\":1}");
    ASSERT_EQ(read.status, Status::Object);
    EXPECT_EQ(read.members.at("a").integer, 1);
}

TEST(JsonMembers, DeepNestingIsReadWithoutRecursion) {
    // The text is {"a": then 100000 opening and 100000 closing brackets, then }, 200006 bytes in
    // all. The whole value still comes back as one Array member.
    const std::string deep = "{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    const auto read = orr::readJsonObject(deep);
    ASSERT_EQ(read.status, Status::Object);
    EXPECT_EQ(read.members.at("a").type, Type::Array);
}

// The rows cover each sequence length and each way to break one: overlong forms, UTF-16
// surrogates, code points above U+10FFFF, leads F5 and up, and sequences cut short.
TEST(Utf8, AcceptsWellFormedAndRefusesMalformedSequences) {
    struct Row {
        const char* name;
        std::string_view bytes;
        bool wellFormed;
    };
    using namespace std::string_view_literals;
    // The sv literals carry their own length, so "a\0b" is three bytes with the NUL counted
    // inside. Overlong rows spread a value that fits a shorter form over more bytes (C0 AF, E0 80
    // AF, F0 80 80 AF), which well-formed UTF-8 never allows.
    const Row rows[] = {
        {"ascii", "ganyu"sv, true},
        {"empty", ""sv, true},
        {"nul byte", "a\0b"sv, true},
        {"two bytes (e-acute)", "\xC3\xA9"sv, true},
        {"three bytes (cjk)", "\xE7\xAE\x80"sv, true},
        {"four bytes (U+10FFFF)", "\xF4\x8F\xBF\xBF"sv, true},
        {"last before surrogates (U+D7FF)", "\xED\x9F\xBF"sv, true},
        {"byte-order mark", "\xEF\xBB\xBF"sv, true},
        {"stray continuation", "\x80"sv, false},
        {"overlong slash", "\xC0\xAF"sv, false},
        {"overlong three bytes", "\xE0\x80\xAF"sv, false},
        {"overlong four bytes", "\xF0\x80\x80\xAF"sv, false},
        {"surrogate U+D800", "\xED\xA0\x80"sv, false},
        {"above U+10FFFF", "\xF4\x90\x80\x80"sv, false},
        {"lead F5", "\xF5\x80\x80\x80"sv, false},
        {"lead FF", "\xFF"sv, false},
        {"truncated at end", "a\xE7\xAE"sv, false},
        {"missing continuation", "\xE7\x41\x80"sv, false},
        {"latin-1 e-acute", "caf\xE9"sv, false},
    };
    for (const auto& row : rows) {
        // A lone E9 at the end, as in caf\xE9, is a three-byte lead with nothing after it, so it
        // fails like the truncated row.
        EXPECT_EQ(orr::isWellFormedUtf8(row.bytes), row.wellFormed) << row.name;
    }
}

} // namespace
