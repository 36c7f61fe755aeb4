#pragma once
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Handle.h"
#include "platform/core/ProcessStatic.h"
#include "platform/time/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/world/Behaviour.h"
#include "platform/world/SceneObject.h"
#include "play/objectives.h"

namespace plat {
template <class T>
class Schema;
}  // namespace plat

namespace game {

// The mode panel and level grid of the selection screen. The chosen mode goes
// to the level through Selection (store/Selection.h); this class shows it as
// its statics choiceModeName, ischoicemode and modenum.
class ChoicemodeSelection : public plat::Behaviour {
public:
    static void describe(plat::Schema<ChoicemodeSelection>& s);

    static inline plat::ProcessStatic<int> modenumber{0};
    // Stays readable after the screen is gone: the level reads its totalLevelCount
    // through Selection::totalLevelCount().
    static inline plat::ProcessStatic<plat::Keep<ChoicemodeSelection>> instance;
    // Whether the network is reachable, for the custom interstitial. The
    // connectivity check writes it once it runs; until then nothing is known
    // and no custom interstitial shows.
    static inline plat::ProcessStatic<bool> networkReachable{false};

    // Level count of each mode, at most 15 (the grid's cells).
    int FirstModeLevels = 0, SecondModeLevels = 0, ThirdModeLevels = 0;
    // Grid cells, index = level - 1.
    plat::List<plat::Ref<plat::SceneObject>> LevelObject;
    // Level controls, each named with its level number ("1", "2" ...).
    plat::List<plat::Ref<plat::Button>> buttons;
    // Anchors the highlight is placed under.
    plat::List<plat::Ref<plat::SceneObject>> Levels;
    plat::List<plat::Ref<plat::SceneObject>> Locks;
    plat::List<plat::Ref<plat::SceneObject>> VideoLocks;
    plat::Ref<plat::Image> Glow;
    plat::Ref<plat::Text> D_levelNo, D_Text;
    // The objective-text table the level's dialog reads too (game::objectives).
    std::string _objs = "config/objectives.json";
    plat::Ref<plat::RectTransform> rect;
    plat::Ref<plat::ScrollView> scrollRect;
    plat::Ref<plat::SceneObject> ChoiceModeSelection, ChoiceLevels;
    plat::Ref<plat::SceneObject> SecondModeLock, ThirdModeLock;
    plat::Ref<plat::Button> SecondModeLevelBtn, ThirdModeLevelBtn;
    plat::Ref<plat::SceneObject> NextBtn;
    plat::List<plat::Ref<plat::SceneObject>> Hovers;
    plat::Ref<plat::SceneObject> loadingonBack;
    plat::Ref<plat::AudioSource> buttonclick;
    plat::Ref<plat::SceneObject> CustomInter;
    // The counted video unlock of a mode, indexed by mode index.
    plat::List<plat::Ref<plat::Button>> Modes;
    plat::List<plat::Ref<plat::SceneObject>> videobtnsforModes;
    plat::List<int> numberOfvideo;
    plat::List<plat::Ref<plat::Text>> watchvideoCount;

    int totalLevelCount = 0;
    int totalLevels = 0;
    int levelNo = 0;
    // Cell of the level whose video unlock is pending; process-wide so the
    // unlock is kept when the screen closed while the video ran.
    static inline plat::ProcessStatic<int> tempVideoLevelNo{0};
    std::string story;
    int custominterCount = 0;
    int CurrentVideoNo = 0;

    void ChoiceModeClicked(const std::string& mode);
    void ChoiceModeNum(int num);
    void ChoiceModeStatus();
    void NotChoiceMode();
    void ActiveNextBtn();
    void UnlockModeForSecondMode();
    void UnlockModeForThirdMode();
    void WatchVideoToUnlockSecondMode();
    void WatchVideoToUnlockThirdMode();
    void WatchVideoToUnlockLevel(int num);
    void NextClickedChoiceMode();
    void LoadNextScene();
    void BackClicked();
    void LoadPreviousScene();
    void WatchVideoToUnlcok(int num);
    void ChoiceModeWatchStatus();
    void UnlckMode();

    void CheckMode();
    void UnlockMode();
    void Activehover(int num);
    void CheckVideoLevelStatus();
    void SelectLevel();
    void DescriptionBoxFun(int current);
    void SetLevelOnVideo(int level);

    // Reward kinds 14, 19, 20: stored whether or not the screen is still
    // shown; a live screen also shows the change.
    static void UnlockLevelOnVideo_Success();
    static void UnlockSecondModeOnVideo();
    static void UnlockThirdmodeOnVideo();

    std::string typeName() const override { return "ChoicemodeSelection"; }

protected:
    void onStart() override;

private:
    // The screen while it is shown, else nullptr.
    static ChoicemodeSelection* live();
    plat::Routine<> PlayText();
    void moveGlow(int index);
    const std::string& objectiveText(int mode, int level);

    bool objsLoaded_ = false;
    objectives objTexts_;
};

}  // namespace game
