#include "play/GamePlayScript.h"

#include <memory>

#include "monetise/AdNetwork_ZT.h"
#include "monetise/AdsIds_ZT.h"
#include "monetise/Data_ZT.h"
#include "monetise/RewardedAdsController.h"
#include "platform/audio/Listener.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/packages/CameraShake.h"
#include "platform/packages/OrbitCamera.h"
#include "platform/packages/ThirdPersonCharacter.h"
#include "platform/packages/VehicleCameraRig.h"
#include "platform/packages/VehicleController.h"
#include "platform/services/AppInfo.h"
#include "platform/services/Settings.h"
#include "platform/services/Shell.h"
#include "platform/time/Time.h"
#include "platform/time/Tween.h"
#include "platform/world/Scene.h"
#include "platform/world/World.h"
#include "play/AnalyticsEvent.h"
#include "play/Forward.h"
#include "sound/SoundManager.h"
#include "store/DatabaseManager.h"
#include "store/PrefsManger.h"
#include "store/Selection.h"

namespace game {
using namespace plat;

namespace {
constexpr int kExtensionPrice = 500;      // cash
constexpr float kExtensionSeconds = 300;  // both extensions add five minutes
constexpr float kTimeUpAt = 60;           // seconds left when the time-up dialog shows
constexpr int kCompletionPay = 2000;      // cash, plus the seconds used

// The sound service when one runs; a level loaded without the start scene plays silently.
SoundManager* sound() { return SoundManager::Instance().tryGet(); }

// Store identifiers are dotted names; anything else is percent-encoded so it cannot change the address.
std::string encodeQueryValue(const std::string& s) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : s) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
            c == '-') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

void sendAnalytics(Analytics::Status status) {
    AnalyticsEvent::Send(status, *Selection::choiceModeName, DatabaseManager::GetLevelNo());
}
}  // namespace

std::string GamePlayScript::ToMinuteSeconds(float time) {
    int t = static_cast<int>(time);  // truncates towards zero
    return std::to_string(t / 60) + (t % 60 < 10 ? " : 0" : " : ") + std::to_string(t % 60);
}

// --- lifecycle ---

void GamePlayScript::onCreate() {
    instance = Keep<GamePlayScript>(*this);
    Time::setScale(1);
    // The vehicle package reads the held pressure brake every physics step.
    VehicleController::pressureBrake = std::function<bool()>([] { return *isPressureBrake; });
}

void GamePlayScript::onEnable() {
    if (Settings::getInt("RemoveAds") == 0 && !*AdsIds_ZT::isHuaweiDevice) AdNetwork_ZT::RequestBanner();
}

void GamePlayScript::onDisable() {
    AdNetwork_ZT::DestroyBanner();
    if (auto* sm = sound()) sm->MainMenuSound->setVolume(Settings::getFloat("sound"));
}

void GamePlayScript::onStart() {
    sendAnalytics(Analytics::Status::Start);
    InWater = false;
    Listener::setVolume(Settings::getFloat("sound"));
    if (auto* sm = sound(); sm && !sm->MainMenuSound->playing()) {
        sm->MainMenuSound->play();
        sm->MainMenuSound->setVolume(Listener::volume() - 0.8f);  // clamps: silent below 0
    }
    GameStart = false;
    GameComplete = false;
    sandCount = 0;
    int n = DatabaseManager::GetLevelNo();
    levelText->text = "Level" + std::to_string(n);
    // A level number of 0 or past the table is a fault: the level has no time limit.
    totalTime = LevelTime[n - 1];
    currentTime = totalTime;
    currentLevel = n - 1;
    // The briefing shows this level's limit, not whatever the scene's label held.
    if (TimeText) TimeText->text = ToMinuteSeconds(*currentTime);
}

void GamePlayScript::GameStartFun() {
    GameStart = true;
    Time::setScale(1);
    Controls->setActive(true);
}

