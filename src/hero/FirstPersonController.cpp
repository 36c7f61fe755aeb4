/*
 * Runs the on-foot levels on top of the walker. In the bomb level, standing in a spot sets
 * isreaced, onUpdate fills the bar, and plant finishes the spot when the bar is full and opens the
 * next. After the third bomb the player is sent to a final position, where onTriggerEnter shows
 * the detonation panel. HammerAttack and destroyBuilding are registered to be called by name.
 */
#include "hero/FirstPersonController.h"

#include "hero/BombScript.h"
#include "hero/BuildingHealth.h"
#include "platform/physics/Collider.h"
#include "platform/reflect/Reflection.h"
#include "platform/time/Time.h"
#include "play/Describe.h"
#include "play/GamePlayScript.h"

namespace game {
using namespace plat;

namespace {
constexpr float kBarPerSecond = 0.2f;  // 5 s in a spot plants its bomb
constexpr int kBombs = 3;
}  // namespace

void FirstPersonController::onStart() {
    walkerStart();
    GamePlayScript& gp = **GamePlayScript::instance;
    gp.CarCam->setActive(false);
    gp.CarControls->setActive(false);
    filler = gp.filler;
    bombCounter = 0;
    lastMeleeTime = 0;
    if (levelType == LevelType::Bomb) BombsCountPanel->setActive(true);
}

void FirstPersonController::onUpdate() {
    float step = kBarPerSecond * Time::delta();
    // The bar drains at the rate it fills, so leaving a spot halfway loses progress gradually:
    // half a bar takes 2.5 seconds to empty.
    filler->setFillAmount(filler->fillAmount() + (isreaced ? step : -step));
}

void FirstPersonController::onTriggerStay(Collider& other) {
    if (other.object().compareTag("bomb")) plant(other.object());
}

void FirstPersonController::plant(SceneObject& spot) {
    // Set again on every trigger call while the player stays, which keeps onUpdate filling.
    isreaced = true;
    if (filler->fillAmount() != 1.f) return;
    // Emptied at once, so the next spot needs its own full 5 seconds.
    filler->setFillAmount(0);
    spot.require<BombScript>().ActiveBomb();
    bombCounter += 1;
    bombsCountText->text = std::to_string(bombCounter);
    // The counter has already risen, so it indexes the next spot: after the first bomb it is 1 and
    // opens BombsPositions[1]. At 3 the final position opens instead.
    if (bombCounter < kBombs) {
        BombsPositions[bombCounter]->setActive(true);
    } else {
        FinalPosition->setActive(true);
        GoToPanel->setActive(true);
    }
    // Cleared by hand, so filling stops without relying on an exit event from the spot being
    // switched off.
    isreaced = false;
    spot.setActive(false);
    ad->play();
}

void FirstPersonController::onTriggerExit(Collider& other) {
    if (other.object().compareTag("bomb")) isreaced = false;
}

void FirstPersonController::onTriggerEnter(Collider& other) {
    if (!other.object().compareTag("NukePos")) return;
    Bomb->setActive(false);
    Nuke->setActive(true);
    BoomPanel->setActive(true);
}

void FirstPersonController::HammerAttack() {
    // A wrong clip stops the attack with a Fault instead of playing another animation.
    if (anim->clip.name != "Axe Swinging") throw Fault("HammerAttack: the arms have no \"Axe Swinging\" clip");
    anim->play();
}

// Swaps the standing model B1 for B2, which carries the BuildingHealth. B2 is switched on before
// its collapse, since its timed completion and falling pieces belong to that object.
void FirstPersonController::destroyBuilding() {
    B1->setActive(false);
    B2->setActive(true);
    for (auto* b : {&bo1, &bo2, &bo3}) (*b)->setActive(false);
    B2->require<BuildingHealth>().DestroyBuilding();
}

void FirstPersonController::describe(Schema<FirstPersonController>& s) {
    s.inherit<FirstPersonWalker>();
    GB_FIELD(s, levelType);
    GB_FIELD(s, filler);
    GB_FIELD(s, isreaced);
    GB_FIELD(s, bombCounter);
    GB_FIELD(s, lastMeleeTime);
    GB_FIELD(s, anim);
    GB_FIELD(s, BombsPositions);
    GB_FIELD(s, bombsCountText);
    GB_FIELD(s, BombsCountPanel);
    GB_FIELD(s, ad);
    GB_FIELD(s, FinalPosition);
    GB_FIELD(s, GoToPanel);
    GB_FIELD(s, Bomb);
    GB_FIELD(s, Nuke);
    GB_FIELD(s, BoomPanel);
    GB_FIELD(s, B1);
    GB_FIELD(s, B2);
    GB_FIELD(s, bo1);
    GB_FIELD(s, bo2);
    GB_FIELD(s, bo3);
    GB_OP(s, HammerAttack);
    GB_OP(s, destroyBuilding);
}
namespace {
// The constant exists to run registerEnum during static initialisation, which ties the level type
// names to their values.
const bool levelTypeNames =
    registerEnum<FirstPersonController::LevelType>({{"Bomb", FirstPersonController::LevelType::Bomb},
                                                    {"TempleShapes", FirstPersonController::LevelType::TempleShapes}});
}  // namespace
GB_COMPONENT(FirstPersonController);

}  // namespace game
