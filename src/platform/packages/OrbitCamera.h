#pragma once
#include <string>

#include "platform/core/Handle.h"
#include "platform/time/Routine.h"
#include "platform/world/Behaviour.h"

namespace plat {

class SceneObject;
class Transform;

// The third-person camera round a followed transform. In the late phase the
// camera (`camera`, else its own Camera, else the main camera) sits `distance`
// behind and `height` above the target at the horizontal angle `yaw` and
// pitch `pitch`, looking at the target raised by `height`. While `turnFlag`
// is on, each frame yaw = angle lerp(yaw, turnAngle, frame time + 0.1). The
// reset routine with v sets turnAngle = v and, 0.5 s later, turns the flag
// off. Pointer axes turn it while `useInput`.
class OrbitCamera : public Behaviour {
public:
    Ref<Transform> target;
    Ref<Transform> camera;
    Ref<SceneObject> speedEffect;  // shown by the game while sprinting
    float distance = 5.f;          // metres
    float height = 1.6f;           // metres
    float yaw = 0.f;               // degrees
    float pitch = 15.f;            // degrees, positive looks down
    float turnAngle = 0.f;         // degrees
    bool turnFlag = false;
    bool useInput = true;
    float lookSensitivity = 3.f;  // degrees per unit of "Mouse X" / "Mouse Y"

    void follow(Transform* t) { target = Ref<Transform>(t); }
    // Turn towards `angle` until the reset routine (or the game) clears the flag.
    void TurnTo(float angle);
    // turnAngle = angle; 0.5 s later the flag goes off.
    Routine<> resetTurn(float angle);
    void ResetTurn(float angle);

    std::string typeName() const override { return "OrbitCamera"; }

protected:
    void onLateUpdate() override;
};

}  // namespace plat
