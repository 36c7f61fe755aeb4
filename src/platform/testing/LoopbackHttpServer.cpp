/*
 * Runs an HTTP server on its own thread and answers GET requests from a table that the test fills
 * in. Handlers run on the server's threads while the test calls the public methods, so one mutex
 * guards the routes, hit counts and stall state. A stalled handler sleeps on a condition variable
 * until release() sets a flag that is never cleared.
 */
#include "platform/testing/LoopbackHttpServer.h"

#include <httplib.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace plat::testing {

struct LoopbackHttpServer::Impl {
    struct Route {
        std::string body;
        int status = 200;
        std::string contentType;
        Fault fault = Fault::None;
    };
    httplib::Server server;
    std::thread thread;
    int port = 0;
    mutable std::mutex mutex;
    std::condition_variable released;
    bool releasing = false;
    int waiting = 0;
    std::map<std::string, Route, std::less<>> routes;
    // Both maps use a transparent comparison, so a string_view can be looked up without building a
    // string.
    std::map<std::string, int, std::less<>> hits;

    void handle(const httplib::Request& req, httplib::Response& res) {
        Route route;
        {
            std::lock_guard lock(mutex);
            // Counted before the lookup, so requests answered with 404 show up in hits() as well.
            ++hits[req.path];
            auto it = routes.find(req.path);
            if (it == routes.end()) {
                res.status = 404;
                res.set_content("no such route", "text/plain");
                return;
            }
            // Copied so the answer is built without the lock, and a serve() or fault() call
            // meanwhile can't alter it.
            route = it->second;
        }
        switch (route.fault) {
            case Fault::None:
                res.status = route.status;
                res.set_content(route.body, route.contentType);
                return;
            case Fault::Truncated: {
                std::string body = route.body;
                // A 4-byte body promises 9 bytes. The first call sends 4, the next arrives at
                // offset 4 and returns false, leaving the client 5 bytes short.
                res.set_content_provider(body.size() * 2 + 1, "application/json",
                                         [body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                             if (offset == 0) sink.write(body.data(), body.size());
                                             return offset == 0;  // false after the first part: the connection drops
                                         });
                return;
            }
            case Fault::Stall: {
                std::unique_lock lock(mutex);
                ++waiting;
                // Waiting gives up the mutex, so other requests and stalled() still get through.
                // Once releasing is set, later stalled requests pass straight on.
                released.wait(lock, [this] { return releasing; });
                --waiting;
                res.status = 200;
                return;
            }
        }
    }
};

LoopbackHttpServer::LoopbackHttpServer() : impl_(std::make_unique<Impl>()) {
    Impl& s = *impl_;
    // The lambda keeps a reference to the heap-held Impl, which stays put until the destructor has
    // joined the thread.
    s.server.Get(".*", [&s](const httplib::Request& req, httplib::Response& res) { s.handle(req, res); });
    s.port = s.server.bind_to_any_port("127.0.0.1");
    if (s.port <= 0) throw std::runtime_error("loopback server: no free port on 127.0.0.1");
    s.thread = std::thread([&s] { s.server.listen_after_bind(); });
    // stop() only ends a server that is already listening: wait for it, or a
    // quick end would leave the thread listening forever.
    while (!s.server.is_running()) std::this_thread::yield();
}

LoopbackHttpServer::~LoopbackHttpServer() {
    // Stalled handlers must be let go before the join, since the listening thread can't finish
    // while one of them still sleeps.
    release();
    impl_->server.stop();
    if (impl_->thread.joinable()) impl_->thread.join();
}

int LoopbackHttpServer::port() const { return impl_->port; }

std::string LoopbackHttpServer::url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(impl_->port) + std::string(path);
}

void LoopbackHttpServer::serve(std::string path, std::string body, int status, std::string contentType) {
    std::lock_guard lock(impl_->mutex);
    // Replaces the whole route, including an earlier fault on that path; its hit count carries on.
    impl_->routes[std::move(path)] = Impl::Route{std::move(body), status, std::move(contentType), Fault::None};
}

void LoopbackHttpServer::fault(std::string path, Fault f, std::string body) {
    std::lock_guard lock(impl_->mutex);
    impl_->routes[std::move(path)] = Impl::Route{std::move(body), 200, "application/octet-stream", f};
}

int LoopbackHttpServer::hits(std::string_view path) const {
    std::lock_guard lock(impl_->mutex);
    auto it = impl_->hits.find(path);
    return it == impl_->hits.end() ? 0 : it->second;
}

int LoopbackHttpServer::stalled() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->waiting;
}

void LoopbackHttpServer::release() {
    {
        std::lock_guard lock(impl_->mutex);
        // Set under the mutex so a handler can't miss the wake-up between testing the flag and
        // going to sleep.
        impl_->releasing = true;
    }
    impl_->released.notify_all();
}

}  // namespace plat::testing
