/*
 * Loads the translation tables shipped under the source tree and checks that every key a view
 * looked up is in the en, zh-Hans and ja-JP tables with text. recordingLookup gathers those keys,
 * so the view must be drawn through it before the set is passed to expectInAllThreeTables.
 */
#include "support/translation_checks.h"

#include <gtest/gtest.h>

#include "handlers/page_handlers.h"
#include "support/text_test_support.h"

namespace orr::texttest {

TranslationTable readTable(const std::string& tag) {
    return TranslationTable::fromJson(
        readFile(std::string(ORR_SOURCE_DIR) + "/assets/langs/" + tag + ".json"));
}

// The lambda holds `keys` by reference, so the set must outlive every call of the lookup.
TextLookup recordingLookup(std::set<std::string>& keys) {
    return [&keys](std::string_view key) {
        keys.insert(std::string(key));
        return std::string(key);
    };
}

void expectInAllThreeTables(const std::set<std::string>& keys, English english) {
    for (const std::string tag : {"en", "zh-Hans", "ja-JP"}) {
        const auto table = readTable(tag);
        for (const auto& key : keys) {
            EXPECT_TRUE(table.contains(key)) << tag << " lacks \"" << key << "\"";
            EXPECT_FALSE(table.lookup(key).empty()) << tag << " \"" << key << "\"";
        }
    }
    // With anyText only the presence and non-empty checks above apply.
    if (english == English::anyText) {
        return;
    }
    std::set<std::string> characters;
    // For keepsEveryKey this set stays empty, so every key must map to itself.
    if (english == English::keepsAllButCharacters) {
        for (const auto& tile : characterTiles()) {
            characters.emplace(tile.key);
        }
    }
    const auto table = readTable("en");
    for (const auto& key : keys) {
        if (!characters.count(key)) {
            EXPECT_EQ(table.lookup(key), key) << "English maps each key to itself";
        }
    }
}

} // namespace orr::texttest
