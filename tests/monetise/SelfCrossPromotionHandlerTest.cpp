/*
 * Runs the promotion handlers against real files and HTTP answers and checks which descriptor
 * wins, what is cached and which app appears. A first run downloads the descriptor and its icons.
 * A later run shows the cached app, asks the server once and replaces the cache only for a newer
 * version. Tests choose between these paths by calling cache() or not before start(). After
 * settle() they compare files, server hits and log lines. The last test repeats the first run for
 * the sibling handlers.
 */
#include "monetise/SelfCrossPromotionHandler.h"

#include <gtest/gtest.h>

#include "FeedRig.h"
#include "monetise/GameLink2Handler.h"
#include "monetise/GameLink3Handler.h"
#include "monetise/IconLinkHandler.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

using namespace game;
using namespace plat;
using feedtest::FeedRig;
using feedtest::kOwnId;
using ServerFault = plat::testing::LoopbackHttpServer::Fault;

namespace {
const char* kCache = "Oblan_SelfCrossPromo.json";
// The number is the app's position in the descriptor, so icon file and list entry belong together
// only while the order is kept.
std::string icon(int i) { return "SelfCrossPromo_" + std::to_string(i) + ".png"; }

// A later run: the cache holds `text` and an icon file per app.
void cache(FeedRig& r, const std::string& text, int apps) {
    // ASSERT_TRUE leaves only this helper, not the calling test.
    ASSERT_TRUE(r.files->writeText(kCache, text));
    for (int i = 0; i < apps; ++i) ASSERT_TRUE(r.files->writeText(icon(i), feedtest::png()));
}
}  // namespace

