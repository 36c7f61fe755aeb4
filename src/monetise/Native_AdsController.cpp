/*
 * Requests a native ad on enable and shows it from onUpdate. The loader's callback only stores the
 * ad and raises unifiedNativeAdLoaded; onUpdate consumes that flag and fills the widgets through
 * ShowNativeAd. adStatus keeps a second enable from starting another request while one is pending.
 */
#include "monetise/Native_AdsController.h"

#include <exception>

#include "monetise/AdsIds_ZT.h"
#include "platform/ads/AdServices.h"
#include "platform/ads/PrimaryAds.h"
#include "platform/core/Fault.h"
#include "platform/core/Log.h"
#include "platform/reflect/Reflection.h"
#include "platform/services/Settings.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/world/SceneObject.h"
#include "platform/world/World.h"

namespace game {
using namespace plat;

void Native_AdsController::onEnable() {
    if (Settings::getInt("RemoveAds") != 0 || *AdsIds_ZT::isHuaweiDevice) return;
    nativePanel->setActive(false);
    // The pending request keeps its loader and callbacks; states 0, 1 and 3 go on to ask again.
    if (adStatus == 2) return;
    try {
        RequestNativeAd();
    } catch (const Fault&) {
        // Rethrown before the std::exception handler can log it, so a Fault still reaches the
        // caller of onEnable.
        throw;
    } catch (const std::exception& e) {
        log(std::string("Native_AdsController: request failed: ") + e.what());
    }
}

void Native_AdsController::RequestNativeAd() {
    if (nativeAd && nativeAd->destroy) nativeAd->destroy();
    // Set before load(), so a callback that fires inside load() can still replace it with 1 or 3.
    adStatus = 2;
    // The loader lives with this panel; its events cannot outlive it.
    loader_ = ads::primary().native(*nativeAdsID);
    loader_->loaded.add([this](std::shared_ptr<NativeAd> ad) {
        adStatus = 1;
        nativeAd = std::move(ad);
        unifiedNativeAdLoaded = true;
    });
    loader_->failed.add([this](const std::string&) { adStatus = 3; });
    loader_->load(AdRequest{});
}

void Native_AdsController::onUpdate() {
    if (Settings::getInt("RemoveAds") != 0 || !unifiedNativeAdLoaded) return;
    // Cleared first, so one loaded ad fills the widgets once and not on every frame.
    unifiedNativeAdLoaded = false;
    ShowNativeAd();
}

void Native_AdsController::ShowNativeAd() {
    if (newNativeAd && newNativeAd->destroy) newNativeAd->destroy();
    // Shares ownership, so the shown ad object stays alive when a later load replaces nativeAd.
    newNativeAd = nativeAd;
    if (!newNativeAd) return;
    // An ad without images leaves the previous picture in place.
    if (!newNativeAd->images.empty()) mainImage->pixels = newNativeAd->images.front();
    headline->text = newNativeAd->headline;
    text_btn->text = newNativeAd->callToAction;
    // The label's parent object is what gets registered; without a parent or a registration
    // function this step is skipped.
    if (auto* parent = text_btn->object().transform().parent(); parent && newNativeAd->registerCallToAction)
        newNativeAd->registerCallToAction(parent->object());
    adChoice->pixels = newNativeAd->adChoicesLogo;
    mainBodyText->text = newNativeAd->body;
    // Shown last, so the panel that onEnable hid comes back already filled in.
    nativePanel->setActive(true);
}

void Native_AdsController::describe(Schema<Native_AdsController>& s) {
    s.staticField("nativeAdsID", &nativeAdsID);
    s.field("adStatus", &Native_AdsController::adStatus);
    s.field("unifiedNativeAdLoaded", &Native_AdsController::unifiedNativeAdLoaded);
    s.field("mainImage", &Native_AdsController::mainImage);
    s.field("adChoice", &Native_AdsController::adChoice);
    s.field("headline", &Native_AdsController::headline);
    s.field("text_btn", &Native_AdsController::text_btn);
    s.field("mainBodyText", &Native_AdsController::mainBodyText);
    s.field("nativePanel", &Native_AdsController::nativePanel);
}
GB_COMPONENT(Native_AdsController);

}  // namespace game
