/*
 * Runs the two views of a rewarded video, the full-screen panel and the not-ready message, from
 * static calls that forward to Instance. videoStarted opens the panel, videoEnded closes it and
 * videoNotReady starts the message; onUpdate advances both timers, and refresh redraws the texts
 * and the bar. Without an Instance the static calls do nothing.
 */
#include "monetise/RewardVideoScreen.h"

#include <algorithm>
#include <cmath>

#include "monetise/Data_ZT.h"
#include "platform/reflect/Reflection.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/world/SceneObject.h"
#include "platform/world/World.h"

namespace game {

void RewardVideoScreen::onCreate() {
    if (!*Instance) Instance = plat::Ref<RewardVideoScreen>(*this);
    if (playing) playing->setActive(false);
    if (notReady) notReady->setActive(false);
}

void RewardVideoScreen::Playing(float seconds) {
    playing_ = true;
    // A negative length becomes 0, which refresh treats as unknown.
    length_ = std::max(seconds, 0.f);
    elapsed_ = 0;
    // The message's timer is cleared along with its view, since the panel takes over.
    messageLeft_ = 0;
    if (notReady) notReady->setActive(false);
    if (playing) playing->setActive(true);
    refresh();
}

// A repeated call changes nothing further, which matters because the give-up timer and the network
// can both end the same video.
void RewardVideoScreen::Close() {
    playing_ = false;
    if (playing) playing->setActive(false);
}

// Ignored while a video is marked as playing, so a caller reporting a failed show has to close the
// panel first.
void RewardVideoScreen::NotReady() {
    if (playing_) return;  // the video under way says enough
    messageLeft_ = messageSeconds;
    if (notReady) notReady->setActive(true);
}

void RewardVideoScreen::onUpdate() {
    // Videos run on the wall clock: a paused level still counts down.
    float dt = plat::Time::unscaledDelta();
    if (playing_) {
        elapsed_ += dt;
        refresh();
        // The later limit applies: with giveUpSeconds at 30, a 45 s video closes at 45 s, and a 15
        // s one at 30 s if no end was reported.
        if (elapsed_ >= std::max(giveUpSeconds, length_)) Close();
    }
    if (messageLeft_ > 0) {
        messageLeft_ -= dt;
        if (messageLeft_ <= 0 && notReady) notReady->setActive(false);
    }
}

void RewardVideoScreen::refresh() {
    // Read every frame: some screens store the kind just after asking for the video.
    if (reward) reward->text = rewardText(*Data_ZT::AdType);
    // Rounded up for display, so 2.3 s left reads "Ends in 3 s"; the 1e-4 taken off first keeps
    // 3.00005 from reading 4.
    float left = length_ - elapsed_;
    if (countdown) {
        if (length_ <= 0)
            countdown->text = "Playing...";
        else if (left > 0)
            countdown->text = "Ends in " + std::to_string(static_cast<int>(std::ceil(left - 1e-4f))) + " s";
        else
            countdown->text = "Finishing...";
    }
    // An unknown length leaves the bar empty and avoids a division by zero.
    if (progress) progress->setFillAmount(length_ > 0 ? elapsed_ / length_ : 0.f);
}

std::string RewardVideoScreen::rewardText(int kind) const {
    // The lists pair up by index, so entries past the end of the shorter one are ignored; for a
    // duplicate kind the first match wins.
    auto n = std::min(rewardKinds.size(), rewardTexts.size());
    for (std::size_t i = 0; i < n; ++i)
        if (rewardKinds[i] == kind) return "Reward: " + rewardTexts[i];
    return {};
}

void RewardVideoScreen::videoStarted(double seconds) {
    if (auto& s = *Instance) s->Playing(static_cast<float>(seconds));
}
void RewardVideoScreen::videoEnded() {
    if (auto& s = *Instance) s->Close();
}
void RewardVideoScreen::videoNotReady() {
    if (auto& s = *Instance) s->NotReady();
}

void RewardVideoScreen::describe(plat::Schema<RewardVideoScreen>& s) {
    s.field("playing", &RewardVideoScreen::playing);
    s.field("countdown", &RewardVideoScreen::countdown);
    s.field("reward", &RewardVideoScreen::reward);
    s.field("progress", &RewardVideoScreen::progress);
    s.field("notReady", &RewardVideoScreen::notReady);
    s.field("messageSeconds", &RewardVideoScreen::messageSeconds);
    s.field("giveUpSeconds", &RewardVideoScreen::giveUpSeconds);
    s.field("rewardKinds", &RewardVideoScreen::rewardKinds);
    s.field("rewardTexts", &RewardVideoScreen::rewardTexts);
    s.op("Playing", &RewardVideoScreen::Playing);
    s.op("Close", &RewardVideoScreen::Close);
    s.op("NotReady", &RewardVideoScreen::NotReady);
}
GB_COMPONENT(RewardVideoScreen);

}  // namespace game
