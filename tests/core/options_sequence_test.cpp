#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "handlers/page_handlers.h"
#include "rules/artifact_sets.h"
#include "rules/weapon_control.h"
#include "support/options_test_support.h"

// Taps on the Options Panel, each handed to its family's handler as the page hands it, with
// the engine and the panel rebuilt whenever the handler asks for it.

namespace {

using orr::HandlerEffect;
using orr::optionstest::OptionsPage;

std::vector<bool> shown(const OptionsPage& page, const std::vector<std::string>& keys) {
    std::vector<bool> selected;
    for (const auto& key : keys) {
        selected.push_back(page.selected(key));
    }
    return selected;
}

TEST(OptionsSequence, TheThreeZhongliChipsShowAndChangeOneFlag) {
    OptionsPage page("zhongli");
    const std::vector<std::string> chips{"character.zhonglieOn", "character.zhonglieOn:2",
                                         "buffs.zhonglieOn"};
    EXPECT_EQ(shown(page, chips), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(page.tap("character.zhonglieOn"), HandlerEffect::Rebuild);
    EXPECT_EQ(shown(page, chips), (std::vector<bool>{true, true, true}));
    page.tap("buffs.zhonglieOn");
    EXPECT_EQ(shown(page, chips), (std::vector<bool>{false, false, false}));
    page.tap("character.zhonglieOn:2");
    EXPECT_EQ(shown(page, chips), (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(page.state.zhonglieOn);
}

TEST(OptionsSequence, GorouThreeGeoAlsoSwitchesOneGeoOnButNotOff) {
    OptionsPage page("ganyu");
    const std::vector<std::string> chips{"buffs.goroue1On", "buffs.goroue3On"};
    page.tap("buffs.goroue3On");
    EXPECT_EQ(shown(page, chips), (std::vector<bool>{true, true}));
    page.tap("buffs.goroue3On");
    EXPECT_EQ(shown(page, chips), (std::vector<bool>{true, false}));
    page.tap("buffs.goroue3On");
    page.tap("buffs.goroue1On"); // one Geo off on its own, three Geo stays
    EXPECT_EQ(shown(page, chips), (std::vector<bool>{false, true}));
}

TEST(OptionsSequence, DeathmatchChipsKeepExactlyOneOn) {
    OptionsPage page("xiao");
    orr::weaponstatcontrol(page.state, "deathmatch");
    page.show();
    const std::vector<std::string> chips{"weapon.D1", "weapon.D2"};
    EXPECT_EQ(shown(page, chips), (std::vector<bool>{true, false}));
    page.tap("weapon.D2");
    EXPECT_EQ(shown(page, chips), (std::vector<bool>{false, true}));
    page.tap("weapon.D2");
    EXPECT_EQ(shown(page, chips), (std::vector<bool>{true, false}));
    page.tap("weapon.D1");
    EXPECT_EQ(shown(page, chips), (std::vector<bool>{false, true}));
}

// The second constellation sets the level to 3, which lies in both ranges of the slider.
TEST(OptionsSequence, YaeSecondConstellationMovesTheSakuraSliderToThree) {
    OptionsPage page("yae");
    EXPECT_EQ(page.row("character.yaesakuralv").numbers, (std::vector<double>{1, 3, 1, 2}));
    page.tap("character.yaec2On");
    EXPECT_EQ(page.row("character.yaesakuralv").numbers, (std::vector<double>{2, 4, 3, 2}));
    EXPECT_EQ(page.row("character.yaesakuralv").texts.at(0), "<Sesshou Sakura LV>: 3");
    // The last of the two divisions of 2..4 stores 4.
    EXPECT_EQ(orr::sliderHandler(page.state, &orr::MyHomePageState::yaesakuralv, 2),
              HandlerEffect::Rebuild);
    page.show();
    EXPECT_EQ(page.row("character.yaesakuralv").texts.at(1), "4");
    page.tap("character.yaec2On");
    EXPECT_FALSE(page.selected("character.yaec2On"));
    EXPECT_EQ(page.row("character.yaesakuralv").numbers, (std::vector<double>{1, 3, 3, 2}));
}

// Polar Star at r = 1: 4 stacks the integer 48; 3 stacks (7.5 + 2.5) x 3 = 30.0; the selected
// chip tapped again clears the row, 0.0.
TEST(OptionsSequence, ATogglingRowGoesBackToNoStack) {
    OptionsPage page("ganyu");
    orr::weaponstatcontrol(page.state, "polarstar");
    page.show();
    EXPECT_EQ(page.row("weapon.K3").texts.at(0), "<ATK>+48%");
    page.tap("weapon.polarstarstacks:3");
    EXPECT_EQ(page.row("weapon.K3").texts.at(0), "<ATK>+30.0%");
    EXPECT_TRUE(page.selected("weapon.polarstarstacks:3"));
    page.tap("weapon.polarstarstacks:3");
    EXPECT_EQ(page.state.polarstarstacks, 0);
    EXPECT_EQ(page.row("weapon.K3").texts.at(0), "<ATK>+0.0%");
    for (int n = 1; n <= 4; ++n) {
        EXPECT_FALSE(page.selected("weapon.polarstarstacks:" + std::to_string(n))) << n;
    }
}

// Pale at 2 stacks: the 2-piece reads 50 and the 4-piece 18; the chip "2" tapped sets 0, so
// 25 and 0; tapped again 2.
TEST(OptionsSequence, PaleStacksToggle) {
    OptionsPage page("eula");
    orr::artifactstatcontrol(page.state, "A", "pale");
    orr::artifactstatcontrol(page.state, "B", "pale");
    page.show();
    EXPECT_EQ(page.row("artifact.31").texts.at(0), "<2 set>: <Physical Damage> +50% ");
    EXPECT_EQ(page.row("artifact.32a").texts.at(0), "<4 set>: <ATK> + 18% ");
    page.tap("artifact.palestacks:2");
    EXPECT_EQ(page.row("artifact.31").texts.at(0), "<2 set>: <Physical Damage> +25% ");
    EXPECT_EQ(page.row("artifact.32a").texts.at(0), "<4 set>: <ATK> + 0% ");
    page.tap("artifact.palestacks:2");
    EXPECT_EQ(page.state.palestacks, 2);
}

TEST(OptionsSequence, ASettingRowCannotBeCleared) {
    OptionsPage page("yae");
    orr::weaponstatcontrol(page.state, "kagura");
    page.show();
    EXPECT_TRUE(page.selected("weapon.kagurastacks:3"));
    EXPECT_EQ(page.tap("weapon.kagurastacks:3"), HandlerEffect::Rebuild);
    EXPECT_TRUE(page.selected("weapon.kagurastacks:3"));
    EXPECT_TRUE(page.selected("weapon.K2"));
    page.tap("weapon.kagurastacks:2");
    EXPECT_FALSE(page.selected("weapon.K2"));

    OptionsPage xiao("xiao");
    xiao.tap("character.xiaoconquerorpercent:25");
    EXPECT_EQ(xiao.state.xiaoconquerorpercent, 25);
    EXPECT_TRUE(xiao.selected("character.xiaoconquerorpercent:25"));
}

// The spear's chip 7 also sets the maximum-stacks flag that Q2 shows; any other chip clears it.
TEST(OptionsSequence, SpearChipSevenSelectsItsSecondChip) {
    OptionsPage page("xiao");
    page.state.pjwsstacks = 7; // from an earlier use
    orr::weaponstatcontrol(page.state, "primordialjadewingedspear");
    page.show();
    EXPECT_TRUE(page.selected("weapon.pjwsstacks:7"));
    EXPECT_FALSE(page.selected("weapon.Q2"));
    page.tap("weapon.pjwsstacks:7");
    EXPECT_TRUE(page.selected("weapon.Q2"));
    page.tap("weapon.pjwsstacks:6");
    EXPECT_FALSE(page.selected("weapon.Q2"));
    EXPECT_TRUE(page.selected("weapon.pjwsstacks:6"));
}

TEST(OptionsSequence, ADisplayOnlyChipRebuildsAndChangesNothing) {
    OptionsPage page("itto");
    orr::artifactstatcontrol(page.state, "A", "bolide");
    orr::artifactstatcontrol(page.state, "B", "bolide");
    page.show();
    const orr::PanelView before = page.panel;
    const int rebuilds = page.rebuilds;
    EXPECT_EQ(page.tap("artifact.6"), HandlerEffect::Rebuild);
    EXPECT_EQ(page.rebuilds, rebuilds + 1);
    EXPECT_EQ(page.panel, before);

    // Xiao's Conqueror chip shows the burst's flag and cannot change it.
    OptionsPage xiao("xiao");
    xiao.tap("character.conqueror");
    EXPECT_FALSE(xiao.selected("character.conqueror"));
    xiao.tap("character.xiaoqOn");
    EXPECT_TRUE(xiao.selected("character.conqueror"));
}

TEST(OptionsSequence, AnEmptyChipDoesNothingAtAll) {
    OptionsPage raiden("raiden");
    const int rebuilds = raiden.rebuilds;
    EXPECT_EQ(raiden.tap("character.enlightenedOne"), HandlerEffect::None);
    EXPECT_EQ(raiden.rebuilds, rebuilds);

    // Ranged characters see the gladiator flags but cannot change them.
    OptionsPage ganyu("ganyu");
    orr::artifactstatcontrol(ganyu.state, "A", "gladiator");
    orr::artifactstatcontrol(ganyu.state, "B", "gladiator");
    ganyu.show();
    EXPECT_EQ(ganyu.tap("artifact.17"), HandlerEffect::None);
    EXPECT_TRUE(ganyu.state.gladiator2On);
    EXPECT_TRUE(ganyu.selected("artifact.17"));

    orr::artifactstatcontrol(ganyu.state, "A", "maiden");
    orr::artifactstatcontrol(ganyu.state, "B", "maiden");
    ganyu.show();
    EXPECT_EQ(ganyu.tap("artifact.19"), HandlerEffect::None);
    EXPECT_FALSE(ganyu.selected("artifact.19"));
}

// A melee character's gladiator chip switches the flag off; picking the set again derives it
// anew, as it does blizzard's frozen bonus.
TEST(OptionsSequence, PickingASetAgainOverwritesWhatTheChipsSet) {
    OptionsPage page("ayaka");
    page.tap("artifact.10");
    EXPECT_FALSE(page.selected("artifact.10"));
    orr::artifactstatcontrol(page.state, "A", "blizzard");
    page.show();
    EXPECT_TRUE(page.selected("artifact.10"));

    orr::artifactstatcontrol(page.state, "A", "gladiator");
    orr::artifactstatcontrol(page.state, "B", "gladiator");
    page.show();
    page.tap("artifact.15");
    EXPECT_FALSE(page.state.gladiator2On);
    EXPECT_FALSE(page.selected("artifact.15"));
}

// `wolfOn` keeps what the player set while "wolf" is applied again, and is off after any other
// weapon.
TEST(OptionsSequence, WolfKeepsItsSwitchOnlyWhileItStays) {
    OptionsPage page("eula");
    orr::weaponstatcontrol(page.state, "wolf");
    page.show();
    EXPECT_FALSE(page.selected("weapon.X2"));
    page.tap("weapon.X2");
    EXPECT_TRUE(page.selected("weapon.X2"));
    orr::weaponstatcontrol(page.state, "wolf");
    page.show();
    EXPECT_TRUE(page.selected("weapon.X2"));
    orr::weaponstatcontrol(page.state, "snowtomb");
    orr::weaponstatcontrol(page.state, "wolf");
    page.show();
    EXPECT_FALSE(page.selected("weapon.X2"));
}

// Hu Tao's Sanguine Rouge chip and the homa chip switch one flag.
TEST(OptionsSequence, HutaoAndHomaShareTheLowHpFlag) {
    OptionsPage page("hutao");
    orr::weaponstatcontrol(page.state, "homa");
    page.show();
    page.tap("weapon.O2");
    EXPECT_TRUE(page.selected("character.lowhpOn"));
    page.tap("character.lowhpOn");
    EXPECT_FALSE(page.selected("weapon.O2"));
}

// Raiden's chip follows `allER` of the same rebuild.
TEST(OptionsSequence, RaidensLabelFollowsTheRebuild) {
    OptionsPage page("raiden");
    const std::string before = page.row("character.enlightenedOne").texts.at(0);
    page.state.manualCRpercentOn = true; // unrelated to Energy Recharge: same label
    page.show();
    EXPECT_EQ(page.row("character.enlightenedOne").texts.at(0), before);
    orr::artifactstatcontrol(page.state, "A", "tsuba"); // +20 % Energy Recharge
    page.show();
    EXPECT_NE(page.row("character.enlightenedOne").texts.at(0), before);
}

} // namespace
