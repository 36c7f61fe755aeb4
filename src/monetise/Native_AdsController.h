#pragma once
#include <memory>
#include <string>

#include "platform/core/Handle.h"
#include "platform/core/ProcessStatic.h"
#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
class SceneObject;
class Image;
class Text;
class NativeLoader;
struct NativeAd;
}  // namespace plat

namespace game {

// A native-ad panel: each time it is enabled it hides the panel and asks the
// primary network for an ad (unless one is loading); a loaded ad fills the
// image, headline, call-to-action and body, and the panel shows. Nothing on a
// Huawei or Honor device, nor once ads are removed.
class Native_AdsController : public plat::Behaviour {
public:
    static inline plat::ProcessStatic<std::string> nativeAdsID{""};  // from AdsIds_ZT

    int adStatus = 0;  // 0 none, 1 loaded, 2 loading, 3 failed
    bool unifiedNativeAdLoaded = false;
    std::shared_ptr<plat::NativeAd> nativeAd;     // the ad last loaded
    std::shared_ptr<plat::NativeAd> newNativeAd;  // the ad shown
    plat::Ref<plat::Image> mainImage, adChoice;
    plat::Ref<plat::Text> headline, text_btn, mainBodyText;
    plat::Ref<plat::SceneObject> nativePanel;

    void RequestNativeAd();

    static void describe(plat::Schema<Native_AdsController>& s);
    std::string typeName() const override { return "Native_AdsController"; }

protected:
    void onEnable() override;
    void onUpdate() override;

private:
    void ShowNativeAd();
    std::unique_ptr<plat::NativeLoader> loader_;
};

}  // namespace game
