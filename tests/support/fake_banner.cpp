/*
 * Creates a fake banner from the caller's unit id, size and listener, and keeps it for the test to
 * drive.
 */
#include "support/fake_banner.h"

namespace orr {

std::shared_ptr<BannerAd>
FakeBannerService::createBanner(const std::optional<std::string>& adUnitId, AdSize size,
                                const AdRequest&, BannerAdListener listener) {
    auto ad = std::make_shared<FakeBannerAd>(adUnitId, size, std::move(listener));
    // Appended in creation order, so the test can later report each banner's load outcome.
    created.push_back(ad);
    return ad;
}

} // namespace orr
