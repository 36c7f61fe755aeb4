#include "frontend/FreeModeSetDown.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "machines/FixBox.h"
#include "machines/SteelBarPickPoint.h"
#include "platform/math/Mathf.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/reflect/Reflection.h"
#include "platform/time/Time.h"
#include "platform/world/World.h"
#include "play/GamePlayScript.h"
#include "play/Tags.h"

namespace game {
using namespace plat;

namespace {
// Farther than this under a load is no ground at all.
constexpr float kProbe = 50.f;

// The lowest world height of the load's box.
float underside(const SceneObject& load, const BoxCollider& box) {
    const Transform& t = load.transform();
    float low = std::numeric_limits<float>::max();
    for (int i = 0; i < 8; ++i) {
        Vec3 c =
            box.center + Vec3::scale(box.size * 0.5f, {i & 1 ? 1.f : -1.f, i & 2 ? 1.f : -1.f, i & 4 ? 1.f : -1.f});
        low = std::min(low, t.transformPoint(c).y);
    }
    return low;
}

// How far the load's underside is above what lies under its middle, solid
// colliders only; a ray from inside the load's own box does not see that box.
std::optional<float> gapBelow(const SceneObject& load) {
    const auto* box = load.get<BoxCollider>();
    if (!box || box->isTrigger()) return std::nullopt;
    RaycastHit hit;
    Vec3 from = load.transform().transformPoint(box->center);
    if (!Physics::raycast(from, Vec3::down(), &hit, kProbe, Layers::kDefaultQuery, false)) return std::nullopt;
    return underside(load, *box) - hit.point.y;
}

float yawOf(const Transform& t) {
    Vec3 f = t.forward();
    return std::atan2(f.x, f.z) * M::Rad2Deg;
}

// Whether the fork or hook has left the load it let go. A hook must come up
// out of it (or go aside): one below the pick point would take it again on
// its way up.
bool away(const Transform& holder, const Transform& point, bool hook, float clearance) {
    Vec3 d = holder.position() - point.position();
    if (!hook) return d.length() > clearance;
    return d.y > clearance || Vec3{d.x, 0, d.z}.length() > clearance;
}

GamePlayScript* controller() { return (*GamePlayScript::instance).get(); }
}  // namespace

FreeModeSetDown::Carried& FreeModeSetDown::carried(SceneObject& load) {
    for (auto& c : carried_)
        if (c.load.tryGet() == &load) {
            c.seen = true;
            return c;
        }
    carried_.push_back({Ref<SceneObject>(load), false, 0.f, true});
    return carried_.back();
}

void FreeModeSetDown::onFixedUpdate() {
    for (auto& c : carried_) c.seen = false;
    watchLetGo();
    watchForks();
    watchHooks();
    // Forget loads that went or are no longer held.
    std::erase_if(carried_, [](const Carried& c) { return !c.seen || !c.load; });
}

void FreeModeSetDown::watchForks() {
    for (FixBox* fork : World::current().findAll<FixBox>()) {
        // Copied: a crate set down leaves the list.
        std::vector<Transform*> onFork = fork->transform().children();
        for (Transform* t : onFork) {
            SceneObject& crate = t->object();
            // The fork gives a taken crate its body back a moment later; until then it is still being taken.
            if (!crate.get<RigidBody>()) continue;
            std::optional<float> gap = gapBelow(crate);
            if (!gap) continue;
            Carried& c = carried(crate);
            if (*gap > ForkReach + LiftClear)
                c.lifted = true;
            else if (c.lifted)
                setDownCrate(crate, *fork, *gap);
        }
    }
}

void FreeModeSetDown::watchHooks() {
    for (SteelBarPickPoint* pick : World::current().findAll<SteelBarPickPoint>()) {
        RigidBody* body = pick->rb.tryGet();
        if (!body || body->kinematic()) continue;  // resting, not hung
        SceneObject& pallet = body->object();
        if (pick->transform().parent() == &pallet.transform()) continue;
        std::optional<float> gap = gapBelow(pallet);
        if (!gap) continue;
        Carried& c = carried(pallet);
        const bool near = *gap <= HookReach;
        // The hook comes down faster than a player can stop it: a pallet
        // lowered into reach is on the ground, one resting slow near it soon is.
        if (near && -body->velocity().y > SettleSpeed) {
            setDownPallet(*pick, *gap);
            continue;
        }
        c.settled = near && body->speed() < SettleSpeed ? c.settled + Time::fixedDelta() : 0.f;
        if (c.settled >= SettleTime) setDownPallet(*pick, *gap);
    }
}

void FreeModeSetDown::watchLetGo() {
    std::erase_if(letGo_, [this](const LetGo& g) {
        SceneObject* load = g.load.tryGet();
        Transform* holder = g.holder.tryGet();
        Transform* point = g.point.tryGet();
        bool clear = !load || !holder || !point || away(*holder, *point, g.hook, ClearDistance);
        if (!clear) return false;
        if (g.hook) {
            if (GamePlayScript* gp = controller()) gp->SteelBarConnect = false;
        } else if (load) {
            load->setTag(Tags::Object);  // the forks take it at their next touch
        }
        return true;
    });
}

void FreeModeSetDown::setDownCrate(SceneObject& crate, FixBox& fork, float gap) {
    Quat onFork = crate.transform().localRotation();
    crate.transform().setParent(&transform());
    rest(crate, gap, fork.transform(), onFork);
    crate.get<RigidBody>()->setKinematic(true);
    // Untagged until the forks are out of it, so the touch it still has is not a new one.
    letGo_.push_back({Ref<SceneObject>(crate), Ref<Transform>(fork.transform()), Ref<Transform>(crate.transform())});
    ++setDown;
}

void FreeModeSetDown::setDownPallet(SteelBarPickPoint& pick, float gap) {
    RigidBody& body = *pick.rb;
    SceneObject& pallet = body.object();
    Transform* hook = pick.transform().parent();
    body.setKinematic(true);
    rest(pallet, gap, pallet.transform(), Quat::identity());
    // The pick point goes back where the hinge holds it, ready for the next hook.
    const auto* hinge = pallet.get<HingeJoint>();
    pick.transform().setParent(&pallet.transform(), false);
    pick.transform().setLocalPosition(hinge ? hinge->anchor : Vec3::zero());
    pick.transform().setLocalRotation(Quat::identity());
    if (pick.transform().childCount() > 1) pick.transform().child(1).object().setActive(true);
    pick.setEnabled(true);
    // The hook is still in the pick point: it may hook again once it has left.
    letGo_.push_back({Ref<SceneObject>(pallet), hook ? Ref<Transform>(*hook) : Ref<Transform>(),
                      Ref<Transform>(pick.transform()), true});
    carried(pallet).seen = false;
    ++setDown;
}

void FreeModeSetDown::rest(SceneObject& load, float gap, const Transform& heading, Quat local) {
    Transform& t = load.transform();
    const auto& box = *load.get<BoxCollider>();
    const float ground = underside(load, box) - gap;
    t.setRotation(Quat::euler(0, yawOf(heading), 0) * local);
    Vec3 p = t.position();
    p.y += ground - underside(load, box);
    t.setPosition(p);
}

void FreeModeSetDown::describe(Schema<FreeModeSetDown>& s) {
    using F = FreeModeSetDown;
    s.field("ForkReach", &F::ForkReach);
    s.field("HookReach", &F::HookReach);
    s.field("LiftClear", &F::LiftClear);
    s.field("SettleSpeed", &F::SettleSpeed);
    s.field("SettleTime", &F::SettleTime);
    s.field("ClearDistance", &F::ClearDistance);
    s.field("setDown", &F::setDown);
}
GB_COMPONENT(FreeModeSetDown);

}  // namespace game
