#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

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
    const std::map<std::string, std::string, std::less<>>& all() const { return entries; }

private:
    std::map<std::string, std::string, std::less<>> entries;
};

} // namespace orr
