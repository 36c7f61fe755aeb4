#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/time/Routine.h"

namespace plat {

// What a download gave: the body of a 2xx answer, or an error naming the
// address and the cause. A transfer that failed, stalled, was cut short or
// grew past its cap is an error with no body, never a partial one.
struct WebResponse {
    bool ok = false;
    int status = 0;  // HTTP status, 0 when none arrived
    std::string error;
    std::vector<std::uint8_t> bytes;
    double connectSeconds = 0;  // time to connect, for connection checks

    std::string text() const { return std::string(bytes.begin(), bytes.end()); }
};

// Limits of one transfer, in wall-clock time (the network does not pause with the game).
struct WebLimits {
    int connectTimeoutMs = 5000;
    int totalTimeoutMs = 15000;
    std::size_t maxBytes = 2u << 20;
};

// A download in flight. The network thread fills it once; the main thread
// polls done() or awaits it in a routine, which resumes in the first frame
// that finds it done. Copies share the one transfer.
class WebRequest {
public:
    struct State {
        std::atomic<bool> done{false};
        WebResponse response;  // written once before `done`, read only after it
    };

    WebRequest() : s_(std::make_shared<State>()) {}
    // A request that is already finished (refused before it started).
    static WebRequest finished(WebResponse r) {
        WebRequest q;
        q.complete(std::move(r));
        return q;
    }

    bool done() const noexcept { return s_->done.load(std::memory_order_acquire); }
    // Valid once done().
    const WebResponse& result() const noexcept { return s_->response; }
    // Called once, from any thread.
    void complete(WebResponse r) const {
        s_->response = std::move(r);
        s_->done.store(true, std::memory_order_release);
    }

    bool await_ready() const noexcept { return done(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        auto st = s_;
        detail::park(h.promise().task, h, WaitKind::Async, 0,
                     [st] { return st->done.load(std::memory_order_acquire); });
    }
    WebResponse await_resume() const { return s_->response; }

private:
    std::shared_ptr<State> s_;
};

// Downloads over HTTP(S). get() never blocks: the transfer runs off the main thread.
class Web {
public:
    virtual ~Web() = default;
    virtual WebRequest get(std::string url) = 0;
};

}  // namespace plat
