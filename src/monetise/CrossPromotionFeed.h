#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "monetise/CrossPromoDescriptor.h"
#include "platform/core/Handle.h"
#include "platform/time/Routine.h"
#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
class Image;
class Button;
class SceneObject;
class Files;
}  // namespace plat

namespace game {

// A cross-promotion feed: one other app of the publisher, its icon on
// `PromoImage` and its store page behind `PlayBtn`, from a descriptor cached in
// the data folder. It starts by itself at the panel's first frame: from the
// cache when there is one (then asks the server once per run and class),
// else from the server at once. A higher "Version" replaces the cache and
// fetches every icon again, one at a time. Writes are atomic, and a failed,
// partial, oversized or undecodable download never replaces what is cached.
// Icon addresses and store links must be http or https. Without a server the
// feed shows the cached app or stays hidden.
//
// The four handler classes differ only in their names (FeedNames).
class CrossPromotionFeed : public plat::Behaviour {
public:
    struct FeedNames {
        const char* prefix;      // of every log line: "SelfCrossPromo: "
        const char* cacheFile;   // the descriptor as downloaded
        const char* iconPrefix;  // icon of index i: iconPrefix + i + ".png"
    };

    std::string configFileUrl;  // empty: app.json "crossPromotionUrl"
    bool logOn = false;
    plat::Ref<plat::Image> PromoImage;
    plat::Ref<plat::Button> PlayBtn;
    // The close control; reflected as closeBtn or closeButton by the handler.
    plat::Ref<plat::SceneObject> closeControl;
    std::optional<CrossPromoDescriptor> _currentDesc;
    int randomNumberofApps = 0;
    std::string id;

    virtual const FeedNames& names() const = 0;
    std::string iconFile(int index) const;
    // Is `file` (a name in the data folder) one this feed writes: its cache or an icon?
    static bool writes(const FeedNames& feed, std::string_view file);

    void checkForUpdates();
    plat::Routine<> DownloadJsonDescriptor();
    // Takes a downloaded descriptor (updateMoreAppsPage of the self feed, updateNativeAds of the others).
    plat::Routine<> takeDescriptor(std::string responseJson);
    plat::Routine<> updateUI(bool forceReplace);
    plat::Routine<bool> downloadImage(int index);

protected:
    // This class's "asked the server in this run".
    virtual bool& updatesChecked() = 0;

    void onStart() override;

    template <class T>
    static void describeFeed(plat::Schema<T>& s, const char* closeName);

private:
    void log_(const std::string& line) const;
    void setShown(bool shown);
    plat::Files* files() const;
};

}  // namespace game
