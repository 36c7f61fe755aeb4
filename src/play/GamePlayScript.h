#pragma once
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/core/ProcessStatic.h"
#include "platform/packages/CameraShake.h"
#include "platform/reflect/Reflection.h"
#include "platform/time/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/world/Behaviour.h"
#include "platform/world/SceneObject.h"
#include "play/HudBars.h"
#include "play/HudMessages.h"
#include "play/TimeUpOffer.h"

namespace game {

// The controller of one level in "GamePlay" and owner of its heads-up display.
//
// Lifecycle: the first frame reads the level number and its time limit and
// shows the briefing; GameStartFun starts the countdown; completion
// (ShowGameComplete) or failure (ShowGameOver, also at time out) sets
// GameComplete and stops it. A level completes and pays once: later requests
// of ShowGameComplete are logged and ignored.
// Delayed steps, routines and tweens count simulation time, so they stand
// still while the game is paused (time scale 0). Task scripts reach the
// controller through the static `instance`; classes of later packages are
// reached by name through reflection (play/Forward.h), so a missing one does
// nothing. The fields and operations here are what scenes and scripts see;
// the work of each group sits in its own class: pay and unlock in LevelPay,
// the time-up offer in TimeUpOffer, bars and counters in HudBars, messages,
// fades and hints in HudMessages.
class GamePlayScript : public plat::Behaviour {
public:
    // --- process-wide state ---
    static inline plat::ProcessStatic<plat::Keep<GamePlayScript>> instance;
    static inline plat::ProcessStatic<bool> GameStart{false};
    static inline plat::ProcessStatic<bool> GameComplete{false};
    static inline plat::ProcessStatic<float> currentTime{0.f};  // seconds left
    static inline plat::ProcessStatic<bool> InWater{false};
    // Held pressure brake; not reset by a level load.
    static inline plat::ProcessStatic<bool> isPressureBrake{false};
    // Raised after the in-level vehicle video was watched.
    static inline plat::ProcessStatic<plat::Event<>> OnProWatchVideoVehicle;
    // The pay of the last completion that double cash may still double (0: none).
    static inline plat::ProcessStatic<int> doublePending{0};

    // --- level lifecycle (scene settings) ---
    plat::List<float> LevelTime;  // seconds per level number - 1, shared by all modes
    float totalTime = 0;          // seconds
    int currentLevel = 0;
    bool lessTime = false;
    int totalCoins = 0;
    int totalLevels = 0;
    int sandCount = 0;
    plat::Ref<plat::Text> TimeText, levelText;
    plat::Ref<plat::Text> CashText, CompleteTimeText, TotalCoinsText;
    plat::Ref<plat::Button> doubleCoins;
    plat::Ref<plat::SceneObject> Controls;
    plat::Ref<plat::SceneObject> PauseDialouge, CompleteDialog, FailDialog;
    plat::Ref<plat::SceneObject> completeImg, failedImg;
    plat::Ref<plat::SceneObject> ContinueBtn, FinalPoint;
    plat::Ref<plat::SceneObject> Map, MapCam, CarCam;
    plat::Ref<plat::SceneObject> TimeUpDialouge;
    plat::Ref<plat::SceneObject> NoCashimage;
    plat::Ref<plat::Image> timeUpbar;
    plat::Ref<plat::SceneObject> Loading;
    plat::Ref<plat::AudioSource> GameCompleteSound;
    // Host of the store's app-details page opened by LikeClicked.
    std::string StoreHost = "store.groundbreak.example";

