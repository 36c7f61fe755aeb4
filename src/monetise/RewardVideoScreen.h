#pragma once
#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/ProcessStatic.h"
#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
class SceneObject;
class Text;
class Image;
}  // namespace plat

namespace game {

// What the player sees of a rewarded video: while one plays, a full-screen
// panel (title, countdown, what the video pays) that takes every tap so none
// reaches the screen below; when none is ready, a short message instead of
// nothing. The ad networks draw nothing of their own here, so without it a
// video is seconds of an unchanged screen that ignores the player.
// Lives on a persistent canvas beside the rewarded-video controller; the first
// one created is the Instance the controller reports to.
//   { "type": "RewardVideoScreen", "playing": "./Playing", "countdown": "./Playing/Countdown",
//     "reward": "./Playing/Reward", "progress": "./Playing/Frame/Progress/Fill",
//     "notReady": "./NotReady", "messageSeconds": 2.5,
//     "rewardKinds": [7], "rewardTexts": ["+1000 cash"] }
class RewardVideoScreen : public plat::Behaviour {
public:
    static inline plat::ProcessStatic<plat::Ref<RewardVideoScreen>> Instance;

    plat::Ref<plat::SceneObject> playing;   // the full-screen panel
    plat::Ref<plat::Text> countdown;        // "Ends in 3 s"
    plat::Ref<plat::Text> reward;           // what the pending kind pays
    plat::Ref<plat::Image> progress;        // a filled bar over the video's length
    plat::Ref<plat::SceneObject> notReady;  // "Video not ready, try again later"
    float messageSeconds = 2.5f;            // how long the message stays
    // A network that never reports the end would keep the game covered: give up this long after the start.
    float giveUpSeconds = 30.f;
    // What each reward kind pays, in the player's words; a kind not listed shows no line.
    std::vector<int> rewardKinds;
    std::vector<std::string> rewardTexts;

    // A video started; `seconds` is its length when the network tells (0: unknown).
    void Playing(float seconds);
    // The network reported the video over (earned, skipped, closed or failed).
    void Close();
    // No video to show: the message for a while.
    void NotReady();
    bool isPlaying() const noexcept { return playing_; }

    // The Instance's, when there is one (tests and scenes without the screen have none).
    static void videoStarted(double seconds);
    static void videoEnded();
    static void videoNotReady();

    // The reward line for a kind.
    std::string rewardText(int kind) const;

    static void describe(plat::Schema<RewardVideoScreen>& s);
    std::string typeName() const override { return "RewardVideoScreen"; }

protected:
    void onCreate() override;
    void onUpdate() override;

private:
    void refresh();
    bool playing_ = false;
    float length_ = 0, elapsed_ = 0;
    float messageLeft_ = 0;
};

}  // namespace game
