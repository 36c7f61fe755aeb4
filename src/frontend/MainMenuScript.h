#pragma once
#include <string>

#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/core/ProcessStatic.h"
#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
class Text;
class Button;
class Slider;
class DailyReward;
}  // namespace plat

namespace game {

// The main menu: first-run age and privacy questions, cash, the daily prize
// with its double-cash video, the cash and free-vehicle videos, store and
// developer pages, exit, and play (on to "LevelSelection" after 2 s).
// It listens to the daily-reward component while enabled.
class MainMenuScript : public plat::Behaviour {
public:
    static void describe(plat::Schema<MainMenuScript>& s);

    static inline plat::ProcessStatic<plat::Keep<MainMenuScript>> instance;

    plat::Ref<plat::Text> cashText;
    plat::Ref<plat::Text> dailyrewardCoinsText;
    plat::Ref<plat::Button> doubleRewardBtn;
    // Cash of the last daily prize claimed during this visit; process-wide so
    // a double video that ends after the menu closed still pays it.
    static inline plat::ProcessStatic<int> coinsForDoubleReward{0};
    // One "today" mark per day card, shown on the day that can be claimed now.
    plat::List<plat::Ref<plat::SceneObject>> todayMarks;
    plat::Ref<plat::SceneObject> AgePanel;
    plat::Ref<plat::Slider> ageSlider;
    plat::Ref<plat::Text> AgeText;
    plat::Ref<plat::Button> OkBtnAgeSelector;
    plat::Ref<plat::SceneObject> hand;
    plat::Ref<plat::SceneObject> privacyDial;
    plat::Ref<plat::SceneObject> ExitDialouge;
    plat::Ref<plat::SceneObject> loading;
    // The calendar whose claims pay the daily prizes; the first one in the scene when unset.
    plat::Ref<plat::DailyReward> dailyReward;

    // --- first run ---
    void SetAgeText();
    void AgeConfirmed();
    void AcceptPrivacy();
    void Decline();
    void privacyLink();
    void hidehand();

    // --- daily prize ---
    void OnClaimPrizeDailyReward(int day);
    void AddCashReward(int coins);

    // --- videos ---
    void ShowRewardedVideo();
    void ShowRewardedVideoFreeVehicle();
    void ShowRewardedVideoforDoubleReward();
    // Reward handlers pay into the store whether or not the menu is still
    // shown (a video may end after it closed); a live menu shows the new cash.
    static void DoubleRewardAdded();           // reward kind 18
    static void AddCashOnRewardedVideo();      // reward kind 2
    static void Add1000CashOnRewardedVideo();  // reward kind 9
    static void SuccessRewardFreeVehicle();    // reward kind 17

    // --- other controls ---
    void PlayClicked();
    void LoadNextScene();
    void LikeClicked();
    void MoreAppsClicked();
    void ShowExitdialouge();
    void ConfirmExit();
    void activeScene();

    // The store's app-details page and developer page for the configured app
    // ("" when the store address is not configured); query values are percent-encoded.
    static std::string appPageUrl();
    static std::string developerPageUrl();

    std::string typeName() const override { return "MainMenuScript"; }

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onStart() override;

private:
    void showCash();
    void showDailyCash();
    void markToday();
    // The live menu, or nullptr once it closed.
    static MainMenuScript* live();
    plat::Event<int>::Token claimToken_ = 0;
    plat::Ref<plat::DailyReward> subscribed_;
};

}  // namespace game
