/*
 * Picks the network by AdsIds_ZT::isHuaweiDevice, shows the video and keeps RewardVideoScreen in
 * step. On the primary path watchPrimary opens the screen and hooks the ad's events before
 * AdNetwork_ZT shows it. On the secondary path the result comes back to HandleShowResult, which
 * closes the screen and calls Data_ZT::RewardedAdWatched only for Finished.
 */
#include "monetise/RewardedAdsController.h"

#include "monetise/AdNetwork_ZT.h"
#include "monetise/AdsIds_ZT.h"
#include "monetise/Data_ZT.h"
#include "monetise/RewardVideoScreen.h"
#include "platform/ads/AdServices.h"
#include "platform/ads/RewardedAd.h"
#include "platform/ads/SecondaryAds.h"
#include "platform/core/Log.h"
#include "platform/reflect/Reflection.h"
#include "platform/world/World.h"

namespace game {
namespace {
constexpr const char* kPlacement = "rewardedVideo";
}

void RewardedAdsController::onCreate() {
    if (!*Instance) Instance = plat::Keep<RewardedAdsController>(*this);
    plat::keepAcrossLoads(object());
}

void RewardedAdsController::ShowRewardedAd() {
    if (!*AdsIds_ZT::isHuaweiDevice) {
        if (!AdNetwork_ZT::IsRewardedLoaded()) {
            RewardVideoScreen::videoNotReady();
            return;
        }
        // Must come before the show, or an ad that fails at once would leave the screen open until
        // it gives up.
        watchPrimary();
        // This shared copy keeps the old ad alive, so a new ad cannot reuse its address and pass
        // for the same one.
        auto asked = *AdNetwork_ZT::rewardedAd;
        AdNetwork_ZT::ShowRewardedPrimary();
        // A new ad object in its place means it was not shown after all but reloaded.
        if (*AdNetwork_ZT::rewardedAd != asked) {
            // Closed first, because the screen ignores a not-ready call while it is still playing.
            RewardVideoScreen::videoEnded();
            RewardVideoScreen::videoNotReady();
        }
        return;
    }
    plat::SecondaryAds& video = plat::ads::secondary();
    if (!video.ready(kPlacement)) {
        RewardVideoScreen::videoNotReady();
        return;
    }
    // The result may come after this controller's scene is gone: hold it.
    plat::Keep<RewardedAdsController> self(*this);
    // Opened before show(), so a result delivered during that call finds the screen open and can
    // close it.
    RewardVideoScreen::videoStarted(video.playSeconds(kPlacement));
    video.show(kPlacement, [self](plat::ShowResult r) { self->HandleShowResult(r); });
}

void RewardedAdsController::watchPrimary() {
    auto ad = *AdNetwork_ZT::rewardedAd;
    // The screen covers the game from the request on, so no tap lands while the video starts.
    RewardVideoScreen::videoStarted(ad->playSeconds());
    if (watched_.lock() == ad) return;  // one set of listeners per ad object
    // A weak reference recognises the ad without keeping it alive; asking for the same ad again
    // only reopens the screen.
    watched_ = ad;
    // The listeners capture nothing and use the screen's static calls, so they do not depend on
    // this controller's lifetime.
    ad->closed.add([] { RewardVideoScreen::videoEnded(); });
    ad->failedToShow.add([](const std::string&) {
        RewardVideoScreen::videoEnded();
        RewardVideoScreen::videoNotReady();
    });
}

void RewardedAdsController::ShowRewarded() { ShowRewardedAd(); }

void RewardedAdsController::HandleShowResult(plat::ShowResult result) {
    // Runs for each result, and ahead of the Failed message, which would be ignored with the panel
    // open.
    RewardVideoScreen::videoEnded();
    switch (result) {
        case plat::ShowResult::Failed:
            plat::log("The ad failed to be shown.");
            RewardVideoScreen::videoNotReady();
            break;
        case plat::ShowResult::Skipped: plat::log("The ad was skipped before reaching the end."); break;
        case plat::ShowResult::Finished:
            plat::log("The ad was successfully shown.");
            Data_ZT::RewardedAdWatched();
            break;
    }
}

void RewardedAdsController::describe(plat::Schema<RewardedAdsController>& s) {
    s.staticField("Instance", &Instance);
    s.op("ShowRewardedAd", &RewardedAdsController::ShowRewardedAd);
    s.op("ShowRewarded", &RewardedAdsController::ShowRewarded);
    s.op("HandleShowResult", &RewardedAdsController::HandleShowResult);
}
GB_COMPONENT(RewardedAdsController);

}  // namespace game
