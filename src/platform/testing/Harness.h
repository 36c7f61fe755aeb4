#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/services/MemorySettingsStore.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/services/RecordingShell.h"
#include "platform/world/World.h"

namespace plat {
class SimulatedAds;
}

namespace plat::testing {

// Called when a harness ends with error lines nobody expected (the test
// binary routes it to a test failure).
void setUnexpectedErrorHandler(std::function<void(const std::string&)> handler);

// A fresh world for one test: process statics reset, fixed clock (frame =
// physics step = 1/64 s unless told otherwise), memory settings, recording
// shell and analytics, simulated ad networks (default AdsConfig), log cleared.
//
//   Harness h;
//   auto& sm = h.spawn<SoundManager>("Sound", [](SoundManager& s) { s.MainMenuSound = ...; });
//   h.frames(10);
class Harness {
public:
    struct Options {
        double frame = 1.0 / 64;
        WorldOptions world{};
    };
    Harness();
    explicit Harness(Options o);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    World& world() { return *world_; }
    MemorySettingsStore& settings() { return *settings_; }
    RecordingShell& shell() { return *shell_; }
    RecordingAnalytics& analytics() { return *analytics_; }
    FixedClock& clock() { return *clock_; }
    // Serves as both the primary and the secondary ad network.
    SimulatedAds& ads() { return *ads_; }

    // An active object with component T (configured before its onCreate runs).
    template <class T>
    T& spawn(std::string name, const std::function<void(T&)>& configure = {}) {
        auto& o = world_->createObject(std::move(name));
        o.setActive(false);
        T& c = o.add<T>();
        if (configure) configure(c);
        o.setActive(true);
        return c;
    }
    // A plain active object.
    SceneObject& object(std::string name, Transform* parent = nullptr) {
        return world_->createObject(std::move(name), parent);
    }

    void frames(int n = 1);
    // Frames for `seconds` of clock time (unscaled), rounded up to whole frames.
    void runFor(double seconds);
    // Requests a load and runs the frame that applies it.
    void load(std::string_view scene);
    // Object by path; throws MissingReference when absent.
    SceneObject& at(std::string_view path);

    // Error lines this test expects (they do not fail it).
    void expectErrors(int n) { expectedErrors_ += n; }

private:
    std::shared_ptr<MemorySettingsStore> settings_;
    std::shared_ptr<RecordingShell> shell_;
    std::shared_ptr<RecordingAnalytics> analytics_;
    std::shared_ptr<SimulatedAds> ads_;
    FixedClock* clock_ = nullptr;
    std::unique_ptr<World> world_;
    int expectedErrors_ = 0;
};

}  // namespace plat::testing
