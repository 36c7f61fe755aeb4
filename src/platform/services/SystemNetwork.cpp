/*
 * Answers whether the machine has a network and how long a connection takes. The interface check
 * runs at once in the caller, while a ping wraps a web request that is polled until done.
 */
#include "platform/services/SystemNetwork.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <cmath>

#include "platform/services/CurlWeb.h"

namespace plat {
namespace {
class ConnectProbe final : public PingProbe {
public:
    explicit ConnectProbe(WebRequest r) : r_(std::move(r)) {}
    bool done() const override { return r_.done(); }
    // Gives -1 both while the request is pending and after it failed, so done() tells the two
    // apart; 0.0234 s becomes 23.
    int timeMs() const override {
        if (!r_.done() || !r_.result().ok) return -1;
        return static_cast<int>(std::lround(r_.result().connectSeconds * 1000.0));
    }

private:
    WebRequest r_;
};
}  // namespace

SystemNetwork::SystemNetwork(std::shared_ptr<CurlWeb> web, int pingTimeoutMs)
    : web_(std::move(web)), pingTimeoutMs_(pingTimeoutMs) {}

bool SystemNetwork::reachable() {
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return false;
    bool up = false;
    for (ifaddrs* a = list; a && !up; a = a->ifa_next) {
        // Entries can lack an address, so the null test must precede the family test below.
        if (!a->ifa_addr || (a->ifa_flags & IFF_LOOPBACK) || !(a->ifa_flags & IFF_UP) || !(a->ifa_flags & IFF_RUNNING))
            continue;
        up = a->ifa_addr->sa_family == AF_INET || a->ifa_addr->sa_family == AF_INET6;
    }
    ::freeifaddrs(list);
    return up;
}

std::shared_ptr<PingProbe> SystemNetwork::ping(std::string address) {
    return std::make_shared<ConnectProbe>(web_->connect(std::move(address), pingTimeoutMs_));
}

}  // namespace plat
