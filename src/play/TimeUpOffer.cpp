/*
 * Offers extra level time for cash or a video, working on the level's widgets and the static
 * countdown. tick opens the dialog and sets lessTime, which keeps later frames from opening it
 * again. buy and extendOnVideo meet in extend, while decline closes the dialog and ends the level.
 */
#include "play/TimeUpOffer.h"

#include <string>

#include "monetise/Data_ZT.h"
#include "monetise/RewardedAdsController.h"
#include "platform/services/Settings.h"
#include "play/GamePlayScript.h"

namespace game {
using namespace plat;

namespace {
constexpr int kExtensionReward = 3;  // reward kind of the extension video
constexpr float kNoCashSeconds = 1.5f;
}  // namespace

void TimeUpOffer::tick() {
    if (*GamePlayScript::currentTime <= kShowAt && !level_.lessTime) {
        level_.lessTime = true;
        level_.TimeUpDialouge->setActive(true);
    }
}

void TimeUpOffer::show() { level_.TimeUpDialouge->setActive(true); }

void TimeUpOffer::buy() {
    int c = Settings::getInt("Cash");
    // Checked before anything is written, so the balance cannot drop below zero: 500 cash leaves
    // 0, 499 only shows the notice.
    if (c < kPrice) {
        level_.startRoutine(noCashNotice(), "NoCashNotice");
        return;
    }
    Settings::setInt("Cash", c - kPrice);
    level_.CashText->text = std::to_string(c - kPrice);
    extend();
}

Routine<> TimeUpOffer::noCashNotice() {
    level_.NoCashimage->setActive(true);
    co_await seconds(kNoCashSeconds);
    level_.NoCashimage->setActive(false);
}

void TimeUpOffer::requestVideo() {
    Data_ZT::AdType = kExtensionReward;
    RewardedAdsController::Instance->ShowRewardedAd();
}

void TimeUpOffer::extendOnVideo() { extend(); }

void TimeUpOffer::extend() {
    // With 60 seconds left this gives 360, above kShowAt, so clearing lessTime below does not
    // reopen the offer on the next tick.
    GamePlayScript::currentTime = *GamePlayScript::currentTime + kExtensionSeconds;
    level_.TimeUpDialouge->setActive(false);
    level_.lessTime = false;
}

void TimeUpOffer::decline() {
    level_.TimeUpDialouge->setActive(false);
    level_.ShowGameOver();
}

void TimeUpOffer::setBar(float fill) { level_.timeUpbar->setFillAmount(fill); }

}  // namespace game
