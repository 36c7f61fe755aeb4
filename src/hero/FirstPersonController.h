#pragma once
#include <string>

#include "platform/anim/ClipPlayer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Handle.h"
#include "platform/packages/FirstPersonWalker.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/world/SceneObject.h"

namespace plat {
template <class T>
class Schema;
class Collider;
}  // namespace plat

namespace game {

// The player of the first-person demolition levels: the engine's walker
// (look, walk, run, jump, gravity, head bob, footsteps) plus the level logic.
// Bomb level: standing in a bomb spot fills the level bar at 0.2 per second
// (leaving drains it); a full bar plants the bomb there and shows the next
// spot, after the third the detonation point; there the detonate control
// collapses the building. Temple level: the attack control swings the hammer.
class FirstPersonController : public plat::FirstPersonWalker {
public:
    enum class LevelType : int { Bomb = 0, TempleShapes = 1 };

    LevelType levelType = LevelType::Bomb;
    plat::Ref<plat::Image> filler;  // the level bar, taken at the first frame
    bool isreaced = false;          // standing in a bomb spot
    int bombCounter = 0;
    float lastMeleeTime = 0;
    plat::Ref<plat::ClipPlayer> anim;  // the arms; plays "Axe Swinging"
    plat::List<plat::Ref<plat::SceneObject>> BombsPositions;
    plat::Ref<plat::Text> bombsCountText;
    plat::Ref<plat::SceneObject> BombsCountPanel;
    plat::Ref<plat::AudioSource> ad;  // played when a bomb is planted
    plat::Ref<plat::SceneObject> FinalPosition, GoToPanel, Bomb, Nuke, BoomPanel;
    plat::Ref<plat::SceneObject> B1, B2;
    plat::Ref<plat::SceneObject> bo1, bo2, bo3;

    void HammerAttack();
    void destroyBuilding();

    static void describe(plat::Schema<FirstPersonController>& s);
    std::string typeName() const override { return "FirstPersonController"; }

protected:
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(plat::Collider& other) override;
    void onTriggerStay(plat::Collider& other) override;
    void onTriggerExit(plat::Collider& other) override;

private:
    void plant(plat::SceneObject& spot);
};

}  // namespace game
