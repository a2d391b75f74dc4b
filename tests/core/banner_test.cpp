/*
 * Tests startBannerAd, which asks a banner service for one 320x50 ad with the given unit id,
 * stores it in the page's slot and starts its load at once without waiting for it. The fake
 * service records every ad it creates, and the fake ad's reportLoaded and reportFailed fire the
 * callbacks the hook registered. A load raises the ready flag and asks for one rebuild. A failure
 * prints one console line, lowers the flag, disposes the ad and clears the slot without a rebuild.
 * A second overload writes MyHomePageState's own fields and takes the caller's rebuild callback.
 */
#include "services/banner.h"
#include "services/page_banner.h"
#include "state/my_home_page_state.h"
#include "support/fake_banner.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The two page-state fields the banner writes, and a count of rebuild requests.
struct PageFields {
    std::shared_ptr<orr::BannerAd> bannerad;
    bool banneradready = false;
    int rebuilds = 0;

    // The rebuild callback captures this, so the PageFields must outlive any callback of the ad;
    // the fixture keeps both as members for the whole test.
    orr::BannerSlot slot() {
        return orr::BannerSlot{bannerad, banneradready, [this] { ++rebuilds; }};
    }
};

class BannerTest : public ::testing::Test {
protected:
    // Exactly one ad must come out of the hook. The helper keeps that first ad so each test can
    // drive its callbacks and read what it recorded.
    void start(const std::optional<std::string>& unitId) {
        orr::startBannerAd(service, page.slot(), unitId);
        ASSERT_EQ(service.created.size(), 1u);
        ad = service.created.front();
    }

    orr::FakeBannerService service;
    PageFields page;
    std::shared_ptr<orr::FakeBannerAd> ad;
};

TEST_F(BannerTest, StartHookCreatesStoresAndLoadsOneBannerWithoutWaiting) {
    start("ca-app-pub-0000000000000000/0000000000");
    EXPECT_EQ(ad->adUnitId, "ca-app-pub-0000000000000000/0000000000");
    // The hook picks the banner size itself: 320 wide by 50 high, whatever the unit id.
    EXPECT_EQ(ad->size, (orr::AdSize{320, 50}));
    EXPECT_EQ(page.bannerad.get(), ad.get());
    EXPECT_EQ(ad->loadRequests, 1);
    // Right after start the flag is still down and no rebuild has been asked for, because the load
    // has only been requested.
    EXPECT_FALSE(page.banneradready);
    EXPECT_EQ(page.rebuilds, 0);
    EXPECT_EQ(ad->disposeCalls, 0);
}

TEST_F(BannerTest, WithoutAUnitIdTheBannerIsStillCreatedAndLoaded) {
    start(std::nullopt);
    // A missing unit id reaches the service as an empty optional, not as an empty string, and the
    // load still starts.
    EXPECT_EQ(ad->adUnitId, std::nullopt);
    EXPECT_EQ(ad->loadRequests, 1);
    EXPECT_EQ(page.bannerad.get(), ad.get());
}

TEST_F(BannerTest, LoadedSetsTheFlagAndRequestsOneRebuild) {
    start("unit");
    ad->reportLoaded();
    EXPECT_TRUE(page.banneradready);
    EXPECT_EQ(page.rebuilds, 1);
    EXPECT_EQ(page.bannerad.get(), ad.get()) << "a loaded banner stays for the whole run";
    EXPECT_EQ(ad->disposeCalls, 0);
}

TEST_F(BannerTest, FailedPrintsOneLineClearsTheFlagAndDisposesWithoutRebuild) {
    start("unit");
    page.banneradready = true; // shows that the failure lowers the flag, whatever it was
    testing::internal::CaptureStdout();
    // The failure message is put after a fixed prefix and a newline ends the line, as the expected
    // console text shows.
    ad->reportFailed("No fill.");
    const std::string console = testing::internal::GetCapturedStdout();
    EXPECT_EQ(console, "Failed to load a banner ad: No fill.\n");
    EXPECT_FALSE(page.banneradready);
    EXPECT_EQ(page.rebuilds, 0);
    EXPECT_EQ(ad->disposeCalls, 1);
    EXPECT_EQ(page.bannerad, nullptr) << "nothing refers to the disposed ad";
}

TEST_F(BannerTest, FailedWithAnEmptyMessageStillPrintsTheLine) {
    start("unit");
    testing::internal::CaptureStdout();
    ad->reportFailed("");
    // An empty message still gives the prefix, then the newline straight after the colon and
    // space.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Failed to load a banner ad: \n");
}

TEST(DesktopBanner, IsCreatedAndLoadedButNeverShown) {
    orr::DesktopBannerService service;
    PageFields page;
    // On the desktop service the slot gets an ad, but nothing after start raises the flag or asks
    // for a rebuild.
    orr::startBannerAd(service, page.slot(), std::nullopt);
    EXPECT_NE(page.bannerad, nullptr);
    EXPECT_FALSE(page.banneradready);
    EXPECT_EQ(page.rebuilds, 0);
}

// The hook writes the page state's own fields; a failure leaves the rest of the state alone.
TEST(PageStateBanner, HookAndCallbacksWriteTheStateFields) {
    orr::FakeBannerService service;
    auto state = std::make_unique<orr::MyHomePageState>();
    int rebuilds = 0;
    // This overload takes the state record itself and a separate rebuild callback, in place of a
    // prepared slot.
    orr::startBannerAd(service, *state, "phone-unit", [&rebuilds] { ++rebuilds; });
    ASSERT_EQ(service.created.size(), 1u);
    const auto ad = service.created.front();
    EXPECT_EQ(state->bannerad.get(), ad.get());
    EXPECT_FALSE(state->banneradready);
    EXPECT_EQ(ad->adUnitId, "phone-unit");

    ad->reportLoaded();
    EXPECT_TRUE(state->banneradready);
    EXPECT_EQ(rebuilds, 1);
}

TEST(PageStateBanner, FailureClearsTheStateSlot) {
    orr::FakeBannerService service;
    auto state = std::make_unique<orr::MyHomePageState>();
    int rebuilds = 0;
    orr::startBannerAd(service, *state, std::nullopt, [&rebuilds] { ++rebuilds; });
    testing::internal::CaptureStdout();
    service.created.front()->reportFailed("Request Error: No ad to show.");
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Failed to load a banner ad: Request Error: No ad to show.\n");
    EXPECT_FALSE(state->banneradready);
    EXPECT_EQ(state->bannerad, nullptr);
    EXPECT_EQ(rebuilds, 0);
}

} // namespace
