/*
 * Breaks a temple apart and counts it towards the level's end. Hits arrive through UpdateHealth,
 * which calls BreakTemple once Health is below MinHealth. BreakTemple raises the count shared
 * through HammerAnim, and Broken keeps a temple from being counted twice.
 */
#include "hero/DestroyTemple.h"

#include "hero/Debris.h"
#include "hero/EnabledField.h"
#include "hero/HammerAnim.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "platform/reflect/Reflection.h"
#include "platform/world/World.h"
#include "play/Describe.h"
#include "play/GamePlayScript.h"

namespace game {
using namespace plat;

namespace {
constexpr int kTemples = 3;
}  // namespace

void DestroyTemple::onStart() {
    // Drawn once, so the temple has one size for all its pieces.
    size = Random::range(MinSize, MaxSize);
    GamePlayScript& gp = **GamePlayScript::instance;
    // Each temple writes the same text, so the order in which they start does not matter.
    gp.TotalobjectsCounterText->text = "/ " + std::to_string(kTemples);
    gp.CountObjectPanel->setActive(true);
}

void DestroyTemple::UpdateHealth(Ref<SceneObject>) {
    if (Demolishsound) Demolishsound->play();
    Health -= 1;
    // Later hits may call this again; BreakTemple returns at once when already broken. With Health
    // 5 and MinHealth 0, the sixth hit breaks it.
    if (Health < MinHealth) BreakTemple();
}

void DestroyTemple::BreakTemple() {
    if (Broken) return;
    DestroyParti->setActive(true);
    if (Demolishsound) Demolishsound->play();
    Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i) {
        SceneObject& piece = t.child(i).object();
        loosenPiece(piece);
        destroy(piece, Random::range(2.f, 3.5f));
    }
    Broken = true;
    // Raised before the display update and the comparison below, so both work with the new count.
    HammerAnim::DestroyCount = *HammerAnim::DestroyCount + 1;
    (*HammerAnim::instance)->UpdateCount();
    if (*HammerAnim::DestroyCount == kTemples) (*GamePlayScript::instance)->ShowGameComplete();
    disableOwnColliders(object());
}

void DestroyTemple::onTriggerEnter(Collider& other) {
    if (other.object().compareTag("Player")) TransparentObj->setActive(false);
}

void DestroyTemple::describe(Schema<DestroyTemple>& s) {
    enabledField(s);
    GB_FIELD(s, Health);
    GB_FIELD(s, MinHealth);
    GB_FIELD(s, Broken);
    GB_FIELD(s, Demolishsound);
    GB_FIELD(s, DestroyParti);
    GB_FIELD(s, MinSize);
    GB_FIELD(s, MaxSize);
    GB_FIELD(s, size);
    GB_FIELD(s, TransparentObj);
    GB_OP(s, UpdateHealth);
    GB_OP(s, BreakTemple);
}
GB_COMPONENT(DestroyTemple);

}  // namespace game
