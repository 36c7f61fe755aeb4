/*
 * Ends a rock in one of two ways that meet in BreakStone: hits lower Health until it is below
 * MinHealth, or onUpdate fills the shared bar while isHealthDown is set. BreakStone scatters the
 * children and reports the finished level to GamePlayScript. The GamePlayScript instance must be
 * live before onStart, which takes the bar from it.
 */
#include "hero/StonesDestroy.h"

#include "hero/Debris.h"
#include "hero/EnabledField.h"
#include "platform/core/Random.h"
#include "platform/physics/RigidBody.h"
#include "platform/reflect/Reflection.h"
#include "platform/time/Time.h"
#include "platform/world/World.h"
#include "play/Describe.h"
#include "play/GamePlayScript.h"

namespace game {
using namespace plat;

namespace {
constexpr float kFillPerSecond = 0.1f;                // the held beam fills the bar in 10 s
constexpr float kPush = 500.f;                        // newtons, over one physics step
constexpr float kMinRemove = 2.f, kMaxRemove = 3.5f;  // seconds
}  // namespace

void StonesDestroy::onStart() {
    size = Random::range(MinSize, MaxSize);
    fillbar = (*GamePlayScript::instance)->Stonefiller;
}

void StonesDestroy::onUpdate() {
    if (!*isHealthDown) return;
    fillbar->setFillAmount(fillbar->fillAmount() + kFillPerSecond * Time::delta());
    // The exact test relies on the bar stopping at 1. At 0.02 s a frame, each pass adds 0.002.
    if (fillbar->fillAmount() != 1.f) return;
    BreakStone();
    // Disabling ends this rock's filling, and the bar then goes back to 0 so that the next rock
    // starts from empty.
    setEnabled(false);
    fillbar->setFillAmount(0);
    (*GamePlayScript::instance)->Shoot(false);
}

void StonesDestroy::playSound() {
    if (Demolishsound) Demolishsound->play();
}

void StonesDestroy::updateHealthContinue(Ref<SceneObject> other) {
    ston = other;
    if (Health < MinHealth) BreakStone();
}

void StonesDestroy::UpdateHealth(Ref<SceneObject>) {
    playSound();
    // With Health 3 and MinHealth 1 the hits leave 2, 1 and 0, and the third one breaks the rock.
    Health -= 1;
    if (Health < MinHealth) BreakStone();
}

void StonesDestroy::BreakStone() {
    if (Broken) return;  // a second break would pay the level again
    Transform& t = transform();
    if (t.childCount() > 0) destroy(t.child(0).object());
    playSound();
    // Starts at 1, as child 0 was destroyed above and needs no push.
    for (int i = 1; i < t.childCount(); ++i) {
        SceneObject& piece = t.child(i).object();
        loosenPiece(piece);
        piece.require<RigidBody>().addRelativeForce(Random::onUnitSphere() * kPush);
        destroy(piece, Random::range(kMinRemove, kMaxRemove));
    }
    Broken = true;
    disableOwnColliders(object());
    GamePlayScript& gp = **GamePlayScript::instance;
    gp.ShowGameComplete();
    gp.Shoot(false);
    gp.Sprint(false);
}

void StonesDestroy::describe(Schema<StonesDestroy>& s) {
    enabledField(s);
    GB_FIELD(s, Health);
    GB_FIELD(s, MinHealth);
    GB_FIELD(s, Broken);
    GB_FIELD(s, Demolishsound);
    GB_FIELD(s, MinSize);
    GB_FIELD(s, MaxSize);
    GB_FIELD(s, size);
    GB_FIELD(s, fillbar);
    GB_FIELD(s, ston);
    GB_STATIC(s, isHealthDown);
    GB_OP(s, updateHealthContinue);
    GB_OP(s, UpdateHealth);
    GB_OP(s, BreakStone);
}
GB_COMPONENT(StonesDestroy);

}  // namespace game
