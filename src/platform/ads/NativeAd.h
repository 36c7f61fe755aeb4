#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdTypes.h"
#include "platform/core/Event.h"
#include "platform/ui/PixelImage.h"

namespace plat {

class SceneObject;

// A native ad of the primary network: the parts a panel lays out itself.
struct NativeAd {
    std::vector<std::shared_ptr<const PixelImage>> images;
    std::shared_ptr<const PixelImage> icon;
    std::shared_ptr<const PixelImage> adChoicesLogo;
    std::string headline, callToAction, body;
    // Makes `area` the ad's call-to-action area (its clicks go to the advertiser).
    std::function<void(SceneObject& area)> registerCallToAction;
    // Ends the ad; its parts stay readable.
    std::function<void()> destroy;
};

// Loads one native ad at a time; the events arrive on the main thread at a frame boundary.
class NativeLoader {
public:
    virtual ~NativeLoader() = default;
    virtual void load(AdRequest request) = 0;

    Event<std::shared_ptr<NativeAd>> loaded;
    Event<std::string> failed;
};

}  // namespace plat