void GamePlayScript::onUpdate() {
    if (*GameStart && !*GameComplete && *currentTime > 0) {
        currentTime = *currentTime - Time::delta();
        TimeText->text = ToMinuteSeconds(*currentTime);
        if (*currentTime <= kTimeUpAt && !lessTime) {
            lessTime = true;
            TimeUpDialouge->setActive(true);
        }
    } else if (*GameStart && !*GameComplete && *currentTime <= 0) {
        ShowGameOver();
        GameComplete = true;
    }
    // Developer shortcut; never fires on devices without a keyboard.
    if (Input::getKeyDown(KeyCode::J)) ShowGameComplete();
}

// --- time-up dialog ---

void GamePlayScript::ShowTimeUpDialouge() { TimeUpDialouge->setActive(true); }

void GamePlayScript::Add10Minutes() {
    int c = Settings::getInt("Cash");
    if (c < kExtensionPrice) {
        startRoutine(NoCashNotice(), "NoCashNotice");
        return;
    }
    Settings::setInt("Cash", c - kExtensionPrice);
    CashText->text = std::to_string(c - kExtensionPrice);
    currentTime = *currentTime + kExtensionSeconds;
    TimeUpDialouge->setActive(false);
    lessTime = false;
}

Routine<> GamePlayScript::NoCashNotice() {
    NoCashimage->setActive(true);
    co_await seconds(1.5f);
    NoCashimage->setActive(false);
}

void GamePlayScript::ShowRewardedAd() {
    Data_ZT::AdType = 3;
    RewardedAdsController::Instance->ShowRewardedAd();
}

void GamePlayScript::Add10MintsOnVideo() {
    currentTime = *currentTime + kExtensionSeconds;
    TimeUpDialouge->setActive(false);
    lessTime = false;
}

void GamePlayScript::ShowTimeUpGameOver() {
    TimeUpDialouge->setActive(false);
    ShowGameOver();
}

void GamePlayScript::FillerFun(float val) { timeUpbar->setFillAmount(val); }

// --- failure ---

void GamePlayScript::silenceVehicles() {
    for (auto* o : findAllWithTag("mysounds")) o->setActive(false);
}

void GamePlayScript::ShowGameOver() {
    sendAnalytics(Analytics::Status::Fail);
    silenceVehicles();
    if (auto* sm = sound()) {
        sm->MainMenuSound->stop();
        sm->PlaySfx(sm->failedClip);
    }
    failedImg->setActive(true);
    GameComplete = true;
    Controls->setActive(false);
    callLater(&GamePlayScript::ShowAdGameOver, 1.f, "ShowAdGameOver");
}

void GamePlayScript::ShowAdGameOver() { callLater(&GamePlayScript::GameOverFun, 2.f, "GameOverFun"); }

void GamePlayScript::GameOverFun() {
    failedImg->setActive(false);
    FailDialog->setActive(true);
}

// --- completion ---

void GamePlayScript::ShowGameComplete() {
    GameCompleteSound->play();
    TimeUpDialouge->setActive(false);
    silenceVehicles();
    Controls->setActive(false);
    if (auto* sm = sound()) sm->MainMenuSound->stop();

    GameComplete = true;
    Map->setActive(false);
    MapCam->setActive(false);
    plat::VehicleCameraRig::rotating = true;

    callLater(&GamePlayScript::ActiveCompleteImg, 3.f, "ActiveCompleteImg");

    // Pay 2000 plus the whole seconds used.
    int c = Settings::getInt("Cash");
    int e = static_cast<int>(totalTime - *currentTime);
    CashText->text = std::to_string(kCompletionPay);
    CompleteTimeText->text = std::to_string(e);
    totalCoins = e + kCompletionPay;
    TotalCoinsText->text = std::to_string(totalCoins);
    Settings::setInt("Cash", c + totalCoins);

    sendAnalytics(Analytics::Status::Complete);

    if (!*Selection::ischoicemode) return;
    const std::string& mode = *Selection::choiceModeName;
    int u = Settings::getInt("T_Levels" + mode, 1);
    totalLevels = u;
    int n = DatabaseManager::GetLevelNo();
    if (n != u) return;  // an earlier level: nothing opens
    if (mode == "FirstMode" && u == 10) Settings::setInt("SecondModeUnlcoked", 1);
    if (mode == "SecondMode" && u == 10) Settings::setInt("ThirdModeUnlcoked", 1);
    if (n != Selection::totalLevelCount()) Settings::setInt("T_Levels" + mode, u + 1);
}

