#include "services/translations.h"

#include "services/json_object.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace orr {

TranslationTable TranslationTable::fromJson(std::string_view jsonText) {
    const nlohmann::json document = parseJsonObject(jsonText, "translation table");
    TranslationTable table;
    for (const auto& [key, value] : document.items()) {
        if (!value.is_string()) {
            throw std::runtime_error("translation of \"" + key + "\" is not a text");
        }
        table.entries.emplace(key, value.get<std::string>());
    }
    table.index.reserve(table.entries.size());
    for (const auto& [key, text] : table.entries) {
        table.index.emplace(key, text);
    }
    return table;
}

std::string TranslationTable::lookup(std::string_view key) const {
    const auto it = index.find(key);
    return it == index.end() ? std::string(key) : it->second;
}

bool TranslationTable::contains(std::string_view key) const {
    return index.find(key) != index.end();
}

} // namespace orr
