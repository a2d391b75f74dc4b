/*
 * Wires one banner ad to the page's slot. startBannerAd creates the ad through the service with a
 * listener that captures the slot by value, stores the ad and requests the load. The callbacks
 * write through the slot's reference members even though the slot itself is const. Desktop builds
 * get an ad whose load and dispose do nothing.
 */
#include "services/banner.h"

#include <iostream>

namespace orr {

namespace {

class DesktopBannerAd : public BannerAd {
public:
    void load() override {}
    void dispose() override {}
};

} // namespace

void startBannerAd(BannerService& service, const BannerSlot& slot,
                   const std::optional<std::string>& adUnitId) {
    BannerAdListener listener{
        [slot](BannerAd&) { onBannerLoaded(slot); },
        [slot](BannerAd& ad, const LoadAdError& error) { onBannerFailed(slot, ad, error); },
    };
    auto ad = service.createBanner(adUnitId, bannerAdSize, AdRequest{}, std::move(listener));
    slot.bannerad = ad;
    ad->load();
}

void onBannerLoaded(const BannerSlot& slot) {
    slot.banneradready = true;
    slot.requestRebuild();
}

void onBannerFailed(const BannerSlot& slot, BannerAd& ad, const LoadAdError& error) {
    std::cout << "Failed to load a banner ad: " << error.message << std::endl;
    slot.banneradready = false;
    ad.dispose();
    // Clears the slot only when it still holds this ad, so a failure reported for an older banner
    // leaves a newer one in place.
    if (slot.bannerad.get() == &ad) {
        slot.bannerad.reset();
    }
}

std::shared_ptr<BannerAd> DesktopBannerService::createBanner(const std::optional<std::string>&,
                                                             AdSize, const AdRequest&,
                                                             BannerAdListener) {
    return std::make_shared<DesktopBannerAd>();
}

} // namespace orr
