/*
 * Runs the mode panel and the level grid: it picks a mode, shows which levels are open, types out
 * the objective of the chosen level and passes the choice on to vehicle selection. The mode name
 * held in Selection drives everything, as it selects the level count and the settings key for the
 * unlocked levels. On start the mode is resolved first, then CheckMode rebuilds the grid from the
 * saved settings. Video unlocks run in two halves: a request method records what is wanted and
 * asks for the ad, and a reward method later stores the unlock and updates the screen if it is
 * still shown.
 */
#include "frontend/ChoicemodeSelection.h"

#include <charconv>

#include "frontend/ProController.h"
#include "frontend/VehicleSelectionScript.h"
#include "monetise/Data_ZT.h"
#include "monetise/RewardedAdsController.h"
#include "platform/audio/Listener.h"
#include "platform/core/Log.h"
#include "platform/data/Assets.h"
#include "platform/reflect/Reflection.h"
#include "platform/services/Settings.h"
#include "platform/ui/UiDriver.h"
#include "platform/world/Scene.h"
#include "platform/world/Transform.h"
#include "play/objectives.h"
#include "sound/SoundManager.h"
#include "store/DatabaseManager.h"
#include "store/Selection.h"

namespace game {
using namespace plat;

namespace {
// LevelObject and VideoLocks are indexed up to this count whatever the mode, so both lists need at
// least 15 entries.
constexpr int kGridCells = 15;
constexpr float kGridWidth = 4300;    // reference pixels, the same for every mode
constexpr float kTypingStep = 0.05f;  // seconds per character

// Builds for example "T_LevelsFirstMode". The value under it is the number of unlocked levels, so
// it is also the highest open level; a missing entry is read as 1.
std::string unlockedKey(const std::string& mode) { return "T_Levels" + mode; }

// The level asks for the count of the screen it was started from.
const bool levelCountRegistered =
    (Selection::setLevelCountReader([] { return (*ChoicemodeSelection::instance)->totalLevelCount; }), true);
}  // namespace

void ChoicemodeSelection::onStart() {
    // Published first, because the registered level count reader and the static reward methods
    // reach the screen through it.
    instance = Keep<ChoicemodeSelection>(*this);
    Listener::setVolume(Settings::getFloat("sound"));
    auto sound = SoundManager::Instance();
    // Music that is already playing carries on instead of starting again.
    if (!sound->MainMenuSound->playing()) sound->MainMenuSound->play();
    const std::string& mode = Selection::choiceModeName;
    // The mode index has to be set before CheckMode runs, since CheckMode ends up in
    // objectiveText, which looks the text up by modenum. A name that matches none of the three
    // leaves both the index and the level count as they were.
    if (mode == "FirstMode") {
        totalLevelCount = FirstModeLevels;
        Selection::modenum = 0;
    } else if (mode == "SecondMode") {
        totalLevelCount = SecondModeLevels;
        Selection::modenum = 1;
    } else if (mode == "ThirdMode") {
        totalLevelCount = ThirdModeLevels;
        Selection::modenum = 2;
    }
    CheckMode();
    CheckVideoLevelStatus();
    // Shows on the 2nd, 5th, 8th ... start; the counter moves on every start.
    custominterCount = Settings::getInt("CustomInter1");
    if (custominterCount % 3 == 1 && Settings::getInt("RemoveAds") == 0 && *networkReachable)
        CustomInter->setActive(true);
    Settings::setInt("CustomInter1", custominterCount + 1);
}

// Rebuilds the whole grid for the current mode and selects the highest unlocked level. With 4
// levels unlocked, cells 0 to 3 become clickable, the highlight goes to cell 3 and the description
// shows level 4.
void ChoicemodeSelection::CheckMode() {
    const std::string& mode = Selection::choiceModeName;
    if (mode == "FirstMode" || mode == "SecondMode" || mode == "ThirdMode") {
        totalLevelCount = mode == "FirstMode"    ? FirstModeLevels
                          : mode == "SecondMode" ? SecondModeLevels
                                                 : ThirdModeLevels;
        rect->setSize({kGridWidth, rect->size().y});
    }
    scrollRect->setHorizontalPosition(0);
    // The saved count serves both as the number of open cells and as the first selection. It
    // indexes buttons and Locks below, so it must stay within the size of those lists, and at
    // least 1 for the highlight.
    totalLevels = levelNo = Settings::getInt(unlockedKey(mode), 1);
    log("Total Levels : " + std::to_string(totalLevels));
    // All cells are hidden before the mode's own are shown, so none stay visible from a mode with
    // more levels.
    for (int i = 0; i < kGridCells; ++i) LevelObject[i]->setActive(false);
    for (int i = 0; i < totalLevelCount; ++i) {
        // The handler carries no level number; SelectLevel works it out from the name of the
        // clicked control.
        buttons[i]->onClick.add([this] { SelectLevel(); });
        LevelObject[i]->setActive(true);
    }
    // Every level of the mode is locked first, so that the next loop only has to open the unlocked
    // ones.
    for (int i = 0; i < totalLevelCount; ++i) {
        buttons[i]->interactable = false;
        Locks[i]->setActive(true);
    }
    for (int i = 0; i < totalLevels; ++i) {
        buttons[i]->interactable = true;
        Locks[i]->setActive(false);
    }
    moveGlow(levelNo - 1);
    DescriptionBoxFun(levelNo);
    // The two panels exclude each other: the mode panel shows while ischoicemode is false, the
    // level grid while it is true.
    ChoiceModeSelection->setActive(!*Selection::ischoicemode);
    ChoiceLevels->setActive(*Selection::ischoicemode);
    UnlockMode();
    CheckVideoLevelStatus();
}

// With both modes unlocked the second call to Activehover wins and entry 2 stays lit. With neither
// unlocked the hovers are not touched.
void ChoicemodeSelection::UnlockMode() {
    if (Settings::getInt("SecondModeUnlcoked") == 1) {
        SecondModeLock->setActive(false);
        Activehover(1);
    }
    if (Settings::getInt("ThirdModeUnlcoked") == 1) {
        ThirdModeLock->setActive(false);
        Activehover(2);
    }
}

// Turns all three hovers off before lighting one, so at most one is on; num must be 0 to 2.
void ChoicemodeSelection::Activehover(int num) {
    Hovers[0]->setActive(false);
    Hovers[1]->setActive(false);
    Hovers[2]->setActive(false);
    Hovers[num]->setActive(true);
}

// Moves the video marker to the level after the last unlocked one. With 4 unlocked it lands on
// index 4, which is level 5; once all levels of the mode are open, no cell is marked.
void ChoicemodeSelection::CheckVideoLevelStatus() {
    totalLevels = Settings::getInt(unlockedKey(Selection::choiceModeName), 1);
    for (int i = 0; i < kGridCells; ++i) VideoLocks[i]->setActive(false);
    // Only the first locked level carries the marker.
    if (totalLevels < totalLevelCount) VideoLocks[totalLevels]->setActive(true);
}

// Takes a cell index, not a level number. Position and scale are reset after the parent changes
// because both are relative to the new anchor.
void ChoicemodeSelection::moveGlow(int index) {
    Transform& anchor = Levels[index]->transform();
    Glow->transform().setParent(&anchor, false);
    if (auto* r = Glow->get<RectTransform>()) r->anchoredPosition = {0, 0};
    Glow->transform().setLocalScale({1, 1, 1});
}

// Turns the clicked control's name into a level: "12" selects level 12 and highlights cell 11. A
// rejected name or number returns before levelNo changes, so the previous selection stands.
void ChoicemodeSelection::SelectLevel() {
    SceneObject* control = UiDriver::clickedControl();
    std::string name = control ? control->name : std::string();
    int n = 0;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), n);
    // The whole name has to be a number. "12a" parses as 12 but stops before the end, and an empty
    // name, also used when there is no clicked control, fails to parse.
    if (ec != std::errc() || end != name.data() + name.size()) {
        log("SelectLevel: control \"" + name + "\" is not named with a level number");
        return;
    }
    if (n < 1 || n > Levels.size()) {
        log("SelectLevel: no cell for level " + std::to_string(n));
        return;
    }
    levelNo = n;
    moveGlow(n - 1);
    DescriptionBoxFun(n);
    buttonclick->play();
}

