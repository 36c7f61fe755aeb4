/*
 * Runs one level from briefing to result: clock, win and lose sequences, payment, scene changes
 * and heads-up display. onCreate and onStart reset the shared static state, GameStartFun opens
 * play, and onUpdate counts down until time runs out or ShowGameComplete is called. Both endings
 * set GameComplete, which stops the clock, and continue through delayed calls. Time-up, bar and
 * message work goes to timeUp_, bars_ and messages_, while machines and heroes are reached by name
 * through the forwarding helpers. Scene controls and other scripts come in through instance and
 * the reflected operations.
 */
#include "play/GamePlayScript.h"

#include <memory>

#include "monetise/AdNetwork_ZT.h"
#include "monetise/AdsIds_ZT.h"
#include "platform/audio/Listener.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/packages/OrbitCamera.h"
#include "platform/packages/ThirdPersonCharacter.h"
#include "platform/packages/VehicleCameraRig.h"
#include "platform/packages/VehicleController.h"
#include "platform/services/AppInfo.h"
#include "platform/services/Settings.h"
#include "platform/services/Shell.h"
#include "platform/time/Time.h"
#include "platform/world/Scene.h"
#include "platform/world/World.h"
#include "play/AnalyticsEvent.h"
#include "play/Describe.h"
#include "play/Forward.h"
#include "play/LevelPay.h"
#include "sound/SoundManager.h"
#include "store/DatabaseManager.h"
#include "store/PrefsManger.h"
#include "store/Selection.h"

namespace game {
using namespace plat;

namespace {
// The sound service when one runs; a level loaded without the start scene plays silently.
SoundManager* sound() { return SoundManager::Instance().tryGet(); }

// Mode and level are read at the moment of sending, so an event has to go out before the current
// level number is moved on.
void sendAnalytics(Analytics::Status status) {
    AnalyticsEvent::Send(status, *Selection::choiceModeName, DatabaseManager::GetLevelNo());
}
}  // namespace

// 125.9 gives "2 : 05" and 600 gives "10 : 00". A clock that overshoots to -0.01 truncates to 0
// and shows "0 : 00".
std::string GamePlayScript::ToMinuteSeconds(float time) {
    int t = static_cast<int>(time);  // truncates towards zero
    return std::to_string(t / 60) + (t % 60 < 10 ? " : 0" : " : ") + std::to_string(t % 60);
}

// --- lifecycle ---

void GamePlayScript::onCreate() {
    // Set at creation because other components, such as CarScript, dereference instance in their
    // onStart.
    instance = Keep<GamePlayScript>(*this);
    doublePending = 0;  // a new level: nothing paid yet to double
    // Pausing sets the scale to 0; without this reset a level entered after a pause could start
    // frozen.
    Time::setScale(1);
    // The vehicle package reads the held pressure brake every physics step.
    VehicleController::pressureBrake = std::function<bool()>([] { return *isPressureBrake; });
}

void GamePlayScript::onEnable() {
    if (Settings::getInt("RemoveAds") == 0 && !*AdsIds_ZT::isHuaweiDevice) AdNetwork_ZT::RequestBanner();
}

// The banner is destroyed whether or not onEnable asked for one. The music returns to the stored
// volume because onStart may have turned it down for the level.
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
        // With the stored volume at 1 the music plays at about 0.2; at 0.5 the result is -0.3,
        // which is silent.
        sm->MainMenuSound->setVolume(Listener::volume() - 0.8f);  // clamps: silent below 0
    }
    // Both flags are static and would carry over from the previous level. While GameStart is
    // false, onUpdate leaves the clock alone.
    GameStart = false;
    GameComplete = false;
    sandCount = 0;
    // Level numbers count from 1 and the table from 0, so level 3 takes its limit from
    // LevelTime[2].
    int n = DatabaseManager::GetLevelNo();
    levelText->text = "Level" + std::to_string(n);
    // A level number of 0 or past the table is a fault: the level has no time limit.
    totalTime = LevelTime[n - 1];
    currentTime = totalTime;
    currentLevel = n - 1;
    // The briefing shows this level's limit, not whatever the scene's label held.
    if (TimeText) TimeText->text = ToMinuteSeconds(*currentTime);
}

