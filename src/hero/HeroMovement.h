#pragma once
#include <string>

#include "platform/anim/AnimationController.h"
#include "platform/core/Handle.h"
#include "platform/core/ProcessStatic.h"
#include "platform/world/Behaviour.h"
#include "platform/world/SceneObject.h"

namespace plat {
template <class T>
class Schema;
}  // namespace plat

namespace game {

// The walking hero of a building level. It carries the patches (children of
// AllBuildingPatches) one by one to their places (the same children of
// AllBuildingPositions): pick-up (the patch is drawn to PatchTargetPos and
// carried as its child), carry (the hero walks until it is within 4 units of
// the place and lets the patch go to its Move), return (back to
// StartPosition). The last release completes the level and the hero stays.
// Taps raise `speed` while it is below MaxSpeed; it sinks back by 1 per second
// down to 5, unless the speed video (reward kind 16) fixed it at 15.
// Animation layer 1 (carrying) weighs 0.7 during pick-up and carry, 0 on the
// way back.
class HeroMovement : public plat::Behaviour {
public:
    static inline plat::ProcessStatic<plat::Keep<HeroMovement>> instance;

    plat::Ref<plat::SceneObject> AllBuildingPositions, AllBuildingPatches;
    plat::List<plat::Ref<plat::SceneObject>> BuildingPatches, childPositions;  // built at the first frame
    plat::Ref<plat::SceneObject> TapBtn, WatchVideoSpeedBtn;
    plat::Ref<plat::SceneObject> PatchTargetPos, StartPosition;
    float speed = 5;  // units per second; also scales the turning steps
    float MaxSpeed = 10;
    float IncreaseSpeed = 1;
    // The hero's own; taken from the hero (or the model placed under it) at the first frame.
    plat::Ref<plat::AnimationController> anim;
    int childCount = 0;
    int nextNode = 0;
    bool MoveToFinal = false, MoveToStart = false, MoveToPatchPos = false;
    bool IsDoubleSpeed = false;
    plat::Ref<plat::SceneObject> Effect;

    void SpeedUp();
    void SuccessReward();  // reward kind 16
    void ActiveVideoBtn();
    void HideEffect();

    static void describe(plat::Schema<HeroMovement>& s);
    std::string typeName() const override { return "HeroMovement"; }

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

private:
    void carryWeight(float w);
    void release();
};

}  // namespace game
