#pragma once
#include <string>

#include "platform/core/Handle.h"
#include "platform/core/ProcessStatic.h"
#include "platform/packages/CharacterMotor.h"
#include "platform/world/Behaviour.h"

namespace plat {

class Transform;

// A walking hero: a kinematic capsule (feet at the object's position) that
// walks on colliders and terrain with CharacterMotor. Each physics step it
// reads "Horizontal"/"Vertical" (plus the plain fields), turned by the
// camera's yaw (`camera`, else the main camera, else its own yaw), and faces
// where it walks. The process-wide `sprint` flag multiplies the speed.
class ThirdPersonCharacter : public Behaviour {
public:
    Ref<Transform> camera;
    float walkSpeed = 3.f;           // m/s at full stick
    float sprintMultiplier = 2.f;    // speed factor while sprint
    float turnSpeed = 540.f;         // degrees per second towards the walking direction
    float jumpSpeed = 6.f;           // m/s upwards on "Jump"
    bool readAxes = true;            // read the input model's axes and "Jump"
    float moveX = 0.f, moveZ = 0.f;  // scripted stick, -1..1, added to the axes
    CharacterMotor motor;

    static inline ProcessStatic<bool> sprint{false};

    // 0..1: how hard it walks forward now (the animation's forward amount).
    float forwardAmount() const noexcept { return forward_; }
    bool grounded() const noexcept { return motor.grounded(); }
    void Jump() { jumpQueued_ = true; }

    std::string typeName() const override { return "ThirdPersonCharacter"; }

protected:
    void onFixedUpdate() override;

private:
    float forward_ = 0.f;
    bool jumpQueued_ = false;
};

}  // namespace plat
