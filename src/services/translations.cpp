/*
 * Loads a translation table from a JSON object of text values and answers lookups, falling back to
 * the key itself when a translation is missing.
 */
#include "services/translations.h"

#include "services/json_object.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace orr {

TranslationTable TranslationTable::fromJson(std::string_view jsonText) {
    const nlohmann::json document = parseJsonObject(jsonText, "translation table");
    TranslationTable table;
    // Every value must be a text; a single number or null rejects the whole table.
    for (const auto& [key, value] : document.items()) {
        if (!value.is_string()) {
            throw std::runtime_error("translation of \"" + key + "\" is not a text");
        }
        table.entries.emplace(key, value.get<std::string>());
    }
    return table;
}

std::string TranslationTable::lookup(std::string_view key) const {
    const auto it = entries.find(key);
    // A missing key returns the key itself, so an untranslated label shows its key rather than
    // nothing.
    return it == entries.end() ? std::string(key) : it->second;
}

std::map<std::string, std::string, std::less<>> TranslationTable::all() const {
    return {entries.begin(), entries.end()};
}

bool TranslationTable::contains(std::string_view key) const {
    return entries.find(key) != entries.end();
}

} // namespace orr
