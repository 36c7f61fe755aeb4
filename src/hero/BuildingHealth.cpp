/*
 * Counts down a building's hit points and turns its children into falling debris. UpdateHealth
 * takes one hit and calls Demolish below the minimum, while DestroyBuilding skips the count. Both
 * test and set Broken, so whichever comes first schedules the level's completion and the other
 * does nothing.
 */
#include "hero/BuildingHealth.h"

#include "hero/Debris.h"
#include "hero/EnabledField.h"
#include "platform/core/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/reflect/Reflection.h"
#include "platform/render/ParticleSystem.h"
#include "platform/world/World.h"
#include "play/Describe.h"
#include "play/GamePlayScript.h"

namespace game {
using namespace plat;

void BuildingHealth::takeSound() {
    // A source assigned beforehand is kept; the lookup fills only an empty reference, and may find
    // nothing.
    if (!Demolishsound) Demolishsound = Ref<AudioSource>(get<AudioSource>());
}

void BuildingHealth::onStart() {
    takeSound();
    // Must be taken before any hit lowers Health, and Health must exceed MinHealth because the
    // difference is the divisor. Health 10 and MinHealth 2 give 0.125.
    demageVal = 1.f / static_cast<float>(Health - MinHealth);
}

void BuildingHealth::playSound() {
    // A building switched on and collapsed in one frame has not had its first frame yet.
    takeSound();
    if (Demolishsound) Demolishsound->play();
}

void BuildingHealth::UpdateHealth(Ref<SceneObject>) {
    playSound();
    Health -= 1;
    GamePlayScript& gp = **GamePlayScript::instance;
    gp.HealtBarFun(demageVal);
    // The comparison is strict: from 10 with a minimum of 2, the eighth hit reaches 2 and the
    // ninth collapses the building.
    if (Health < MinHealth && !Broken) {
        Demolish();
        gp.HealtBarFun(1);
    }
}

void BuildingHealth::Demolish() {
    if (Broken) return;
    playSound();
    Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i) {
        SceneObject& piece = t.child(i).object();
        loosenPiece(piece);
        // Dust is optional: it plays only if the piece's first child has a particle system.
        if (piece.transform().childCount() > 0)
            if (auto* dust = piece.transform().child(0).object().get<ParticleSystem>()) dust->play();
        // Removal is delayed, so the child indexes stay valid while the loop runs.
        destroy(piece, Random::range(2.5f, 4.f));
    }
    Broken = true;
    // Otherwise the building's own colliders would remain as an invisible obstacle after its
    // pieces fell.
    disableOwnColliders(object());
    callLater(&BuildingHealth::GameCompete, 2.f, "GameCompete");
}

void BuildingHealth::DestroyBuilding() {
    if (Broken) return;
    DestroyParti->setActive(true);
    playSound();
    Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i) {
        SceneObject& piece = t.child(i).object();
        loosenPiece(piece);
        destroy(piece, Random::range(4.f, 8.f));
    }
    Broken = true;
    // Completion comes at 4 seconds, when the longer-lived pieces may still be lying about.
    callLater(&BuildingHealth::GameCoplete, 4.f, "GameCoplete");
}

void BuildingHealth::GameCompete() { (*GamePlayScript::instance)->ShowGameComplete(); }
void BuildingHealth::GameCoplete() { (*GamePlayScript::instance)->ShowGameComplete(); }

void BuildingHealth::onTriggerEnter(Collider& other) {
    if (!other.object().compareTag("Player")) return;
    if (auto* box = get<BoxCollider>()) box->setEnabled(false);
    TransBuilding->setActive(false);
}

void BuildingHealth::describe(Schema<BuildingHealth>& s) {
    enabledField(s);
    GB_FIELD(s, Health);
    GB_FIELD(s, MinHealth);
    GB_FIELD(s, Broken);
    GB_FIELD(s, Demolishsound);
    GB_FIELD(s, DestroyParti);
    GB_FIELD(s, TransBuilding);
    GB_FIELD(s, demageVal);
    GB_OP(s, UpdateHealth);
    GB_OP(s, Demolish);
    GB_OP(s, DestroyBuilding);
    GB_OP(s, GameCompete);
    GB_OP(s, GameCoplete);
}
GB_COMPONENT(BuildingHealth);

}  // namespace game
