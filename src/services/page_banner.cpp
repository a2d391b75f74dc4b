/*
 * Adapts the page state to the generic banner code by binding references to its bannerad and
 * banneradready fields into a BannerSlot.
 */
#include "services/page_banner.h"

#include "state/my_home_page_state.h"

namespace orr {

BannerSlot bannerSlotOf(MyHomePageState& state, std::function<void()> requestRebuild) {
    return BannerSlot{state.bannerad, state.banneradready, std::move(requestRebuild)};
}

void startBannerAd(BannerService& service, MyHomePageState& state,
                   const std::optional<std::string>& adUnitId,
                   std::function<void()> requestRebuild) {
    startBannerAd(service, bannerSlotOf(state, std::move(requestRebuild)), adUnitId);
}

} // namespace orr
