#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/rebuild.h"
#include "handlers/page_handlers.h"
#include "rules/artifact_sets.h"
#include "rules/weapon_catalogue.h"
#include "rules/weapon_control.h"
#include "services/translations.h"
#include "state/field_registry.h"
#include "support/text_test_support.h"
#include "support/translation_checks.h"
#include "views/elements/bar_elements.h"
#include "views/page/page_cards.h"
#include "views/page/page_view.h"

namespace {

// Every switch on or off; with them on, the counts that hide a source at 0 are set too.
void setAllSwitches(orr::MyHomePageState& state, bool on) {
    for (const orr::FieldInfo& field : orr::allFields()) {
        if (field.kind == orr::FieldKind::Switch) {
            orr::writeField(state, field, orr::FieldValue(on));
        }
    }
    if (on) {
        state.yoimiyatricksstacks = 10;
        state.xiaodissolutionpercent = 45;
    }
}

// Every weapon key a picker can store: the catalogue and the five custom weapons.
std::vector<std::string> allWeaponKeys() {
    std::vector<std::string> keys;
    for (const auto& weapon : orr::weaponCatalogue()) {
        keys.emplace_back(weapon.key);
    }
    for (const char* type : {"bow", "sword", "claymore", "polearm", "catalyst"}) {
        keys.emplace_back(type);
    }
    return keys;
}

std::vector<std::string> allSetKeys() {
    std::set<std::string> keys;
    for (const auto& flag : orr::setFlags()) {
        keys.emplace(flag.set);
    }
    return {keys.begin(), keys.end()};
}

// The panels built for every character with every weapon and every pair of sets, with all
// switches on and all off, each after a rebuild.
void addKeysOfThePanels(const orr::TextLookup& record) {
    orr::PageContext context;
    context.tr = record;
    const auto build = [&](const orr::CharacterTile& tile, const std::string& weapon,
                           const std::string& setA, const std::string& setB, bool on) {
        orr::MyHomePageState state;
        state.currentcharacter = std::string(tile.key);
        state.lastcharacter = state.currentcharacter; // keeps the weapon given here
        orr::weaponstatcontrol(state, weapon);
        orr::artifactstatcontrol(state, "A", setA);
        orr::artifactstatcontrol(state, "B", setB);
        setAllSwitches(state, on);
        orr::rebuild(state, tile.themeId);
        context.themeId = tile.themeId;
        orr::buildPageCards(state, context);
    };
    const auto weapons = allWeaponKeys();
    const auto sets = allSetKeys();
    for (const auto& tile : orr::characterTiles()) {
        for (const bool on : {false, true}) {
            for (const auto& weapon : weapons) {
                build(tile, weapon, "blizzard", "blizzard", on);
            }
            for (const auto& a : sets) {
                for (const auto& b : sets) {
                    build(tile, "amos", a, b, on);
                }
            }
        }
    }
}

// Every key the page looks up so far, gathered by building the page for every character.
std::set<std::string> keysThePageLooksUp() {
    std::set<std::string> keys;
    const orr::TextLookup record = orr::texttest::recordingLookup(keys);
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
    addKeysOfThePanels(record);
    return keys;
}

TEST(PageTexts, EveryKeyThePageShowsIsInAllThreeTables) {
    const auto keys = keysThePageLooksUp();
    EXPECT_TRUE(keys.count("Stat scale"));
    EXPECT_TRUE(keys.count("Non-Crit"));
    EXPECT_TRUE(keys.count("yae"));
    // The stats column: a title, a legend, a drop-down item, the last item of a long table.
    EXPECT_TRUE(keys.count("EnemyDefence Panel"));
    EXPECT_TRUE(keys.count("Timeless Dream%("));
    EXPECT_TRUE(keys.count("Hydro Mimic Raptor"));
    EXPECT_TRUE(keys.count("The Widsith"));
    orr::texttest::expectInAllThreeTables(keys, orr::texttest::English::anyText);
}

TEST(PageTexts, LanguagesShowTheirOwnWords) {
    EXPECT_EQ(orr::texttest::readTable("zh-Hans").lookup("Panel Analysis"), "面板分析");
    EXPECT_EQ(orr::texttest::readTable("ja-JP").lookup("Export Data"), "データをエクスポート");
    // English shows its keys as they are, the drawer's section and the legends alike.
    EXPECT_EQ(orr::texttest::readTable("en").lookup("character"), "character");
    EXPECT_EQ(orr::texttest::readTable("zh-Hans").lookup("Critical Rate"), "暴击率");
    EXPECT_EQ(orr::texttest::readTable("ja-JP").lookup("Elemental Mastery"), "元素熟知");
}

// A key that ends in "%(" is followed by a figure and ")" on the page, so its text must end
// the same way in every language.
TEST(PageTexts, KeysThatOpenAFigureKeepTheirOpeningInEveryLanguage) {
    for (const std::string tag : {"en", "zh-Hans", "ja-JP"}) {
        const auto table = orr::texttest::readTable(tag);
        for (const auto& [key, text] : table.all()) {
            if (key.ends_with("%(")) {
                EXPECT_TRUE(text.ends_with("%(")) << tag << " \"" << key << "\"";
            }
        }
    }
    EXPECT_TRUE(orr::texttest::readTable("en").contains("Timeless Dream%("));
}

} // namespace
