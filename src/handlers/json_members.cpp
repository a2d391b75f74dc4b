/*
 * Reads JSON text through a SAX reader that keeps only the members directly inside a root object,
 * then turns the reader's outcome into a status; it also checks UTF-8 by lead-byte ranges. The
 * reader tracks depth across start and end events. Depth 0 marks the root. A key at depth 1
 * becomes the pending key, and each value event at depth 1 stores a member under that key. Deeper
 * events only move the counter. A parse error writes the status inside the reader before sax_parse
 * returns false. The members of a failed or non-object read are cleared, so a caller sees none.
 */
#include "handlers/json_members.h"

#include <limits>

#include <nlohmann/json.hpp>

namespace orr {

namespace {

// Keeps the top-level members of an object and only the shape of everything nested deeper, so
// a deeply nested file costs no more than its own size.
class TopLevelReader final : public nlohmann::json_sax<nlohmann::json> {
public:
    // Holds a reference, so the JsonObjectText must outlive the reader; readJsonObject keeps both
    // on its own stack.
    explicit TopLevelReader(JsonObjectText& out) : out_(out) {}

    bool rootIsObject() const { return rootIsObject_; }

    // A default JsonMember already has type Null, so nothing else needs setting.
    bool null() override { return scalar(JsonMember{}); }

    bool boolean(bool value) override {
        JsonMember member;
        member.type = JsonMember::Type::Boolean;
        member.boolean = value;
        return scalar(std::move(member));
    }

    bool number_integer(number_integer_t value) override {
        JsonMember member;
        member.type = JsonMember::Type::Integer;
        member.integer = value;
        // `number` is set for every numeric kind so callers can read one field; above 2^53 the
        // double is only the nearest value.
        member.number = static_cast<double>(value);
        return scalar(std::move(member));
    }

    bool number_unsigned(number_unsigned_t value) override {
        JsonMember member;
        // Values up to INT64_MAX fit Integer; 9223372036854775808, one past it, becomes
        // LargeInteger with only `number` set.
        if (value <= static_cast<number_unsigned_t>(std::numeric_limits<int64_t>::max())) {
            member.type = JsonMember::Type::Integer;
            member.integer = static_cast<int64_t>(value);
        } else {
            member.type = JsonMember::Type::LargeInteger;
        }
        member.number = static_cast<double>(value);
        return scalar(std::move(member));
    }

    // The reader hands integers beyond 64 bits over as doubles; their text tells them apart.
    bool number_float(number_float_t value, const string_t& text) override {
        JsonMember member;
        // For example, "1e3" contains an 'e' and is a Fraction, while "100000000000000000000" has
        // none of the three characters and is a LargeInteger.
        member.type = text.find_first_of(".eE") == string_t::npos ? JsonMember::Type::LargeInteger
                                                                  : JsonMember::Type::Fraction;
        member.number = value;
        return scalar(std::move(member));
    }

    bool string(string_t& value) override {
        JsonMember member;
        member.type = JsonMember::Type::String;
        member.text = std::move(value);
        return scalar(std::move(member));
    }

    // Returning false stops the parse, so sax_parse reports failure and the status stays at its
    // default NotJson.
    bool binary(binary_t&) override { return false; }

    bool start_object(std::size_t) override {
        // At depth 1 a nested object is a member value, recorded as Object under the pending key;
        // deeper objects only change the counter.
        if (depth_ == 0) {
            rootIsObject_ = true;
        } else if (depth_ == 1) {
            JsonMember member;
            member.type = JsonMember::Type::Object;
            keep(std::move(member));
        }
        // Incremented after the checks so the root's own keys and values arrive at depth 1.
        ++depth_;
        return true;
    }

    bool key(string_t& value) override {
        // Keys of nested objects are ignored, so pendingKey_ still holds the root key when the
        // next root member arrives.
        if (depth_ == 1) {
            pendingKey_ = std::move(value);
        }
        return true;
    }

    bool end_object() override {
        --depth_;
        return true;
    }

    bool start_array(std::size_t) override {
        // There is no depth-0 case, so a root array leaves rootIsObject_ false and readJsonObject
        // reports NotObject.
        if (depth_ == 1) {
            JsonMember member;
            member.type = JsonMember::Type::Array;
            keep(std::move(member));
        }
        ++depth_;
        return true;
    }

    bool end_array() override {
        --depth_;
        return true;
    }

    bool parse_error(std::size_t, const std::string&,
                     const nlohmann::detail::exception& error) override {
        // 406 is the reader's "number overflow": a number too large for a double.
        out_.status = error.id == 406 ? JsonObjectText::Status::NumberTooLarge
                                      : JsonObjectText::Status::NotJson;
        return false;
    }

private:
    // Scalars deeper than the root's members are dropped, and a bare root scalar is dropped too,
    // leaving rootIsObject_ false.
    bool scalar(JsonMember member) {
        if (depth_ == 1) {
            keep(std::move(member));
        }
        return true;
    }

    // insert_or_assign overwrites, so a key given twice keeps the value that comes last.
    void keep(JsonMember member) { out_.members.insert_or_assign(pendingKey_, std::move(member)); }

    JsonObjectText& out_;
    std::size_t depth_ = 0;
    bool rootIsObject_ = false;
    std::string pendingKey_;
};

} // namespace

JsonObjectText readJsonObject(std::string_view text) {
    JsonObjectText out;
    TopLevelReader reader(out);
    // A false return means the reader has already set the status, or a binary value left it at
    // NotJson.
    if (!nlohmann::json::sax_parse(text.begin(), text.end(), &reader)) {
        // Members kept before the error are discarded.
        out.members.clear();
        return out;
    }
    // For example, "[1]" parses but its root is an array.
    if (!reader.rootIsObject()) {
        out.status = JsonObjectText::Status::NotObject;
        out.members.clear();
        return out;
    }
    // Object is set only after both the parse check and the root check pass.
    out.status = JsonObjectText::Status::Object;
    return out;
}

bool isWellFormedUtf8(std::string_view bytes) {
    std::size_t i = 0;
    const std::size_t n = bytes.size();
    // An ASCII byte advances by one; any other lead byte picks the sequence length and the allowed
    // range of the second byte.
    while (i < n) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // Allowed range of the second byte and the sequence length, by lead byte (Unicode 15,
        // table 3-7): this excludes overlong forms, surrogates and values above U+10FFFF.
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        // Length stays 0 only for lead bytes that no branch accepts (0x80 to 0xC1, 0xF5 to 0xFF),
        // and those return false in the else branch.
        std::size_t length = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead == 0xE0) {
            length = 3;
            low = 0xA0;
        } else if ((lead >= 0xE1 && lead <= 0xEC) || lead == 0xEE || lead == 0xEF) {
            length = 3;
        } else if (lead == 0xED) {
            length = 3;
            high = 0x9F;
        } else if (lead == 0xF0) {
            length = 4;
            low = 0x90;
        } else if (lead >= 0xF1 && lead <= 0xF3) {
            length = 4;
        } else if (lead == 0xF4) {
            length = 4;
            high = 0x8F;
        } else {
            return false;
        }
        // Checked before any indexing, so a sequence cut off at the end returns false instead of
        // reading past the view.
        if (n - i < length) {
            return false;
        }
        // For example, E0 80 80 fails here because after E0 the second byte must lie in A0..BF.
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        if (second < low || second > high) {
            return false;
        }
        // The third and fourth bytes always take the plain continuation range 80..BF.
        for (std::size_t k = 2; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if (next < 0x80 || next > 0xBF) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

} // namespace orr