// Time spent on the briefing is not counted, because the countdown waits for this flag.
void GamePlayScript::GameStartFun() {
    GameStart = true;
    Time::setScale(1);
    Controls->setActive(true);
}

void GamePlayScript::onUpdate() {
    // The frame that crosses zero still updates the label and ticks the offer; failure comes a
    // frame later. With 0.01 s left and a 0.02 s frame the clock goes to -0.01, and the next
    // update calls ShowGameOver unless time was added in between.
    if (*GameStart && !*GameComplete && *currentTime > 0) {
        currentTime = *currentTime - Time::delta();
        TimeText->text = ToMinuteSeconds(*currentTime);
        timeUp_.tick();
    } else if (*GameStart && !*GameComplete && *currentTime <= 0) {
        ShowGameOver();
        // With this flag up neither branch runs again, so the clock starts the failure sequence
        // once.
        GameComplete = true;
    }
    // Developer shortcut; never fires on devices without a keyboard.
    if (Input::getKeyDown(KeyCode::J)) ShowGameComplete();
}

// --- time-up offer (TimeUpOffer) ---

void GamePlayScript::ShowTimeUpDialouge() { timeUp_.show(); }
void GamePlayScript::Add10Minutes() { timeUp_.buy(); }
void GamePlayScript::ShowRewardedAd() { timeUp_.requestVideo(); }
void GamePlayScript::Add10MintsOnVideo() { timeUp_.extendOnVideo(); }
void GamePlayScript::ShowTimeUpGameOver() { timeUp_.decline(); }
void GamePlayScript::FillerFun(float val) { timeUp_.setBar(val); }

// --- failure ---

void GamePlayScript::silenceVehicles() {
    // This switches off the whole tagged object, not just its audio, so the tag should not sit on
    // anything the result screens still need.
    for (auto* o : findAllWithTag("mysounds")) o->setActive(false);
}

// The failure image shows at once, ShowAdGameOver follows after 1 s and GameOverFun 2 s after
// that, so the dialog replaces the image about 3 s after the call.
void GamePlayScript::ShowGameOver() {
    sendAnalytics(Analytics::Status::Fail);
    silenceVehicles();
    if (auto* sm = sound()) {
        sm->MainMenuSound->stop();
        sm->PlaySfx(sm->failedClip);
    }
    // One dialog at a time: the time-up offer gives way to the failure.
    TimeUpDialouge->setActive(false);
    failedImg->setActive(true);
    // Set here as well as in onUpdate, because this method is also a reflected operation and the
    // clock must stop when it is called that way.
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
    // Several task scripts may report the same last placement; the level ends
    // and pays once, and the dialog keeps showing what was paid.
    if (completed_) {
        log("ShowGameComplete: the level is already complete");
        return;
    }
    // Kept apart from GameComplete, which a failure sets too. It goes up before any other work, so
    // a nested call made by one of the steps below ends at the check above.
    completed_ = true;
    GameCompleteSound->play();
    TimeUpDialouge->setActive(false);
    silenceVehicles();
    Controls->setActive(false);
    if (auto* sm = sound()) sm->MainMenuSound->stop();

    GameComplete = true;
    Map->setActive(false);
    MapCam->setActive(false);
    // The completion orbit goes round the machine, not round the cab seat.
    if (auto* rig = CarCam ? CarCam->get<plat::VehicleCameraRig>() : nullptr) rig->exitHoodView();
    // A static member, so it is set even when CarCam is missing or carries no rig.
    plat::VehicleCameraRig::rotating = true;

    // Starts the delayed chain: the completion image appears after 3 s, and the final point and
    // the continue button 2 s later. The payment below does not wait for it.
    callLater(&GamePlayScript::ActiveCompleteImg, 3.f, "ActiveCompleteImg");

    // Pay 2000 plus the whole seconds used.
    int used = LevelPay::secondsUsed(totalTime, *currentTime);
    // The labels show the parts and the sum separately. With a limit of 300 s and 180 s left, used
    // is 120 and the payment is 2120.
    CashText->text = std::to_string(LevelPay::kCompletionPay);
    CompleteTimeText->text = std::to_string(used);
    totalCoins = LevelPay::completionPay(used);
    TotalCoinsText->text = std::to_string(totalCoins);
    LevelPay::pay(totalCoins);
    // Holds exactly what was paid, for DoubleCashReward to pay a second time. The amount is static
    // and lasts until that reward takes it or the next level's onCreate clears it.
    doublePending = totalCoins;

    sendAnalytics(Analytics::Status::Complete);

    // With no result, totalLevels keeps its value and nothing is unlocked in this block;
    // unlockClassicAfter runs either way.
    if (auto open = LevelPay::furthestOpen()) {
        totalLevels = *open;
        LevelPay::unlockAfter(*open);
    }
    LevelPay::unlockClassicAfter();
}

