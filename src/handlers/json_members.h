#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace orr {

// One top-level member of a JSON object, as the text gives it. Nested arrays and objects are
// only recognised as such; nothing inside them is kept.
struct JsonMember {
    enum class Type {
        Null,
        Boolean,
        Integer,      // a number without fraction or exponent that fits a signed 64-bit integer
        LargeInteger, // a number without fraction or exponent beyond the signed 64-bit range
        Fraction,     // a number with a fraction part or an exponent
        String,
        Array,
        Object,
    };
    Type type = Type::Null;
    bool boolean = false;
    int64_t integer = 0; // Integer
    double number = 0.0; // every kind of number, as the nearest double
    std::string text;    // String: the decoded text
};

struct JsonObjectText {
    enum class Status {
        Object,         // the text is one JSON object; `members` holds its members
        NotJson,        // the text is not JSON
        NotObject,      // the text is JSON but its top level is not an object
        NumberTooLarge, // the text holds a number too large for a double
    };
    Status status = Status::NotJson;
    // A key given twice keeps its last value, as common JSON readers do.
    std::map<std::string, JsonMember, std::less<>> members;
};

// Reads `text` as one JSON value (RFC 8259, nothing after it but whitespace; a leading UTF-8
// byte-order mark is skipped) and, when it is an object, its top-level members.
JsonObjectText readJsonObject(std::string_view text);

// True when `bytes` are well-formed UTF-8: no overlong forms, no surrogates, nothing above
// U+10FFFF, no stray or missing continuation bytes.
bool isWellFormedUtf8(std::string_view bytes);

} // namespace orr