const std::string& ChoicemodeSelection::objectiveText(int mode, int level) {
    if (!objsLoaded_) {
        // Set before the attempt, so a failed load is logged once and not retried; later lookups
        // then go to the default table.
        objsLoaded_ = true;
        auto assets = Assets::current();
        if (!assets) {
            log("objective texts: no assets to read " + _objs + " from");
        } else if (auto table = objectives::load(*assets, _objs); !table) {
            log("objective texts: " + table.error());
        } else {
            objTexts_ = std::move(table.value());
        }
    }
    return objTexts_.text(mode, level);
}

// Restarts the description for a level number counted from 1.
void ChoicemodeSelection::DescriptionBoxFun(int current) {
    story.clear();
    D_Text->text.clear();
    // The previous typing routine must end before a new one starts, or both would append to D_Text
    // and mix their characters.
    stopAllRoutines();
    D_levelNo->text = "Level " + std::to_string(current);
    story = objectiveText(Selection::modenum, current);
    startRoutine(PlayText(), "PlayText");
}

Routine<> ChoicemodeSelection::PlayText() {
    // Works on its own copy, because DescriptionBoxFun clears and refills story. At 0.05 seconds
    // per character, a text of 40 takes about 2 seconds.
    const std::string text = story;
    for (char c : text) {
        D_Text->text += c;
        co_await seconds(kTypingStep);
    }
}

