/*
 * Gives a promotion feed handler everything it touches: file storage in a temporary folder, an
 * HTTP client with tight limits and a server to answer it. A test first fills the server and, if
 * it needs one, the cache. Then start() spawns the handler over a hidden panel, settle() runs
 * frames until it rests, and shown() and text() read the outcome. The server must be filled before
 * settle(), since requests go out while frames run.
 */
#pragma once
// A cross-promotion feed on a panel, a data folder and a loopback server with
// a descriptor and PNG icons. Frames run until the network and the feed's
// routines are idle, polling (no sleeps).
#include <thread>

#include "../support/TempDir.h"
#include "monetise/CrossPromotionFeed.h"
#include "platform/services/AppInfo.h"
#include "platform/services/CurlWeb.h"
#include "platform/services/Files.h"
#include "platform/testing/Harness.h"
#include "platform/testing/LoopbackHttpServer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace feedtest {

inline const std::string kOwnId = "com.groundbreak.game";

// A 2 x 2 orange PNG.
inline std::string png() {
    static const unsigned char bytes[] = {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49,
                                          0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06,
                                          0x00, 0x00, 0x00, 0x72, 0xb6, 0x0d, 0x24, 0x00, 0x00, 0x00, 0x11, 0x49, 0x44,
                                          0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xdf, 0xc0, 0xf0, 0x1f, 0x84, 0x19, 0x60,
                                          0x0c, 0x00, 0x5a, 0xca, 0x09, 0xf9, 0xef, 0xae, 0x6a, 0xa1, 0x00, 0x00, 0x00,
                                          0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    // The length is passed because the data holds zero bytes: built from the pointer alone, the
    // string would end at the first of them and keep 8 bytes.
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

struct FeedRig {
    // Declared before `files`, whose initialiser reads dir.path; members are built in this order
    // and destroyed in reverse, so the folder outlasts the harness and the server.
    TempDir dir{"gb-feed"};
    plat::testing::LoopbackHttpServer server;
    plat::testing::Harness h;
    std::shared_ptr<plat::Files> files = std::make_shared<plat::Files>(dir.path);
    // The last value is the download limit in bytes. The "over cap" case sends 5002 bytes and
    // expects the log to quote 4096.
    std::shared_ptr<plat::CurlWeb> web = std::make_shared<plat::CurlWeb>(plat::WebLimits{1000, 400, 4096});

    FeedRig() {
        auto& s = h.world().services();
        s.files = files;
        s.web = web;
        auto app = std::make_shared<plat::AppInfo>();
        // A descriptor entry with this id counts as the running app, which the feed must leave out
        // of its choice.
        app->identifier = kOwnId;
        app->storeUrl = "https://store.example";
        s.app = app;
    }

    // A descriptor of `ids` whose icons the server serves as PNGs at /icons/<id>.png.
    std::string descriptor(int version, const std::vector<std::string>& ids, bool serveIcons = true) {
        // Ids are pasted in unescaped, so they must not hold quotes or backslashes. With
        // serveIcons false the icon addresses still point at this server but nothing answers
        // there, which suits tests that put the icons in the cache themselves.
        std::string list;
        for (const auto& id : ids) {
            if (!list.empty()) list += ", ";
            list += R"({"AppTitle": "App )" + id + R"(", "IconUrl": ")" + server.url("/icons/" + id + ".png") +
                    R"(", "Id": ")" + id + R"("})";
            if (serveIcons) server.serve("/icons/" + id + ".png", png(), 200, "image/png");
        }
        return R"({"Version": )" + std::to_string(version) + R"(, "AppsList-Android": [)" + list + "]}";
    }

    // The panel: PromoImage (also the play control) and the close control, both hidden.
    template <class H>
    H& start(const std::function<void(H&)>& configure = {}) {
        auto& panel = h.object("Feed");
        auto& image = h.object("PromoImage", &panel.transform());
        image.add<plat::Image>();
        image.add<plat::Button>();
        image.setActive(false);
        auto& close = h.object("Close", &panel.transform());
        close.setActive(false);
        return h.spawn<H>("Handler", [&](H& f) {
            f.configFileUrl = server.url("/desc.json");
            f.logOn = true;
            f.PromoImage = plat::Ref<plat::Image>(*image.get<plat::Image>());
            f.PlayBtn = plat::Ref<plat::Button>(*image.get<plat::Button>());
            f.closeControl = plat::Ref<plat::SceneObject>(close);
            // Runs last, so a test can replace what was set above, such as the descriptor's
            // address.
            if (configure) configure(f);
        });
    }

    void settle() {
        int idle = 0;
        for (long i = 0; i < 2000000 && idle < 3; ++i) {
            h.frames(1);
            // One quiet frame may only be the gap between a finished download and the next step,
            // so three in a row are needed and a busy frame resets the count. The frame limit ends
            // the loop even if work never stops.
            idle = web->inFlight() == 0 && h.world().runningRoutines() == 0 ? idle + 1 : 0;
            std::this_thread::yield();
        }
    }

    bool shown() { return h.at("Feed/PromoImage").activeSelf() && h.at("Feed/Close").activeSelf(); }
    std::string text(const std::string& name) { return files->readText(name).value(); }
};

}  // namespace feedtest
