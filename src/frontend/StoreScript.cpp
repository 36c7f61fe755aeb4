/*
 * Runs the video offers of the store panel. ShowRewardedAd copies the offer's goal and reward into
 * the process-wide pending_ before asking for the video, and WatchStatus later counts and pays
 * from that copy. The counts live in Settings, and the panel's texts are rebuilt from them.
 */
#include "frontend/StoreScript.h"

#include "monetise/Data_ZT.h"
#include "monetise/RewardedAdsController.h"
#include "platform/core/Log.h"
#include "platform/reflect/Reflection.h"
#include "platform/services/Settings.h"
#include "platform/ui/Text.h"
#include "store/DatabaseManager.h"

namespace game {
using namespace plat;

namespace {
std::string countKey(int n) { return "GetWatchVideo" + std::to_string(n); }
std::string progress(int watched, int needed) { return std::to_string(watched) + " / " + std::to_string(needed); }
}  // namespace

void StoreScript::showCash() {
    const std::string cash = std::to_string(DatabaseManager::GetCash());
    CoinsText->text = cash;
    moneytext->text = cash;
}

void StoreScript::onEnable() {
    showCash();
    // Lets the static WatchStatus reach the panel that was enabled last.
    instance = Keep<StoreScript>(*this);
    watchvideoCount[0]->text = progress(Settings::getInt(countKey(0)), numberOfvideo[0]);
    rewardText[0]->text = std::to_string(reward[0]);
}

void StoreScript::ShowRewardedAd(int no) {
    CurrentVideoNo = no;
    // An unknown offer aborts here, before a video is asked for.
    pending_ = PendingOffer{no, numberOfvideo[no], reward[no]};
    log("Show Rewarded AD : " + std::to_string(no));
    // Marks the video as reward kind 6, the kind WatchStatus handles.
    Data_ZT::AdType = 6;
    RewardedAdsController::Instance->ShowRewardedAd();
}

void StoreScript::WatchStatus() {
    const PendingOffer p = *pending_;
    // The default offer of -1 means no request was made in this run, so there is no goal to count
    // towards.
    if (p.offer < 0) {
        log("WatchStatus: no store offer was asked for; nothing counted");
        return;
    }
    const int n = p.offer;
    const int watched = Settings::getInt(countKey(n)) + 1;
    // Saved before the goal check, so progress below the goal is kept. With a goal of 3 and a
    // stored 2, watched is 3: the reward is paid, the count returns to 0 and the text reads "0 /
    // 3".
    Settings::setInt(countKey(n), watched);
    // At or past the goal: a count left above a lowered goal still pays instead of never again.
    if (watched >= p.needed) {
        DatabaseManager::SetCash(p.reward);
        Settings::setInt(countKey(n), 0);
    }
    // Counting and paying are finished here, so a closed store loses nothing but the text update.
    if (const auto& store = *instance) {
        store->watchvideoCount[n]->text = progress(Settings::getInt(countKey(n)), p.needed);
        store->showCash();
    }
    log(std::to_string(n));
}

void StoreScript::describe(Schema<StoreScript>& s) {
    s.staticField("instance", &instance);
    s.field("numberOfvideo", &StoreScript::numberOfvideo);
    s.field("reward", &StoreScript::reward);
    s.field("watchvideoCount", &StoreScript::watchvideoCount);
    s.field("rewardText", &StoreScript::rewardText);
    s.field("CoinsText", &StoreScript::CoinsText);
    s.field("moneytext", &StoreScript::moneytext);
    s.field("CurrentVideoNo", &StoreScript::CurrentVideoNo);
    s.op("ShowRewardedAd", &StoreScript::ShowRewardedAd);
    s.staticOp("WatchStatus", &StoreScript::WatchStatus);
}
GB_COMPONENT(StoreScript);

}  // namespace game
