/*
 * Derives the pose from the change of position between frames and a ray cast down to the ground,
 * then writes both results to the animation. Flying takes precedence, so the two flags are never
 * true together.
 */
#include "hero/HeroPose.h"

#include "platform/physics/Physics.h"
#include "platform/reflect/Reflection.h"
#include "platform/time/Time.h"
#include "platform/world/SceneObject.h"
#include "play/Describe.h"

namespace game {
using namespace plat;

namespace {
constexpr float kProbe = 100.f;  // metres down to look for ground
constexpr float kLift = 0.1f;    // the probe starts this far above the feet
}  // namespace

void HeroPose::onStart() {
    if (!anim) anim = Ref<AnimationController>(get<AnimationController>());
    // Keeps the first frame from measuring a move from the origin.
    last_ = transform().position();
}

void HeroPose::onUpdate() {
    float dt = Time::delta();
    // Avoids a division by zero. last_ is left alone, so any movement in such a frame counts in
    // the next one.
    if (dt <= 0) return;
    Vec3 p = transform().position();
    Vec3 d = p - last_;
    last_ = p;
    RaycastHit hit;
    bool ground = Physics::raycast(p + Vec3{0, kLift, 0}, Vec3::down(), &hit, kProbe);
    // The lift is taken off again to measure from the feet: a hit at 1.3 means 1.2 above ground,
    // which is flying at the default height of 1.
    flying_ = ground && hit.distance - kLift > flyHeight;
    // Height changes are ignored: 0.01 units sideways in 0.02 s is 0.5 per second, above the
    // default 0.3.
    walking_ = !flying_ && Vec3{d.x, 0, d.z}.length() / dt > walkSpeed;
    // The flags are set before this test, so walking() and flying() work without an animation.
    if (!anim) return;
    anim->setBool("walk", walking_);
    anim->setBool("fly", flying_);
}

void HeroPose::describe(Schema<HeroPose>& s) {
    GB_FIELD(s, anim);
    GB_FIELD(s, walkSpeed);
    GB_FIELD(s, flyHeight);
    GB_OP(s, walking);
    GB_OP(s, flying);
}
GB_COMPONENT(HeroPose);

}  // namespace game
