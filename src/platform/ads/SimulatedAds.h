#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdsConfig.h"
#include "platform/ads/PrimaryAds.h"
#include "platform/ads/SecondaryAds.h"
#include "platform/core/ProcessStatic.h"

namespace plat {

class World;
template <class T>
class Schema;

// Shows of the simulated networks over the run, for play scripts
// (AdsSimulation.interstitialShows ...).
struct AdsSimulation {
    static inline ProcessStatic<int> interstitialShows{0};
    static inline ProcessStatic<int> secondaryShows{0};
    static inline ProcessStatic<int> nativeLoads{0};
    static void describe(Schema<AdsSimulation>& s);
};

// Both ad networks, simulated: loads fill after a latency (some not, by the
// fill rate), a shown ad ends after a while with the scripted outcome (see
// AdScript.h) or the configured default. Its events reach the game on the main
// thread in the async phase of a frame, on the unscaled clock, through a pump
// the network adds to the current world when it is first used.
//
//   earned:      rewarded: opening, then after showSeconds earnedReward and closed
//                secondary: Finished after showSeconds
//   skipped:     rewarded: closed after showSeconds, no reward; secondary: Skipped
//   failed:      rewarded: failedToShow at the next frame; secondary: Failed
//   unavailable: the next loaded()/ready() question answers false; nothing else happens
class SimulatedAds final : public PrimaryAds, public SecondaryAds, public std::enable_shared_from_this<SimulatedAds> {
public:
    static std::shared_ptr<SimulatedAds> create(AdsConfig config = {});

    // PrimaryAds
    void initialize(std::string appId) override;
    void setPauseOnShow(bool on) override { pauseOnShow_ = on; }
    std::unique_ptr<BannerView> banner(std::string unit, AdSize size, AdPosition position) override;
    std::unique_ptr<Interstitial> interstitial(std::string unit) override;
    std::unique_ptr<RewardedAd> rewarded(std::string unit) override;
    std::unique_ptr<NativeLoader> native(std::string unit) override;
    AdSize adaptiveBanner(int widthDp) override;
    float deviceScale() override { return config_.deviceScale; }

    // SecondaryAds
    void initialize(std::string gameId, bool testMode) override;
    bool ready(std::string_view placement = {}) override;
    void show(std::string_view placement = {}, std::function<void(ShowResult)> done = {}) override;
    double playSeconds(std::string_view = {}) const override { return config_.showSeconds; }

    // Runs what is due after `seconds` more of the network's clock (the pump calls it).
    void advance(double seconds);

    const AdsConfig& config() const noexcept { return config_; }
    void setConfig(AdsConfig c) { config_ = std::move(c); }

    // What happened, for tests and the window's placeholder.
    struct Counts {
        int banners = 0, bannerLoads = 0;
        int interstitials = 0, interstitialLoads = 0, interstitialShows = 0;
        int rewardedAds = 0, rewardedLoads = 0, rewardedShows = 0;
        int secondaryShows = 0;
        int nativeLoads = 0, nativeClicks = 0;
    };
    const Counts& counts() const noexcept { return counts_; }
    const std::string& appId() const noexcept { return appId_; }
    const std::string& gameId() const noexcept { return gameId_; }
    bool pauseOnShow() const noexcept { return pauseOnShow_; }
    bool testMode() const noexcept { return testMode_; }
    const AdRequest& lastRequest() const noexcept { return lastRequest_; }
    // An ad covers the screen (from show to its result).
    bool showing() const noexcept { return showing_ > 0; }
    double now() const noexcept { return now_; }

    // internal, used by the simulated ad objects
    void schedule(double delay, std::weak_ptr<void> alive, std::function<void()> fn);
    // Whether the next load fills (deterministic spread over the fill rate).
    bool nextFill();
    // The outcome of an ad being shown: scripted, else the default.
    ads::Outcome takeOutcome();
    // A loaded()/ready() question: false, consuming it, when "unavailable" is next.
    bool askAvailable(bool loaded);
    void request(const AdRequest& r) { lastRequest_ = r; }
    void showStarted() { ++showing_; }
    void showEnded() { showing_ = showing_ > 0 ? showing_ - 1 : 0; }
    Counts& mutableCounts() { return counts_; }

private:
    explicit SimulatedAds(AdsConfig c) : config_(std::move(c)) {}
    void ensurePump();

    struct Due {
        double at;
        std::uint64_t order;
        std::weak_ptr<void> alive;
        std::function<void()> fn;
    };
    AdsConfig config_;
    std::vector<Due> due_;
    std::uint64_t nextOrder_ = 0;
    double now_ = 0;
    std::uint64_t loadsAsked_ = 0;
    Counts counts_;
    std::string appId_, gameId_;
    bool pauseOnShow_ = false;
    bool testMode_ = false;
    bool secondaryStarted_ = false;
    double secondaryReadyAt_ = 0;
    int showing_ = 0;
    AdRequest lastRequest_;
};

}  // namespace plat
