#pragma once
#include <string>

#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/packages/CharacterMotor.h"
#include "platform/world/Behaviour.h"

namespace plat {

class SceneObject;
class Transform;

// First-person walking: "Mouse X" turns the body, "Mouse Y" tilts the head
// (`head`, else the main camera when it is a child, else nothing); walks on
// "Horizontal"/"Vertical" at walkSpeed, at runSpeed while the run key is
// held; jumps on "Jump" when grounded; gravity and ground through
// CharacterMotor. The objects in hideOnStart are deactivated at its first
// frame (the driving controls). A game controller derives and calls
// walkerStart() / walkerUpdate() from its own callbacks.
class FirstPersonWalker : public Behaviour {
public:
    Ref<Transform> head;
    List<Ref<SceneObject>> hideOnStart;
    float walkSpeed = 4.f;                    // m/s
    float runSpeed = 7.f;                     // m/s
    float jumpSpeed = 5.f;                    // m/s upwards
    float lookSensitivity = 2.f;              // degrees per unit of the pointer axes
    float minPitch = -80.f, maxPitch = 80.f;  // degrees, positive looks down
    int runKey = 304;                         // left shift
    bool readInput = true;
    float moveX = 0.f, moveZ = 0.f;  // scripted stick, added to the axes
    bool run = false;                // scripted run
    CharacterMotor motor;

    Event<> jumped, landed;

    void Jump() { jumpQueued_ = true; }
    bool grounded() const noexcept { return motor.grounded(); }
    bool running() const noexcept { return running_; }
    float pitch() const noexcept { return pitch_; }

    std::string typeName() const override { return "FirstPersonWalker"; }

protected:
    void onStart() override { walkerStart(); }
    void onFixedUpdate() override { walkerUpdate(); }
    void walkerStart();
    void walkerUpdate();

private:
    Transform* headTransform() const;
    bool jumpQueued_ = false, running_ = false;
    float pitch_ = 0.f;
};

}  // namespace plat
