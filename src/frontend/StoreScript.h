#pragma once
#include <string>

#include "platform/core/Handle.h"
#include "platform/core/ProcessStatic.h"
#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
class Text;
}  // namespace plat

namespace game {

// The store panel's video offers: offer n pays reward[n] cash once
// numberOfvideo[n] videos have been watched for it. The count per offer is
// stored in "GetWatchVideo<n>" and survives restarts.
class StoreScript : public plat::Behaviour {
public:
    static void describe(plat::Schema<StoreScript>& s);

    static inline plat::ProcessStatic<plat::Keep<StoreScript>> instance;

    plat::List<int> numberOfvideo;
    plat::List<int> reward;
    plat::List<plat::Ref<plat::Text>> watchvideoCount;
    plat::List<plat::Ref<plat::Text>> rewardText;
    plat::Ref<plat::Text> CoinsText, moneytext;
    int CurrentVideoNo = 0;

    void ShowRewardedAd(int no);
    // Reward kind 6: counts the video for the offer it was asked for, and pays
    // when its goal is reached, also when the store closed while it ran.
    static void WatchStatus();

    std::string typeName() const override { return "StoreScript"; }

protected:
    void onEnable() override;

private:
    // The offer a pending video counts for, taken from the panel at the request.
    struct PendingOffer {
        int offer = -1;  // none asked for yet
        int needed = 0, reward = 0;
    };
    static inline plat::ProcessStatic<PendingOffer> pending_{};

    void showCash();
};

}  // namespace game