TEST(SelfCrossPromotionHandler, FirstRunDownloadsCachesAndShowsOneAppWithOneServerCheck) {
    FeedRig r;
    // Also makes the server answer for the three icons; the descriptor itself is served by the
    // next line.
    std::string desc = r.descriptor(3, {"com.a", "com.b", "com.c"});
    r.server.serve("/desc.json", desc);
    auto& feed = r.start<SelfCrossPromotionHandler>();
    r.settle();
    EXPECT_TRUE(Log::contains("SelfCrossPromo: Descriptor downloaded"));
    EXPECT_TRUE(Log::contains("SelfCrossPromo: First time file load"));
    EXPECT_EQ(r.text(kCache), desc);  // exactly as downloaded
    for (const char* id : {"com.a", "com.b", "com.c"})
        EXPECT_EQ(r.server.hits(std::string("/icons/") + id + ".png"), 1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(r.files->readBytes(icon(i)).value().size(), feedtest::png().size());
    EXPECT_TRUE(r.shown());
    ASSERT_TRUE(feed.PromoImage->pixels);
    // The picture was really decoded: the icon is 2 pixels wide.
    EXPECT_EQ(feed.PromoImage->pixels->width, 2);
    // The choice is random, so the test checks that id and index agree instead of expecting a
    // certain app.
    EXPECT_EQ(feed.id, feed._currentDesc->Items[static_cast<std::size_t>(feed.randomNumberofApps)].Id);
    r.h.frames(10);
    EXPECT_EQ(r.server.hits("/desc.json"), 1) << "no second check in this run";
    EXPECT_TRUE(*SelfCrossPromotionHandler::_updatesChecked);
}

TEST(SelfCrossPromotionHandler, ASameVersionFromTheServerChangesNothing) {
    FeedRig r;
    // Icons are not served, because this run has to take them from the cache.
    std::string cached = r.descriptor(3, {"com.a", "com.b"}, false);
    cache(r, cached, 2);
    // Same version but another app: if anything other than the version were compared, com.x would
    // replace the cache.
    r.server.serve("/desc.json", r.descriptor(3, {"com.x"}));
    r.start<SelfCrossPromotionHandler>();
    r.settle();
    EXPECT_TRUE(r.shown());  // from the cache, before the server answered
    EXPECT_EQ(r.server.hits("/desc.json"), 1);
    EXPECT_TRUE(Log::contains("SelfCrossPromo: Downloaded version is not new."));
    EXPECT_EQ(r.text(kCache), cached);
    EXPECT_EQ(r.server.hits("/icons/com.x.png"), 0);
}

TEST(SelfCrossPromotionHandler, ANewerVersionWithFewerAppsReplacesCacheAndIcons) {
    FeedRig r;
    cache(r, r.descriptor(3, {"com.a", "com.b", "com.c", "com.d", "com.e"}, false), 5);
    std::string fresh = r.descriptor(4, {"com.p", "com.q"});
    r.server.serve("/desc.json", fresh);
    auto& feed = r.start<SelfCrossPromotionHandler>();
    r.settle();
    // Five apps shrink to two, so icons 0 and 1 are fetched again and 2 to 4 must go, or files of
    // dropped apps would remain.
    for (int i : {2, 3, 4}) EXPECT_FALSE(r.files->exists(icon(i))) << i;
    EXPECT_EQ(r.server.hits("/icons/com.p.png"), 1);
    EXPECT_EQ(r.server.hits("/icons/com.q.png"), 1);
    EXPECT_EQ(r.text(kCache), fresh);
    EXPECT_EQ(feed._currentDesc->Version, 4);
    EXPECT_TRUE(feed.id == "com.p" || feed.id == "com.q") << feed.id;
    EXPECT_EQ(r.server.hits("/desc.json"), 1);
}

TEST(SelfCrossPromotionHandler, TheRunningAppIsNeverTheOneShown) {
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        FeedRig r;
        // The choice depends on the seed; eight of them make it unlikely that the right app comes
        // up by luck alone.
        Random::seed(seed);
        // The own id stands at positions 0 and 2, leaving 1 as the only valid choice.
        cache(r, r.descriptor(3, {kOwnId, "com.other", kOwnId}, false), 3);
        // Valid JSON without a version or apps, so the cached list stays in use.
        r.server.serve("/desc.json", "{}");
        auto& feed = r.start<SelfCrossPromotionHandler>();
        r.settle();
        EXPECT_EQ(feed.id, "com.other") << "seed " << seed;
        EXPECT_EQ(feed.randomNumberofApps, 1);
    }
    FeedRig alone;
    // With the own app as the only entry no choice is left, and the panel must stay hidden.
    cache(alone, alone.descriptor(3, {kOwnId}, false), 1);
    alone.start<SelfCrossPromotionHandler>();
    alone.settle();
    EXPECT_FALSE(alone.shown());
    EXPECT_TRUE(Log::contains("SelfCrossPromo: no other app to show"));
}

TEST(SelfCrossPromotionHandler, ThePlayControlOpensTheStorePageWithTheIdEncoded) {
    FeedRig r;
    // An id that is itself shaped like an address. It has to end up as a plain query value: the
    // colon becomes %3A and the brackets %28 and %29.
    cache(r, r.descriptor(3, {"javascript:alert(1)"}, false), 1);
    auto& feed = r.start<SelfCrossPromotionHandler>();
    r.settle();
    ASSERT_TRUE(feed.PlayBtn->click());
    ASSERT_EQ(r.h.shell().opened.size(), 1u);
    EXPECT_EQ(r.h.shell().opened[0], "https://store.example/store/apps/details?id=javascript%3Aalert%281%29");
}

