/*
 * Runs the main menu from its first-run questions to the jump into level selection. onEnable
 * subscribes to the daily calendar, and each claim comes back through OnClaimPrizeDailyReward,
 * which pays cash or writes unlock flags to Settings. Video rewards arrive later through static
 * handlers, which write to the store or Settings and, where cash is paid, refresh the menu found
 * by live(). The amount that can be doubled sits in coinsForDoubleReward, shared by the claim and
 * the double handler. Cash labels are read back from DatabaseManager, so a payment has to come
 * before the refresh.
 */
#include "frontend/MainMenuScript.h"

#include "frontend/SettingScript.h"

#include "monetise/Data_ZT.h"
#include "monetise/RewardedAdsController.h"
#include "platform/audio/Listener.h"
#include "platform/core/Log.h"
#include "platform/packages/DailyReward.h"
#include "platform/reflect/Reflection.h"
#include "platform/services/AppInfo.h"
#include "platform/services/Settings.h"
#include "platform/services/Shell.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/world/Scene.h"
#include "platform/world/World.h"
#include "sound/SoundManager.h"
#include "store/DatabaseManager.h"

namespace game {
using namespace plat;

namespace {

// Null when no world is running or it has no app service, so callers test the result before
// reading from it.
const AppInfo* appInfo() {
    World* w = World::currentOrNull();
    return w ? w->services().app.get() : nullptr;
}

// Only https pages leave the game from the menu; the shell refuses anything else on its own too.
void openPage(const std::string& url, std::string_view what) {
    // rfind with position 0 is a starts-with test. An empty address fails it too, so a page that
    // was never configured ends in this log line instead of reaching the shell.
    if (url.rfind("https://", 0) != 0) {
        log("MainMenuScript: no https address configured for the " + std::string(what));
        return;
    }
    World* w = World::currentOrNull();
    if (!w || !w->services().shell) {
        log("MainMenuScript: no shell to open " + url);
        return;
    }
    w->services().shell->openUrl(url);
}

// Shared by Decline and ConfirmExit. Without a shell the game keeps running and the request is
// just logged.
void quitApp() {
    World* w = World::currentOrNull();
    if (w && w->services().shell)
        w->services().shell->quit();
    else
        log("MainMenuScript: no shell to quit through");
}

}  // namespace

// Without app info the result is an empty string, which openPage then turns into a log line.
std::string MainMenuScript::appPageUrl() {
    const AppInfo* info = appInfo();
    return info ? info->storePage("/store/apps/details", info->identifier) : std::string();
}

std::string MainMenuScript::developerPageUrl() {
    const AppInfo* info = appInfo();
    return info ? info->storePage("/store/apps/developer", info->companyName) : std::string();
}

void MainMenuScript::showCash() { cashText->text = std::to_string(DatabaseManager::GetCash()); }

void MainMenuScript::showDailyCash() { dailyrewardCoinsText->text = std::to_string(DatabaseManager::GetCash()); }

// Static reward handlers go through this because a video may end when there is no menu left to
// update.
MainMenuScript* MainMenuScript::live() {
    const auto& menu = *instance;
    return menu ? menu.get() : nullptr;
}

// Day numbers start at 1 and list indices at 0, so day 3 lights todayMarks[2]. With no calendar,
// day is 0, which no i + 1 can equal, and every mark goes dark.
void MainMenuScript::markToday() {
    DailyReward* calendar = subscribed_.tryGet();
    const int day = calendar ? calendar->dayAvailable() : 0;
    for (int i = 0; i < todayMarks.size(); ++i) todayMarks[i]->setActive(i + 1 == day);
}

// --- lifecycle ---

void MainMenuScript::onCreate() {
    coinsForDoubleReward = 0;  // a new visit: nothing claimed yet to double
    // A stored value other than 0 means the age question was answered, so the panel stays closed.
    // Otherwise it opens and the hand is hidden again after 2 seconds.
    if (Settings::getInt("AgeVerify") != 0) {
        AgePanel->setActive(false);
    } else {
        AgePanel->setActive(true);
        callLater(&MainMenuScript::hidehand, 2.f, "hidehand");
    }
}

void MainMenuScript::onEnable() {
    Ref<DailyReward> source = dailyReward ? dailyReward : Ref<DailyReward>(findFirst<DailyReward>());
    if (!source) return;
    // Remembers the calendar actually subscribed to, which may be the one found in the scene and
    // not the dailyReward field. onDisable and markToday both work on this one.
    subscribed_ = source;
    // The handler captures this menu, so the token is kept for onDisable to remove it. Left in
    // place, a later claim would call into a disabled or closed menu, and enabling the menu again
    // would add a second handler and pay a prize twice.
    claimToken_ = source->claimed.add([this](int day) {
        World::current().guard(this, "OnClaimPrizeDailyReward", [&] { OnClaimPrizeDailyReward(day); });
    });
}

// When onEnable found no calendar there is nothing to remove, and the two resets are harmless.
void MainMenuScript::onDisable() {
    if (auto* s = subscribed_.raw()) s->claimed.remove(claimToken_);
    subscribed_.reset();
    claimToken_ = 0;
}

void MainMenuScript::onStart() {
    // From here on live() finds this menu, so reward handlers can refresh its labels.
    instance = Keep<MainMenuScript>(*this);
    // Without a sound service (a menu opened on its own) there is no music to start.
    if (auto sm = SoundManager::Instance()) {
        // Music that is already running is left alone, so it does not start over when the menu
        // opens.
        if (!sm->MainMenuSound->playing()) sm->MainMenuSound->play();
    }
    // First run before the volume, so a first menu is not muted by the unset key.
    if (Settings::getInt("g") == 0) {
        Settings::setInt("g", 1);
        Settings::setFloat("sound", 1.0f);
    }
    Listener::setVolume(Settings::getFloat("sound"));
    // Every run passes the menu: the graphics level chosen last time is in force.
    SettingScript::ApplyStoredQuality();
    showCash();
    // The privacy question returns on every visit until AcceptPrivacy has stored a 1.
    privacyDial->setActive(Settings::getInt("Privacy") == 0);
    // Double is offered once a cash prize was claimed, never before.
    doubleRewardBtn->interactable = false;
    // Reads subscribed_, so it depends on onEnable having chosen the calendar first.
    markToday();
}

// --- first run ---

void MainMenuScript::SetAgeText() {
    float v = ageSlider->value();
    // Ages are whole numbers on the slider; a fractional value keeps its decimals.
    const bool whole = v == static_cast<float>(static_cast<long long>(v));
    // A slider at 30 shows "30", 30.5 goes through formatNumber, and anything from 65 up shows
    // "65+".
    AgeText->text = v >= 65 ? "65+" : whole ? std::to_string(static_cast<long long>(v)) : formatNumber(v, true);
    // The confirm button is enabled once the slider has left 0, so an age has to be picked first.
    if (v > 0) OkBtnAgeSelector->interactable = true;
}

// Stores that the question was answered, not the age itself. onCreate reads the flag on the next
// visit.
void MainMenuScript::AgeConfirmed() { Settings::setInt("AgeVerify", 1); }

void MainMenuScript::AcceptPrivacy() {
    Settings::setInt("Privacy", 1);
    privacyDial->setActive(false);
}

void MainMenuScript::Decline() { quitApp(); }

void MainMenuScript::privacyLink() {
    const AppInfo* info = appInfo();
    openPage(info ? info->privacyUrl : std::string(), "privacy page");
}

void MainMenuScript::hidehand() { hand->setActive(false); }

// --- daily prize ---

void MainMenuScript::OnClaimPrizeDailyReward(int day) {
    markToday();  // claimed: today's card is no longer waiting
    // Cash days go through AddCashReward, which also arms the double offer. Days 2 and 7 unlock
    // things instead, so they switch the double button off. A day outside 1 to 7 pays nothing.
    switch (day) {
        case 1: AddCashReward(1000); break;
        case 2:
            // Vehicle index 1 is Crane in VehicleType.
            Settings::setInt("Vehicle1Status", 1);
            doubleRewardBtn->interactable = false;
            break;
        case 3: AddCashReward(5000); break;
        case 4: AddCashReward(10000); break;
        case 5: AddCashReward(15000); break;
        case 6: AddCashReward(20000); break;
        case 7:
            doubleRewardBtn->interactable = false;
            Settings::setInt("AllLevels", 1);
            // Covers Vehicle0Status through Vehicle15Status, sixteen keys, in addition to the
            // AllVehicles flag set below.
            for (int i = 0; i <= 15; ++i) Settings::setInt("Vehicle" + std::to_string(i) + "Status", 1);
            Settings::setInt("AllVehicles", 1);
            Settings::setInt("RemoveAds", 1);
            break;
        default: break;
    }
}

// Remembers the amount before paying, so that a double video can pay it once more: day 3 pays 5000
// here, and DoubleRewardAdded passes the same 5000 again. Both labels are refreshed after the
// payment because they read the cash back from the store.
void MainMenuScript::AddCashReward(int coins) {
    coinsForDoubleReward = coins;
    DatabaseManager::SetCash(coins);
    showCash();
    showDailyCash();
    doubleRewardBtn->interactable = true;
}

void MainMenuScript::DoubleRewardAdded() {
    DatabaseManager::SetCash(*coinsForDoubleReward);
    // One double per prize: a repeated reward of this kind pays nothing more.
    coinsForDoubleReward = 0;
    // The payment is already made at this point; what follows is display and is skipped when no
    // menu is live.
    if (auto* menu = live()) {
        menu->doubleRewardBtn->interactable = false;
        menu->showCash();
        menu->showDailyCash();
    }
}

// --- videos ---

void MainMenuScript::ShowRewardedVideo() {
    RewardedAdsController::Instance->ShowRewardedAd();
    Data_ZT::AdType = 2;
}

void MainMenuScript::ShowRewardedVideoFreeVehicle() {
    RewardedAdsController::Instance->ShowRewardedAd();
    Data_ZT::AdType = 17;
}

void MainMenuScript::ShowRewardedVideoforDoubleReward() {
    Data_ZT::AdType = 18;
    RewardedAdsController::Instance->ShowRewardedAd();
}

void MainMenuScript::AddCashOnRewardedVideo() {
    DatabaseManager::SetCash(1000);
    if (auto* menu = live()) menu->showCash();
}

// Reward kind 9 pays exactly what kind 2 pays.
void MainMenuScript::Add1000CashOnRewardedVideo() { AddCashOnRewardedVideo(); }

void MainMenuScript::SuccessRewardFreeVehicle() {
    Settings::setInt("freeVehicle", 1);
    // Vehicle index 4 is TransPortTruck in VehicleType.
    Settings::setInt("Vehicle4Status", 1);
}

// --- other controls ---

void MainMenuScript::PlayClicked() {
    // The loading object appears at once and stays up during the 2 seconds before the scene change
    // is requested.
    loading->setActive(true);
    callLater(&MainMenuScript::LoadNextScene, 2.f, "LoadNextScene");
}

void MainMenuScript::LoadNextScene() { Scenes::load("LevelSelection"); }
void MainMenuScript::LikeClicked() { openPage(appPageUrl(), "store page"); }
void MainMenuScript::MoreAppsClicked() { openPage(developerPageUrl(), "developer page"); }
void MainMenuScript::ShowExitdialouge() { ExitDialouge->setActive(true); }
void MainMenuScript::ConfirmExit() { quitApp(); }

// setActive reports failure through its result, so a missing scene leaves a log line.
void MainMenuScript::activeScene() {
    if (!Scenes::setActive("GameEnv")) log("MainMenuScript: \"GameEnv\" is not loaded");
}

// --- reflection ---

void MainMenuScript::describe(Schema<MainMenuScript>& s) {
    // The strings are the names reflection exposes, so renaming a member in C++ does not change
    // them, while changing a string breaks whatever refers to it. Process-wide members use
    // staticField and staticOp; the rest belong to one menu.
    s.staticField("instance", &instance);
    s.field("cashText", &MainMenuScript::cashText);
    s.field("dailyrewardCoinsText", &MainMenuScript::dailyrewardCoinsText);
    s.field("doubleRewardBtn", &MainMenuScript::doubleRewardBtn);
    s.staticField("coinsForDoubleReward", &coinsForDoubleReward);
    s.field("todayMarks", &MainMenuScript::todayMarks);
    s.field("AgePanel", &MainMenuScript::AgePanel);
    s.field("ageSlider", &MainMenuScript::ageSlider);
    s.field("AgeText", &MainMenuScript::AgeText);
    s.field("OkBtnAgeSelector", &MainMenuScript::OkBtnAgeSelector);
    s.field("hand", &MainMenuScript::hand);
    s.field("privacyDial", &MainMenuScript::privacyDial);
    s.field("ExitDialouge", &MainMenuScript::ExitDialouge);
    s.field("loading", &MainMenuScript::loading);
    s.field("dailyReward", &MainMenuScript::dailyReward);
    s.op("SetAgeText", &MainMenuScript::SetAgeText);
    s.op("AgeConfirmed", &MainMenuScript::AgeConfirmed);
    s.op("AcceptPrivacy", &MainMenuScript::AcceptPrivacy);
    s.op("Decline", &MainMenuScript::Decline);
    s.op("privacyLink", &MainMenuScript::privacyLink);
    s.op("hidehand", &MainMenuScript::hidehand);
    s.op("OnClaimPrizeDailyReward", &MainMenuScript::OnClaimPrizeDailyReward);
    s.op("AddCashReward", &MainMenuScript::AddCashReward);
    s.staticOp("DoubleRewardAdded", &MainMenuScript::DoubleRewardAdded);
    s.op("ShowRewardedVideo", &MainMenuScript::ShowRewardedVideo);
    s.op("ShowRewardedVideoFreeVehicle", &MainMenuScript::ShowRewardedVideoFreeVehicle);
    s.op("ShowRewardedVideoforDoubleReward", &MainMenuScript::ShowRewardedVideoforDoubleReward);
    s.staticOp("AddCashOnRewardedVideo", &MainMenuScript::AddCashOnRewardedVideo);
    s.staticOp("Add1000CashOnRewardedVideo", &MainMenuScript::Add1000CashOnRewardedVideo);
    s.staticOp("SuccessRewardFreeVehicle", &MainMenuScript::SuccessRewardFreeVehicle);
    s.op("PlayClicked", &MainMenuScript::PlayClicked);
    s.op("LoadNextScene", &MainMenuScript::LoadNextScene);
    s.op("LikeClicked", &MainMenuScript::LikeClicked);
    s.op("MoreAppsClicked", &MainMenuScript::MoreAppsClicked);
    s.op("ShowExitdialouge", &MainMenuScript::ShowExitdialouge);
    s.op("ConfirmExit", &MainMenuScript::ConfirmExit);
    s.op("activeScene", &MainMenuScript::activeScene);
    s.staticOp("appPageUrl", &MainMenuScript::appPageUrl);
    s.staticOp("developerPageUrl", &MainMenuScript::developerPageUrl);
}
GB_COMPONENT(MainMenuScript);

}  // namespace game
