/*
 * Turns the axes into a step in the object's own frame each update, then applies it in one of two
 * ways: directly to the transform when flying, or through the rigid body when walking.
 * moveDirection carries the step's height over from one frame to the next.
 */
#include "hero/FpsMovement.h"

#include "platform/input/Input.h"
#include "platform/input/KeyCode.h"
#include "platform/physics/RigidBody.h"
#include "platform/reflect/Reflection.h"
#include "platform/time/Time.h"
#include "platform/world/SceneObject.h"
#include "play/Describe.h"

namespace game {
using namespace plat;

namespace {
constexpr float kHop = 200.f;  // newtons over one step
constexpr int kDownKey = 99;   // C
}  // namespace

// The step's height reads the previous step's (the object's height at first).
void FpsMovement::onStart() { moveDirection = {0, transform().position().y, 0}; }

void FpsMovement::onUpdate() {
    float dt = Time::delta();
    Vec3 local{Input::getAxis("Horizontal"), moveDirection.y, Input::getAxis("Vertical")};
    // The carried height is scaled again each frame. For an upright object at speed 6 and 0.02 s
    // the factor is 0.12, so a start height of 2 gives 0.24, then about 0.029.
    Vec3 step = transform().transformDirection(local) * speed * dt;
    // Stored before the fly keys change the step, so their lift does not carry over into the next
    // frame.
    moveDirection = step;
    if (fly) {
        if (Input::getKey(KeyCode::Space)) step.y += speed * dt;
        if (Input::getKey(kDownKey)) step.y -= speed * dt;
        transform().setPosition(transform().position() + step);
        return;
    }
    // Fetched only on the walking path, so a flying object needs no RigidBody.
    RigidBody& body = object().require<RigidBody>();
    if (Input::getKeyDown(KeyCode::Space)) body.addForce(Vec3::up() * kHop);
    body.setPosition(body.position() + step);
}

void FpsMovement::describe(Schema<FpsMovement>& s) {
    GB_FIELD(s, speed);
    GB_FIELD(s, moveDirection);
    GB_FIELD(s, fly);
}
GB_COMPONENT(FpsMovement);

}  // namespace game