    // --- heads-up display (scene settings) ---
    plat::Ref<plat::SceneObject> TruckControls, CraneControls, LifterControls, DiggerControls;
    plat::Ref<plat::SceneObject> PendulamCrane, HukSlider, CraneHandSlider;
    plat::Ref<plat::SceneObject> CamBtn, CamGlow;
    plat::Ref<plat::SceneObject> CarControls;
    plat::Ref<plat::Image> filler;
    plat::Ref<plat::SceneObject> StoneFillerBg;
    plat::Ref<plat::Image> Stonefiller;
    plat::Ref<plat::SceneObject> CountObjectPanel;
    plat::Ref<plat::Text> objectsCounter, TotalobjectsCounterText;
    int count = 0;
    int TotalCount = 0;
    bool SteelBarConnect = false;
    plat::Ref<plat::Text> objText;
    plat::Ref<plat::SceneObject> FadePanel;
    plat::Ref<plat::CameraShake> CamShake;
    plat::Ref<plat::SceneObject> TruckHand;
    bool istreehandActive = false;
    plat::Ref<plat::SceneObject> CirclePointer;
    plat::Ref<plat::SceneObject> bucketObj;
    plat::Ref<plat::Image> bucketFiller;
    plat::Ref<plat::SceneObject> VideoBtnForHero;
    plat::Ref<plat::SceneObject> Chingariyan, WoodParticles;

    // "2 : 05" for 125.7 s: whole minutes, " : ", two-digit seconds.
    static std::string ToMinuteSeconds(float time);

    // --- bound to controls ---
    void GameStartFun();
    void pausebuttonclicked();
    void ResumeGame();
    void NextClicked();
    void RestartClicked();
    void HomeClicked();
    void ShowAdGameComplete();
    void Add10Minutes();
    void ShowRewardedAd();
    void ShowTimeUpGameOver();
    void ShowTimeUpDialouge();
    void LikeClicked();
    void LaterClicked() {}
    void OK_Click() {}
    void activeScene();
    void FillerFun(float val);

    // --- called by other code ---
    void ShowGameComplete();
    void ShowGameOver();
    void Add10MintsOnVideo();
    // Rewards that change stored progress are kept whether or not the level
    // still runs when the video ends; a live level also shows them.
    static void UnlockVehicleOnRewardedVideo();
    static void DoubleCashReward();
    static void SkipLevelOnVideo();

    // --- delayed steps (run by name) ---
    void ActiveCompleteImg();
    void ActiveFinalPoint();
    void ShowAdGameOver();
    void GameOverFun();
    void GameCompleteFun();

    // --- heads-up operations ---
    void HideAllControls();
    void ActiveCarControls();
    void HideCarControls();
    void ActivePlayerControls() {}
    void HidePlayerControls() {}
    void FillFillerBar(float val);
    void PlantsFun();
    void SandFun();
    void HealtBarFun(float) {}
    void CheckCount();
    void ShowText(std::string s);
    void Fading();
    void DoShake();
    // Hint routines, started by the caller on its own object:
    //   startRoutine(GamePlayScript::instance->ActiveTruckHand());
    plat::Routine<> ActiveTruckHand();
    plat::Routine<> ActiveTapHand();
    void ActiveTreeHand();
    void Sprint(bool status);
    void Shoot(bool status);
    void RemoveStones();
    void CutterFun();
    void TreeCutFun(bool status);
    void SpeedUp();
    void PressureBrake(bool status);

    // Scene moves: shows the loading overlay, loads `levelName` 2 s later.
    plat::Routine<> LoadNextScene(std::string levelName);

    static void describe(plat::Schema<GamePlayScript>& s);
    std::string typeName() const override { return "GamePlayScript"; }

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void onUpdate() override;

private:
    static void describeLevel(plat::Schema<GamePlayScript>& s);
    static void describeHud(plat::Schema<GamePlayScript>& s);
    static void describeLevelOps(plat::Schema<GamePlayScript>& s);
    static void describeHudOps(plat::Schema<GamePlayScript>& s);
    void silenceVehicles();
    // The hint routines run on the controller when a control or a script asks by name.
    void startTruckHand();
    void startTapHand();

    bool completed_ = false;  // ShowGameComplete has run for this level
    TimeUpOffer timeUp_{*this};
    HudBars bars_{*this};
    HudMessages messages_{*this};
};

}  // namespace game