// Each fault of the server while a good cache is in force: the cache and its
// icons stay, the cause is logged, and the feed shows the cached app.
TEST(SelfCrossPromotionHandler, ServerFaultsLeaveTheCacheAsItWas) {
    // `serve` sets up the fault and `cause` is the text the log must then contain.
    struct Case {
        const char* name;
        std::function<void(FeedRig&)> serve;
        const char* cause;
    };
    // The garbage starts with a zero byte, so its length of 11 is given, or the string would be
    // empty. The truncated descriptor claims version 9, which would beat the cached 3 if it were
    // accepted. The oversized one is valid JSON after 5000 spaces, so only its size can rule it
    // out.
    const Case cases[] = {
        {"404", [](FeedRig& r) { r.server.serve("/desc.json", "missing", 404); }, "HTTP 404"},
        {"500", [](FeedRig& r) { r.server.serve("/desc.json", "broken", 500); }, "HTTP 500"},
        {"html", [](FeedRig& r) { r.server.serve("/desc.json", "<html><body>Hi</body></html>", 200, "text/html"); },
         "Error parsing downloaded descriptor file (not valid JSON)"},
        {"garbage", [](FeedRig& r) { r.server.serve("/desc.json", std::string("\x00\xff\x13\x89garbage", 11)); },
         "Error parsing downloaded descriptor file"},
        {"truncated",
         [](FeedRig& r) { r.server.fault("/desc.json", ServerFault::Truncated, r.descriptor(9, {"com.new"})); },
         "cut short"},
        {"over cap", [](FeedRig& r) { r.server.serve("/desc.json", std::string(5000, ' ') + "{}"); },
         "over the 4096-byte limit"},
        {"stall", [](FeedRig& r) { r.server.fault("/desc.json", ServerFault::Stall); }, "timed out"},
    };
    for (const auto& c : cases) {
        // A new rig per case, since a handler asks the server only once in a run.
        FeedRig r;
        std::string cached = r.descriptor(3, {"com.a", "com.b"}, false);
        cache(r, cached, 2);
        c.serve(r);
        auto& feed = r.start<SelfCrossPromotionHandler>();
        r.settle();
        EXPECT_EQ(r.text(kCache), cached) << c.name;
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(r.files->readBytes(icon(i)).value().size(), feedtest::png().size()) << c.name;
        EXPECT_EQ(r.server.hits("/desc.json"), 1) << c.name;
        // On failure the last log line is printed, which usually tells what happened instead.
        EXPECT_TRUE(Log::contains(c.cause)) << c.name << ": " << Log::lines().back();
        EXPECT_TRUE(r.shown()) << c.name;
        EXPECT_EQ(feed._currentDesc->Version, 3) << c.name;
        // Lets a stalled answer go before the rig and its server are destroyed.
        r.server.release();
    }
}

// Icons that cannot be used: nothing is written for them, the cause is logged,
// the other icons still come.
TEST(SelfCrossPromotionHandler, BadIconsAreNotCached) {
    FeedRig r;
    auto app = [](const std::string& id, const std::string& url) {
        return "{\"Id\": \"" + id + "\", \"IconUrl\": \"" + url + "\"}";
    };
    // The order gives the icon numbers: com.png 0, com.file 1, com.js 2, com.gone 3, com.good 4.
    // Only the last can be used.
    std::string desc = "{\"Version\": 1, \"AppsList-Android\": [" + app("com.png", r.server.url("/bad.png")) + ", " +
                       app("com.file", "file:///etc/passwd") + ", " + app("com.js", "javascript:alert(1)") + ", " +
                       app("com.gone", r.server.url("/gone.png")) + ", " + app("com.good", r.server.url("/good.png")) +
                       "]}";
    r.server.serve("/desc.json", desc);
    // The content type claims a PNG, so the refusal has to come from the bytes themselves. Nothing
    // is served at /gone.png, which gives the 404 expected below.
    r.server.serve("/bad.png", "GIF89a not a png", 200, "image/png");
    r.server.serve("/good.png", feedtest::png(), 200, "image/png");
    r.start<SelfCrossPromotionHandler>();
    r.settle();
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(r.files->exists(icon(i))) << i;
    EXPECT_TRUE(r.files->exists(icon(4)));
    // One line for each of the four refused icons and none for the good one.
    EXPECT_EQ(Log::count("SelfCrossPromo: Failded to load image"), 4);
    EXPECT_TRUE(Log::contains("/bad.png: not a PNG image"));
    EXPECT_TRUE(Log::contains("refused address \"file:///etc/passwd\" (only http and https)"));
    EXPECT_TRUE(Log::contains("refused address \"javascript:alert(1)\""));
    EXPECT_TRUE(Log::contains("/gone.png: HTTP 404"));
}

