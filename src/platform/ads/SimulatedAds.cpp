/*
 * Plays both ad networks on one clock that moves only in advance. Ad objects and the secondary
 * calls queue callbacks with schedule; a pump in the current world calls advance in each frame's
 * async phase, which runs whatever has fallen due. Primary loads share one fill sequence, and
 * shows draw their outcomes from one script. Ad objects own the network jointly, while the pump
 * and the queue hold weak references, so neither keeps a network or an ad alive.
 */
#include "platform/ads/SimulatedAds.h"

#include <algorithm>
#include <cmath>

#include "platform/ads/AdScript.h"
#include "platform/core/Log.h"
#include "platform/world/World.h"

namespace plat {
namespace {

// Delivers the simulated networks' events in the async phase of each frame.
class AdsPump final : public Subsystem {
public:
    // Called again with each schedule, so a network already listed must be ignored: listed twice,
    // its clock would run at double speed.
    void add(const std::shared_ptr<SimulatedAds>& n) {
        for (auto& w : networks_)
            if (w.lock() == n) return;
        networks_.push_back(n);
    }
    void asyncWork() override {
        World* w = World::currentOrNull();
        // Without a world the clock stands still, but callbacks queued with no delay still run.
        double dt = w ? w->unscaledDelta() : 0.0;
        // Handlers may schedule or create networks, which can add to networks_ during the loop, so
        // the loop walks a copy. Locking each entry keeps a network alive through its own advance
        // even if a handler drops the last other reference.
        auto copy = networks_;
        for (auto& weak : copy)
            if (auto n = weak.lock()) n->advance(dt);
        std::erase_if(networks_, [](auto& weak) { return weak.expired(); });
    }

private:
    std::vector<std::weak_ptr<SimulatedAds>> networks_;
};

// Records the request and counts the load; nothing is drawn or queued, so hiding and destroying
// have nothing to undo.
class SimBanner final : public BannerView {
public:
    explicit SimBanner(std::shared_ptr<SimulatedAds> n) : net_(std::move(n)) {}
    void load(AdRequest r) override {
        net_->request(r);
        ++net_->mutableCounts().bannerLoads;
    }
    void hide() override {}
    void destroy() override {}

private:
    std::shared_ptr<SimulatedAds> net_;
};

// Shared by interstitials and rewarded ads: a load fills after the latency.
struct SimLoad {
    // Lifetime token of the owning ad. Queued callbacks capture a raw this, and the queue holds
    // this token weakly: once the ad is deleted the token expires and advance drops its callbacks.
    // A callback that uses the ad must be scheduled with it.
    std::shared_ptr<int> alive = std::make_shared<int>(0);
    bool loading = false;
    bool loaded = false;
};

class SimInterstitial final : public Interstitial {
public:
    explicit SimInterstitial(std::shared_ptr<SimulatedAds> n) : net_(std::move(n)) {}
    void load(AdRequest r) override {
        net_->request(r);
        ++net_->mutableCounts().interstitialLoads;
        state_.loading = true;
        // Decided when the load is asked for, not when it completes, so the order of load calls
        // alone fixes which ones fill.
        bool fill = net_->nextFill();
        net_->schedule(net_->config().loadSeconds, state_.alive, [this, fill] {
            state_.loading = false;
            state_.loaded = fill;
        });
    }
    // Not a plain query: it can use up a scripted "unavailable", so asking twice may give two
    // different answers.
    bool loaded() const override { return net_->askAvailable(state_.loaded); }
    void show() override {
        if (!state_.loaded) return;
        state_.loaded = false;
        ads::Outcome o = net_->takeOutcome();
        // The interface has no failure event, so these outcomes use up the loaded ad without a
        // show, a count or closed.
        if (o == ads::Outcome::Failed || o == ads::Outcome::Unavailable) return;
        ++net_->mutableCounts().interstitialShows;
        ++*AdsSimulation::interstitialShows;
        log("ads: interstitial shown");
        net_->showStarted();
        net_->schedule(net_->config().showSeconds, state_.alive, [this] {
            // Ends the show first, so that handlers of closed no longer count this ad as covering
            // the screen.
            net_->showEnded();
            closed();
        });
    }
    void destroy() override { state_.loaded = false; }

private:
    std::shared_ptr<SimulatedAds> net_;
    SimLoad state_;
};

class SimRewarded final : public RewardedAd {
public:
    explicit SimRewarded(std::shared_ptr<SimulatedAds> n) : net_(std::move(n)) {}
    void load(AdRequest r) override {
        net_->request(r);
        ++net_->mutableCounts().rewardedLoads;
        state_.loading = true;
        bool fill = net_->nextFill();
        net_->schedule(net_->config().loadSeconds, state_.alive, [this, fill] {
            state_.loading = false;
            state_.loaded = fill;
            if (fill)
                loadedEvent();
            else
                failedToLoad("no fill");
        });
    }
    bool loaded() const override { return net_->askAvailable(state_.loaded); }
    double playSeconds() const override { return net_->config().showSeconds; }
    void show() override {
        if (!state_.loaded) {
            // A delay of 0 still waits for the next advance, so the caller never gets the event
            // from inside its own call to show.
            net_->schedule(0, state_.alive, [this] { failedToShow("the ad is not loaded"); });
            return;
        }
        state_.loaded = false;
        ads::Outcome o = net_->takeOutcome();
        if (o == ads::Outcome::Unavailable) return;
        if (o == ads::Outcome::Failed) {
            net_->schedule(0, state_.alive, [this] { failedToShow("the ad could not be shown"); });
            return;
        }
        ++net_->mutableCounts().rewardedShows;
        net_->showStarted();
        // Queued before the closing callback on purpose: with showSeconds at 0 both fall due at
        // the same time, and the order number still puts opening first.
        net_->schedule(0, state_.alive, [this] { opening(); });
        net_->schedule(net_->config().showSeconds, state_.alive, [this, o] {
            net_->showEnded();
            if (o == ads::Outcome::Earned) earnedReward();
            // The handlers may replace (destroy) this ad while it raises closed; nothing follows it.
            closed();
        });
    }

private:
    std::shared_ptr<SimulatedAds> net_;
    SimLoad state_;
};

// Fills after the load latency (or fails, by the fill rate) with a canned ad.
class SimNative final : public NativeLoader {
public:
    explicit SimNative(std::shared_ptr<SimulatedAds> n) : net_(std::move(n)) {}
    void load(AdRequest r) override {
        net_->request(r);
        ++net_->mutableCounts().nativeLoads;
        ++*AdsSimulation::nativeLoads;
        bool fill = net_->nextFill();
        // The callback sits in the network's own queue, and the ad it hands out may outlive the
        // loader. A strong pointer captured in either would keep the network alive.
        std::weak_ptr<SimulatedAds> weakNet = net_;
        net_->schedule(net_->config().loadSeconds, alive_, [this, fill, weakNet] {
            if (!fill) {
                failed("no fill");
                return;
            }
            auto ad = std::make_shared<NativeAd>();
            ad->headline = "Tower Crane Tycoon";
            ad->body = "Build the skyline one floor at a time.";
            ad->callToAction = "Install";
            ad->images.push_back(PixelImage::filled(64, 36, 0xE8A33DFFu));
            ad->icon = PixelImage::filled(32, 32, 0x2F6FD0FFu);
            ad->adChoicesLogo = PixelImage::filled(16, 16, 0x4FB3E8FFu);
            ad->registerCallToAction = [weakNet](SceneObject&) {
                if (auto n = weakNet.lock()) ++n->mutableCounts().nativeClicks;
            };
            ad->destroy = [] {};
            loaded(ad);
        });
    }

private:
    std::shared_ptr<SimulatedAds> net_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace

std::unique_ptr<NativeLoader> SimulatedAds::native(std::string) {
    ensurePump();
    return std::make_unique<SimNative>(shared_from_this());
}

// The constructor is private, so make_shared cannot reach it. A shared owner is required, because
// ensurePump calls shared_from_this.
std::shared_ptr<SimulatedAds> SimulatedAds::create(AdsConfig config) {
    return std::shared_ptr<SimulatedAds>(new SimulatedAds(std::move(config)));
}

// Does nothing while there is no world. Since creating ads, scheduling and showing all come
// through here, a later call attaches the network, also to a world that has replaced an earlier
// one.
void SimulatedAds::ensurePump() {
    World* w = World::currentOrNull();
    if (!w) return;
    auto* pump = w->subsystem<AdsPump>();
    if (!pump) pump = &w->addSubsystem(std::make_unique<AdsPump>());
    pump->add(shared_from_this());
}

void SimulatedAds::initialize(std::string appId) {
    appId_ = std::move(appId);
    ensurePump();
}

std::unique_ptr<BannerView> SimulatedAds::banner(std::string, AdSize, AdPosition) {
    ensurePump();
    ++counts_.banners;
    return std::make_unique<SimBanner>(shared_from_this());
}

std::unique_ptr<Interstitial> SimulatedAds::interstitial(std::string) {
    ensurePump();
    ++counts_.interstitials;
    return std::make_unique<SimInterstitial>(shared_from_this());
}

std::unique_ptr<RewardedAd> SimulatedAds::rewarded(std::string) {
    ensurePump();
    ++counts_.rewardedAds;
    return std::make_unique<SimRewarded>(shared_from_this());
}

// For example, 320 units give 40, raised to 50; 600 give 75; 800 give 100, cut to 90.
AdSize SimulatedAds::adaptiveBanner(int widthDp) {
    // Anchored adaptive banners are about 1/8 as tall as wide, between 50 and 90 units.
    int h = std::clamp(static_cast<int>(std::lround(widthDp * 0.125)), 50, 90);
    return AdSize{widthDp, h};
}

void SimulatedAds::initialize(std::string gameId, bool testMode) {
    gameId_ = std::move(gameId);
    testMode_ = testMode;
    secondaryStarted_ = true;
    secondaryReadyAt_ = now_ + config_.loadSeconds;
    ensurePump();
}

bool SimulatedAds::ready(std::string_view) {
    // The secondary network does not take part in the fill sequence: any rate above 0 counts as
    // filled once the wait is over.
    bool filled = secondaryStarted_ && now_ >= secondaryReadyAt_ && config_.fillRate > 0;
    return askAvailable(filled);
}

void SimulatedAds::show(std::string_view placement, std::function<void(ShowResult)> done) {
    ensurePump();
    // There is no separate ad object here, so the network itself serves as the lifetime token.
    auto alive = std::static_pointer_cast<void>(shared_from_this());
    auto finish = [done](ShowResult r) {
        if (done) done(r);
    };
    if (!secondaryStarted_ || now_ < secondaryReadyAt_) {
        schedule(0, alive, [finish] { finish(ShowResult::Failed); });
        return;
    }
    ads::Outcome o = takeOutcome();
    // Leaves before the wait is restarted, and done is not called.
    if (o == ads::Outcome::Unavailable) return;
    // The placement fills again after the load latency.
    secondaryReadyAt_ = now_ + config_.showSeconds + config_.loadSeconds;
    // The wait has already restarted, so a failed show costs as much as a played one: with the
    // default times, a show at clock 10 makes the placement ready again at 14.
    if (o == ads::Outcome::Failed) {
        schedule(0, alive, [finish] { finish(ShowResult::Failed); });
        return;
    }
    ++counts_.secondaryShows;
    ++*AdsSimulation::secondaryShows;
    log("ads: secondary ad shown");
    showStarted();
    (void)placement;
    schedule(config_.showSeconds, alive, [this, finish, o] {
        showEnded();
        finish(o == ads::Outcome::Earned ? ShowResult::Finished : ShowResult::Skipped);
    });
}

void SimulatedAds::schedule(double delay, std::weak_ptr<void> alive, std::function<void()> fn) {
    due_.push_back(Due{now_ + delay, nextOrder_++, std::move(alive), std::move(fn)});
    ensurePump();
}

bool SimulatedAds::nextFill() {
    // The n-th load fills when floor(n * rate) steps up: rate 0.5 fills every second load.
    ++loadsAsked_;
    // At rate 0.3, loads 4, 7 and 10 fill, where the product passes 1, 2 and 3. The 1e-9 stops a
    // product that rounding leaves just under a whole number from being floored one too low.
    auto n = static_cast<double>(loadsAsked_);
    return std::floor(n * config_.fillRate + 1e-9) > std::floor((n - 1) * config_.fillRate + 1e-9);
}

ads::Outcome SimulatedAds::takeOutcome() {
    if (auto o = ads::takeScriptedOutcome()) return *o;
    return config_.defaultOutcome;
}

bool SimulatedAds::askAvailable(bool loaded) {
    // Used up by the question whether or not an ad is loaded, so it spoils exactly one answer.
    if (ads::peekScriptedOutcome() == ads::Outcome::Unavailable) {
        ads::takeScriptedOutcome();
        return false;
    }
    if (!loaded) return false;
    // With "unavailable" as the default, a loaded ad is still offered if another outcome is
    // scripted, since the show will take that one.
    return config_.defaultOutcome != ads::Outcome::Unavailable || ads::peekScriptedOutcome().has_value();
}

void SimulatedAds::advance(double seconds) {
    now_ += seconds;
    // Events scheduled while these run wait for the next frame.
    std::vector<Due> ready;
    for (auto it = due_.begin(); it != due_.end();) {
        // The tolerance absorbs rounding in the summed frame times: ten steps of 0.1 add up to
        // slightly less than 1.0 and would otherwise miss a callback due at 1.0 by a frame.
        if (it->at <= now_ + 1e-9) {
            ready.push_back(std::move(*it));
            it = due_.erase(it);
        } else {
            ++it;
        }
    }
    // Sorts by due time, then by scheduling order. The order number is needed because std::sort
    // does not keep equal elements in place.
    std::sort(ready.begin(), ready.end(),
              [](const Due& a, const Due& b) { return a.at != b.at ? a.at < b.at : a.order < b.order; });
    for (auto& d : ready) {
        // Tested just before each call, not while collecting, because an earlier callback in the
        // same batch may have deleted the ad.
        if (d.alive.expired()) continue;
        World::guardStatic("ad network event", d.fn);
    }
}

}  // namespace plat
