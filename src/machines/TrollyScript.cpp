#include "machines/TrollyScript.h"

#include "machines/Tags.h"
#include "play/Forward.h"
#include "play/GamePlayScript.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/time/Tween.h"
#include "platform/world/World.h"

namespace game {

using plat::Json;

namespace {
constexpr float kTireDegreesPerForward = 20.f;  // per frame at full forward amount

void writeCamera(plat::Object& cam, std::string_view field, const Json& v) {
    auto st = plat::Reflection::writeField(cam, field, v, plat::worldContext(plat::World::current()));
    if (!st) plat::log("TrollyScript: orbit camera " + st.error());
}
}  // namespace

void TrollyScript::turnCamera(float angle) {
    plat::Object* cam = firstLive("OrbitCamera");
    if (!cam) return;
    writeCamera(*cam, "turnAngle", angle);
    writeCamera(*cam, "turnFlag", true);
}

void TrollyScript::resetCamera(plat::Behaviour& owner, float angle) {
    plat::Object* cam = firstLive("OrbitCamera");
    if (!cam) return;
    const plat::TypeInfo* t = plat::Reflection::typeOf(*cam);
    if (t && t->op("resetTurn")) {
        Json a = angle;
        callOn(cam, "resetTurn", &a);
        return;
    }
    writeCamera(*cam, "turnAngle", angle);
    std::weak_ptr<plat::Object> weak = cam->weak_from_this();
    owner.scheduleCall(
        [weak] {
            if (auto c = weak.lock(); c && !c->destroyed()) writeCamera(*c, "turnFlag", false);
        },
        0.5f, "resetTurn");
}

void TrollyScript::onStart() {
    isRotate = false;
    thirdPersonCharacter = dynamic_cast<plat::Behaviour*>(firstLive("ThirdPersonCharacter"));
}

void TrollyScript::onUpdate() {
    if (!thirdPersonCharacter) return;
    auto fwd = plat::Reflection::readField(*thirdPersonCharacter, "forwardAmount");
    if (!fwd || !fwd.value().is_number()) return;
    tire->rotate({kTireDegreesPerForward * fwd.value().get<float>(), 0, 0});
}

void TrollyScript::onTriggerEnter(plat::Collider& other) {
    if (!other.object().compareTag(Tags::park)) return;
    GamePlayScript& gp = **GamePlayScript::instance;
    gp.Controls->setActive(false);
    gp.Fading();
    startRoutine(unload(plat::Ref<plat::Transform>(other.transform())), "unload");
    other.transform().child(0).object().setActive(false);
    other.setEnabled(false);
    gp.Sprint(false);
}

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
