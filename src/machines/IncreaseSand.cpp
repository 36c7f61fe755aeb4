/*
 * Fills a road hole after contact with a Dest volume: the hole is reported to SandFillerScript and
 * a routine lifts the fill. onStart looks up the fill and the collider, replacing any scene
 * values.
 */
#include "machines/IncreaseSand.h"

#include "machines/SandFillerScript.h"
#include "platform/time/Time.h"
#include "platform/world/SceneObject.h"
#include "play/Tags.h"

namespace game {

namespace {
constexpr float kWait = 0.01f;  // seconds between steps
}  // namespace

void IncreaseSand::onStart() {
    child = transform().child(0);
    col = object().require<plat::BoxCollider>();
}

void IncreaseSand::onTriggerEnter(plat::Collider& other) {
    if (!other.object().compareTag(Tags::Dest)) return;
    SandFillerScript::Instance->FillingSand();
    // Switched off at once so that another Dest contact does not report this hole again.
    col->setEnabled(false);
    startRoutine(rise(), "rise");
}

plat::Routine<> IncreaseSand::rise() {
    while (child->localPosition().y < childPositionVal) {
        plat::Vec3 p = child->localPosition();
        // The frame time is used directly as height. At 60 frames per second a step is about
        // 0.0167, so from 0 the fourth step passes 0.052 and ends near 0.067.
        child->setLocalPosition({p.x, p.y + plat::Time::delta(), p.z});
        if (child->localPosition().y >= childPositionVal) col->setEnabled(false);
        co_await plat::seconds(kWait);
    }
    co_await plat::nextFrame();
}

void IncreaseSand::describe(plat::Schema<IncreaseSand>& s) {
    s.field("child", &IncreaseSand::child);
    s.field("col", &IncreaseSand::col);
    s.field("childPositionVal", &IncreaseSand::childPositionVal);
}

GB_COMPONENT(IncreaseSand);

}  // namespace game
