#pragma once

#include "services/banner.h"

#include <functional>
#include <optional>
#include <string>

namespace orr {

struct MyHomePageState;

// The banner fields of the page state, with the page's rebuild request.
BannerSlot bannerSlotOf(MyHomePageState& state, std::function<void()> requestRebuild);

// The page state's start hook: run once, right after the state is created and before its
// first build. Starts the banner of the running platform's ad unit id (none on a desktop).
void startBannerAd(BannerService& service, MyHomePageState& state,
                   const std::optional<std::string>& adUnitId,
                   std::function<void()> requestRebuild);

} // namespace orr
