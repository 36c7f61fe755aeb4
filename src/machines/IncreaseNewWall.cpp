/*
 * Raises a wall body while the bucket stays in this trigger and finishes the wall in the step that
 * reaches doneAt. The Variant row picks the heights and the way the HUD total is written, so a
 * derived class only supplies its own row. done_ makes the finish, and its count, happen once.
 */
#include "machines/IncreaseNewWall.h"

#include "platform/physics/BoxCollider.h"
#include "platform/reflect/Reflection.h"
#include "platform/time/Time.h"
#include "platform/world/World.h"
#include "play/GamePlayScript.h"
#include "play/Tags.h"

namespace game {
using namespace plat;

namespace {
constexpr float kRiseRate = 0.7f;  // units per second
constexpr int kFixedTotal = 4;
}  // namespace

IncreaseNewWall::IncreaseNewWall() : IncreaseNewWall(Variant{false, 0.8f, 0.8f}) {}

void IncreaseNewWall::onStart() {
    GamePlayScript& gp = **GamePlayScript::instance;
    filler = gp.Stonefiller;
    if (variant_.fixedTotal) {
        gp.TotalCount = kFixedTotal;
        gp.TotalobjectsCounterText->text = std::to_string(kFixedTotal);
    } else {
        gp.TotalobjectsCounterText->text = " / " + std::to_string(gp.TotalCount);
    }
    gp.CountObjectPanel->setActive(true);
}

void IncreaseNewWall::onTriggerStay(Collider& other) {
    if (done_ || !other.object().compareTag(Tags::bucket)) return;
    Vec3 p = child->localPosition();
    // Tested before the step, so the last step may pass the limit: at dt 0.02 a step is 0.014, and
    // 0.795 becomes 0.809. Keep doneAt no higher than riseUntil, or the body can stop short of the
    // finish.
    if (p.y <= variant_.riseUntil) {
        p.y += kRiseRate * Time::delta();
        child->setLocalPosition(p);
    }
    if (child->localPosition().y < variant_.doneAt) return;

    done_ = true;
    object().require<BoxCollider>().setEnabled(false);
    (*GamePlayScript::instance)->CheckCount();
    destroy(transform().child(0).object());
    // Detached before this object is deactivated, or the finished wall would vanish with its
    // parent.
    child->setParent(nullptr);
    other.transform().child(0).object().setActive(false);
    object().setActive(false);
}

void IncreaseNewWall::describe(Schema<IncreaseNewWall>& s) {
    s.field("child", &IncreaseNewWall::child);
    s.field("filler", &IncreaseNewWall::filler);
    s.field("ConcreteParticles", &IncreaseNewWall::ConcreteParticles);
}
GB_COMPONENT(IncreaseNewWall);

}  // namespace game
