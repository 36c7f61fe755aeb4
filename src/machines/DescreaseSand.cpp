/*
 * The drum's touch does the counting and starts a routine, which then moves both children by
 * itself whether or not the drum stays. onStart finds the children and sets the depth at which the
 * routine ends.
 */
#include "machines/DescreaseSand.h"

#include "machines/RoadRollerScript.h"
#include "platform/physics/BoxCollider.h"
#include "platform/time/Time.h"
#include "platform/world/SceneObject.h"
#include "play/Tags.h"

namespace game {

namespace {
constexpr float kRoadLevel = -0.06f;
constexpr float kWait = 0.01f;  // seconds between steps
}  // namespace

void DescreaseSand::onStart() {
    child1 = transform().child(0);
    child2 = transform().child(1);
    childPositionVal = -0.21f;
}

void DescreaseSand::onTriggerEnter(plat::Collider& other) {
    if (!other.object().compareTag(Tags::Roller)) return;
    RoadRollerScript::Instance->FillingSand();
    // Switched off at the first touch so that a second one neither counts the heap again nor
    // starts another routine.
    object().require<plat::BoxCollider>().setEnabled(false);
    startRoutine(sink(), "sink");
}

plat::Routine<> DescreaseSand::sink() {
    // Only the heap's height ends the loop. From 0 with 0.02 s frames it takes eleven passes and
    // stops at -0.22, past the limit by less than one step.
    while (child1->localPosition().y > childPositionVal) {
        float dt = plat::Time::delta();
        plat::Vec3 p1 = child1->localPosition();
        child1->setLocalPosition({p1.x, p1.y - dt, p1.z});
        plat::Vec3 p2 = child2->localPosition();
        if (p2.y < kRoadLevel) child2->setLocalPosition({p2.x, p2.y + dt, p2.z});
        co_await plat::seconds(kWait);
    }
    co_await plat::nextFrame();
}

void DescreaseSand::describe(plat::Schema<DescreaseSand>& s) {
    s.field("child1", &DescreaseSand::child1);
    s.field("child2", &DescreaseSand::child2);
    s.field("childPositionVal", &DescreaseSand::childPositionVal);
}

GB_COMPONENT(DescreaseSand);

}  // namespace game
