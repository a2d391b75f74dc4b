#include <gtest/gtest.h>

#include "state/my_home_page_state.h"

namespace orr {
namespace {

TEST(StateRecord, NewStateHoldsTheStartingBuild) {
    const MyHomePageState s;
    EXPECT_EQ(s.currentcharacter, "ganyu");
    EXPECT_EQ(s.lastcharacter, "");
    EXPECT_EQ(s.level, 80);
    EXPECT_EQ(s.Constellation, 0);
    EXPECT_EQ(s.normalatklv, 8);
    EXPECT_EQ(s.eskilllv, 8);
    EXPECT_EQ(s.eburstlv, 8);
    EXPECT_EQ(s.weapon, "amos");
    EXPECT_EQ(s.weaponlv, 80);
    EXPECT_EQ(s.weaponref, 1);
    EXPECT_EQ(s.artifactAselect, "blizzard");
    EXPECT_EQ(s.artifactBselect, "blizzard");
    EXPECT_EQ(s.fstar, 5);
    EXPECT_EQ(s.clv, 20);
    EXPECT_EQ(s.artifact3mainstatcat, 2);
    EXPECT_EQ(s.artifact4mainstatcat, 8);
    EXPECT_EQ(s.artifact5mainstatcat, 6);
    EXPECT_EQ(s.enemytype, 1);
    EXPECT_EQ(s.enemylv, 80);
    EXPECT_EQ(s.enemydefinput, 0);
    EXPECT_EQ(s.dmgscale, 10);
    EXPECT_EQ(s.statscale, 10);
    EXPECT_EQ(s.bannerad, nullptr);
    EXPECT_FALSE(s.banneradready);
}

} // namespace
} // namespace orr
