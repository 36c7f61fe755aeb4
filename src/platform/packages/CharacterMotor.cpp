/*
 * Moves a character by raycasts in a fixed order: the horizontal step is cut or bent at walls,
 * gravity and jumping update the vertical speed, then a downward ray decides between standing and
 * falling. The transform is written once at the end; grounded state and vertical speed carry over
 * to the next call.
 */
#include "platform/packages/CharacterMotor.h"

#include <algorithm>

#include "platform/physics/Physics.h"
#include "platform/reflect/Reflection.h"
#include "platform/world/Transform.h"

namespace plat {

namespace {
// Ground closer than this under the feet counts as standing (metres).
constexpr float kGroundSnap = 0.05f;
}  // namespace

Vec3 CharacterMotor::blockByWalls(Vec3 feet, Vec3 step) const {
    // The first pass bends the step along a wall, and the second tests that new direction, so
    // sliding into a corner stops at the other wall.
    for (int pass = 0; pass < 2; ++pass) {
        float len = step.length();
        if (len < 1e-6f) return step;
        Vec3 dir = step / len;
        // Knee and chest rays: anything lower than stepHeight is climbed instead.
        float best = len + radius + skin;
        Vec3 normal{};
        bool hitAny = false;
        for (float h : {stepHeight + 0.05f, height * 0.5f, height - radius}) {
            RaycastHit hit;
            if (Physics::raycast(feet + Vec3{0, h, 0}, dir, &hit, len + radius + skin, Layers::kDefaultQuery, false) &&
                hit.distance < best) {
                best = hit.distance;
                normal = hit.normal;
                hitAny = true;
            }
        }
        if (!hitAny) return step;
        // Up to the wall, then slide along it with what is left.
        float allowed = std::max(0.f, best - radius - skin);
        Vec3 flatNormal{normal.x, 0, normal.z};
        // A vertical normal gives no wall direction to slide along, so the move just stops short.
        if (flatNormal.length() < 1e-4f) return dir * allowed;
        flatNormal = flatNormal.normalized();
        Vec3 rest = step - dir * allowed;
        // Removes the part of the rest that points into the wall: (0.3, 0, 0.4) against normal
        // (-1, 0, 0) leaves (0, 0, 0.4).
        step = dir * allowed + (rest - flatNormal * Vec3::dot(rest, flatNormal));
        if (pass == 1) return dir * allowed;
    }
    return step;
}

void CharacterMotor::describe(Schema<CharacterMotor>& s) {
    s.field("radius", &CharacterMotor::radius).field("height", &CharacterMotor::height);
    s.field("stepHeight", &CharacterMotor::stepHeight).field("gravity", &CharacterMotor::gravity);
    s.field("skin", &CharacterMotor::skin);
}

void CharacterMotor::move(Transform& t, Vec3 horizontal, float dt, float jumpSpeed) {
    // Cleared before the dt check, so the landing flag does not outlive the next call.
    landed_ = false;
    if (dt <= 0) return;
    Vec3 feet = t.position();
    horizontal.y = 0;
    feet += blockByWalls(feet, horizontal * dt);

    if (grounded_ && jumpSpeed > 0) {
        vy_ = jumpSpeed;
        grounded_ = false;
    }
    vy_ -= gravity * dt;
    float fall = vy_ * dt;

    // Ground under the feet: a ray from step height above them.
    RaycastHit ground;
    // The ray lengthens with the fall so a fast drop still finds the ground: falling 0.2 with
    // stepHeight 0.3 gives 0.55.
    float reach = stepHeight + std::max(0.f, -fall) + kGroundSnap;
    bool hit =
        Physics::raycast(feet + Vec3{0, stepHeight, 0}, Vec3::down(), &ground, reach, Layers::kDefaultQuery, false);
    // A hit nearer than stepHeight means higher ground: distance 0.1 with stepHeight 0.3 puts it
    // 0.2 above the feet, and the snap below climbs it.
    float groundY = hit ? feet.y + stepHeight - ground.distance : -Physics::kInfinity;
    if (vy_ <= 0 && hit && feet.y + fall <= groundY + kGroundSnap) {
        // Must be read before grounded_ is set, since landing means it was false until now.
        landed_ = !grounded_;
        feet.y = groundY;
        vy_ = 0;
        grounded_ = true;
    } else {
        feet.y += fall;
        grounded_ = false;
    }
    t.setPosition(feet);
}

}  // namespace plat
