/*
 * Takes the patches one at a time: listed at the start, each is handed to its Move, and the frame
 * update only watches the distance to its place. An arrival detaches the patch, advances nextNode
 * and hands over the next one, so exactly one patch is awaited at a time. nextNode indexes both
 * lists, which pair patch and place by child order. The tap and video handlers touch speed and the
 * buttons and have no part in this chain.
 */
#include "hero/FlyModeSuperHero.h"

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/reflect/Reflection.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "play/Describe.h"
#include "play/GamePlayScript.h"

namespace game {
using namespace plat;

namespace {
constexpr float kArrival = 1.f;     // units from the place
constexpr int kPatchesPerRise = 4;  // the camera rises after every fourth patch
constexpr float kRise = 10.f;       // units
constexpr float kRestSpeed = 0.02f;
constexpr float kDecay = 0.01f;  // per second
}  // namespace

// Publishes the object through the static handle for code that holds no reference to it.
void FlyModeSuperHero::onCreate() { instance = Keep<FlyModeSuperHero>(*this); }

void FlyModeSuperHero::onStart() {
    GamePlayScript& gp = **GamePlayScript::instance;
    gp.CarControls->setActive(false);
    nextNode = 0;
    CamYInterval = 0;
    TapBtn->setActive(true);
    startRoutine(gp.ActiveTapHand(), "ActiveTapHand");

    // The children are copied into lists because a placed patch later leaves its parent, which
    // would shift the child indexes. AllBuildingPositions needs at least as many children as
    // AllBuildingPatches, and there must be at least one patch for the handover below.
    childCount = AllBuildingPatches->transform().childCount();
    BuildingPatches.clear();
    childPositions.clear();
    for (int i = 0; i < childCount; ++i) {
        BuildingPatches.push_back(Ref<SceneObject>(AllBuildingPatches->transform().child(i).object()));
        childPositions.push_back(Ref<SceneObject>(AllBuildingPositions->transform().child(i).object()));
    }
    handOver(0);
}

// Each patch needs a Move component. i must be a valid index in both lists.
void FlyModeSuperHero::handOver(int i) {
    CurrentPatch = Ref<Move>(BuildingPatches[i]->require<Move>());
    CurrentPatch->handTo(*childPositions[i]);
}

void FlyModeSuperHero::onUpdate() {
    float dt = Time::delta();
    if (!isComplete) {
        Transform& patch = BuildingPatches[nextNode]->transform();
        if (Vec3::distance(patch.position(), childPositions[nextNode]->transform().position()) < kArrival) {
            patch.setParent(nullptr);
            // Only arrivals before the last count towards a camera rise. With nine patches the
            // camera rises after the fourth and the eighth, and the ninth completes the level
            // instead.
            if (nextNode < childCount - 1) {
                nextNode += 1;
                CamYInterval += 1;
                if (std::fmod(CamYInterval, static_cast<float>(kPatchesPerRise)) == 0.f) {
                    MoveCam = true;
                    // Rises add up in the target, so one that comes while the camera is still
                    // easing just moves the goal further, for example from 10 to 20.
                    camYVal += kRise;
                }
            } else {
                (*GamePlayScript::instance)->ShowGameComplete();
                // Stops the distance check. The last patch stays near its place, so without this
                // the completion call would repeat every frame.
                isComplete = true;
            }
            handOver(nextNode);
        }
    }
    if (MoveCam) {
        Transform& cam = Cam->transform();
        Vec3 p = cam.localPosition();
        // Covers a share of the remaining gap each frame: at 0.02 s that is 10 percent, so from 0
        // towards 10 the height goes to 1, then 1.9. x and z keep their values.
        cam.setLocalPosition({p.x, M::lerp(p.y, camYVal, dt * 5), p.z});
        if (cam.localPosition().y == camYVal) MoveCam = false;
    }
    // Without taps, a speed of 0.12 takes about 10 seconds to sink to 0.02. IsDoubleSpeed switches
    // the decay off for good.
    if (speed > kRestSpeed && !IsDoubleSpeed) speed -= kDecay * dt;
}

void FlyModeSuperHero::SpeedUp() {
    // The limit is tested before the addition, so a tap at 0.98 gives 1.08 and the next one adds
    // nothing.
    if (speed < MaxSpeed) speed += IncreaseSpeed;
}

void FlyModeSuperHero::SuccessReward() {
    speed = 1;
    IsDoubleSpeed = true;
    TapBtn->require<Button>().interactable = false;
    WatchVideoSpeedBtn->setActive(false);
    Effect->setActive(true);
}

void FlyModeSuperHero::ActiveVideoBtn() { WatchVideoSpeedBtn->setActive(true); }

void FlyModeSuperHero::describe(Schema<FlyModeSuperHero>& s) {
    GB_STATIC(s, instance);
    GB_FIELD(s, AllBuildingPositions);
    GB_FIELD(s, AllBuildingPatches);
    GB_FIELD(s, BuildingPatches);
    GB_FIELD(s, childPositions);
    GB_FIELD(s, childCount);
    GB_FIELD(s, nextNode);
    GB_FIELD(s, speed);
    GB_FIELD(s, MaxSpeed);
    GB_FIELD(s, IncreaseSpeed);
    GB_FIELD(s, IsDoubleSpeed);
    GB_FIELD(s, TapBtn);
    GB_FIELD(s, WatchVideoSpeedBtn);
    GB_FIELD(s, Effect);
    GB_FIELD(s, Cam);
    GB_FIELD(s, camYVal);
    GB_FIELD(s, CamYInterval);
    GB_FIELD(s, CurrentPatch);
    GB_FIELD(s, MoveCam);
    GB_FIELD(s, isComplete);
    GB_OP(s, SpeedUp);
    GB_OP(s, SuccessReward);
    GB_OP(s, ActiveVideoBtn);
}
GB_COMPONENT(FlyModeSuperHero);

}  // namespace game
