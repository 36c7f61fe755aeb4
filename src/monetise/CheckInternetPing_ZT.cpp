/*
 * Times round trips over several frames and reports each result through a callback. Starting a
 * check only adds an entry to running_; onLateUpdate polls the entries and settles one when its
 * probe is done or tempTime reaches timeOut. Settling clears busy and tempTime, tells the mode
 * screen, then runs the callback.
 */
#include "monetise/CheckInternetPing_ZT.h"

#include "platform/core/Log.h"
#include "platform/reflect/Reflection.h"
#include "platform/services/AppInfo.h"
#include "platform/services/NetServices.h"
#include "platform/services/Network.h"
#include "platform/time/Time.h"
#include "platform/world/World.h"

namespace game {
using namespace plat;

namespace {
// Without app settings, the address is the one a default-built AppInfo carries.
std::string pingAddress() {
    const auto& app = World::current().services().app;
    return app ? app->pingAddress : AppInfo{}.pingAddress;
}

// The mode screen sits above this folder: its flag is reached by name, and
// nothing happens when that screen is not part of the program.
void setModeScreenReachable(bool ok) {
    const TypeInfo* t = Reflection::find("ChoicemodeSelection");
    const FieldInfo* f = t ? t->staticField("networkReachable") : nullptr;
    if (f && f->write) f->write(nullptr, Json(ok), ValueContext{});
}
}  // namespace

// The first instance wins: a later one neither replaces it nor is kept across scene loads.
void CheckInternetPing_ZT::onCreate() {
    if (*_instance) return;
    _instance = Keep<CheckInternetPing_ZT>(*this);
    keepAcrossLoads(object());
}

void CheckInternetPing_ZT::CheckInternetConnection(Callback callback) {
    if (busy) return;
    busy = true;
    startPing(pingAddress(), std::move(callback));
}

void CheckInternetPing_ZT::CheckPing(std::string ip, Callback callback) {
    startPing(std::move(ip), std::move(callback));
}

void CheckInternetPing_ZT::startPing(std::string address, Callback callback) {
    running_.push_back(Running{net::network().ping(std::move(address)), std::move(callback)});
}

void CheckInternetPing_ZT::onLateUpdate() {
    if (running_.empty()) return;
    // The list is moved out first because a callback may start another check, and adding to
    // running_ while looping over it would invalidate the loop.
    auto checks = std::move(running_);
    running_.clear();
    for (auto& c : checks) {
        // With timeOut 1 and frames of 0.25 s, four passes bring tempTime to 1.0 and the fifth
        // settles the check, finished or not.
        if (!c.ping->done() && tempTime < timeOut) {
            tempTime += Time::delta();
            running_.push_back(std::move(c));
            continue;
        }
        // A probe that gave up answers -1: no round trip, so no connection.
        int ms = c.ping->done() ? c.ping->timeMs() : -1;
        // 80 ms in time passes, while 120 ms fails because the limit is exclusive.
        bool ok = tempTime < timeOut && ms >= 0 && ms < kMaxPingMs;
        // These are reset before the callback runs, so the callback can itself call
        // CheckInternetConnection without being dropped.
        busy = false;
        tempTime = 0;
        setModeScreenReachable(ok);
        if (c.callback) c.callback(ok, ms);
    }
}

void CheckInternetPing_ZT::describe(Schema<CheckInternetPing_ZT>& s) {
    s.staticField("_instance", &_instance);
    s.field("timeOut", &CheckInternetPing_ZT::timeOut);
    s.field("tempTime", &CheckInternetPing_ZT::tempTime);
    s.field("busy", &CheckInternetPing_ZT::busy);
}
GB_COMPONENT(CheckInternetPing_ZT);

}  // namespace game
