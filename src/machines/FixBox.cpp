/*
 * Takes a crate on its first touch and fixes it to this object within one callback, then a routine
 * adds a new kinematic body to it.
 */
#include "machines/FixBox.h"

#include "machines/ObjectsManagerforkLifter.h"
#include "machines/SliderHandler.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/reflect/Reflection.h"
#include "platform/world/World.h"
#include "play/Tags.h"

namespace game {
using namespace plat;

void FixBox::onTriggerEnter(Collider& other) {
    SceneObject& crate = other.object();
    if (!crate.compareTag(Tags::Object)) return;
    // The tag serves as the lock: later contacts of this crate fail the check above, so it is
    // taken once.
    crate.setTag(Tags::Untagged);
    SliderHandler::Slider7Val = 1.f;
    (*ObjectsManagerforkLifter::instance)->ActiveNextObject();
    Transform& t = crate.transform();
    t.setParent(&transform());
    t.setLocalPosition({0, 0, 0});
    t.setLocalEulerAngles({-90, 0, 0});
    // A body left on the crate could move it apart from its new parent.
    if (auto* rb = crate.get<RigidBody>()) destroy(*rb);
    startRoutine(giveBodyBack(Ref<SceneObject>(crate)), "giveBodyBack");
}

Routine<> FixBox::giveBodyBack(Ref<SceneObject> crate) {
    co_await seconds(1.f);
    crate->add<RigidBody>().setKinematic(true);
}

void FixBox::describe(Schema<FixBox>&) {}
GB_COMPONENT(FixBox);

}  // namespace game
