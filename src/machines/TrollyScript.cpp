/*
 * Runs the barrow: the wheel follows the hero's forward amount in each update, and entering a park
 * spot starts the timed unload routine that ends the level. The two static camera helpers are
 * shared with TrollyPoint, which uses them for the loading view.
 */
#include "machines/TrollyScript.h"

#include "platform/core/Log.h"
#include "platform/packages/OrbitCamera.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/time/Tween.h"
#include "platform/world/ScaleTween.h"
#include "platform/world/World.h"
#include "play/GamePlayScript.h"
#include "play/Tags.h"

namespace game {

using plat::Json;

namespace {
// Not scaled by the frame time: a forward amount of 0.5 turns the wheel 10 degrees in each update,
// whatever the frame rate.
constexpr float kTireDegreesPerForward = 20.f;  // per frame at full forward amount
}  // namespace

void TrollyScript::turnCamera(float angle) {
    auto* cam = plat::findFirst<plat::OrbitCamera>();
    if (!cam) return;
    cam->turnAngle = angle;
    cam->turnFlag = true;
}

void TrollyScript::resetCamera(float angle) {
    if (auto* cam = plat::findFirst<plat::OrbitCamera>()) cam->ResetTurn(angle);
}

void TrollyScript::onStart() {
    isRotate = false;
    thirdPersonCharacter = plat::Ref<plat::ThirdPersonCharacter>(plat::findFirst<plat::ThirdPersonCharacter>());
}

void TrollyScript::onUpdate() {
    // A level without the character leaves this reference empty, and the wheel then stays still.
    if (!thirdPersonCharacter) return;
    tire->rotate({kTireDegreesPerForward * thirdPersonCharacter->forwardAmount(), 0, 0});
}

void TrollyScript::onTriggerEnter(plat::Collider& other) {
    if (!other.object().compareTag(Tags::park)) return;
    GamePlayScript& gp = **GamePlayScript::instance;
    gp.Controls->setActive(false);
    gp.Fading();
    startRoutine(unload(plat::Ref<plat::Transform>(other.transform())), "unload");
    other.transform().child(0).object().setActive(false);
    // With its collider off, the spot can't start a second unload while this one is running.
    other.setEnabled(false);
    gp.Sprint(false);
}

// The waits add up as 0.4 + 0.2 + 0.5 + 2.0 = 3.1 s. The barrow is placed first and only then made
// kinematic, so physics can't push it off the spot while it tips.
plat::Routine<> TrollyScript::unload(plat::Ref<plat::Transform> spot) {
    co_await plat::seconds(0.4f);
    transform().setPosition(spot->position());
    transform().setRotation(spot->rotation());
    object().require<plat::RigidBody>().setKinematic(true);
    co_await plat::seconds(0.2f);
    turnCamera(-170.f);
    co_await plat::seconds(0.5f);
    bucketAnim->setEnabled(true);
    sandParticles->setActive(true);
    FinalSandObj->setActive(true);
    // The heap grows while the bucket's sand shrinks, both over 5 s. The routine waits only 2 s
    // more, so both are still changing when the level is reported complete.
    plat::tweenScale(FinalSandObj->transform(), {1, 1, 1}, 5.f);
    plat::tweenScale(bucketSandObj->transform(), {0, 0, 0}, 5.f);
    GamePlayScript::instance->Controls->setActive(false);
    co_await plat::seconds(2.f);
    GamePlayScript::instance->ShowGameComplete();
}

void TrollyScript::describe(plat::Schema<TrollyScript>& s) {
    s.field("tire", &TrollyScript::tire);
    s.field("bucketAnim", &TrollyScript::bucketAnim);
    s.field("sandParticles", &TrollyScript::sandParticles);
    s.field("FinalSandObj", &TrollyScript::FinalSandObj);
    s.field("bucketSandObj", &TrollyScript::bucketSandObj);
    s.field("isRotate", &TrollyScript::isRotate);
    s.field("thirdPersonCharacter", &TrollyScript::thirdPersonCharacter);
}

GB_COMPONENT(TrollyScript);

}  // namespace game
