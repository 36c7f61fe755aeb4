#pragma once
#include <string>

#include "hero/Move.h"
#include "platform/core/Handle.h"
#include "platform/core/ProcessStatic.h"
#include "platform/world/Behaviour.h"
#include "platform/world/SceneObject.h"

namespace plat {
template <class T>
class Schema;
}  // namespace plat

namespace game {

// The flying hero's building level: the patches fly to their places by
// themselves, one after another, each handed to its Move when the one before
// came within 1 unit of its place; the last arrival completes the level.
// After every fourth patch placed the camera object `Cam` eases up 10 units.
// Taps and the speed video change only `speed`, which nothing else reads.
class FlyModeSuperHero : public plat::Behaviour {
public:
    static inline plat::ProcessStatic<plat::Keep<FlyModeSuperHero>> instance;

    plat::Ref<plat::SceneObject> AllBuildingPositions, AllBuildingPatches;
    plat::List<plat::Ref<plat::SceneObject>> BuildingPatches, childPositions;
    int childCount = 0;
    int nextNode = 0;
    float speed = 0.02f, MaxSpeed = 1, IncreaseSpeed = 0.1f;
    bool IsDoubleSpeed = false;
    plat::Ref<plat::SceneObject> TapBtn, WatchVideoSpeedBtn, Effect;
    plat::Ref<plat::SceneObject> Cam;
    float camYVal = 0;       // wanted local height of Cam
    float CamYInterval = 0;  // patches placed so far
    plat::Ref<Move> CurrentPatch;
    bool MoveCam = false;
    bool isComplete = false;

    void SpeedUp();
    void SuccessReward();
    void ActiveVideoBtn();

    static void describe(plat::Schema<FlyModeSuperHero>& s);
    std::string typeName() const override { return "FlyModeSuperHero"; }

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

private:
    void handOver(int i);
};

}  // namespace game
