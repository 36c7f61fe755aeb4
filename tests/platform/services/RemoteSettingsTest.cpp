/*
 * Covers settings fetched as a JSON document over HTTP: parsing, lookup order, and what a good or
 * bad download does to the values and the cache file. Each download test writes or serves its
 * documents first, builds a RemoteSettings over a Files object, and runs refresh(), which steps a
 * headless world until the coroutine ends. Loopback routes stand for the remote side, so the
 * responses, including broken ones, are under the test's control.
 */
#include "platform/services/RemoteSettings.h"

#include <gtest/gtest.h>

#include <thread>

#include "../../support/TempDir.h"
#include "platform/core/Log.h"
#include "platform/services/CurlWeb.h"
#include "platform/services/Files.h"
#include "platform/testing/Harness.h"
#include "platform/testing/LoopbackHttpServer.h"
#include "platform/world/Behaviour.h"

using namespace plat;
using plat::testing::Harness;
using plat::testing::LoopbackHttpServer;

namespace {
// Ads_Status is true and AdPriority0 is 0 here; the tests pick cached and downloaded values that
// differ from these where they must tell the sources apart.
RemoteValues defaults() { return parseRemoteValues(R"({"Ads_Status": true, "AdPriority0": 0})").value(); }

// Hosts the refresh coroutine inside a world. Both pointers are borrowed: they must be set before
// the routine runs and stay valid until finished turns true, which happens after the awaited
// refresh returns, whether or not the download succeeded.
class Refresher : public Behaviour {
public:
    RemoteSettings* settings = nullptr;
    Web* web = nullptr;
    bool finished = false;

protected:
    void onStart() override { startRoutine(run()); }

private:
    Routine<> run() {
        co_await settings->refresh(*web);
        finished = true;
    }
};

// Runs one refresh to its end.
void refresh(RemoteSettings& s, Web& web) {
    Harness h;
    // The setup callback hands over the pointers that run() dereferences.
    auto& r = h.spawn<Refresher>("Refresher", [&](Refresher& x) {
        x.settings = &s;
        x.web = &web;
    });
    // Each pass advances one frame, letting the routine resume, then yields so other threads get
    // time. The cap turns a refresh that does not end into a test failure instead of a hang.
    for (int i = 0; i < 1000000 && !r.finished; ++i) {
        h.frames(1);
        std::this_thread::yield();
    }
    // A fatal assertion leaves just this helper; the calling test is marked failed but carries on.
    ASSERT_TRUE(r.finished);
}
}  // namespace

TEST(RemoteSettings, ParsesIntegersAndSwitchesOnly) {
    struct Case {
        const char* text;
        const char* error;  // "" when it parses
    };
    // 4294967296 is 2^32, which would silently become 0 if cut down to 32 bits, hence the range
    // error in both signs. Errors about one entry begin with its path, such as /Ads_Status.
    const Case cases[] = {
        {R"({"AdPriority0": 3, "Ads_Status": false})", ""},
        {"{}", ""},
        {"<html>oops</html>", "not valid JSON"},
        {"[1, 2]", "expected a JSON object"},
        {R"({"Ads_Status": "true"})", "/Ads_Status: expected an integer or true/false, got string"},
        {R"({"AdPriority0": 1.5})", "/AdPriority0: expected an integer"},
        {R"({"AdPriority0": 4294967296})", "/AdPriority0: 4294967296 is outside the integer range"},
        {R"({"AdPriority0": -4294967296})", "outside the integer range"},
    };
    for (const auto& c : cases) {
        auto r = parseRemoteValues(c.text);
        // An empty error text means the document must parse. Otherwise r.error() is read after !r
        // has held, thanks to the short circuit.
        if (*c.error == 0)
            EXPECT_TRUE(r.ok()) << c.text << ": " << (r ? "" : r.error());
        else
            EXPECT_TRUE(!r && r.error().find(c.error) != std::string::npos)
                << c.text << ": " << (r ? "parsed" : r.error());
    }
}

