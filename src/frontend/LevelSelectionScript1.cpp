/*
 * Runs the classic level list. At start it opens as many cells as the saved counter allows and
 * highlights one; a tap then reads the level from the clicked control's name and swaps the level
 * panel for the hero panel. CurrentLevel links the steps: a tap sets it, NextClickCharacter stores
 * the choice only when it is set, and BackFromHeroPanel clears it. Loading the level scene is a
 * separate call, which relies on the choice having been stored before it.
 */
#include "frontend/LevelSelectionScript1.h"

#include <charconv>

#include "platform/audio/AudioSource.h"
#include "platform/audio/Listener.h"
#include "platform/core/Log.h"
#include "platform/reflect/Reflection.h"
#include "platform/services/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDriver.h"
#include "platform/world/Scene.h"
#include "platform/world/SceneObject.h"
#include "platform/world/Transform.h"
#include "play/LevelsHandlerScript.h"
#include "sound/SoundManager.h"
#include "store/DatabaseManager.h"
#include "store/Selection.h"

namespace game {
using namespace plat;

void LevelSelectionScript1::onStart() {
    if (auto sm = SoundManager::Instance()) sm->MainMenuSound->play();
    instance = Keep<LevelSelectionScript1>(*this);
    Listener::setVolume(Settings::getFloat("sound"));
    // Holds the unlock counter for now; SelectLevel later overwrites it with the tapped level.
    levelNo = Settings::getInt("T_Levels", 1);
    const int a = levelNo;
    // One handler serves every button, locked ones included, because SelectLevel finds out by name
    // which was clicked.
    for (int i = 0; i < totalLevelCount; ++i) buttons[i]->onClick.add([this] { SelectLevel(); });
    // The counter can run past the list (skips raise it up to 11); open what exists.
    const int open = a < totalLevelCount ? a : totalLevelCount;
    // The three lists run in parallel, index i standing for level i + 1. Cells past the open ones
    // are not touched, so they keep the state the scene gave them.
    for (int i = 0; i < open; ++i) {
        buttons[i]->interactable = true;
        Locks[i]->setActive(false);
        Stars[i]->setActive(true);
    }
    // Only the highlighted level is clamped, levelNo keeps the raw counter: with ten levels a
    // counter of 11 shows level 10, and a counter of 0 shows level 1.
    int shown = levelNo < 1 ? 1 : (levelNo > totalLevelCount && totalLevelCount > 0 ? totalLevelCount : levelNo);
    moveGlow(shown);
    DescriptionBoxFun(shown);
}

// Expects a level from 1 to the size of Levels and does not check it; SelectLevel does so before
// calling.
void LevelSelectionScript1::moveGlow(int level) {
    SceneObject& cell = *Levels[level - 1];
    SceneObject& glow = Glow->object();
    glow.transform().setParent(&cell.transform(), false);
    // Set after the reparenting, because position and scale are relative to the new cell.
    if (auto* rt = glow.get<RectTransform>()) rt->anchoredPosition = {0, 0};
    glow.transform().setLocalScale({1, 1, 1});
}

void LevelSelectionScript1::SelectLevel() {
    SceneObject* control = UiDriver::clickedControl();
    str = control ? control->name : std::string();
    int n = 0;
    auto [end, ec] = std::from_chars(str.data(), str.data() + str.size(), n);
    // Both tests are needed: "7b" parses as 7 without an error but stops before the end, while an
    // empty name reports an error.
    if (ec != std::errc() || end != str.data() + str.size()) {
        log("LevelSelectionScript1: level control \"" + str + "\" is not named with a level number");
        return;
    }
    if (n < 1 || n > Levels.size()) {
        log("LevelSelectionScript1: level " + str + " has no cell");
        return;
    }
    // Reached only after both checks, so a rejected tap leaves the earlier choice and the panels
    // alone.
    CurrentLevel = levelNo = n;
    moveGlow(CurrentLevel);
    if (GlowAnim) {
        // Off and on again, so an object that is already active goes through activation at every
        // tap.
        GlowAnim->setActive(false);
        GlowAnim->setActive(true);
    }
    DescriptionBoxFun(CurrentLevel);
    buttonclick->play();
    LevelPanel->setActive(false);
    CharacterSelection->setActive(true);
}

// Levels count from 1 and the texts from 0, so level 3 shows ObjTexts[2]; current must lie within
// that list.
void LevelSelectionScript1::DescriptionBoxFun(int current) {
    D_levelNo->text = "Level " + std::to_string(current);
    D_Text->text = ObjTexts[current - 1];
}

// Switches all three off first, so only the chosen mode is left on. modeNum is used as an index
// unchecked and must be 0, 1 or 2.
void LevelSelectionScript1::ActiveMode(int modeNum) {
    Modes[0]->setActive(false);
    Modes[1]->setActive(false);
    Modes[2]->setActive(false);
    Modes[modeNum]->setActive(true);
}

void LevelSelectionScript1::NextClickCharacter() {
    // The hero panel is also the vehicle panel's hero switch in a mode: only a
    // level tapped here starts the classic path.
    if (CurrentLevel < 1) return;
    LevelPanel->setActive(false);
    // SelectLevel sets levelNo together with CurrentLevel, so past the guard above this is the
    // tapped level and not the unlock counter.
    Settings::setInt("C_Level", levelNo);
    // The level scene loads classic template "C_Level"; the modes' own level
    // numbers and unlocks stay as they were.
    Selection::choiceModeName = LevelsHandlerScript::kClassicMode;
    Selection::ischoicemode = false;
    DatabaseManager::SetLevelNo(levelNo, LevelsHandlerScript::kClassicMode);
}

void LevelSelectionScript1::NextClicked() { NextClickCharacter(); }

// Returns true when it has taken the player back to the level list. False means no level was
// tapped and no panel was changed, so the caller has to handle the step back itself.
bool LevelSelectionScript1::BackFromHeroPanel() {
    if (CurrentLevel < 1) return false;
    // Forget the tap, so the hero panel opened from a mode's garage later starts no classic level.
    CurrentLevel = 0;
    CharacterSelection->setActive(false);
    LevelPanel->setActive(true);
    return true;
}

void LevelSelectionScript1::LoadNextScene() { Scenes::load("GamePlay"); }
void LevelSelectionScript1::LoadFreeModeScene() { Scenes::load("FreeMode"); }

void LevelSelectionScript1::BackClicked() {
    Loading->setActive(true);
    // The overlay is already on while the call is pending; the scene changes two seconds later.
    callLater(&LevelSelectionScript1::LoadPreviousScene, 2.f, "LoadPreviousScene");
}

void LevelSelectionScript1::LoadPreviousScene() { Scenes::load("MainMenu"); }

// The strings are the names that fields and operations are registered under, separate from the C++
// identifiers, so a renamed member keeps its entry.
void LevelSelectionScript1::describe(Schema<LevelSelectionScript1>& s) {
    s.staticField("instance", &instance);
    s.field("totalLevelCount", &LevelSelectionScript1::totalLevelCount);
    s.field("buttons", &LevelSelectionScript1::buttons);
    s.field("Levels", &LevelSelectionScript1::Levels);
    s.field("Locks", &LevelSelectionScript1::Locks);
    s.field("Stars", &LevelSelectionScript1::Stars);
    s.field("Glow", &LevelSelectionScript1::Glow);
    s.field("GlowAnim", &LevelSelectionScript1::GlowAnim);
    s.field("D_levelNo", &LevelSelectionScript1::D_levelNo);
    s.field("D_Text", &LevelSelectionScript1::D_Text);
    s.field("ObjTexts", &LevelSelectionScript1::ObjTexts);
    s.field("buttonclick", &LevelSelectionScript1::buttonclick);
    s.field("LevelPanel", &LevelSelectionScript1::LevelPanel);
    s.field("CharacterSelection", &LevelSelectionScript1::CharacterSelection);
    s.field("Loading", &LevelSelectionScript1::Loading);
    s.field("Modes", &LevelSelectionScript1::Modes);
    s.field("levelNo", &LevelSelectionScript1::levelNo);
    s.field("CurrentLevel", &LevelSelectionScript1::CurrentLevel);
    s.field("str", &LevelSelectionScript1::str);
    s.op("SelectLevel", &LevelSelectionScript1::SelectLevel);
    s.op("DescriptionBoxFun", &LevelSelectionScript1::DescriptionBoxFun);
    s.op("ActiveMode", &LevelSelectionScript1::ActiveMode);
    s.op("BackClicked", &LevelSelectionScript1::BackClicked);
    s.op("LoadPreviousScene", &LevelSelectionScript1::LoadPreviousScene);
    s.op("LoadFreeModeScene", &LevelSelectionScript1::LoadFreeModeScene);
    s.op("NextClickCharacter", &LevelSelectionScript1::NextClickCharacter);
    s.op("NextClicked", &LevelSelectionScript1::NextClicked);
    s.op("LoadNextScene", &LevelSelectionScript1::LoadNextScene);
}
GB_COMPONENT(LevelSelectionScript1);

}  // namespace game
