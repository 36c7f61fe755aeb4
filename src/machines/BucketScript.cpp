/*
 * Reacts to a bucket's touch with a puff, a call to SandFun and two scale tweens, one shrinking
 * this spot and one raising the sand, then has the spot destroyed as its tween ends.
 */
#include "machines/BucketScript.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/world/ScaleTween.h"
#include "platform/world/World.h"
#include "play/GamePlayScript.h"
#include "play/Tags.h"

namespace game {

void BucketScript::onTriggerEnter(plat::Collider& other) {
    if (!other.object().compareTag(Tags::bucket)) return;
    plat::Vec3 at = transform().position();
    plat::SceneObject& puff = plat::instantiate(sandParticles, at, transform().rotation());
    puff.transform().setPosition(at + plat::Vec3{0, 0.3f, 0});
    GamePlayScript::instance->SandFun();
    plat::tweenScale(transform(), {0, 0, 0}, 2.f);
    plat::Transform& sand = Sand->transform();
    // The height grows from its present value, so 0.4 becomes 0.6, while x and z go to 1.
    plat::tweenScale(sand, {1, sand.localScale().y + 0.2f, 1}, 1.f);
    // Both colliders go off at once, so the spot is not picked up again during its 2 s of
    // shrinking.
    object().require<plat::BoxCollider>().setEnabled(false);
    transform().child(0).object().require<plat::SphereCollider>().setEnabled(false);
    plat::destroy(object(), 2.f);
}

void BucketScript::describe(plat::Schema<BucketScript>& s) {
    s.field("sandParticles", &BucketScript::sandParticles);
    s.field("Sand", &BucketScript::Sand);
}

GB_COMPONENT(BucketScript);

}  // namespace game
