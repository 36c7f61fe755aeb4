/*
 * Handles one hit from contact to removal: filter by tag and swing state, loosen the piece, charge
 * its temple, show the effect, then detach the piece and time its removal. The temple is found
 * through the piece's parent, so everything that needs it comes before the detaching.
 */
#include "hero/HammerTrigger.h"

#include "hero/Debris.h"
#include "hero/DestroyTemple.h"
#include "hero/HammerAnim.h"
#include "platform/physics/Collider.h"
#include "platform/reflect/Reflection.h"
#include "platform/world/World.h"
#include "play/Describe.h"
#include "play/GamePlayScript.h"

namespace game {
using namespace plat;

namespace {
constexpr float kEffectSeconds = 1.f;
constexpr float kPieceSeconds = 1.f;
}  // namespace

void HammerTrigger::onTriggerEnter(Collider& other) {
    SceneObject& piece = other.object();
    if (!piece.compareTag("drop") || !*HammerAnim::IsHit) return;
    loosenPiece(piece);
    // Only the direct parent is searched, so pieces must sit immediately under the object that
    // carries DestroyTemple.
    Transform* parent = piece.transform().parent();
    DestroyTemple* temple = parent ? parent->object().get<DestroyTemple>() : nullptr;
    if (!temple) throw MissingReference("HammerTrigger: the piece's parent has no DestroyTemple");
    temple->UpdateHealth(Ref<SceneObject>(transform().root().object()));
    ParticelEffect = Ref<SceneObject>(instantiate(DestroyParti, piece.transform().position(), Quat::identity()));
    // Each effect gets its own timer here, so a new hit may replace ParticelEffect while the
    // earlier effect is still showing.
    destroy(*ParticelEffect, kEffectSeconds);
    size = temple->size;
    piece.transform().setParent(nullptr);
    // Set after detaching, when local scale equals world scale: a size of 0.5 makes the piece 0.5
    // on each axis, whatever scale the temple has.
    piece.transform().setLocalScale({size, size, size});
    (*GamePlayScript::instance)->DoShake();
    destroy(piece, kPieceSeconds);
}

void HammerTrigger::describe(Schema<HammerTrigger>& s) {
    GB_FIELD(s, DestroyParti);
    GB_FIELD(s, ParticelEffect);
    GB_FIELD(s, size);
}
GB_COMPONENT(HammerTrigger);

}  // namespace game
