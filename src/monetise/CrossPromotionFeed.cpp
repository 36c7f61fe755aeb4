/*
 * Chooses one promoted app, shows its icon and opens its store page on a press. onStart goes to
 * updateUI when a cache file exists, else to checkForUpdates, which leads through
 * DownloadJsonDescriptor and takeDescriptor to the same updateUI. That routine fetches icons,
 * draws an app and, after a showing from the cache, starts the run's server check. Icon files are
 * tied to the entries of _currentDesc by index alone, so a new descriptor makes the old icons
 * stale.
 */
#include "monetise/CrossPromotionFeed.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/services/AppInfo.h"
#include "platform/services/Files.h"
#include "platform/services/NetServices.h"
#include "platform/services/Shell.h"
#include "platform/services/WebRequest.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PixelImage.h"
#include "platform/world/SceneObject.h"
#include "platform/world/World.h"

namespace game {
using namespace plat;

namespace {
// The fallback is static because callers keep the returned reference.
const AppInfo& appInfo() {
    static const AppInfo none;
    const auto& app = World::current().services().app;
    return app ? *app : none;
}
}  // namespace

void CrossPromotionFeed::log_(const std::string& line) const { log(names().prefix + line); }

Files* CrossPromotionFeed::files() const { return World::current().services().files.get(); }

std::string CrossPromotionFeed::iconFile(int index) const {
    return names().iconPrefix + std::to_string(index) + ".png";
}

// With the prefix "icon", "icon12.png" leaves "12" and matches, while "icon.png" and "icon1a.png"
// do not. The 4 is the length of ".png".
bool CrossPromotionFeed::writes(const FeedNames& feed, std::string_view file) {
    if (file == feed.cacheFile) return true;
    std::string_view prefix = feed.iconPrefix;
    if (!file.starts_with(prefix) || !file.ends_with(".png")) return false;
    std::string_view index = file.substr(prefix.size(), file.size() - prefix.size() - 4);
    return !index.empty() && index.find_first_not_of("0123456789") == std::string_view::npos;
}

void CrossPromotionFeed::setShown(bool shown) {
    closeControl->setActive(shown);
    PromoImage->object().setActive(shown);
}

void CrossPromotionFeed::onStart() {
    Files* f = files();
    if (!f) {
        log_("no data folder; the feed stays hidden");
        return;
    }
    const char* cache = names().cacheFile;
    if (f->exists(cache)) {
        auto text = f->readText(cache);
        std::string why;
        // An unreadable file and a bad descriptor both end as an empty _currentDesc; only the
        // logged reason differs.
        _currentDesc = text ? CrossPromoDescriptor::parseResponse(text.value(), &why) : std::nullopt;
        if (!_currentDesc) {
            log_("Json parse error (" + (text ? why : text.error()) + ")");
            // Nothing shows this run; the next start fetches afresh instead of failing on it for good.
            if (auto st = f->remove(cache); !st) log_(st.error());
        }
        startRoutine(updateUI(false), "updateUI");
    } else {
        checkForUpdates();
    }
    if (logOn) log_("data path: " + (f->dir() / cache).string());
}

void CrossPromotionFeed::checkForUpdates() {
    // Set before the download starts, so a failed attempt also counts as this run's check.
    updatesChecked() = true;
    startRoutine(DownloadJsonDescriptor(), "DownloadJsonDescriptor");
}

Routine<> CrossPromotionFeed::DownloadJsonDescriptor() {
    // An address set on the component wins over the one in the app settings.
    std::string url = configFileUrl.empty() ? appInfo().crossPromotionUrl : configFileUrl;
    if (url.empty()) {
        if (logOn) log_("no descriptor address set; nothing to download");
        co_return;
    }
    WebResponse r = co_await net::web().get(url);
    if (!r.ok) {
        log_("WWW error: " + r.error);
        co_return;
    }
    if (logOn) log_("Descriptor downloaded");
    co_await takeDescriptor(r.text());
}

// The text is taken by value so that the routine owns it across its waits.
Routine<> CrossPromotionFeed::takeDescriptor(std::string responseJson) {
    std::string why;
    auto desc = CrossPromoDescriptor::parseResponse(responseJson, &why);
    if (!desc) {
        log_("Error parsing downloaded descriptor file (" + why + ")");
        co_return;
    }
    Files* f = files();
    if (!f) co_return;
    const char* cache = names().cacheFile;
    bool forceReplace = false;
    if (f->exists(cache)) {
        int oldVersion = _currentDesc ? _currentDesc->Version : 0;
        int oldCount = _currentDesc ? _currentDesc->AppsCount : 0;
        // With version 3 cached, a downloaded 3 stops here and a 4 goes on. A cache file without a
        // parsed descriptor is replaced whatever its version.
        if (_currentDesc && oldVersion >= desc->Version) {
            if (logOn) log_("Downloaded version is not new.");
            co_return;
        }
        // Going from five apps to three removes icons 3 and 4; icons 0 to 2 are left for updateUI
        // to overwrite.
        for (int i = desc->AppsCount; i < oldCount; ++i)
            if (f->exists(iconFile(i)))
                if (auto st = f->remove(iconFile(i)); !st) log_(st.error());
        // Under the new descriptor an index may mean another app, so an existing icon file no
        // longer proves that the right picture is cached.
        forceReplace = true;
    } else {
        if (logOn) log_("First time file load");
    }
    // Temp file, fsync, rename: a crash leaves the old descriptor or the new one.
    if (auto st = f->writeText(cache, responseJson); !st) {
        log_("descriptor not cached: " + st.error());
        co_return;
    }
    _currentDesc = std::move(desc);
    co_await updateUI(forceReplace);
}

// With forceReplace false only icons without a file are fetched; with true each one is fetched
// again.
Routine<> CrossPromotionFeed::updateUI(bool forceReplace) {
    if (!_currentDesc) {
        log_("desciptor is NULL");
        co_return;
    }
    Files* f = files();
    if (!f) co_return;
    for (int i = 0; i < _currentDesc->AppsCount; ++i) {
        if (!forceReplace && f->exists(iconFile(i))) continue;
        // Icons load one after another, and a failure is logged without stopping the rest.
        bool ok = co_await downloadImage(i);
        if (!ok) log_("Failded to load image");
    }

    // Any app but this one, uniformly (the same odds as drawing again until it differs).
    const std::string& own = appInfo().identifier;
    // With four apps and this one at index 1, the list is 0, 2, 3, and a draw of position 1 picks
    // app 2.
    std::vector<int> others;
    for (int i = 0; i < _currentDesc->AppsCount; ++i)
        if (_currentDesc->Items[static_cast<std::size_t>(i)].Id != own) others.push_back(i);
    if (others.empty()) {
        setShown(false);
        log_("no other app to show");
        co_return;
    }
    randomNumberofApps = others[static_cast<std::size_t>(Random::range(0, static_cast<int>(others.size())))];
    id = _currentDesc->Items[static_cast<std::size_t>(randomNumberofApps)].Id;
    setShown(true);

    auto bytes = f->readBytes(iconFile(randomNumberofApps));
    if (!bytes) co_return;
    auto picture = PixelImage::decodePng(bytes.value());
    if (!picture) {
        log_("cached icon " + iconFile(randomNumberofApps) + ": " + picture.error());
        co_return;
    }
    PromoImage->pixels = picture.value();

    std::string link = appInfo().storePage("/store/apps/details", id);
    // Listeners only add up: a second showing in this run leaves both on the control.
    std::string prefix = names().prefix;
    // The handler captures copies of the link and prefix, so a press depends neither on this feed
    // still existing nor on its current id.
    PlayBtn->onClick.add([link, prefix] {
        if (!isOpenableUrl(link)) {
            log(prefix + "no store address to open (\"" + link + "\")");
            return;
        }
        // The world is looked up at the press, since the one from the time of the showing may be
        // gone.
        World* w = World::currentOrNull();
        if (w && w->services().shell) w->services().shell->openUrl(link);
    });
    // A first download also arrives with forceReplace false, but its flag is already set, which
    // keeps the check from starting itself again.
    if (!forceReplace && !updatesChecked()) checkForUpdates();
}

Routine<bool> CrossPromotionFeed::downloadImage(int index) {
    const AppItem& item = _currentDesc->Items.at(static_cast<std::size_t>(index));
    // Copied because the address is still used after the wait, when the descriptor's entry may
    // have been replaced.
    std::string url = item.IconUrl;
    // The client refuses other schemes too; this says so in the feed's own words.
    if (!isOpenableUrl(url)) {
        log_("WWW error: icon " + std::to_string(index) + ": refused address \"" + url + "\" (only http and https)");
        co_return false;
    }
    WebResponse r = co_await net::web().get(url);
    if (!r.ok) {
        log_("WWW error: " + r.error);
        co_return false;
    }
    // Decoding here is only a test: the picture is dropped and the downloaded bytes are stored, to
    // be decoded again by updateUI.
    if (auto picture = PixelImage::decodePng(r.bytes); !picture) {
        log_("WWW error: " + url + ": " + picture.error());
        co_return false;
    }
    Files* f = files();
    if (!f) co_return false;
    if (auto st = f->writeBytes(iconFile(index), r.bytes); !st) {
        log_("icon not cached: " + st.error());
        co_return false;
    }
    co_return true;
}

}  // namespace game
