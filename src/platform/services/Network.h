#pragma once
#include <memory>
#include <string>

namespace plat {

// One connection check in flight: done() once it answered or gave up;
// timeMs() is the round trip in milliseconds, -1 when there was no answer.
class PingProbe {
public:
    virtual ~PingProbe() = default;
    virtual bool done() const = 0;
    virtual int timeMs() const = 0;
};

// The device's connection: whether any network is up, and timed checks
// against an address ("host:port"; a TCP connect, no raw sockets).
class Network {
public:
    virtual ~Network() = default;
    virtual bool reachable() = 0;
    virtual std::shared_ptr<PingProbe> ping(std::string address) = 0;
};

}  // namespace plat