void GamePlayScript::ActiveCompleteImg() {
    completeImg->setActive(true);
    callLater(&GamePlayScript::ActiveFinalPoint, 2.f, "ActiveFinalPoint");
}

void GamePlayScript::ActiveFinalPoint() {
    FinalPoint->setActive(true);
    CarCam->setActive(false);
    completeImg->setActive(false);
    ContinueBtn->setActive(true);
}

void GamePlayScript::ShowAdGameComplete() {
    callLater(&GamePlayScript::GameCompleteFun, 1.f, "GameCompleteFun");
}

void GamePlayScript::GameCompleteFun() {
    CompleteDialog->setActive(true);
    completeImg->setActive(false);
}

void GamePlayScript::DoubleCashReward() {
    doubleCoins->interactable = false;
    TotalCoinsText->text = std::to_string(2 * totalCoins);
    Settings::setInt("Cash", Settings::getInt("Cash") + totalCoins);
}

// --- moving on ---

void GamePlayScript::NextClicked() {
    int n = DatabaseManager::GetLevelNo();
    currentLevel = n + 1;
    DatabaseManager::SetLevelNo(n + 1, *Selection::choiceModeName);
    if (Selection::totalLevelCount() < n + 1) {
        Selection::ischoicemode = false;
        startRoutine(LoadNextScene("LevelSelection"), "LoadNextScene");
    } else {
        Selection::ischoicemode = true;
        startRoutine(LoadNextScene("GamePlay"), "LoadNextScene");
    }
}

void GamePlayScript::SkipLevelOnVideo() {
    int u = Settings::getInt("T_Levels", 1);
    int n = DatabaseManager::GetLevelNo();
    currentLevel = n;
    if (u == n && n <= 10) Settings::setInt("T_Levels", u + 1);
    NextClicked();
}

void GamePlayScript::UnlockVehicleOnRewardedVideo() {
    Settings::setInt("Vehicle5Status", 1);
    PrefsManger::SetVehicleStatus(5, 1);
    if (!OnProWatchVideoVehicle->empty()) (*OnProWatchVideoVehicle)();
}

void GamePlayScript::RestartClicked() {
    Time::setScale(1);
    startRoutine(LoadNextScene("GamePlay"), "LoadNextScene");
}

void GamePlayScript::HomeClicked() {
    Time::setScale(1);
    startRoutine(LoadNextScene("MainMenu"), "LoadNextScene");
    Selection::ischoicemode = false;
}

Routine<> GamePlayScript::LoadNextScene(std::string levelName) {
    Loading->setActive(true);
    co_await seconds(2.f);
    Scenes::load(levelName);
}

void GamePlayScript::activeScene() { Scenes::setActive("GameEnv"); }

// --- pause, rate ---

void GamePlayScript::pausebuttonclicked() {
    if (auto* sm = sound()) sm->PlaySfx(sm->pausedClip);
    PauseDialouge->setActive(true);
    Time::setScale(0);
    Listener::setVolume(0);
}

void GamePlayScript::ResumeGame() {
    Time::setScale(1);
    Listener::setVolume(Settings::getFloat("sound"));
}

void GamePlayScript::LikeClicked() {
    auto& services = World::current().services();
    if (!services.app || services.app->identifier.empty() || !services.shell) {
        log("rate: no app identifier or shell; the store page was not opened");
        return;
    }
    std::string url = "https://" + StoreHost + "/store/apps/details?id=" + encodeQueryValue(services.app->identifier);
    // Marked as rated only when the page really opened, so a refused address asks again later.
    if (services.shell->openUrl(url)) Settings::setInt("AlreadyRated", 1);
}

// --- heads-up: control sets ---

void GamePlayScript::HideAllControls() {
    TruckControls->setActive(false);
    CraneControls->setActive(false);
    LifterControls->setActive(false);
    DiggerControls->setActive(false);
}

