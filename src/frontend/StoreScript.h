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
    void WatchStatus();  // reward kind 6

    std::string typeName() const override { return "StoreScript"; }

protected:
    void onEnable() override;

private:
    void showCash();
};

}  // namespace game
