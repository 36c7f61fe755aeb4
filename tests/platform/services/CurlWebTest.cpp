/*
 * Exercises the HTTP client against a small server on the loopback address, which can answer, cut
 * an answer short or hold it back. Requests run on a network thread, while the caller polls done()
 * or awaits the result in a routine, so that frames go on meanwhile. Every fault must come back as
 * a response with ok false, a readable cause and no bytes. The last test measures the connection
 * time through SystemNetwork, which shares the same client.
 */
#include "platform/services/CurlWeb.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/services/SystemNetwork.h"
#include "platform/testing/Harness.h"
#include "platform/testing/LoopbackHttpServer.h"
#include "platform/world/Behaviour.h"

using namespace plat;
using plat::testing::Harness;
using plat::testing::LoopbackHttpServer;

namespace {
// The last number is the body limit in bytes. The second is short here so that the stalled request
// times out quickly; the tests that need a stall to last raise it to 60000.
WebLimits shortLimits() { return WebLimits{1000, 400, 1024}; }

// Waits for the network thread by polling, the way a frame would; no sleeping.
const WebResponse& wait(const WebRequest& r) {
    while (!r.done()) std::this_thread::yield();
    // Returned by reference, so callers keep the request in a variable for as long as they read
    // the response.
    return r.result();
}

// A component that downloads in a routine and counts its frames meanwhile.
class Fetcher : public Behaviour {
public:
    std::string url;
    std::shared_ptr<Web> web;
    int framesWhileWaiting = 0;
    std::optional<WebResponse> got;

protected:
    void onStart() override { startRoutine(fetch()); }
    // Counts frames until the routine has stored its result, which shows whether the game loop
    // kept turning during the download.
    void onUpdate() override {
        if (!got) ++framesWhileWaiting;
    }

private:
    // The routine gives up control at co_await and is resumed from a frame, so got is filled in by
    // a frame and not by the network thread.
    Routine<> fetch() { got = co_await web->get(url); }
};
}  // namespace

TEST(CurlWeb, GetsTheBodyOfA2xxAnswer) {
    LoopbackHttpServer server;
    server.serve("/a.json", R"({"Version": 1})", 200, "application/json");
    CurlWeb web(shortLimits());
    WebRequest q = web.get(server.url("/a.json"));
    const WebResponse& r = wait(q);
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.text(), R"({"Version": 1})");
    EXPECT_EQ(server.hits("/a.json"), 1);
}

TEST(CurlWeb, EveryFaultIsAnErrorWithItsCauseAndNoBody) {
    LoopbackHttpServer server;
    server.serve("/404", "gone", 404);
    server.serve("/500", "broken", 500);
    // 1025 bytes, one over the limit set in shortLimits.
    server.serve("/big", std::string(1025, 'x'));
    server.fault("/cut", LoopbackHttpServer::Fault::Truncated, std::string(200, 'y'));
    server.fault("/stall", LoopbackHttpServer::Fault::Stall);
    struct Case {
        std::string url, cause;
    };
    const Case cases[] = {
        {server.url("/404"), "HTTP 404"},
        {server.url("/500"), "HTTP 500"},
        {server.url("/big"), "over the 1024-byte limit"},
        {server.url("/cut"), "cut short"},
        {server.url("/stall"), "timed out"},
        {"file:///etc/passwd", "only http and https"},
        {"ftp://127.0.0.1/x", "only http and https"},
        {"http://127.0.0.1:1/closed", "127.0.0.1:1/closed: "},                   // nothing listens on port 1
        {"https://127.0.0.1:" + std::to_string(server.port()) + "/404", "SSL"},  // TLS asked of a plain server
    };
    CurlWeb web(shortLimits());
    std::vector<WebRequest> running;
    // Starting them all before waiting on one also shows that a stalled request does not spoil the
    // results of the others.
    for (const auto& c : cases) running.push_back(web.get(c.url));  // side by side on the one thread
    for (std::size_t i = 0; i < running.size(); ++i) {
        const WebResponse& r = wait(running[i]);
        EXPECT_FALSE(r.ok) << cases[i].url;
        EXPECT_TRUE(r.bytes.empty()) << cases[i].url;
        EXPECT_NE(r.error.find(cases[i].cause), std::string::npos) << cases[i].url << " gave: " << r.error;
    }
    EXPECT_EQ(server.hits("/etc/passwd"), 0);
}

TEST(CurlWeb, NoFrameWaitsForAStalledServer) {
    LoopbackHttpServer server;
    server.fault("/stall", LoopbackHttpServer::Fault::Stall);
    Harness h;
    // The long limit keeps the request from timing out while the frames are counted.
    auto web = std::make_shared<CurlWeb>(WebLimits{1000, 60000, 1024});
    auto& f = h.spawn<Fetcher>("Fetcher", [&](Fetcher& x) {
        x.url = server.url("/stall");
        x.web = web;
    });
    // Runs frames until the server reports that it holds the request. From here on the download is
    // known to be in progress, not just asked for.
    while (server.stalled() == 0) {
        h.frames(1);  // the first frame starts the download
        std::this_thread::yield();
    }
    h.frames(50);  // each returns while the server still holds the request
    EXPECT_EQ(server.stalled(), 1);
    EXPECT_FALSE(f.got.has_value());
    EXPECT_GE(f.framesWhileWaiting, 49);
    // Lets the held answer go. The loop below waits for the network side to finish, and one more
    // frame is then needed to resume the routine that stores the result.
    server.release();
    while (web->inFlight() > 0) std::this_thread::yield();
    h.frames(1);
    ASSERT_TRUE(f.got.has_value());
    EXPECT_TRUE(f.got->ok) << f.got->error;
}

TEST(CurlWeb, ShuttingDownCancelsWhatRuns) {
    LoopbackHttpServer server;
    server.fault("/stall", LoopbackHttpServer::Fault::Stall);
    // Declared outside the block so that it outlives the client, whose destruction is what is
    // being tested.
    WebRequest r;
    {
        CurlWeb web(WebLimits{1000, 60000, 1024});
        r = web.get(server.url("/stall"));
        while (server.stalled() == 0) std::this_thread::yield();
    }
    // There is no polling here: the request must already be finished once the client's destructor
    // has returned.
    ASSERT_TRUE(r.done());
    EXPECT_FALSE(r.result().ok);
    EXPECT_NE(r.result().error.find("cancelled"), std::string::npos) << r.result().error;
}

TEST(SystemNetwork, PingIsTheTimeToConnect) {
    LoopbackHttpServer server;
    auto web = std::make_shared<CurlWeb>(shortLimits());
    SystemNetwork net(web, 1000);
    // One address that accepts connections, one port where nothing listens, and one text without a
    // port.
    auto up = net.ping("127.0.0.1:" + std::to_string(server.port()));
    auto down = net.ping("127.0.0.1:1");
    auto bad = net.ping("127.0.0.1/etc");
    while (!up->done() || !down->done()) std::this_thread::yield();
    // Success gives a time of 0 or more, and -1 marks a failure, so a very fast connection that
    // rounds to 0 still counts as up.
    EXPECT_GE(up->timeMs(), 0);
    EXPECT_LT(up->timeMs(), 1000);
    EXPECT_EQ(down->timeMs(), -1);
    // The loop above does not wait for this one: a malformed address must be finished without it.
    EXPECT_TRUE(bad->done());
    EXPECT_EQ(bad->timeMs(), -1);
}
