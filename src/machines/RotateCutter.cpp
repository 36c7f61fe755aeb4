/*
 * Runs the stone cutter: a toggle drives the arm and blade, while touches start delayed cuts. Each
 * frame moves the arm towards the end that isActive selects. A touch on a drop piece starts the
 * cut routine, which waits, frees the piece, reports to its rock and throws the piece off. Touches
 * and cuts run independently of the arm's position.
 */
#include "machines/RotateCutter.h"

#include "machines/HeroParts.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/reflect/Reflection.h"
#include "platform/services/Haptics.h"
#include "platform/world/World.h"
#include "play/GamePlayScript.h"
#include "play/Tags.h"

namespace game {
using namespace plat;

void RotateCutter::onCreate() { instance = Keep<RotateCutter>(*this); }

void RotateCutter::onStart() {
    // The count is static, so a new level has to clear what the last one left.
    StonesCount = 0;
    H1Val = 0;
    isActive = false;
    (*GamePlayScript::instance)->StoneFillerBg->setActive(true);
}

void RotateCutter::onUpdate() {
    float step = kArmRate * World::current().delta();
    // At 0.2 per second a full stroke takes 5 s; switched off at 0.6, the arm needs 3 s to return.
    // The clamp stops it at either end.
    H1Val = M::clamp(H1Val + (isActive ? step : -step), 0.f, 1.f);
    H1Anim->scrub(0, H1Val);
}

void RotateCutter::ActiveCutter() {
    isActive = !isActive;
    CutterBlade->setEnabled(isActive);
}

void RotateCutter::onTriggerEnter(Collider& other) {
    SceneObject& o = other.object();
    if (o.compareTag(Tags::drop)) {
        // Clearing the tag before the wait makes a second touch within that time fall through, so
        // one piece starts one cut.
        o.setTag(Tags::Untagged);
        SceneObject& sparks = instantiate(MetalicEffect, EffectTrans->position(), Quat::identity());
        mat = Ref<SceneObject>(sparks);
        destroy(sparks, kEffectLife);
        // The routine gets a Ref rather than a plain reference because the piece can be destroyed
        // during the wait.
        startRoutine(cut(Ref<SceneObject>(o)), "cut");
    } else if (o.compareTag(Tags::StoneArea)) {
        o.setActive(false);
    }
}

Routine<> RotateCutter::cut(Ref<SceneObject> pieceRef) {
    co_await seconds(wt);
    // A piece its rock has already thrown off needs no cut.
    SceneObject* piece = pieceRef.tryGet();
    if (!piece) co_return;
    RigidBody& rb = piece->require<RigidBody>();
    // The body must stop being kinematic and lose its constraints before physics can make it fall.
    rb.setKinematic(false);
    rb.setConstraints(RigidBody::None);
    // The rock is found through the parent, so this has to come before the piece is detached
    // below.
    Transform* parent = piece->transform().parent();
    if (!parent) throw MissingReference("cut piece " + piece->path() + " has no rock");
    Component* rock = HeroParts::on(parent->object(), "StonesDestroy");
    if (!rock) throw MissingReference("cut piece " + piece->path() + ": its rock has no StonesDestroy");
    HeroParts::callWith(rock, "UpdateHealth", transform().root().object());
    SceneObject& dust = instantiate(DestroyParti, piece->transform().position(), Quat::identity());
    ParticelEffect = Ref<SceneObject>(dust);
    destroy(dust, kEffectLife);
    size = HeroParts::getFloat(*rock, "size", size);
    // Once detached, the piece's local scale is its world scale, so the size set below is not
    // multiplied by the rock's own scale.
    piece->transform().setParent(nullptr);
    (*GamePlayScript::instance)->DoShake();
    piece->transform().setLocalScale({size, size, size});
    Haptics::mediumImpact();
    destroy(*piece, kPieceLife);
}

void RotateCutter::describe(Schema<RotateCutter>& s) {
    s.staticField("instance", &instance);
    s.staticField("StonesCount", &StonesCount);
    s.field("DestroyParti", &RotateCutter::DestroyParti);
    s.field("ParticelEffect", &RotateCutter::ParticelEffect);
    s.field("MetalicEffect", &RotateCutter::MetalicEffect);
    s.field("mat", &RotateCutter::mat);
    s.field("EffectTrans", &RotateCutter::EffectTrans);
    s.field("size", &RotateCutter::size);
    s.field("wt", &RotateCutter::wt);
    s.field("H1Anim", &RotateCutter::H1Anim);
    s.field("CutterBlade", &RotateCutter::CutterBlade);
    s.field("isActive", &RotateCutter::isActive);
    s.field("H1Val", &RotateCutter::H1Val);
    s.op("ActiveCutter", &RotateCutter::ActiveCutter);
}
GB_COMPONENT(RotateCutter);

}  // namespace game
