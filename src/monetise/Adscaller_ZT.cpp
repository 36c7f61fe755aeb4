/*
 * Shows an interstitial when a screen opens, picking the network by the screen's adLocation and by
 * isHuaweiDevice. onEnable starts a connection check and returns; the answer reaches
 * InternetResponce in a later frame, and for a good connection that method chooses the show
 * method. Each show method asks the networks only for an ad that is ready now and runs inside
 * guarded, so a network's exception does not reach the screen.
 */
#include "monetise/Adscaller_ZT.h"

#include <exception>

#include "monetise/AdNetwork_ZT.h"
#include "monetise/AdsIds_ZT.h"
#include "monetise/CheckInternetPing_ZT.h"
#include "platform/ads/AdServices.h"
#include "platform/ads/SecondaryAds.h"
#include "platform/core/Fault.h"
#include "platform/core/Log.h"
#include "platform/reflect/Reflection.h"
#include "platform/services/NetServices.h"
#include "platform/services/Network.h"
#include "platform/services/Settings.h"
#include "platform/world/World.h"

namespace game {
using namespace plat;

namespace {
// The networks' own failures end the show quietly, with a log line.
template <class F>
void guarded(const char* what, F&& show) {
    // Handlers are tried in order, so a Fault is passed on before the general handler could
    // swallow it.
    try {
        show();
    } catch (const Fault&) {
        throw;
    } catch (const std::exception& e) {
        log(std::string("Adscaller_ZT: ") + what + ": " + e.what());
    }
}

bool primaryReady() { return AdNetwork_ZT::IsInterstitialReady(); }

// Nothing is queued or retried: if no video is ready at this moment, the call ends without an ad.
void showSecondaryIfReady() {
    SecondaryAds& video = ads::secondary();
    if (video.ready()) video.show();
}
}  // namespace

// Without a reachable network no check starts and no ad is tried. A check already running drops
// this request, so that opening shows nothing either.
void Adscaller_ZT::onEnable() {
    if (!net::network().reachable()) return;
    if (!*CheckInternetPing_ZT::_instance)
        throw MissingReference("missing reference: CheckInternetPing_ZT._instance is not set");
    // The answer may come after this screen is gone: hold it.
    Keep<Adscaller_ZT> self(*this);
    CheckInternetPing_ZT::_instance->CheckInternetConnection(
        [self](bool ok, int ping) { self->InternetResponce(ok, ping); });
}

void Adscaller_ZT::InternetResponce(bool ok, int ping) {
    // The screen may be gone by now (the answer still counts); name it only while it is there.
    std::string where = destroyed() ? std::string("a closed screen") : object().path();
    log("Adscaller_ZT: " + where + ": connection " + (ok ? "ok" : "failed") + " (" + std::to_string(ping) + " ms)");
    if (!ok) {
        if (!*AdsIds_ZT::isHuaweiDevice) PrimaryInterstitail();
        return;
    }
    // Any nonzero value turns the ads below off; an absent setting is read with the call's own
    // default.
    if (Settings::getInt("RemoveAds") != 0) return;
    // With ok true and adLocation GameEnd, for example, ShowSelectionAd runs. There is no default
    // case, so a new location shows nothing until it is added here.
    switch (adLocation) {
        case AdLocation::MainMenu: ShowMainMenuAd(); break;
        case AdLocation::Selection:
        case AdLocation::GameEnd: ShowSelectionAd(); break;
        case AdLocation::Pause: ShowPauseAd(); break;
    }
}

// A flagged device gets no ad here, because this place has no secondary choice.
void Adscaller_ZT::ShowMainMenuAd() {
    guarded("ShowMainMenuAd", [] {
        if (!*AdsIds_ZT::isHuaweiDevice && primaryReady()) AdNetwork_ZT::ShowInterstitial();
    });
}

// The device flag alone picks the network; if that one is not ready, the other is not tried.
void Adscaller_ZT::ShowSelectionAd() {
    guarded("ShowSelectionAd", [] {
        if (*AdsIds_ZT::isHuaweiDevice)
            showSecondaryIfReady();
        else if (primaryReady())
            AdNetwork_ZT::ShowInterstitial();
    });
}

// Here the secondary network goes first on every device, and the primary one is a fallback that
// flagged devices skip.
void Adscaller_ZT::ShowPauseAd() {
    guarded("ShowPauseAd", [] {
        SecondaryAds& video = ads::secondary();
        if (video.ready())
            video.show();
        else if (!*AdsIds_ZT::isHuaweiDevice && primaryReady())
            AdNetwork_ZT::ShowInterstitial();
    });
}

// The device test is repeated here because describe also offers this method as an operation, which
// can run without InternetResponce.
void Adscaller_ZT::PrimaryInterstitail() {
    guarded("PrimaryInterstitail", [] {
        if (!*AdsIds_ZT::isHuaweiDevice && primaryReady()) AdNetwork_ZT::ShowInterstitial();
    });
}

void Adscaller_ZT::SecondaryInterstitail() {
    guarded("SecondaryInterstitail", [] { showSecondaryIfReady(); });
}

namespace {
// The constant exists only so that its initialiser registers the names during static
// initialisation. A new AdLocation needs its entry here too.
const bool locationNames = registerEnum<Adscaller_ZT::AdLocation>({{"MainMenu", Adscaller_ZT::AdLocation::MainMenu},
                                                                   {"Selection", Adscaller_ZT::AdLocation::Selection},
                                                                   {"Pause", Adscaller_ZT::AdLocation::Pause},
                                                                   {"GameEnd", Adscaller_ZT::AdLocation::GameEnd}});
}

void Adscaller_ZT::describe(Schema<Adscaller_ZT>& s) {
    s.field("adLocation", &Adscaller_ZT::adLocation);
    s.field("AdLoadingPannel", &Adscaller_ZT::AdLoadingPannel);
    s.op("ShowMainMenuAd", &Adscaller_ZT::ShowMainMenuAd);
    s.op("ShowSelectionAd", &Adscaller_ZT::ShowSelectionAd);
    s.op("ShowPauseAd", &Adscaller_ZT::ShowPauseAd);
    s.op("PrimaryInterstitail", &Adscaller_ZT::PrimaryInterstitail);
    s.op("SecondaryInterstitail", &Adscaller_ZT::SecondaryInterstitail);
}
GB_COMPONENT(Adscaller_ZT);

}  // namespace game
