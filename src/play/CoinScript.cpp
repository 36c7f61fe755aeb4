#include "play/CoinScript.h"

#include "platform/physics/BoxCollider.h"
#include "platform/reflect/Reflection.h"
#include "platform/render/MeshRenderer.h"
#include "platform/world/World.h"
#include "play/Tags.h"

namespace game {
using namespace plat;

namespace {
constexpr float kRemoveAfter = 1.f;  // seconds
}  // namespace

void CoinScript::onTriggerEnter(Collider& other) {
    if (!other.object().compareTag(Tags::coin)) return;
    SceneObject& coin = other.object();
    coin.transform().child(0).object().setActive(true);
    // The coin's own collider is a behaviour of the coin: the routine belongs to the coin.
    other.startRoutine(Collect(Ref<SceneObject>(coin)), "Collect");
}

Routine<> CoinScript::Collect(Ref<SceneObject> coin) {
    coin->transform().child(0).object().setActive(true);
    coin->require<MeshRenderer>().setEnabled(false);
    coin->require<BoxCollider>().setEnabled(false);
    co_await seconds(kRemoveAfter);
    destroy(*coin);
}

void CoinScript::describe(Schema<CoinScript>&) {}
GB_COMPONENT(CoinScript);

}  // namespace game
