/*
 * Shows titles, ends the course, or repairs a vehicle as bodies enter, stay in or leave a trigger
 * volume. Enter and stay both go to bodyInside and exit goes to bodyLeft, with the flags choosing
 * the effect. The mesh components are found by registered type name through reflection, so none of
 * their headers are needed. A missing scene object throws, whereas a missing mesh component is
 * passed over.
 */
#include "play/TriggerContoller.h"

#include "platform/core/Fault.h"
#include "platform/reflect/Reflection.h"
#include "platform/world/SceneObject.h"
#include "platform/world/World.h"

#if __has_include("platform/physics/Collider.h")
#include "platform/physics/Collider.h"
// Set only when the collider header exists, so the code also builds without the physics layer;
// otherObject then throws instead of reading the collider.
#define GB_HAVE_COLLIDER 1
#endif

namespace game {
namespace {
// The mesh deformation facility, reached by name: its damage component repairs, its refresher rebuilds the collider.
constexpr const char* kDamageType = "MeshDamage";
constexpr const char* kRepairOp = "Repair";
constexpr const char* kRefresherType = "MeshColliderRefresher";
constexpr const char* kRefreshOp = "Refresh";

// Turns a failed lookup into a fault that names the parent's path, so calls can be nested without
// null checks.
plat::SceneObject& child(plat::SceneObject& parent, std::string_view name) {
    plat::Transform* t = parent.transform().find(name);
    if (!t) throw plat::MissingReference("missing reference: " + parent.path() + " has no child " + std::string(name));
    return t->object();
}

plat::SceneObject& named(std::string_view name) {
    plat::SceneObject* o = plat::findObject(name);
    if (!o) throw plat::MissingReference("missing reference: no active object named " + std::string(name));
    return *o;
}

// Calls OP on the other body's component of registered type TYPE; false when it has none.
bool callOn(plat::SceneObject& o, std::string_view type, std::string_view op, const plat::Json* arg) {
    const plat::TypeInfo* t = plat::Reflection::find(type);
    // An unregistered type is treated like an absent component: the result is false and nothing is
    // called.
    if (!t) return false;
    for (auto& c : o.components()) {
        if (c->destroyed() || !t->isInstance(c.get())) continue;
        const plat::OpInfo* info = t->op(op);
        if (!info) throw plat::Fault(std::string(type) + " has no operation " + std::string(op));
        // The call returns its error as text, empty on success; throwing here keeps a failed
        // operation from passing as done.
        if (auto e = plat::Reflection::call(*t, c.get(), *info, arg, plat::worldContext(plat::World::current()));
            !e.empty())
            throw plat::Fault(e);
        // Stops at the first live match, so a second component of the same type on that object is
        // not called.
        return true;
    }
    return false;
}
}  // namespace

plat::SceneObject& TriggerContoller::otherObject(plat::Collider& other) {
#ifdef GB_HAVE_COLLIDER
    return other.object();
#else
    (void)other;
    throw plat::Fault("trigger callbacks need the physics layer");
#endif
}

void TriggerContoller::onTriggerEnter(plat::Collider& other) { bodyInside(otherObject(other)); }
// Stay repeats the work of enter, so a repair is applied again at each callback while the player
// remains inside.
void TriggerContoller::onTriggerStay(plat::Collider& other) { bodyInside(otherObject(other)); }
void TriggerContoller::onTriggerExit(plat::Collider& other) { bodyLeft(otherObject(other)); }

void TriggerContoller::bodyInside(plat::SceneObject& other) {
    if (other.compareTag("MainCamera")) {
        // Flags and titles are paired by index, so both arrays must keep the same order: with only
        // Trigger_Text2 set, i = 1 shows "Text2".
        const bool flags[] = {Trigger_Text1, Trigger_Text2, Trigger_Text3};
        const char* titles[] = {"Text1", "Text2", "Text3"};
        for (int i = 0; i < 3; ++i)
            if (flags[i]) child(named("Titles"), titles[i]).setActive(true);
        if (Trigger_Text4_End) {
            child(child(named("UI"), "MainCanvas"), "YouWon").setActive(true);
            other.transform().setPosition({kEndX, kEndY, kEndZ});
        }
    }
    if (other.compareTag("Player") && Trigger_Repair) {
        plat::Json amount = kRepairAmount;
        callOn(other, kDamageType, kRepairOp, &amount);
    }
}

void TriggerContoller::bodyLeft(plat::SceneObject& other) {
    // No tag is tested on leaving, so this runs for whichever body goes out. A volume without
    // Trigger_Repair hides all three titles, including those it did not show itself; a repair
    // volume only has the body's collider refreshed.
    if (!Trigger_Repair) {
        plat::SceneObject& titles = named("Titles");
        for (const char* t : {"Text1", "Text2", "Text3"}) child(titles, t).setActive(false);
    } else {
        callOn(other, kRefresherType, kRefreshOp, nullptr);
    }
}

void TriggerContoller::describe(plat::Schema<TriggerContoller>& s) {
    s.field("Trigger_Text1", &TriggerContoller::Trigger_Text1);
    s.field("Trigger_Text2", &TriggerContoller::Trigger_Text2);
    s.field("Trigger_Text3", &TriggerContoller::Trigger_Text3);
    s.field("Trigger_Text4_End", &TriggerContoller::Trigger_Text4_End);
    s.field("Trigger_Repair", &TriggerContoller::Trigger_Repair);
}
GB_COMPONENT(TriggerContoller);

}  // namespace game