void GamePlayScript::ActiveCarControls() { CarControls->setActive(true); }
void GamePlayScript::HideCarControls() { CarControls->setActive(false); }

// --- heads-up: bars and counters ---

void GamePlayScript::FillFillerBar(float val) { Stonefiller->setFillAmount(val); }

void GamePlayScript::startBarTween(float from, float to) {
    std::weak_ptr<Object> self = weak_from_this();
    tweenValue(object(), from, to)
        .label("FillFillerBar")
        .onUpdate([self](float v) {
            auto p = self.lock();
            if (p && !p->destroyed()) static_cast<GamePlayScript*>(p.get())->FillFillerBar(v);
        });
}

void GamePlayScript::PlantsFun() {
    StoneFillerBg->setActive(true);
    if (auto* sm = sound()) sm->PlantsSound();
    sandCount += 1;
    Stonefiller->setFillAmount(Stonefiller->fillAmount() + 0.01f);
    if (sandCount < 100 || *GameComplete) return;
    GameComplete = true;
    startBarTween(Stonefiller->fillAmount(), 1.f);
    ShowGameComplete();
}

void GamePlayScript::SandFun() {
    StoneFillerBg->setActive(true);
    sandCount += 1;
    float f = Stonefiller->fillAmount();
    startBarTween(f, f + 0.2f);
    if (sandCount < 5 || *GameComplete) return;
    Sprint(false);
    GameComplete = true;
    startBarTween(Stonefiller->fillAmount(), 1.f);
    ShowGameComplete();
}

void GamePlayScript::CheckCount() {
    count += 1;
    objectsCounter->text = std::to_string(count);
    if (count == TotalCount) ShowGameComplete();
}

// --- heads-up: messages, fade, shake ---

void GamePlayScript::ShowText(std::string s) { startRoutine(ShowTextRoutine(std::move(s)), "ShowText"); }

Routine<> GamePlayScript::ShowTextRoutine(std::string s) {
    objText->text = s;
    co_await seconds(2.f);
    objText->text.clear();
}

void GamePlayScript::Fading() { startRoutine(FadingRoutine(), "Fading"); }

Routine<> GamePlayScript::FadingRoutine() {
    FadePanel->setActive(true);
    co_await seconds(1.5f);
    FadePanel->setActive(false);
}

void GamePlayScript::DoShake() { CamShake->addStress(0.15f); }

// --- heads-up: hints ---

Routine<> GamePlayScript::ActiveTruckHand() {
    if (!istreehandActive) {
        istreehandActive = true;
        TruckHand->setActive(true);
    }
    co_await seconds(3.f);
    TruckHand->setActive(false);
}

Routine<> GamePlayScript::ActiveTapHand() {
    co_await seconds(2.f);
    istreehandActive = true;
    co_await seconds(2.f);
}

void GamePlayScript::ActiveTreeHand() { istreehandActive = true; }

void GamePlayScript::startTruckHand() { startRoutine(ActiveTruckHand(), "ActiveTruckHand"); }
void GamePlayScript::startTapHand() { startRoutine(ActiveTapHand(), "ActiveTapHand"); }

// --- heads-up: actions forwarded to the machine or hero in use ---

void GamePlayScript::Sprint(bool status) {
    plat::ThirdPersonCharacter::sprint = status;
    if (auto* cam = findFirst<plat::OrbitCamera>(); cam && cam->speedEffect) cam->speedEffect->setActive(status);
    if (auto* sm = sound()) {
        if (status)
            sm->Nos->play();
        else
            sm->Nos->stop();
    }
}

void GamePlayScript::Shoot(bool status) {
    for (const char* type : {"MagicBeamScript", "StonesBrakeScript", "RoadMudScript"})
        forwardToInstance(type, "Shoot", status);
}

void GamePlayScript::RemoveStones() { forwardToInstance("StoneRemoveScript", "RemoveStone"); }

void GamePlayScript::CutterFun() { forwardToInstance("RotateCutter", "ActiveCutter"); }

void GamePlayScript::TreeCutFun(bool status) { forwardToInstance("CutTreeScript", "CutTreeFun", status); }

