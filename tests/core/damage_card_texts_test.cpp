// The translation keys the damage cards look up.

#include "views/cards/damage_cards.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "services/translations.h"
#include "support/damage_cards_test_support.h"
#include "support/text_test_support.h"
#include "support/translation_checks.h"

namespace orr {
namespace {

using namespace damagetest;

// Every key the damage cards look up, for every character with every switch that adds rows
// on and off and every weapon with rows of its own.
TEST(DamagePanels, EveryKeyTheCardsShowIsInAllThreeTables) {
    std::set<std::string> keys;
    PageContext context = bracketedContext();
    context.tr = texttest::recordingLookup(keys);
    const char* weapons[] = {"amos",    "skywardpride", "skywardatlas", "snowtomb",
                             "sealord", "dragonspine",  "crescentpike"};
    for (const char* character : allCharacters) {
        for (const bool on : {false, true}) {
            for (const char* weapon : weapons) {
                MyHomePageState s = stateFor(character);
                s.weapon = weapon;
                s.hutaoeOn = s.ittoqOn = s.xiaoqOn = s.lowhpOn = on;
                s.skywardharpOn = s.skywardbladefangOn = s.skywardspinebladeOn = on;
                buildDamagePanels(s, context);
            }
        }
    }
    EXPECT_TRUE(keys.count("Frostflake Arrow All"));
    EXPECT_TRUE(keys.count("Vaporize"));
    EXPECT_TRUE(keys.count("Physical DMG"));
    EXPECT_TRUE(keys.count("DMG on Electro"));
    texttest::expectInAllThreeTables(keys, texttest::English::keepsEveryKey);
    // Every key of these cards is English words, so a Chinese or Japanese text equal to its key
    // was left untranslated.
    for (const std::string tag : {"zh-Hans", "ja-JP"}) {
        const auto table = texttest::readTable(tag);
        for (const auto& key : keys) {
            EXPECT_NE(table.lookup(key), key) << tag << " leaves \"" << key << "\" in English";
        }
    }
}

} // namespace
} // namespace orr
