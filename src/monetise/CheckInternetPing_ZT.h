#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/ProcessStatic.h"
#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
class PingProbe;
}  // namespace plat

namespace game {

// The connection check behind the screen interstitials: it times a round trip
// to the configured address (app.json "pingAddress", a TCP connect) across
// frames, one check at a time. ok = it answered within `timeOut` seconds of
// frame time (a paused game does not count) and in under 120 ms. Each result
// also sets the mode screen's reachability flag.
class CheckInternetPing_ZT : public plat::Behaviour {
public:
    using Callback = std::function<void(bool ok, int pingMs)>;
    static constexpr int kMaxPingMs = 120;

    static inline plat::ProcessStatic<plat::Keep<CheckInternetPing_ZT>> _instance;

    float timeOut = 1.0f;
    float tempTime = 0;
    bool busy = false;

    // Dropped (its callback never runs) while a check is running.
    void CheckInternetConnection(Callback callback);
    // The same check against any address, without the one-at-a-time guard.
    void CheckPing(std::string ip, Callback callback);

    static void describe(plat::Schema<CheckInternetPing_ZT>& s);
    std::string typeName() const override { return "CheckInternetPing_ZT"; }

protected:
    void onCreate() override;
    // The checks step here, late in every frame: unlike routines this also runs
    // while the game is paused, where frame time (and so the time-out) stands still.
    void onLateUpdate() override;

private:
    struct Running {
        std::shared_ptr<plat::PingProbe> ping;
        Callback callback;
    };
    void startPing(std::string address, Callback callback);
    std::vector<Running> running_;
};

}  // namespace game
