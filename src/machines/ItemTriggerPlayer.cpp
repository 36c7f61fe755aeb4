/*
 * Breaks a building piece loose when this trigger meets it: the body is freed, the building's
 * health is told, and the effects play. It all happens in one callback, and the timed destroy
 * calls leave the piece and its dust in the scene for a while.
 */
#include "machines/ItemTriggerPlayer.h"

#include "machines/HeroParts.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/reflect/Reflection.h"
#include "platform/render/ParticleSystem.h"
#include "platform/services/Haptics.h"
#include "platform/world/World.h"
#include "play/GamePlayScript.h"
#include "play/Tags.h"

namespace game {
using namespace plat;

void ItemTriggerPlayer::onTriggerEnter(Collider& other) {
    SceneObject& piece = other.object();
    if (!piece.compareTag(Tags::drop)) return;
    // Untagged first, so the same piece cannot be counted again on a later contact.
    piece.setTag(Tags::Untagged);
    RigidBody& rb = piece.require<RigidBody>();
    rb.setKinematic(false);
    rb.setConstraints(RigidBody::None);
    HeroParts::callWith(&*buildingHealth, "UpdateHealth", transform().root().object());
    // The piece's first child must carry the particle system, as it is found by position.
    piece.transform().child(0).object().require<ParticleSystem>().play();
    SceneObject& dust = instantiate(DestroyParti, piece.transform().position(), Quat::identity());
    ParticelEffect = Ref<SceneObject>(dust);
    destroy(dust, kEffectLife);
    // Detached before scaling: without a parent the local scale is the world scale, so the random
    // size does not depend on the building's.
    piece.transform().setParent(nullptr);
    float s = Random::range(MinSize, MaxSize);
    piece.transform().setLocalScale({s, s, s});
    (*GamePlayScript::instance)->DoShake();
    Haptics::mediumImpact();
    destroy(piece, kPieceLife);
}

void ItemTriggerPlayer::describe(Schema<ItemTriggerPlayer>& s) {
    s.field("MinSize", &ItemTriggerPlayer::MinSize);
    s.field("MaxSize", &ItemTriggerPlayer::MaxSize);
    s.field("DestroyParti", &ItemTriggerPlayer::DestroyParti);
    s.field("ParticelEffect", &ItemTriggerPlayer::ParticelEffect);
    s.field("buildingHealth", &ItemTriggerPlayer::buildingHealth);
}
GB_COMPONENT(ItemTriggerPlayer);

}  // namespace game