void GamePlayScript::SpeedUp() {
    if (Object* hero = liveInstance("HeroMovement")) {
        auto speed = Reflection::readField(*hero, "speed");
        auto maxSpeed = Reflection::readField(*hero, "MaxSpeed");
        auto step = Reflection::readField(*hero, "IncreaseSpeed");
        if (speed && maxSpeed && step && speed.value().is_number() && maxSpeed.value().is_number() &&
            step.value().is_number()) {
            float s = speed.value().get<float>();
            if (s < maxSpeed.value().get<float>()) {
                Json raised = s + step.value().get<float>();
                if (auto st = Reflection::writeField(*hero, "speed", raised, worldContext(World::current())); !st)
                    log("SpeedUp: " + st.error());
            }
        } else {
            log("SpeedUp: HeroMovement has no numeric speed, MaxSpeed and IncreaseSpeed");
        }
    }
    forwardToInstance("FlyModeSuperHero", "SpeedUp");
}

void GamePlayScript::PressureBrake(bool status) { isPressureBrake = status; }

// --- reflection ---

void GamePlayScript::describe(Schema<GamePlayScript>& s) {
    using G = GamePlayScript;
    s.staticField("instance", &instance);
    s.staticField("GameStart", &GameStart);
    s.staticField("GameComplete", &GameComplete);
    s.staticField("currentTime", &currentTime);
    s.staticField("InWater", &InWater);
    s.staticField("isPressureBrake", &isPressureBrake);

    s.field("LevelTime", &G::LevelTime);
    s.field("totalTime", &G::totalTime);
    s.field("currentLevel", &G::currentLevel);
    s.field("lessTime", &G::lessTime);
    s.field("totalCoins", &G::totalCoins);
    s.field("totalLevels", &G::totalLevels);
    s.field("sandCount", &G::sandCount);
    s.field("TimeText", &G::TimeText);
    s.field("levelText", &G::levelText);
    s.field("CashText", &G::CashText);
    s.field("CompleteTimeText", &G::CompleteTimeText);
    s.field("TotalCoinsText", &G::TotalCoinsText);
    s.field("doubleCoins", &G::doubleCoins);
    s.field("Controls", &G::Controls);
    s.field("PauseDialouge", &G::PauseDialouge);
    s.field("CompleteDialog", &G::CompleteDialog);
    s.field("FailDialog", &G::FailDialog);
    s.field("completeImg", &G::completeImg);
    s.field("failedImg", &G::failedImg);
    s.field("ContinueBtn", &G::ContinueBtn);
    s.field("FinalPoint", &G::FinalPoint);
    s.field("Map", &G::Map);
    s.field("MapCam", &G::MapCam);
    s.field("CarCam", &G::CarCam);
    s.field("TimeUpDialouge", &G::TimeUpDialouge);
    s.field("NoCashimage", &G::NoCashimage);
    s.field("timeUpbar", &G::timeUpbar);
    s.field("Loading", &G::Loading);
    s.field("GameCompleteSound", &G::GameCompleteSound);
    s.field("StoreHost", &G::StoreHost);

    s.field("TruckControls", &G::TruckControls);
    s.field("CraneControls", &G::CraneControls);
    s.field("LifterControls", &G::LifterControls);
    s.field("DiggerControls", &G::DiggerControls);
    s.field("PendulamCrane", &G::PendulamCrane);
    s.field("HukSlider", &G::HukSlider);
    s.field("CraneHandSlider", &G::CraneHandSlider);
    s.field("CamBtn", &G::CamBtn);
    s.field("CamGlow", &G::CamGlow);
    s.field("CarControls", &G::CarControls);
    s.field("filler", &G::filler);
    s.field("StoneFillerBg", &G::StoneFillerBg);
    s.field("Stonefiller", &G::Stonefiller);
    s.field("CountObjectPanel", &G::CountObjectPanel);
    s.field("objectsCounter", &G::objectsCounter);
    s.field("TotalobjectsCounterText", &G::TotalobjectsCounterText);
    s.field("count", &G::count);
    s.field("TotalCount", &G::TotalCount);
    s.field("SteelBarConnect", &G::SteelBarConnect);
    s.field("objText", &G::objText);
    s.field("FadePanel", &G::FadePanel);
    s.field("CamShake", &G::CamShake);
    s.field("TruckHand", &G::TruckHand);
    s.field("istreehandActive", &G::istreehandActive);
    s.field("CirclePointer", &G::CirclePointer);
    s.field("bucketObj", &G::bucketObj);
    s.field("bucketFiller", &G::bucketFiller);
    s.field("VideoBtnForHero", &G::VideoBtnForHero);
    s.field("Chingariyan", &G::Chingariyan);
    s.field("WoodParticles", &G::WoodParticles);

    s.op("ToMinuteSeconds", &G::ToMinuteSeconds);
    s.op("GameStartFun", &G::GameStartFun);
    s.op("pausebuttonclicked", &G::pausebuttonclicked);
    s.op("ResumeGame", &G::ResumeGame);
    s.op("NextClicked", &G::NextClicked);
    s.op("RestartClicked", &G::RestartClicked);
    s.op("HomeClicked", &G::HomeClicked);
    s.op("ShowAdGameComplete", &G::ShowAdGameComplete);
    s.op("Add10Minutes", &G::Add10Minutes);
    s.op("ShowRewardedAd", &G::ShowRewardedAd);
    s.op("ShowTimeUpGameOver", &G::ShowTimeUpGameOver);
    s.op("ShowTimeUpDialouge", &G::ShowTimeUpDialouge);
    s.op("LikeClicked", &G::LikeClicked);
    s.op("LaterClicked", &G::LaterClicked);
    s.op("OK_Click", &G::OK_Click);
    s.op("activeScene", &G::activeScene);
    s.op("FillerFun", &G::FillerFun);

    s.op("ShowGameComplete", &G::ShowGameComplete);
    s.op("ShowGameOver", &G::ShowGameOver);
    s.op("Add10MintsOnVideo", &G::Add10MintsOnVideo);
    s.op("UnlockVehicleOnRewardedVideo", &G::UnlockVehicleOnRewardedVideo);
    s.op("DoubleCashReward", &G::DoubleCashReward);
    s.op("SkipLevelOnVideo", &G::SkipLevelOnVideo);

    s.op("ActiveCompleteImg", &G::ActiveCompleteImg);
    s.op("ActiveFinalPoint", &G::ActiveFinalPoint);
    s.op("ShowAdGameOver", &G::ShowAdGameOver);
    s.op("GameOverFun", &G::GameOverFun);
    s.op("GameCompleteFun", &G::GameCompleteFun);

    s.op("HideAllControls", &G::HideAllControls);
    s.op("ActiveCarControls", &G::ActiveCarControls);
    s.op("HideCarControls", &G::HideCarControls);
    s.op("ActivePlayerControls", &G::ActivePlayerControls);
    s.op("HidePlayerControls", &G::HidePlayerControls);
    s.op("FillFillerBar", &G::FillFillerBar);
    s.op("PlantsFun", &G::PlantsFun);
    s.op("SandFun", &G::SandFun);
    s.op("HealtBarFun", &G::HealtBarFun);
    s.op("CheckCount", &G::CheckCount);
    s.op("ShowText", &G::ShowText);
    s.op("Fading", &G::Fading);
    s.op("DoShake", &G::DoShake);
    s.op("ActiveTruckHand", &G::startTruckHand);
    s.op("ActiveTapHand", &G::startTapHand);
    s.op("ActiveTreeHand", &G::ActiveTreeHand);
    s.op("Sprint", &G::Sprint);
    s.op("Shoot", &G::Shoot);
    s.op("RemoveStones", &G::RemoveStones);
    s.op("CutterFun", &G::CutterFun);
    s.op("TreeCutFun", &G::TreeCutFun);
    s.op("SpeedUp", &G::SpeedUp);
    s.op("PressureBrake", &G::PressureBrake);
}

GB_COMPONENT(GamePlayScript);

}  // namespace game
