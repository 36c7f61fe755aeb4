#pragma once
#include <string>

#include "monetise/CrossPromotionFeed.h"
#include "platform/core/ProcessStatic.h"

namespace plat {
template <class T>
class Schema;
}

namespace game {

// The publisher's other apps, one at a time, on a panel of the menu. A cross-promotion feed with its own
// cache ("Oblan_SelfCrossPromo.json", icons "SelfCrossPromo_" + i + ".png"), its own log prefix
// "SelfCrossPromo: " and its own once-per-run server check.
class SelfCrossPromotionHandler : public CrossPromotionFeed {
public:
    static inline plat::ProcessStatic<bool> _updatesChecked{false};

    static constexpr FeedNames kNames{"SelfCrossPromo: ", "Oblan_SelfCrossPromo.json", "SelfCrossPromo_"};
    const FeedNames& names() const override { return kNames; }
    static void describe(plat::Schema<SelfCrossPromotionHandler>& s);
    std::string typeName() const override { return "SelfCrossPromotionHandler"; }

protected:
    bool& updatesChecked() override { return *_updatesChecked; }
};

}  // namespace game
