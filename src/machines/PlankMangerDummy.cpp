/*
 * Releases planks on a timer and resets them on deactivation. Activation counts the spots and
 * starts a routine that configures and enables one mover per interval. Planks and spots are paired
 * by child index, so allPlanks needs a child for each index below pointsLength.
 */
#include "machines/PlankMangerDummy.h"

#include "machines/HeroParts.h"
#include "platform/core/Fault.h"
#include "platform/reflect/Reflection.h"
#include "platform/world/World.h"

namespace game {
using namespace plat;

void PlankMangerDummy::onEnable() {
    allPositions->setActive(true);
    allPlanks->setActive(true);
    ondrop = false;
    pointsLength = allPositions->transform().childCount();
    // Started last, because the routine's loop is bounded by the pointsLength set above.
    startRoutine(handOver(), "handOver");
}

Behaviour& PlankMangerDummy::moverOf(int i) {
    SceneObject& plank = allPlanks->transform().child(i).object();
    auto* mover = dynamic_cast<Behaviour*>(HeroParts::on(plank, "Move"));
    // The cast gives null both when the plank has no such component and when it is not a
    // Behaviour, so either case throws.
    if (!mover) throw MissingReference("plank " + plank.path() + " has no Move");
    return *mover;
}

Routine<> PlankMangerDummy::handOver() {
    for (int i = 0; i < pointsLength; ++i) {
        // The wait comes before each hand-over, the first included: with time 1 and three planks,
        // they start after about 1, 2 and 3 s.
        co_await seconds(time);
        Behaviour& mover = moverOf(i);
        HeroParts::setObject(mover, "DummyTarget", TargetRotation.tryGet());
        HeroParts::setObject(mover, "currentObject", &allPositions->transform().child(i).object());
        // Enabled only after both references are set, so the mover does not start without its
        // targets.
        mover.setEnabled(true);
        currentamount = static_cast<float>(i);
    }
}

void PlankMangerDummy::onDisable() {
    // Also runs when the level is unloaded; a set already gone needs no reset.
    if (!allPlanks) return;
    // Resets planks that were not handed over yet as well, since the loop runs to pointsLength and
    // not to currentamount.
    for (int i = 0; i < pointsLength; ++i) {
        Transform& plank = allPlanks->transform().child(i);
        plank.setLocalPosition({0, 0, -90});
        // The position above is relative to the set, while this rotation is in world space, so a
        // turned set does not tilt the plank.
        plank.setRotation(Quat::identity());
        moverOf(i).setEnabled(false);
        currentamount = static_cast<float>(i);
    }
}

void PlankMangerDummy::describe(Schema<PlankMangerDummy>& s) {
    s.field("allPlanks", &PlankMangerDummy::allPlanks);
    s.field("allPositions", &PlankMangerDummy::allPositions);
    s.field("TargetRotation", &PlankMangerDummy::TargetRotation);
    s.field("time", &PlankMangerDummy::time);
    s.field("pointsLength", &PlankMangerDummy::pointsLength);
    s.field("ondrop", &PlankMangerDummy::ondrop);
    s.field("currentamount", &PlankMangerDummy::currentamount);
    s.op("AddPoints", &PlankMangerDummy::AddPoints);
}
GB_COMPONENT(PlankMangerDummy);

}  // namespace game
