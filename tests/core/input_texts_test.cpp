// Every text that the input columns, the pickers and the piece editors look up is in the three
// translation tables.

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "editors/piece_editor.h"
#include "handlers/page_handlers.h"
#include "services/translations.h"
#include "state/field_registry.h"
#include "support/text_test_support.h"
#include "support/translation_checks.h"
#include "views/controls/input_columns.h"
#include "views/controls/input_dialogs.h"

namespace {

// Builds the columns and the dialogs for every character, once with every sub-stat switched on
// and once with none, and gathers every key looked up.
std::set<std::string> keysTheInputsLookUp() {
    std::set<std::string> keys;
    orr::PageContext context;
    context.tr = orr::texttest::recordingLookup(keys);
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
    orr::texttest::expectInAllThreeTables(keys, orr::texttest::English::keepsAllButCharacters);
}

TEST(InputTexts, TheLanguagesShowTheirOwnWords) {
    EXPECT_EQ(orr::texttest::readTable("zh-Hans").lookup("Set artifact stats:"),
              "设置圣遗物属性：");
    EXPECT_EQ(orr::texttest::readTable("ja-JP").lookup("Select Weapon:"), "武器を選択：");
    EXPECT_EQ(orr::texttest::readTable("zh-Hans").lookup("Emblem of Severed Fate"), "绝缘之旗印");
    EXPECT_EQ(orr::texttest::readTable("ja-JP").lookup("Critical Damage"), "会心ダメージ");
}

} // namespace
