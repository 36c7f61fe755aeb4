#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace plat::testing {

// An HTTP server on 127.0.0.1 at a free port, for tests of the web client and
// what uses it. Routes answer with a body and status, or with a fault:
//   Truncated: promises twice the body's length, sends the body, drops the connection
//   Stall:     sends nothing until release() or the server's end
class LoopbackHttpServer {
public:
    enum class Fault { None, Truncated, Stall };

    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    int port() const;
    // "http://127.0.0.1:<port>" + path
    std::string url(std::string_view path) const;
    void serve(std::string path, std::string body, int status = 200,
               std::string contentType = "application/octet-stream");
    void fault(std::string path, Fault f, std::string body = {});
    // Requests seen on `path`.
    int hits(std::string_view path) const;
    // Requests on stalled routes that are waiting now.
    int stalled() const;
    // Lets every stalled request end (with no body).
    void release();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace plat::testing