void GamePlayScript::ActiveCompleteImg() {
    completeImg->setActive(true);
    callLater(&GamePlayScript::ActiveFinalPoint, 2.f, "ActiveFinalPoint");
}

void GamePlayScript::ActiveFinalPoint() {
    FinalPoint->setActive(true);
    // The camera stays on until this step because the completion orbit set up in ShowGameComplete
    // runs on it.
    CarCam->setActive(false);
    completeImg->setActive(false);
    ContinueBtn->setActive(true);
}

// The chain begun by ShowGameComplete ends at the continue button and does not call this. It is a
// reflected operation, and whoever invokes it gets the dialog 1 s later.
void GamePlayScript::ShowAdGameComplete() { callLater(&GamePlayScript::GameCompleteFun, 1.f, "GameCompleteFun"); }

void GamePlayScript::GameCompleteFun() {
    CompleteDialog->setActive(true);
    completeImg->setActive(false);
}

void GamePlayScript::DoubleCashReward() {
    // Copied before the static is cleared. If 2120 is pending, the first call pays another 2120
    // and shows 4240; a second call finds 0.
    const int pay = *doublePending;
    // One double per completion: a repeated reward of this kind pays nothing more.
    doublePending = 0;
    LevelPay::pay(pay);
    // The payment above needs no live level, but the labels do. The test on pay keeps a repeated
    // reward from overwriting the doubled total with 0.
    if (const auto& level = *instance; level && pay > 0) {
        level->doubleCoins->interactable = false;
        level->TotalCoinsText->text = std::to_string(2 * pay);
    }
}

// --- moving on ---

void GamePlayScript::NextClicked() {
    // Taken before advance() runs, so it counts from the level just played: after level 3 it is 4.
    currentLevel = DatabaseManager::GetLevelNo() + 1;
    bool inMode = LevelPay::advance();
    startRoutine(LoadNextScene(inMode ? "GamePlay" : "LevelSelection"), "LoadNextScene");
}

void GamePlayScript::SkipLevelOnVideo() {
    LevelPay::skipLevel();
    const auto& level = *instance;
    if (!level) return;  // the level was left: the unlock is kept, nothing to move on from
    level->currentLevel = DatabaseManager::GetLevelNo();
    level->NextClicked();
}

// The unlock of vehicle 5 is kept in two places, the setting and PrefsManger, and both must be
// written. The callback is optional and runs last, so a listener that reads either record finds
// the vehicle unlocked.
void GamePlayScript::UnlockVehicleOnRewardedVideo() {
    Settings::setInt("Vehicle5Status", 1);
    PrefsManger::SetVehicleStatus(5, 1);
    if (!OnProWatchVideoVehicle->empty()) (*OnProWatchVideoVehicle)();
}

void GamePlayScript::RestartClicked() {
    // The level may be paused at this point. The scale goes back to 1 before the routine begins
    // its timed wait.
    Time::setScale(1);
    startRoutine(LoadNextScene("GamePlay"), "LoadNextScene");
}

void GamePlayScript::HomeClicked() {
    Time::setScale(1);
    startRoutine(LoadNextScene("MainMenu"), "LoadNextScene");
    // The routine waits 2 s before it loads, so this flag is already cleared when the menu scene
    // comes up.
    Selection::ischoicemode = false;
}

