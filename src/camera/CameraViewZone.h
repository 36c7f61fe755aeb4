#pragma once
#include <cstdint>
#include <string>

#include "camera/CameraFollow.h"
#include "platform/core/Handle.h"
#include "platform/time/Routine.h"
#include "platform/world/Behaviour.h"
#include "platform/world/SceneObject.h"

namespace plat {
template <class T>
class Schema;
class Collider;
}  // namespace plat

namespace game {

// A volume that plays one of the vehicle follow camera's cinematic views when
// a body with `tag` enters it: the timed parking side view (from parkingAngle)
// or the slow-motion side view. For the length of the view the follow camera
// takes the picture over from the vehicle camera rig on its object, chasing
// `pivot` (a transform that rides on the player), then hands it back.
class CameraViewZone : public plat::Behaviour {
public:
    enum class View : std::int32_t { Parking = 0, SlowMotion = 1 };

    static void describe(plat::Schema<CameraViewZone>& s);

    View view = View::Parking;
    int parkingAngle = 90;               // degrees the pivot turns for the parking view
    plat::Ref<plat::SceneObject> pivot;  // the follow camera's target when it has none
    std::string tag = "Player";
    bool once = true;  // the first entry only
    bool played = false;

    // Starts the view now (what an entering body does).
    void Play();

    std::string typeName() const override { return "CameraViewZone"; }

protected:
    void onTriggerEnter(plat::Collider& other) override;

private:
    static plat::Routine<> HandBack(plat::Keep<CameraFollow> cam, float seconds);
};

}  // namespace game
