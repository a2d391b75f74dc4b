// The page's answer to the swipe sequence.
#include "handlers/hidden_mode.h"

#include <sstream>

#include <gtest/gtest.h>

namespace orr {
namespace {

// A failed sequence leaves spoilermode off and writes nothing.
TEST(HiddenModeResult, SuccessSwitchesOnAndWritesTheLineEveryTime) {
    MyHomePageState state;
    std::ostringstream console;
    EXPECT_FALSE(hiddenModeResult(state, false, console));
    EXPECT_FALSE(state.spoilermode);
    EXPECT_EQ(console.str(), "");
    // Each success sets spoilermode and appends one line. A second success while spoilermode is
    // already on still returns true and writes again, which leaves two lines.
    EXPECT_TRUE(hiddenModeResult(state, true, console));
    EXPECT_TRUE(state.spoilermode);
    EXPECT_TRUE(hiddenModeResult(state, true, console));
    EXPECT_EQ(console.str(), "spoilermode:true\nspoilermode:true\n");
}

} // namespace
} // namespace orr
