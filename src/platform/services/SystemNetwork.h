#pragma once
#include <memory>

#include "platform/services/Network.h"

namespace plat {

class CurlWeb;

// The machine's real connection: reachable while an interface other than
// loopback is up with an address; a ping is the time to open a TCP connection
// on the web client's network thread (given up after `pingTimeoutMs`).
class SystemNetwork final : public Network {
public:
    explicit SystemNetwork(std::shared_ptr<CurlWeb> web, int pingTimeoutMs = 2000);
    bool reachable() override;
    std::shared_ptr<PingProbe> ping(std::string address) override;

private:
    std::shared_ptr<CurlWeb> web_;
    int pingTimeoutMs_;
};

}  // namespace plat