// The name is taken by value because the routine resumes 2 s later, when a reference to the
// caller's temporary string would dangle. During the wait the loading panel is on screen.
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
    // The scale is what holds the level: onUpdate has no pause check of its own and just subtracts
    // the frame's delta.
    Time::setScale(0);
    Listener::setVolume(0);
}

// The volume is read from the settings again and not from a saved copy, so a change made during
// the pause takes effect. The pause dialog is not closed here.
void GamePlayScript::ResumeGame() {
    Time::setScale(1);
    Listener::setVolume(Settings::getFloat("sound"));
}

void GamePlayScript::LikeClicked() {
    auto& services = World::current().services();
    // Without an identifier the address would name no app, and without a shell nothing could open
    // it.
    if (!services.app || services.app->identifier.empty() || !services.shell) {
        log("rate: no app identifier or shell; the store page was not opened");
        return;
    }
    // Encoding keeps the identifier a single query value whatever characters it holds. The host is
    // a reflected field, so a scene can set it.
    std::string url =
        "https://" + StoreHost + "/store/apps/details?id=" + AppInfo::percentEncode(services.app->identifier);
    // Marked as rated only when the page really opened, so a refused address asks again later.
    if (services.shell->openUrl(url)) Settings::setInt("AlreadyRated", 1);
}

// --- heads-up: control sets ---

void GamePlayScript::HideAllControls() {
    // CarControls is not part of this set and has its own pair of methods. CarScript relies on
    // that: it calls this at its start and keeps the car controls until the meeting point is full.
    TruckControls->setActive(false);
    CraneControls->setActive(false);
    LifterControls->setActive(false);
    DiggerControls->setActive(false);
}

void GamePlayScript::ActiveCarControls() { CarControls->setActive(true); }
void GamePlayScript::HideCarControls() { CarControls->setActive(false); }

// --- heads-up: bars and counters (HudBars) ---

void GamePlayScript::FillFillerBar(float val) { bars_.setFill(val); }
void GamePlayScript::PlantsFun() { bars_.plant(); }
void GamePlayScript::SandFun() { bars_.sand(); }
// AreaScript calls this for each delivered body after retagging it, which keeps one body from
// being counted twice.
void GamePlayScript::CheckCount() { bars_.countObject(); }

// --- heads-up: messages, fade, shake, hints (HudMessages) ---

void GamePlayScript::ShowText(std::string s) { messages_.show(std::move(s)); }
void GamePlayScript::Fading() { messages_.fade(); }
void GamePlayScript::DoShake() { messages_.shake(); }
Routine<> GamePlayScript::ActiveTruckHand() { return messages_.truckHand(); }
Routine<> GamePlayScript::ActiveTapHand() { return messages_.tapHand(); }
void GamePlayScript::ActiveTreeHand() { istreehandActive = true; }
// ActiveTruckHand just returns a routine. This wrapper and the next start theirs on the
// controller, so the hints depend on its lifetime.
void GamePlayScript::startTruckHand() { startRoutine(ActiveTruckHand(), "ActiveTruckHand"); }
void GamePlayScript::startTapHand() { startRoutine(ActiveTapHand(), "ActiveTapHand"); }

// --- heads-up: actions forwarded to the machine or hero in use ---

void GamePlayScript::Sprint(bool status) {
    // True starts the sprint effects and false ends them, so a call with true needs a matching
    // false or the sound and the camera effect stay on.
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
    // A type with no live instance is skipped quietly, so one control serves whichever of the
    // three is in the level. If several are live, each gets the call.
    for (const char* type : {"MagicBeamScript", "StonesBrakeScript", "RoadMudScript"})
        forwardToInstance(type, "Shoot", status);
}

void GamePlayScript::RemoveStones() { forwardToInstance("StoneRemoveScript", "RemoveStone"); }

void GamePlayScript::CutterFun() { forwardToInstance("RotateCutter", "ActiveCutter"); }

void GamePlayScript::TreeCutFun(bool status) { forwardToInstance("CutTreeScript", "CutTreeFun", status); }

