// Every text that the input columns, the pickers and the piece editors look up is in the three
// translation tables.

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "editors/piece_editor.h"
#include "handlers/page_handlers.h"
#include "page/layout/input_columns.h"
#include "page/layout/input_dialogs.h"
#include "shell/translations.h"
#include "state/field_registry.h"
#include "text_test_support.h"

namespace {

orr::TranslationTable readTable(const std::string& tag) {
    return orr::TranslationTable::fromJson(
        orr::texttest::readFile(std::string(ORR_SOURCE_DIR) + "/assets/langs/" + tag + ".json"));
}

// Builds the columns and the dialogs for every character, once with every sub-stat switched on
// and once with none, and gathers every key looked up.
std::set<std::string> keysTheInputsLookUp() {
    std::set<std::string> keys;
    orr::PageContext context;
    context.tr = [&keys](std::string_view key) {
        keys.insert(std::string(key));
        return std::string(key);
    };
    for (const auto& tile : orr::characterTiles()) {
        for (const bool on : {false, true}) {
            orr::MyHomePageState state;
            state.currentcharacter = std::string(tile.key);
            context.themeId = tile.themeId;
            for (int64_t piece = 1; piece <= 5; ++piece) {
                for (int64_t row = 1; row <= 10; ++row) {
                    orr::writeField(state, *orr::subStatSwitchField(piece, row),
                                    orr::FieldValue(on));
                }
            }
            orr::buildInputColumns(state, context);
            orr::buildPickers(state, context);
            orr::buildPieceEditors(state, context);
        }
    }
    return keys;
}

TEST(InputTexts, EveryKeyIsInAllThreeTablesAndEnglishKeepsIt) {
    const auto keys = keysTheInputsLookUp();
    // Spot checks that the gathering reached every view.
    for (const char* key : {"Refinement", "Healing Bonus", "Please click to set stats",
                            "Set artifact stats:", "Select Artifact 2-Set B:", "Custom",
                            "Kagura's Verity", "Retracing Bolide", "Circlet:", "Energy Recharge"}) {
        EXPECT_TRUE(keys.count(key)) << key;
    }
    const auto english = readTable("en");
    for (const std::string tag : {"en", "zh-Hans", "ja-JP"}) {
        const auto table = readTable(tag);
        for (const auto& key : keys) {
            EXPECT_TRUE(table.contains(key)) << tag << " lacks \"" << key << "\"";
            EXPECT_FALSE(table.lookup(key).empty()) << tag << " \"" << key << "\"";
        }
    }
    // The character keys are the one exception: they show the characters' names.
    std::set<std::string> characters;
    for (const auto& tile : orr::characterTiles()) {
        characters.emplace(tile.key);
    }
    for (const auto& key : keys) {
        if (!characters.count(key)) {
            EXPECT_EQ(english.lookup(key), key);
        }
    }
}

TEST(InputTexts, TheLanguagesShowTheirOwnWords) {
    EXPECT_EQ(readTable("zh-Hans").lookup("Set artifact stats:"), "设置圣遗物属性：");
    EXPECT_EQ(readTable("ja-JP").lookup("Select Weapon:"), "武器を選択：");
    EXPECT_EQ(readTable("zh-Hans").lookup("Emblem of Severed Fate"), "绝缘之旗印");
    EXPECT_EQ(readTable("ja-JP").lookup("Critical Damage"), "会心ダメージ");
}

} // namespace