void ChoicemodeSelection::ChoiceModeClicked(const std::string& mode) {
    Selection::choiceModeName = mode;
    Selection::ischoicemode = true;
}
void ChoicemodeSelection::ChoiceModeNum(int num) { Selection::modenum = num; }
void ChoicemodeSelection::ChoiceModeStatus() { Selection::ischoicemode = true; }
void ChoicemodeSelection::NotChoiceMode() { Selection::ischoicemode = false; }

void ChoicemodeSelection::ActiveNextBtn() {
    NextBtn->setActive(true);
    ThirdModeLock->setActive(false);
    SecondModeLock->setActive(false);
}

// Shows the second mode's state: its lock and the next button are opposites, and the third mode's
// lock is hidden either way.
void ChoicemodeSelection::UnlockModeForSecondMode() {
    if (Settings::getInt("SecondModeUnlcoked") == 1) {
        SecondModeLock->setActive(false);
        ThirdModeLock->setActive(false);
        NextBtn->setActive(true);
    } else {
        SecondModeLock->setActive(true);
        NextBtn->setActive(false);
        ThirdModeLock->setActive(false);
    }
}

// The same arrangement for the third mode, with the second mode's lock hidden in both cases.
void ChoicemodeSelection::UnlockModeForThirdMode() {
    if (Settings::getInt("ThirdModeUnlcoked") == 1) {
        ThirdModeLock->setActive(false);
        NextBtn->setActive(true);
        SecondModeLock->setActive(false);
    } else {
        SecondModeLock->setActive(false);
        ThirdModeLock->setActive(true);
        NextBtn->setActive(false);
    }
}

void ChoicemodeSelection::WatchVideoToUnlockSecondMode() {
    // The reward kind has to be set before the ad is requested, as the request itself carries no
    // argument saying what is being unlocked.
    Data_ZT::AdType = 19;
    RewardedAdsController::Instance->ShowRewardedAd();
}

void ChoicemodeSelection::WatchVideoToUnlockThirdMode() {
    Data_ZT::AdType = 20;
    RewardedAdsController::Instance->ShowRewardedAd();
}

// num is the cell index, one less than the level: 4 asks for level 5.
void ChoicemodeSelection::WatchVideoToUnlockLevel(int num) {
    tempVideoLevelNo = num;
    Data_ZT::AdType = 14;
    RewardedAdsController::Instance->ShowRewardedAd();
}

void ChoicemodeSelection::NextClickedChoiceMode() {
    ChoiceLevels->setActive(false);
    // Level and vehicle type are stored before the vehicle panel opens, so both are in place by
    // then.
    DatabaseManager::SetLevelNo(levelNo, Selection::choiceModeName);
    Selection::PreviousNum = ProController::Instance->GetVehicleType(levelNo, Selection::choiceModeName);
    VehicleSelectionScript::instance->ShowVehicles();
}

void ChoicemodeSelection::LoadNextScene() { Scenes::load("GamePlay"); }

void ChoicemodeSelection::BackClicked() {
    loadingonBack->setActive(true);
    callLater(&ChoicemodeSelection::LoadPreviousScene, 2.f, "LoadPreviousScene");
    // Cleared so that CheckMode shows the mode panel, not the level grid, if the screen starts
    // again with the flag unchanged.
    Selection::ischoicemode = false;
}

void ChoicemodeSelection::LoadPreviousScene() { Scenes::load("MainMenu"); }

// Reward methods go through this check because instance can outlive the shown screen.
ChoicemodeSelection* ChoicemodeSelection::live() {
    const auto& screen = *instance;
    return screen ? screen.get() : nullptr;
}

