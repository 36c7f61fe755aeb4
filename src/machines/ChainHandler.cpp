/*
 * Sets the texture offset from the running time and the vehicle's present speed.
 */
#include "machines/ChainHandler.h"

#include "platform/packages/VehicleController.h"
#include "platform/reflect/Reflection.h"
#include "platform/render/MeshRenderer.h"
#include "platform/time/Time.h"
#include "platform/world/SceneObject.h"

namespace game {

void ChainHandler::onStart() { meshrenderer = plat::Ref<plat::MeshRenderer>(object().get<plat::MeshRenderer>()); }

void ChainHandler::onUpdate() {
    float t = plat::Time::sinceStart();
    // The product uses the total time, not one frame's share: after 10 s at 20 km/h and 0.5 it is
    // 100, and at speed 0 it is 0.
    meshrenderer->material().setTextureOffset("_MainTex", {t * cantroller->speed() * scrollSpeedmove, 0.f});
}

void ChainHandler::describe(plat::Schema<ChainHandler>& s) {
    s.field("scrollSpeedmove", &ChainHandler::scrollSpeedmove).field("meshrenderer", &ChainHandler::meshrenderer);
    s.field("cantroller", &ChainHandler::cantroller);
}

GB_COMPONENT(ChainHandler);

}  // namespace game
