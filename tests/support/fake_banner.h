#pragma once

#include "services/banner.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orr {

// A banner whose outcome a test decides: it records what it was asked and reports on demand.
class FakeBannerAd : public BannerAd {
public:
    FakeBannerAd(std::optional<std::string> adUnitId, AdSize size, BannerAdListener listener)
        : adUnitId(std::move(adUnitId)), size(size), listener(std::move(listener)) {}

    void load() override { ++loadRequests; }
    void dispose() override { ++disposeCalls; }

    void reportLoaded() { listener.onAdLoaded(*this); }
    void reportFailed(const std::string& message) {
        listener.onAdFailedToLoad(*this, LoadAdError{message});
    }

    const std::optional<std::string> adUnitId;
    const AdSize size;
    int loadRequests = 0;
    int disposeCalls = 0;

private:
    BannerAdListener listener;
};

// A banner service for tests: keeps every banner it created, in order.
class FakeBannerService : public BannerService {
public:
    std::shared_ptr<BannerAd> createBanner(const std::optional<std::string>& adUnitId, AdSize size,
                                           const AdRequest& request,
                                           BannerAdListener listener) override;

    std::vector<std::shared_ptr<FakeBannerAd>> created;
};

} // namespace orr
