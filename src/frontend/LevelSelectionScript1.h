#pragma once
#include <string>

#include "platform/core/Handle.h"
#include "platform/core/ProcessStatic.h"
#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
class AudioSource;
class Button;
class Image;
class Text;
}  // namespace plat

namespace game {

// The classic level list: one run of up to 30 levels opened by the stored
// "T_Levels" (default 1), a highlight with its description, and a tap that
// goes straight to the hero panel. "C_Level" carries the chosen level on.
// Each level control's object is named with its level number.
class LevelSelectionScript1 : public plat::Behaviour {
public:
    static void describe(plat::Schema<LevelSelectionScript1>& s);

    static inline plat::ProcessStatic<plat::Keep<LevelSelectionScript1>> instance;

    int totalLevelCount = 0;
    plat::List<plat::Ref<plat::Button>> buttons;  // index = level - 1
    plat::List<plat::Ref<plat::SceneObject>> Levels;
    plat::List<plat::Ref<plat::SceneObject>> Locks, Stars;
    plat::Ref<plat::Image> Glow;
    // Restarted (deactivated and activated) on every tap: the highlight's pulse.
    plat::Ref<plat::SceneObject> GlowAnim;
    plat::Ref<plat::Text> D_levelNo, D_Text;
    plat::List<std::string> ObjTexts;  // the 30 descriptions, index = level - 1
    plat::Ref<plat::AudioSource> buttonclick;
    plat::Ref<plat::SceneObject> LevelPanel, CharacterSelection;
    plat::Ref<plat::SceneObject> Loading;
    plat::List<plat::Ref<plat::SceneObject>> Modes;
    int levelNo = 0, CurrentLevel = 0;
    std::string str;

    void SelectLevel();
    void DescriptionBoxFun(int current);
    void ActiveMode(int modeNum);
    void BackClicked();
    void LoadPreviousScene();
    void LoadFreeModeScene();
    void NextClickCharacter();
    // The hero panel's Back: true when a level tapped here opened it (the list shows again).
    bool BackFromHeroPanel();
    void NextClicked();
    void LoadNextScene();

    std::string typeName() const override { return "LevelSelectionScript1"; }

protected:
    void onStart() override;

private:
    void moveGlow(int level);
};

}  // namespace game
