/*
 * Settles which transform a camera rig moves, afresh on each call; a chosen one already destroyed
 * counts as no choice.
 */
#include "platform/packages/PickCamera.h"

#include "platform/render/Camera.h"
#include "platform/world/SceneObject.h"
#include "platform/world/Transform.h"

namespace plat {

Transform* pickCamera(const Component& rig, Transform* chosen) {
    if (chosen && !chosen->destroyed()) return chosen;
    if (rig.object().get<Camera>()) return &rig.transform();
    Camera* main = Camera::main();
    return main ? &main->transform() : nullptr;
}

}  // namespace plat
