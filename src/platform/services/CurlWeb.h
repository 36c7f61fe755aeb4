#pragma once
#include <memory>
#include <string>

#include "platform/services/WebRequest.h"

namespace plat {

// The HTTP client, on libcurl: one network thread runs every transfer (curl
// multi), so get() returns at once and no frame waits on the network.
//
// Only http and https addresses are fetched, redirects included; https
// verifies the certificate and the host name. Each transfer has a connect
// timeout, a total timeout and a body cap (`limits`). A status outside 2xx,
// a timeout, a body cut short or over the cap, or any transport error
// completes the request with ok = false, an error "<address>: <cause>" and no
// body. Destroying the client cancels what is still running.
class CurlWeb final : public Web {
public:
    explicit CurlWeb(WebLimits limits = {});
    ~CurlWeb() override;
    CurlWeb(const CurlWeb&) = delete;
    CurlWeb& operator=(const CurlWeb&) = delete;

    WebRequest get(std::string url) override;
    // A TCP connection to "host:port" and nothing more; ok with connectSeconds set.
    WebRequest connect(std::string hostPort, int timeoutMs);

    const WebLimits& limits() const noexcept { return limits_; }
    // Transfers started and not yet finished.
    int inFlight() const;

private:
    struct Worker;
    WebLimits limits_;
    std::unique_ptr<Worker> worker_;
};

}  // namespace plat
