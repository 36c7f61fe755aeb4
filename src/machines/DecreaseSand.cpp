/*
 * All the work happens in the stay callback: contact with the drum moves both children, and the
 * surface's height decides when to report to RoadRollerScript. onStart needs two children, heap
 * first, and a BoxCollider.
 */
#include "machines/DecreaseSand.h"

#include "machines/RoadRollerScript.h"
#include "platform/time/Time.h"
#include "platform/world/SceneObject.h"
#include "play/Tags.h"

namespace game {

namespace {
constexpr float kHeapFloor = -0.17f;  // the heap's lowest local height
constexpr float kRoadLevel = -0.06f;  // the surface's height at which the heap counts
}  // namespace

void DecreaseSand::onStart() {
    child1 = transform().child(0);
    child2 = transform().child(1);
    col = object().require<plat::BoxCollider>();
}

void DecreaseSand::onTriggerStay(plat::Collider& other) {
    if (!other.object().compareTag(Tags::Roller)) return;
    if (!(child1->localPosition().y > kHeapFloor)) return;
    float dt = plat::Time::delta();
    plat::Vec3 p1 = child1->localPosition();
    child1->setLocalPosition({p1.x, p1.y - dt, p1.z});
    plat::Vec3 p2 = child2->localPosition();
    // A surface at -0.07 with a 0.02 s step rises to -0.05, and the test below then counts the
    // heap in the same step.
    if (p2.y <= kRoadLevel) child2->setLocalPosition({p2.x, p2.y + dt, p2.z});
    if (child2->localPosition().y >= kRoadLevel) {
        // With the collider off, no further stay reaches this heap, so it is not counted again.
        col->setEnabled(false);
        RoadRollerScript::Instance->FillingSand();
    }
}

void DecreaseSand::describe(plat::Schema<DecreaseSand>& s) {
    s.field("child1", &DecreaseSand::child1);
    s.field("child2", &DecreaseSand::child2);
    s.field("col", &DecreaseSand::col);
}

GB_COMPONENT(DecreaseSand);

}  // namespace game