// For cell 4 this opens that cell, saves 5 as the unlocked count and makes level 5 current. The
// save replaces the old count, which fits the marker sitting on the first locked level.
void ChoicemodeSelection::UnlockLevelOnVideo_Success() {
    const int cell = tempVideoLevelNo;
    ChoicemodeSelection* screen = live();
    if (screen) {
        // A cell the grid does not have aborts here, before anything is stored.
        screen->VideoLocks[cell]->setActive(false);
        screen->Locks[cell]->setActive(false);
        screen->buttons[cell]->interactable = true;
    }
    const int level = cell + 1;
    Settings::setInt(unlockedKey(Selection::choiceModeName), level);
    // Stored here too, so the new level is current even when no screen is left to select it.
    DatabaseManager::SetLevelNo(level, Selection::choiceModeName);
    if (screen) screen->SetLevelOnVideo(level);
}

// Gives the unlocked level the same highlight and description as a click, but without the click
// sound.
void ChoicemodeSelection::SetLevelOnVideo(int level) {
    levelNo = level;
    if (level < 1 || level > Levels.size()) {
        log("SetLevelOnVideo: no cell for level " + std::to_string(level));
        return;
    }
    moveGlow(level - 1);
    DescriptionBoxFun(level);
}

void ChoicemodeSelection::UnlockSecondModeOnVideo() {
    Settings::setInt("SecondModeUnlcoked", 1);
    // A newly opened mode begins with only level 1 unlocked.
    Settings::setInt("T_LevelsSecondMode", 1);
    ChoicemodeSelection* screen = live();
    if (!screen) return;
    screen->SecondModeLock->setActive(false);
    screen->ThirdModeLock->setActive(false);
    screen->NextBtn->setActive(true);
    for (int i = 0; i < kGridCells; ++i) screen->VideoLocks[i]->setActive(false);
    // Places the marker for the mode currently chosen, which need not be the one just unlocked.
    screen->CheckVideoLevelStatus();
}

void ChoicemodeSelection::UnlockThirdmodeOnVideo() {
    Settings::setInt("ThirdModeUnlcoked", 1);
    Settings::setInt("T_LevelsThirdMode", 1);
    ChoicemodeSelection* screen = live();
    if (!screen) return;
    screen->ThirdModeLock->setActive(false);
    screen->NextBtn->setActive(true);
    screen->SecondModeLock->setActive(false);
    for (int i = 0; i < kGridCells; ++i) screen->VideoLocks[i]->setActive(false);
    screen->CheckVideoLevelStatus();
}

void ChoicemodeSelection::WatchVideoToUnlcok(int num) {
    // The index is kept twice: UnlckMode opens the mode in modenumber, while ChoiceModeWatchStatus
    // counts for CurrentVideoNo.
    modenumber = num;
    CurrentVideoNo = num;
    // No reward kind of its own: the kind of the previous request applies.
    RewardedAdsController::Instance->ShowRewardedAd();
}

// Counts one watched video towards a mode. With 3 required, the label goes to "1 / 3" and "2 / 3";
// the third video resets the counter, unlocks the mode and leaves "0 / 3".
void ChoicemodeSelection::ChoiceModeWatchStatus() {
    int n = CurrentVideoNo;
    std::string key = "ChoiceVideo" + std::to_string(n);
    Settings::setInt(key, Settings::getInt(key) + 1);
    if (Settings::getInt(key) == numberOfvideo[n]) {
        Settings::setInt(key, 0);
        UnlckMode();
    }
    watchvideoCount[n]->text = std::to_string(Settings::getInt(key)) + " / " + std::to_string(numberOfvideo[n]);
}

void ChoicemodeSelection::UnlckMode() {
    int m = modenumber;
    Modes[m]->interactable = true;
    videobtnsforModes[m]->setActive(false);
    Settings::setInt("videomode" + std::to_string(m), 1);
}

