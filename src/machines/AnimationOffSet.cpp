/*
 * Derives the texture offset from the total running time instead of adding up frame steps, so the
 * frame rate does not change the scroll; at the default 0.5 it reads 5 after 10 s.
 */
#include "machines/AnimationOffSet.h"

#include "platform/reflect/Reflection.h"
#include "platform/render/MeshRenderer.h"
#include "platform/time/Time.h"
#include "platform/world/SceneObject.h"

namespace game {

void AnimationOffSet::onStart() { meshrenderer = plat::Ref<plat::MeshRenderer>(object().get<plat::MeshRenderer>()); }

void AnimationOffSet::onUpdate() {
    meshrenderer->material().setTextureOffset("_MainTex", {plat::Time::sinceStart() * scrollSpeedmove, 0.f});
}

void AnimationOffSet::describe(plat::Schema<AnimationOffSet>& s) {
    s.field("scrollSpeedmove", &AnimationOffSet::scrollSpeedmove).field("meshrenderer", &AnimationOffSet::meshrenderer);
}

GB_COMPONENT(AnimationOffSet);

}  // namespace game
