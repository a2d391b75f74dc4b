// The weapon rows of the normal attack card.

#include "views/cards/damage_cards.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "support/damage_cards_test_support.h"

namespace orr {
namespace {

using namespace damagetest;

struct WeaponLabelRow {
    const char* weapon;
    StateSetup setup; // the switches that `weaponstatcontrol` sets for the weapon
    int64_t refinement;
    std::vector<std::pair<std::string, std::string>> rows; // key and title; "gap" and height
};

// Every weapon row with its integer percent at refinements 1 and 5, and the gaps between the
// two rows of one weapon; shown for every character by the state alone.
TEST(DamagePanels, WeaponRowsAtRefinementOneAndFive) {
    const auto on = [](bool MyHomePageState::*sw) {
        return [sw](MyHomePageState& s) { s.*sw = true; };
    };
    const WeaponLabelRow rows[] = {
        // 125, whatever the refinement.
        {"skywardharp",
         on(&MyHomePageState::skywardharpOn),
         1,
         {{"M.echoingballad", "<Echoing Ballad Physical AoE>:(125%)"}}},
        {"skywardharp",
         on(&MyHomePageState::skywardharpOn),
         5,
         {{"M.echoingballad", "<Echoing Ballad Physical AoE>:(125%)"}}},
        // 5r + 15: 20, 40.
        {"skywardblade",
         on(&MyHomePageState::skywardbladefangOn),
         1,
         {{"M.skypiercingfang", "<Sky-Piercing Fang additional ATK>:(20%)"}}},
        {"skywardblade",
         on(&MyHomePageState::skywardbladefangOn),
         5,
         {{"M.skypiercingfang", "<Sky-Piercing Fang additional ATK>:(40%)"}}},
        // 15r + 25: 40, 100.
        {"skywardspine",
         on(&MyHomePageState::skywardspinebladeOn),
         1,
         {{"M.blackwing", "<Black Wing Vacuum Blade AoE>:(40%)"}}},
        {"skywardspine",
         on(&MyHomePageState::skywardspinebladeOn),
         5,
         {{"M.blackwing", "<Black Wing Vacuum Blade AoE>:(100%)"}}},
        // 20r + 60: 80, 160.
        {"skywardpride", {}, 1, {{"M.vacuumblade", "<Vacuum Blade>:(80%)"}}},
        {"skywardpride", {}, 5, {{"M.vacuumblade", "<Vacuum Blade>:(160%)"}}},
        // 40r + 120: 160, 320; two keys glued.
        {"skywardatlas", {}, 1, {{"M.atlas", "<Skyward Atlas><Physical DMG>:(160%)"}}},
        {"skywardatlas", {}, 5, {{"M.atlas", "<Skyward Atlas><Physical DMG>:(320%)"}}},
        // 15r + 65 and 40r + 160: 80 and 200, 140 and 360, a 5-pixel gap between.
        {"snowtomb",
         {},
         1,
         {{"M.everfrost", "<Everfrost Icicle>:(80%)"},
          {"gap", "5"},
          {"M.everfrostice", "<Everfrost Icicle(Affected by Cryo)>:(200%)"}}},
        {"snowtomb",
         {},
         5,
         {{"M.everfrost", "<Everfrost Icicle>:(140%)"},
          {"gap", "5"},
          {"M.everfrostice", "<Everfrost Icicle(Affected by Cryo)>:(360%)"}}},
        // 25r + 75: 100, 200.
        {"sealord", {}, 1, {{"M.tuna", "<a huge onrush of tuna>:(100%)"}}},
        {"sealord", {}, 5, {{"M.tuna", "<a huge onrush of tuna>:(200%)"}}},
        // 15r + 65 and 40r + 160 with a 10-pixel gap between.
        {"dragonspine",
         {},
         1,
         {{"M.dragonspine", "<Dragon Spine>:(80%)"},
          {"gap", "10"},
          {"M.dragonspineice", "<Dragon Spine><Cryo>:(200%)"}}},
        {"dragonspine",
         {},
         5,
         {{"M.dragonspine", "<Dragon Spine>:(140%)"},
          {"gap", "10"},
          {"M.dragonspineice", "<Dragon Spine><Cryo>:(360%)"}}},
        // 5r + 15: 20, 40.
        {"crescentpike", {}, 1, {{"M.crescentpike", "<Crescent Pike>:(20%)"}}},
        {"crescentpike", {}, 5, {{"M.crescentpike", "<Crescent Pike>:(40%)"}}},
    };
    for (const char* character : {"itto", "raiden"}) {
        for (const WeaponLabelRow& row : rows) {
            SCOPED_TRACE(std::string(character) + " " + row.weapon + " r" +
                         std::to_string(row.refinement));
            const auto panels = panelsFor(stateFor(character, [&](MyHomePageState& s) {
                s.weapon = row.weapon;
                s.weaponref = row.refinement;
                if (row.setup) {
                    row.setup(s);
                }
            }));
            const PagePanel& card = *findPanel(panels, "normalAttackPanel");
            // The weapon rows come last: from the first "M." row on, gaps by their height.
            std::vector<std::pair<std::string, std::string>> shown;
            bool inTableM = false;
            for (const PageRow& r : card.rows) {
                inTableM = inTableM || r.key.starts_with("M.");
                if (!inTableM) {
                    continue;
                }
                EXPECT_TRUE(r.tile.empty());
                if (r.kind == "gap") {
                    shown.emplace_back("gap", std::to_string(static_cast<int>(r.numbers.at(0))));
                } else {
                    EXPECT_EQ(r.kind, "damage");
                    EXPECT_FALSE(r.heading.has_value());
                    shown.emplace_back(r.key, r.texts.at(0));
                }
            }
            EXPECT_EQ(shown, row.rows);
        }
    }
}

TEST(DamagePanels, WeaponRowsFollowTheStateNotTheWeaponKey) {
    // The three switched rows show while their switch is on, whatever the weapon.
    const auto panels = panelsFor(stateFor("xiao", [](MyHomePageState& s) {
        s.weapon = "amos";
        s.skywardharpOn = true;
        s.skywardbladefangOn = true;
        s.skywardspinebladeOn = true;
    }));
    const std::vector<std::string> expected{"gap.1", "I", "M.echoingballad", "M.skypiercingfang",
                                            "M.blackwing"};
    EXPECT_EQ(topLevelKeys(*findPanel(panels, "normalAttackPanel")), expected);
}

} // namespace
} // namespace orr
