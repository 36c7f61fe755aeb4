/*
 * Follows the native ad controller from its request to a filled panel, a refusal to ask, or a
 * failure and a new attempt. NativePanel builds the images and texts the controller writes to, and
 * open() activates the root, which sets off the request. The tests then advance simulated time
 * past the load and compare adStatus, the panel and the network's load count.
 */
#include "monetise/Native_AdsController.h"

#include <gtest/gtest.h>

#include "monetise/AdsIds_ZT.h"
#include "platform/ads/SimulatedAds.h"
#include "platform/testing/Harness.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace game;
using namespace plat;
using plat::testing::Harness;

namespace {
struct NativePanel {
    Harness h;
    SceneObject* panel = nullptr;
    Native_AdsController* ads = nullptr;

    // The fill rate must be in place before open(), which already sends the request: 1.0 lets the
    // ad load, 0.0 makes it fail. The current configuration is copied and changed so that its
    // other values stay.
    explicit NativePanel(double fillRate = 1.0) {
        auto c = h.ads().config();
        c.fillRate = fillRate;
        h.ads().setConfig(c);
    }
    Native_AdsController& open() {
        auto& root = h.object("Native");
        // Kept inactive until the references below are set; otherwise the controller could start
        // with an empty panel and texts.
        root.setActive(false);
        panel = &h.object("Panel", &root.transform());
        auto text = [&](const char* name, Transform* parent) -> Text& {
            auto& o = h.object(name, parent);
            return o.add<Text>();
        };
        auto& cta = h.object("CallToAction", &panel->transform());
        auto& c = root.add<Native_AdsController>();
        c.mainImage = Ref<Image>(h.object("MainImage", &panel->transform()).add<Image>());
        c.adChoice = Ref<Image>(h.object("AdChoice", &panel->transform()).add<Image>());
        c.headline = Ref<Text>(text("Headline", &panel->transform()));
        c.text_btn = Ref<Text>(text("Label", &cta.transform()));
        c.mainBodyText = Ref<Text>(text("Body", &panel->transform()));
        c.nativePanel = Ref<SceneObject>(*panel);
        root.setActive(true);
        ads = &c;
        return c;
    }
};
}  // namespace

TEST(Native_AdsController, ALoadedAdFillsAndShowsThePanel) {
    NativePanel p;
    auto& c = p.open();
    EXPECT_FALSE(p.panel->activeSelf());
    // The values seen in these tests are 0 for nothing requested, 1 for an ad on the panel, 2 for
    // loading and 3 for failed.
    EXPECT_EQ(c.adStatus, 2);
    p.h.runFor(1.1);
    EXPECT_EQ(c.adStatus, 1);
    EXPECT_TRUE(p.panel->activeSelf());
    EXPECT_FALSE(c.unifiedNativeAdLoaded);
    EXPECT_EQ(c.headline->text, "Tower Crane Tycoon");
    EXPECT_EQ(c.text_btn->text, "Install");
    EXPECT_FALSE(c.mainBodyText->text.empty());
    EXPECT_TRUE(c.mainImage->pixels);
    EXPECT_TRUE(c.adChoice->pixels);
    EXPECT_EQ(c.newNativeAd, c.nativeAd);
}

TEST(Native_AdsController, NothingWithRemovedAdsOrOnAHuaweiDevice) {
    // One condition per pass, each on a new panel: the stored setting first, then the device flag.
    // Either alone must keep the load count at 0.
    for (int which = 0; which < 2; ++which) {
        NativePanel p;
        if (which == 0) p.h.settings().setInt("RemoveAds", 1);
        if (which == 1) AdsIds_ZT::isHuaweiDevice = true;
        auto& c = p.open();
        p.h.runFor(2);
        EXPECT_EQ(c.adStatus, 0);
        EXPECT_EQ(p.h.ads().counts().nativeLoads, 0);
    }
}

TEST(Native_AdsController, AnAdLoadingIsNotAskedForTwiceAndAFailureAsksAgain) {
    NativePanel p(0.0);
    auto& c = p.open();
    // Switching the object off and on enables the controller again, the moment at which it decides
    // whether to request. At status 2 the count stays 1; at status 3, below, the same switch
    // raises it to 2.
    c.object().setActive(false);
    c.object().setActive(true);
    EXPECT_EQ(p.h.ads().counts().nativeLoads, 1) << "status 2: still loading";
    p.h.runFor(1.1);
    EXPECT_EQ(c.adStatus, 3);
    EXPECT_FALSE(p.panel->activeSelf());
    c.object().setActive(false);
    c.object().setActive(true);
    EXPECT_EQ(p.h.ads().counts().nativeLoads, 2);
}
