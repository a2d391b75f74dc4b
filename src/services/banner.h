#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace orr {

// The banner-ad service of a mobile ad network, seen through the few operations the page uses.

struct AdSize {
    int width;
    int height;
    bool operator==(const AdSize&) const = default;
};

// The one banner of a run is 320 x 50 logical pixels.
inline constexpr AdSize bannerAdSize{320, 50};

// A new ad request with no option set.
struct AdRequest {};

struct LoadAdError {
    std::string message;
};

class BannerAd;

// The two outcomes of a load; a service reports at most one of them per load.
struct BannerAdListener {
    std::function<void(BannerAd&)> onAdLoaded;
    std::function<void(BannerAd&, const LoadAdError&)> onAdFailedToLoad;
};

class BannerAd {
public:
    virtual ~BannerAd() = default;
    // Starts loading; the outcome arrives later, only through the listener.
    virtual void load() = 0;
    // The service releases the ad; it is never shown again.
    virtual void dispose() = 0;
};

class BannerService {
public:
    virtual ~BannerService() = default;
    // Creates a banner for an ad unit id (none where the platform has none). The service keeps
    // its own reference to the ad for as long as it may report on it.
    virtual std::shared_ptr<BannerAd> createBanner(const std::optional<std::string>& adUnitId,
                                                   AdSize size, const AdRequest& request,
                                                   BannerAdListener listener) = 0;
};

// What the banner's start hook and callbacks touch of the page state: the ad slot, the ready
// flag, and the request to rebuild the page. The page state outlives the banner.
struct BannerSlot {
    std::shared_ptr<BannerAd>& bannerad;
    bool& banneradready;
    std::function<void()> requestRebuild;
};

// The page state's start hook: creates the 320 x 50 banner for the ad unit id (the running
// platform's, none on a desktop) with a listener bound to the slot, stores it in the slot and
// asks for the load without waiting for it.
void startBannerAd(BannerService& service, const BannerSlot& slot,
                   const std::optional<std::string>& adUnitId);

// Loaded: the flag goes up and the page rebuilds once, showing the banner.
void onBannerLoaded(const BannerSlot& slot);

// Failed: one console line, the flag goes down without a rebuild, the ad is disposed and the
// slot lets go of it, so nothing refers to a disposed ad.
void onBannerFailed(const BannerSlot& slot, BannerAd& ad, const LoadAdError& error);

// The banner service of desktop builds, where no ad network exists: a banner is created and
// its load requested, and it never reports, so no banner is ever shown.
class DesktopBannerService : public BannerService {
public:
    std::shared_ptr<BannerAd> createBanner(const std::optional<std::string>& adUnitId, AdSize size,
                                           const AdRequest& request,
                                           BannerAdListener listener) override;
};

} // namespace orr