TEST(RemoteSettings, ReadsTheCacheOverTheDefaultsAndTheCallersDefaultLast) {
    TempDir dir;
    auto files = std::make_shared<Files>(dir.path);
    ASSERT_TRUE(files->writeText(RemoteSettings::kCacheFile, R"({"Ads_Status": false, "AdPriority3": 7})"));
    RemoteSettings s(files, "", defaults());
    // Each caller default differs from the expected value, so a lookup that fell through to it
    // would fail here.
    EXPECT_FALSE(s.getBool("Ads_Status", true));   // cache
    EXPECT_EQ(s.getInt("AdPriority3", 3), 7);      // cache
    EXPECT_EQ(s.getInt("AdPriority0", 9), 0);      // app.json default
    EXPECT_EQ(s.getInt("AdPriority4", 4), 4);      // nowhere: the caller's
    EXPECT_TRUE(s.getBool("AdPriority3", false));  // an integer read as a switch
    // The conversion goes one way: integer 7 reads as true, but a switch asked for as an integer
    // yields the caller's 5.
    EXPECT_EQ(s.getInt("Ads_Status", 5), 5);       // a switch read as an integer
}

TEST(RemoteSettings, AGoodDocumentReplacesValuesAndCacheOncePerRun) {
    TempDir dir;
    auto files = std::make_shared<Files>(dir.path);
    LoopbackHttpServer server;
    server.serve("/ads.json", R"({"Ads_Status": false})");
    CurlWeb web(WebLimits{1000, 2000, 4096});
    RemoteSettings s(files, server.url("/ads.json"), defaults());
    refresh(s, web);
    EXPECT_FALSE(s.getBool("Ads_Status", true));
    // The cache holds the downloaded text exactly as served, not a re-serialised form.
    EXPECT_EQ(files->readText(RemoteSettings::kCacheFile).value(), R"({"Ads_Status": false})");
    // The served value now flips to true. A second refresh that fetched again would change both
    // the hit count and the value checked below.
    server.serve("/ads.json", R"({"Ads_Status": true})");
    refresh(s, web);
    EXPECT_EQ(server.hits("/ads.json"), 1);
    EXPECT_FALSE(s.getBool("Ads_Status", true));
}

TEST(RemoteSettings, AFailedOrBadDownloadKeepsCacheAndValues) {
    LoopbackHttpServer server;
    server.serve("/404", "no", 404);
    server.serve("/html", "<html>maintenance</html>", 200, "text/html");
    server.serve("/types", R"({"Ads_Status": "off"})");
    // The body itself would be valid and would set AdPriority0 to 1, so accepting a shortened
    // transfer could show up in the values.
    server.fault("/cut", LoopbackHttpServer::Fault::Truncated, R"({"Ads_Status": false, "AdPriority0": 1})");
    const std::pair<const char*, const char*> cases[] = {{"/404", "HTTP 404"},
                                                         {"/html", "not valid JSON"},
                                                         {"/types", "expected an integer or true/false"},
                                                         {"/cut", "cut short"},
                                                         {"", "only http and https"}};
    for (auto [path, cause] : cases) {
        TempDir dir;
        auto files = std::make_shared<Files>(dir.path);
        // AdPriority0 is 2 here, against 0 in the defaults and 1 in the cut-off document, so the
        // check below proves which source won.
        const std::string cached = R"({"Ads_Status": true, "AdPriority0": 2})";
        ASSERT_TRUE(files->writeText(RemoteSettings::kCacheFile, cached));
        CurlWeb web(WebLimits{1000, 2000, 4096});
        // An empty path selects a file: address, which must be turned down for its scheme and not
        // read.
        std::string url = *path ? server.url(path) : "file:///etc/passwd";
        RemoteSettings s(files, url, defaults());
        // Cleared for each case, so the cause found afterwards comes from this refresh and not
        // from an earlier one.
        Log::clear();
        refresh(s, web);
        EXPECT_TRUE(s.getBool("Ads_Status", false)) << path;
        EXPECT_EQ(s.getInt("AdPriority0", 0), 2) << path;
        EXPECT_EQ(files->readText(RemoteSettings::kCacheFile).value(), cached) << path;
        EXPECT_TRUE(Log::contains(cause)) << path << ": " << (Log::lines().empty() ? "" : Log::lines().back());
    }
}