void GamePlayScript::SpeedUp() {
    // The hero's fields are read by name because its class is not included here.
    if (Object* hero = liveInstance("HeroMovement")) {
        auto speed = Reflection::readField(*hero, "speed");
        auto maxSpeed = Reflection::readField(*hero, "MaxSpeed");
        auto step = Reflection::readField(*hero, "IncreaseSpeed");
        // All three reads must succeed and be numeric before get<float>() is used on them.
        if (speed && maxSpeed && step && speed.value().is_number() && maxSpeed.value().is_number() &&
            step.value().is_number()) {
            float s = speed.value().get<float>();
            // With speed 8, MaxSpeed 10 and IncreaseSpeed 1 the hero goes to 9; at 10 nothing is
            // written.
            if (s < maxSpeed.value().get<float>()) {
                Json raised = s + step.value().get<float>();
                if (auto st = Reflection::writeField(*hero, "speed", raised, worldContext(World::current())); !st)
                    log("SpeedUp: " + st.error());
            }
        } else {
            log("SpeedUp: HeroMovement has no numeric speed, MaxSpeed and IncreaseSpeed");
        }
    }
    // Runs whether or not a HeroMovement was found; the flying hero raises its speed through its
    // own operation.
    forwardToInstance("FlyModeSuperHero", "SpeedUp");
}

// The vehicle package sees this through the function installed in onCreate, which reads the static
// flag at each call.
void GamePlayScript::PressureBrake(bool status) { isPressureBrake = status; }

// --- reflection ---

void GamePlayScript::describe(Schema<GamePlayScript>& s) {
    // A new member needs an entry in one of these four before scenes or scripts can reach it by
    // name.
    describeLevel(s);
    describeHud(s);
    describeLevelOps(s);
    describeHudOps(s);
}

void GamePlayScript::describeLevel(Schema<GamePlayScript>& s) {
    // The forwarding helpers find the live controller through this registered static, so it must
    // keep one of the names they look for.
    GB_STATIC(s, instance);
    GB_STATIC(s, GameStart);
    GB_STATIC(s, GameComplete);
    GB_STATIC(s, currentTime);
    GB_STATIC(s, InWater);
    GB_STATIC(s, isPressureBrake);
    GB_STATIC(s, doublePending);

    GB_FIELD(s, LevelTime);
    GB_FIELD(s, totalTime);
    GB_FIELD(s, currentLevel);
    GB_FIELD(s, lessTime);
    GB_FIELD(s, totalCoins);
    GB_FIELD(s, totalLevels);
    GB_FIELD(s, sandCount);
    GB_FIELD(s, TimeText);
    GB_FIELD(s, levelText);
    GB_FIELD(s, CashText);
    GB_FIELD(s, CompleteTimeText);
    GB_FIELD(s, TotalCoinsText);
    GB_FIELD(s, doubleCoins);
    GB_FIELD(s, Controls);
    GB_FIELD(s, PauseDialouge);
    GB_FIELD(s, CompleteDialog);
    GB_FIELD(s, FailDialog);
    GB_FIELD(s, completeImg);
    GB_FIELD(s, failedImg);
    GB_FIELD(s, ContinueBtn);
    GB_FIELD(s, FinalPoint);
    GB_FIELD(s, Map);
    GB_FIELD(s, MapCam);
    GB_FIELD(s, CarCam);
    GB_FIELD(s, TimeUpDialouge);
    GB_FIELD(s, NoCashimage);
    GB_FIELD(s, timeUpbar);
    GB_FIELD(s, Loading);
    GB_FIELD(s, GameCompleteSound);
    GB_FIELD(s, StoreHost);
}

