#pragma once
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/packages/CharacterMotor.h"
#include "platform/world/Behaviour.h"

namespace plat {

template <class T>
class Schema;
class SceneObject;
class Transform;

// First-person walking: "Mouse X" turns the body, "Mouse Y" tilts the head
// (`head`, else the main camera when it is a child, else nothing); walks on
// "Horizontal"/"Vertical" at walkSpeed, at runSpeed while the run key is
// held; jumps on "Jump" when grounded; gravity and ground through
// CharacterMotor. The objects in hideOnStart are deactivated at its first
// frame (the driving controls). A game controller derives and calls
// walkerStart() / walkerUpdate() from its own callbacks.
//
// Feel: while it walks on the ground the head bobs by bobAmount, one cycle
// per bobStride metres, and settles back when it stops; running widens the
// head camera's field of view by fovKick; a footstep sound plays every
// stepLength metres on the ground, and the jump and landing sounds at those
// moments (each optional).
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
    float bobAmount = 0.05f;   // metres up and down
    float bobStride = 1.8f;    // metres walked per bob cycle
    float fovKick = 8.f;       // degrees added while running
    float fovKickRate = 40.f;  // degrees per second towards the wanted view
    float stepLength = 0.9f;   // metres between footsteps
    Ref<AudioSource> footstepSound, jumpSound, landSound;

    Event<> jumped, landed;

    void Jump() { jumpQueued_ = true; }
    bool grounded() const noexcept { return motor.grounded(); }
    bool running() const noexcept { return running_; }
    float pitch() const noexcept { return pitch_; }
    // The head's offset from its rest height now (metres).
    float bobOffset() const noexcept { return bob_; }
    int footsteps() const noexcept { return footsteps_; }

    static void describe(Schema<FirstPersonWalker>& s);
    std::string typeName() const override { return "FirstPersonWalker"; }

protected:
    void onStart() override { walkerStart(); }
    void onFixedUpdate() override { walkerUpdate(); }
    void walkerStart();
    void walkerUpdate();

private:
    Transform* headTransform() const;
    void feel(Transform* head, float walked, bool moving, float dt);
    bool jumpQueued_ = false, running_ = false;
    float pitch_ = 0.f;
    float bob_ = 0.f, lastBob_ = 0.f, bobPhase_ = 0.f, sinceStep_ = 0.f;
    float baseFov_ = -1.f;
    int footsteps_ = 0;
};

}  // namespace plat
