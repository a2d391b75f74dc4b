#include <set>
#include <string>

#include <gtest/gtest.h>

#include "handlers/page_handlers.h"
#include "page/layout/stat_bars.h"
#include "page/layout/page_view.h"
#include "shell/translations.h"
#include "text_test_support.h"

namespace {

orr::TranslationTable readTable(const std::string& tag) {
    return orr::TranslationTable::fromJson(
        orr::texttest::readFile(std::string(ORR_SOURCE_DIR) + "/assets/langs/" + tag + ".json"));
}

// Every key the page looks up so far, gathered by building the page for every character.
std::set<std::string> keysThePageLooksUp() {
    std::set<std::string> keys;
    const orr::TextLookup record = [&keys](std::string_view key) {
        keys.insert(std::string(key));
        return std::string(key);
    };
    for (const auto& tile : orr::characterTiles()) {
        orr::MyHomePageState state;
        state.currentcharacter = std::string(tile.key);
        orr::PageContext context;
        context.tr = record;
        context.windowWidth = 1280;
        context.windowHeight = 1000;
        context.themeId = tile.themeId;
        context.makerWebPage = "https://example.org/orrcalc";
        orr::buildPageView(state, context);
        // The web-page entry looks the address up when it is tapped.
        record(context.makerWebPage);
    }
    const orr::BarElements bars(10, 10, record);
    bars.builddamagebarwithcrit(orr::black, "", orr::black, orr::black, orr::black, 1, 2, 3);
    return keys;
}

TEST(PageTexts, EveryKeyThePageShowsIsInAllThreeTables) {
    const auto keys = keysThePageLooksUp();
    EXPECT_TRUE(keys.count("Stat scale"));
    EXPECT_TRUE(keys.count("Non-Crit"));
    EXPECT_TRUE(keys.count("yae"));
    for (const std::string tag : {"en", "zh-Hans", "ja-JP"}) {
        const auto table = readTable(tag);
        for (const auto& key : keys) {
            EXPECT_TRUE(table.contains(key)) << tag << " lacks \"" << key << "\"";
            EXPECT_FALSE(table.lookup(key).empty()) << tag << " \"" << key << "\"";
        }
    }
}

TEST(PageTexts, LanguagesShowTheirOwnWords) {
    EXPECT_EQ(readTable("zh-Hans").lookup("Panel Analysis"), "面板分析");
    EXPECT_EQ(readTable("ja-JP").lookup("Export Data"), "データをエクスポート");
    EXPECT_EQ(readTable("en").lookup("character"), "Character");
}

} // namespace
