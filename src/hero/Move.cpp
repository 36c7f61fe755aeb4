/*
 * Steps an object's transform towards a stored position and rotation in each physics step. Both
 * targets are copies of a scene object's pose, taken in onStart and again when a point is reached,
 * so a target that moves in between is not followed. handTo fills the fields that onStart reads
 * and only then enables the mover. SetNewTarget runs 0.1 s after onStart and puts currentObject
 * into entry 0.
 */
#include "hero/Move.h"

#include "hero/EnabledField.h"
#include "platform/math/Mathf.h"
#include "platform/reflect/Reflection.h"
#include "platform/world/World.h"
#include "play/Describe.h"

namespace game {
using namespace plat;

// With n = 3 and i = 0, calls in a row return 1, 2, 0 and then 0 again, since i stays at 2.
int Move::nextIndex(int& i, int n) {
    if (i + 1 == n) return 0;
    i = i + 1;
    return i;
}

void Move::handTo(SceneObject& target) {
    if (points.empty()) points.resize(1);
    if (orients.empty()) orients.resize(1);
    points[0] = Ref<SceneObject>(target);
    orients[0] = Ref<SceneObject>(target);
    currentObject = Ref<SceneObject>(target);
    DummyTarget = Ref<SceneObject>(target);
    setEnabled(true);
}

void Move::onStart() {
    if (points.empty()) points.resize(1);
    if (orients.empty()) orients.resize(1);
    orients[0] = DummyTarget;
    points[0] = DummyTarget;
    callLater(&Move::SetNewTarget, 0.1f, "SetNewTarget");
    targetPos = points[0]->transform().position();
    targetOr = orients[0]->transform().eulerAngles();
    indexp = 0;
    indexo = 0;
}

void Move::SetNewTarget() {
    points[0] = currentObject;
    orients[0] = currentObject;
    if (!Isinstiate) return;
    // Read before the move below, so the new object is left under the old parent.
    Transform* ownParent = transform().parent();
    newObject = Ref<SceneObject>(createObject("newObject", ownParent));
    Transform* grand = currentObject->transform().parent();
    grand = grand ? grand->parent() : nullptr;
    if (!grand) throw Fault("Move.SetNewTarget: the target has no grandparent");
    transform().setParent(&grand->child(0));
}

void Move::onFixedUpdate() {
    currentPosiition = transform().position();
    int n = points.size();
    if ((currentPosiition - targetPos).sqrLength() < accuracy) {
        int k = nextIndex(indexp, n);
        targetPos = points[k]->transform().position();
        int m = nextIndex(indexo, n);
        targetOr = orients[m]->transform().eulerAngles();
        nextIndex(indexp, n);
    }
    nextIndex(indexp, n);

    // With speed 0.01 and 10 units to go, this step covers 0.1 and the next one 0.099.
    transform().setPosition(M::lerp(currentPosiition, targetPos, speed));
    transform().setRotation(M::nlerp(transform().rotation(), Quat::euler(targetOr), speed));

    // onTarget_ holds the last step's answer, so the smoke appears on the step where the test
    // turns true and not again while the prop rests there.
    bool arrived = transform().position() == targetPos;
    if (arrived && !onTarget_ && SmokeParti) instantiate(SmokeParti, transform().position(), Quat::identity());
    onTarget_ = arrived;
}

void Move::describe(Schema<Move>& s) {
    enabledField(s);
    GB_FIELD(s, points);
    GB_FIELD(s, orients);
    GB_FIELD(s, accuracy);
    GB_FIELD(s, speed);
    GB_FIELD(s, currentPosiition);
    GB_FIELD(s, targetPos);
    GB_FIELD(s, targetOr);
    GB_FIELD(s, indexp);
    GB_FIELD(s, indexo);
    GB_FIELD(s, DummyTarget);
    GB_FIELD(s, currentObject);
    GB_FIELD(s, newObject);
    GB_FIELD(s, Isinstiate);
    GB_FIELD(s, SmokeParti);
    GB_OP(s, SetNewTarget);
}
GB_COMPONENT(Move);

}  // namespace game
