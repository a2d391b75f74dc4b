#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

namespace orr {

// One language's table of interface texts: translation key -> text in that language.
// Keys are the English texts themselves, except "title", the character keys and the
// maker's web-page address.
class TranslationTable {
public:
    TranslationTable() = default;

    // Reads a table from the text of its JSON file: one object whose members are all texts.
    // Throws std::runtime_error naming what is wrong when the text is not such an object.
    static TranslationTable fromJson(std::string_view jsonText);

    // The key's text in this language, or the key itself when the table lacks it. A missing
    // key is deliberately not looked up in any other language.
    std::string lookup(std::string_view key) const;

    bool contains(std::string_view key) const;
    std::size_t size() const { return entries.size(); }
    // Every key and its text, in key order.
    std::map<std::string, std::string, std::less<>> all() const;

private:
    // Found by text without making a string from the key.
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const noexcept {
            return std::hash<std::string_view>{}(key);
        }
    };

    std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>> entries;
};

} // namespace orr
