// The translation keys the Options Panel looks up, and the words each language shows.

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "handlers/handler_bindings.h"
#include "rules/artifact_sets.h"
#include "rules/weapon_catalogue.h"
#include "rules/weapon_control.h"
#include "services/translations.h"
#include "support/options_test_support.h"
#include "support/text_test_support.h"
#include "support/translation_checks.h"

namespace {

using orr::PanelRow;
using orr::PanelRowKind;
using orr::PanelView;

// Every key the panel looks up, over every character, weapon and set pair with all switches
// on and off, is in all three tables; the English table maps it to itself.
TEST(OptionsPanelTexts, EveryKeyIsInAllThreeTables) {
    std::set<std::string> keys;
    orr::PageContext context;
    // context.tr is swapped for a lookup that records into keys every key the panel asks for, so
    // the set ends up holding everything buildOptionsPanel looked up over all the states built
    // below.
    context.tr = orr::texttest::recordingLookup(keys);
    std::set<std::string> sets;
    for (const auto& flag : orr::setFlags()) {
        sets.insert(std::string(flag.set));
    }
    // "bow" is put ahead of the catalogue keys, so weaponstatcontrol is also driven with it
    // alongside every catalogue weapon.
    std::vector<std::string> weapons{"bow"};
    for (const auto& weapon : orr::weaponCatalogue()) {
        weapons.emplace_back(weapon.key);
    }
    for (const auto& tile : orr::characterTiles()) {
        context.themeId = tile.themeId;
        // Each weapon is built twice, once with every switch chip flag off and once with all of
        // them on, so keys that only appear under one setting are still recorded.
        for (const bool on : {false, true}) {
            for (const std::string& weapon : weapons) {
                orr::MyHomePageState state;
                state.currentcharacter = std::string(tile.key);
                orr::weaponstatcontrol(state, weapon);
                for (const auto& field : orr::switchChipFlags()) {
                    orr::switchChipHandler(state, field, on);
                }
                orr::buildOptionsPanel(state, context);
            }
        }
        // Every ordered pair of set names goes into slots A and B, including a set paired with
        // itself, so both mixed and matching sets are covered.
        for (const auto& a : sets) {
            for (const auto& b : sets) {
                orr::MyHomePageState state;
                state.currentcharacter = std::string(tile.key);
                orr::artifactstatcontrol(state, "A", a);
                orr::artifactstatcontrol(state, "B", b);
                orr::buildOptionsPanel(state, context);
            }
        }
    }
    // These spot checks show that recording caught fixed titles as well as unit suffixes; an empty
    // set would otherwise pass the table check trivially.
    EXPECT_TRUE(keys.count("Options Panel"));
    EXPECT_TRUE(keys.count("% (MAX "));
    EXPECT_TRUE(keys.count("s"));
    EXPECT_TRUE(keys.count("0.5s"));
    // One call checks every recorded key against the zh-Hans, ja-JP and English tables, with the
    // English table required to map each key to itself.
    orr::texttest::expectInAllThreeTables(keys, orr::texttest::English::keepsEveryKey);
}

TEST(OptionsPanelTexts, LanguagesShowTheirOwnWords) {
    // These spot checks read each table directly, so a key that is present but left untranslated
    // would fail here.
    EXPECT_EQ(orr::texttest::readTable("zh-Hans").lookup("Options Panel"), "选项面板");
    EXPECT_EQ(orr::texttest::readTable("ja-JP").lookup("Manual Adjusts"), "手動調整");
    EXPECT_EQ(orr::texttest::readTable("zh-Hans").lookup("s"), "秒");
}

} // namespace