// --- reflection ---
void ChoicemodeSelection::describe(Schema<ChoicemodeSelection>& s) {
    using C = ChoicemodeSelection;
    s.staticField("instance", &instance);
    // These three are stored in Selection and only registered under this class.
    s.staticField("choiceModeName", &Selection::choiceModeName);
    s.staticField("ischoicemode", &Selection::ischoicemode);
    s.staticField("modenum", &Selection::modenum);
    s.staticField("modenumber", &modenumber);
    s.staticField("networkReachable", &networkReachable);
    s.field("FirstModeLevels", &C::FirstModeLevels);
    s.field("SecondModeLevels", &C::SecondModeLevels);
    s.field("ThirdModeLevels", &C::ThirdModeLevels);
    s.field("LevelObject", &C::LevelObject);
    s.field("buttons", &C::buttons);
    s.field("Levels", &C::Levels);
    s.field("Locks", &C::Locks);
    s.field("VideoLocks", &C::VideoLocks);
    s.field("Glow", &C::Glow);
    s.field("D_levelNo", &C::D_levelNo);
    s.field("D_Text", &C::D_Text);
    s.field("_objs", &C::_objs);
    s.field("rect", &C::rect);
    s.field("scrollRect", &C::scrollRect);
    s.field("ChoiceModeSelection", &C::ChoiceModeSelection);
    s.field("ChoiceLevels", &C::ChoiceLevels);
    s.field("SecondModeLock", &C::SecondModeLock);
    s.field("ThirdModeLock", &C::ThirdModeLock);
    s.field("SecondModeLevelBtn", &C::SecondModeLevelBtn);
    s.field("ThirdModeLevelBtn", &C::ThirdModeLevelBtn);
    s.field("NextBtn", &C::NextBtn);
    s.field("Hovers", &C::Hovers);
    s.field("loadingonBack", &C::loadingonBack);
    s.field("buttonclick", &C::buttonclick);
    s.field("CustomInter", &C::CustomInter);
    s.field("Modes", &C::Modes);
    s.field("videobtnsforModes", &C::videobtnsforModes);
    s.field("numberOfvideo", &C::numberOfvideo);
    s.field("watchvideoCount", &C::watchvideoCount);
    s.field("totalLevelCount", &C::totalLevelCount);
    s.field("totalLevels", &C::totalLevels);
    s.field("levelNo", &C::levelNo);
    s.staticField("tempVideoLevelNo", &tempVideoLevelNo);
    s.field("story", &C::story);
    s.field("custominterCount", &C::custominterCount);
    s.field("CurrentVideoNo", &C::CurrentVideoNo);
    s.op("ChoiceModeClicked", &C::ChoiceModeClicked);
    s.op("ChoiceModeNum", &C::ChoiceModeNum);
    s.op("ChoiceModeStatus", &C::ChoiceModeStatus);
    s.op("NotChoiceMode", &C::NotChoiceMode);
    s.op("ActiveNextBtn", &C::ActiveNextBtn);
    s.op("UnlockModeForSecondMode", &C::UnlockModeForSecondMode);
    s.op("UnlockModeForThirdMode", &C::UnlockModeForThirdMode);
    s.op("WatchVideoToUnlockSecondMode", &C::WatchVideoToUnlockSecondMode);
    s.op("WatchVideoToUnlockThirdMode", &C::WatchVideoToUnlockThirdMode);
    s.op("WatchVideoToUnlockLevel", &C::WatchVideoToUnlockLevel);
    s.op("NextClickedChoiceMode", &C::NextClickedChoiceMode);
    s.op("LoadNextScene", &C::LoadNextScene);
    s.op("BackClicked", &C::BackClicked);
    s.op("LoadPreviousScene", &C::LoadPreviousScene);
    s.op("WatchVideoToUnlcok", &C::WatchVideoToUnlcok);
    s.op("ChoiceModeWatchStatus", &C::ChoiceModeWatchStatus);
    s.op("UnlckMode", &C::UnlckMode);
    s.op("CheckMode", &C::CheckMode);
    s.op("UnlockMode", &C::UnlockMode);
    s.op("Activehover", &C::Activehover);
    s.op("CheckVideoLevelStatus", &C::CheckVideoLevelStatus);
    s.op("SelectLevel", &C::SelectLevel);
    s.op("DescriptionBoxFun", &C::DescriptionBoxFun);
    s.op("SetLevelOnVideo", &C::SetLevelOnVideo);
    // Registered as static because a reward can arrive when no screen is live.
    s.staticOp("UnlockLevelOnVideo_Success", &C::UnlockLevelOnVideo_Success);
    s.staticOp("UnlockSecondModeOnVideo", &C::UnlockSecondModeOnVideo);
    s.staticOp("UnlockThirdmodeOnVideo", &C::UnlockThirdmodeOnVideo);
}
GB_COMPONENT(ChoicemodeSelection);

}  // namespace game