TEST(SelfCrossPromotionHandler, WithoutAServerOrCacheTheFeedStaysHidden) {
    FeedRig r;
    // Replaces the address set by the rig with one where no connection is expected. The failed
    // download must leave neither a panel nor a cache file.
    r.start<SelfCrossPromotionHandler>([](SelfCrossPromotionHandler& f) { f.configFileUrl = "http://127.0.0.1:1/x"; });
    r.settle();
    EXPECT_FALSE(r.shown());
    EXPECT_FALSE(r.files->exists(kCache));
    EXPECT_TRUE(Log::contains("SelfCrossPromo: WWW error: http://127.0.0.1:1/x: "));
}

TEST(SelfCrossPromotionHandler, ABrokenCacheShowsNothingAndIsFetchedAfreshNextRun) {
    FeedRig r;
    // Cut off inside the list, so it cannot be parsed.
    ASSERT_TRUE(r.files->writeText(kCache, "{\"Version\": 3, \"AppsList-Android\": [oops"));
    // A good, newer descriptor is ready, so zero hits mean that the handler did not ask, not that
    // it found nothing.
    r.server.serve("/desc.json", r.descriptor(4, {"com.a"}));
    r.start<SelfCrossPromotionHandler>();
    r.settle();
    EXPECT_TRUE(Log::contains("SelfCrossPromo: Json parse error"));
    EXPECT_TRUE(Log::contains("SelfCrossPromo: desciptor is NULL"));
    EXPECT_FALSE(r.shown());
    EXPECT_EQ(r.server.hits("/desc.json"), 0) << "no server check in that run";
    // With the broken file removed, the next run starts like a first run and downloads.
    EXPECT_FALSE(r.files->exists(kCache));
}

// The four handlers share the feed and differ by their names and caches.
TEST(CrossPromotionHandlers, EachHasItsOwnPrefixCacheAndCheck) {
    // `start` returns the common base class, so one loop can run four different handler types.
    struct Row {
        std::function<CrossPromotionFeed&(FeedRig&)> start;
        const char* prefix;
        const char* cacheFile;
        const char* icon0;
    };
    // Three handlers log under the same prefix, so for them only the cache and icon names tell
    // whose files were written.
    const Row rows[] = {
        {[](FeedRig& r) -> CrossPromotionFeed& { return r.start<SelfCrossPromotionHandler>(); },
         "SelfCrossPromo: ", "Oblan_SelfCrossPromo.json", "SelfCrossPromo_0.png"},
        {[](FeedRig& r) -> CrossPromotionFeed& { return r.start<IconLinkHandler>(); }, "NativeAds: ", "icon_Ads.json",
         "IconAds_0.png"},
        {[](FeedRig& r) -> CrossPromotionFeed& { return r.start<GameLink2Handler>(); },
         "NativeAds: ", "GameLink2_NativeAds.json", "Gamelink2NativeAds_0.png"},
        {[](FeedRig& r) -> CrossPromotionFeed& { return r.start<GameLink3Handler>(); },
         "NativeAds: ", "GameLink3_NativeAds.json", "Gamelink3NativeAds_0.png"},
    };
    for (const auto& row : rows) {
        FeedRig r;
        r.server.serve("/desc.json", r.descriptor(1, {"com.a"}));
        row.start(r);
        r.settle();
        EXPECT_TRUE(r.files->exists(row.cacheFile)) << row.cacheFile;
        EXPECT_TRUE(r.files->exists(row.icon0)) << row.icon0;
        EXPECT_TRUE(Log::contains(std::string(row.prefix) + "First time file load")) << row.prefix;
        EXPECT_TRUE(Log::contains(std::string(row.prefix) + "data path: ")) << row.prefix;
    }
    // One class's check says nothing of another's.
    FeedRig r;
    // Set by hand, without starting a handler: each class needs its own flag, or the first feed to
    // check would keep the others from asking their servers.
    SelfCrossPromotionHandler::_updatesChecked = true;
    EXPECT_FALSE(*IconLinkHandler::_updatesChecked);
}