void GamePlayScript::describeHud(Schema<GamePlayScript>& s) {
    GB_FIELD(s, TruckControls);
    GB_FIELD(s, CraneControls);
    GB_FIELD(s, LifterControls);
    GB_FIELD(s, DiggerControls);
    GB_FIELD(s, PendulamCrane);
    GB_FIELD(s, HukSlider);
    GB_FIELD(s, CraneHandSlider);
    GB_FIELD(s, CamBtn);
    GB_FIELD(s, CamGlow);
    GB_FIELD(s, CarControls);
    GB_FIELD(s, filler);
    GB_FIELD(s, StoneFillerBg);
    GB_FIELD(s, Stonefiller);
    GB_FIELD(s, CountObjectPanel);
    GB_FIELD(s, objectsCounter);
    GB_FIELD(s, TotalobjectsCounterText);
    GB_FIELD(s, count);
    GB_FIELD(s, TotalCount);
    GB_FIELD(s, SteelBarConnect);
    GB_FIELD(s, objText);
    GB_FIELD(s, FadePanel);
    GB_FIELD(s, CamShake);
    GB_FIELD(s, TruckHand);
    GB_FIELD(s, istreehandActive);
    GB_FIELD(s, CirclePointer);
    GB_FIELD(s, bucketObj);
    GB_FIELD(s, bucketFiller);
    GB_FIELD(s, VideoBtnForHero);
    GB_FIELD(s, Chingariyan);
    GB_FIELD(s, WoodParticles);
}

void GamePlayScript::describeLevelOps(Schema<GamePlayScript>& s) {
    GB_OP(s, ToMinuteSeconds);
    GB_OP(s, GameStartFun);
    GB_OP(s, pausebuttonclicked);
    GB_OP(s, ResumeGame);
    GB_OP(s, NextClicked);
    GB_OP(s, RestartClicked);
    GB_OP(s, HomeClicked);
    GB_OP(s, ShowAdGameComplete);
    GB_OP(s, Add10Minutes);
    GB_OP(s, ShowRewardedAd);
    GB_OP(s, ShowTimeUpGameOver);
    GB_OP(s, ShowTimeUpDialouge);
    GB_OP(s, LikeClicked);
    GB_OP(s, LaterClicked);
    GB_OP(s, OK_Click);
    GB_OP(s, activeScene);
    GB_OP(s, FillerFun);

    GB_OP(s, ShowGameComplete);
    GB_OP(s, ShowGameOver);
    GB_OP(s, Add10MintsOnVideo);
    // Registered as static because these rewards can arrive when no controller is live; the
    // methods check instance themselves where they need one.
    s.staticOp("UnlockVehicleOnRewardedVideo", &GamePlayScript::UnlockVehicleOnRewardedVideo);
    s.staticOp("DoubleCashReward", &GamePlayScript::DoubleCashReward);
    s.staticOp("SkipLevelOnVideo", &GamePlayScript::SkipLevelOnVideo);

    // The steps of the delayed chains are registered too, so a caller can enter a sequence
    // partway, and the later steps still follow from there.
    GB_OP(s, ActiveCompleteImg);
    GB_OP(s, ActiveFinalPoint);
    GB_OP(s, ShowAdGameOver);
    GB_OP(s, GameOverFun);
    GB_OP(s, GameCompleteFun);
}

void GamePlayScript::describeHudOps(Schema<GamePlayScript>& s) {
    GB_OP(s, HideAllControls);
    GB_OP(s, ActiveCarControls);
    GB_OP(s, HideCarControls);
    GB_OP(s, ActivePlayerControls);
    GB_OP(s, HidePlayerControls);
    GB_OP(s, FillFillerBar);
    GB_OP(s, PlantsFun);
    GB_OP(s, SandFun);
    GB_OP(s, HealtBarFun);
    GB_OP(s, CheckCount);
    GB_OP(s, ShowText);
    GB_OP(s, Fading);
    GB_OP(s, DoShake);
    // The hint routines run on the controller when a control or a script asks by name.
    s.op("ActiveTruckHand", &GamePlayScript::startTruckHand);
    s.op("ActiveTapHand", &GamePlayScript::startTapHand);
    GB_OP(s, ActiveTreeHand);
    GB_OP(s, Sprint);
    GB_OP(s, Shoot);
    GB_OP(s, RemoveStones);
    GB_OP(s, CutterFun);
    GB_OP(s, TreeCutFun);
    GB_OP(s, SpeedUp);
    GB_OP(s, PressureBrake);
}

GB_COMPONENT(GamePlayScript);

}  // namespace game
