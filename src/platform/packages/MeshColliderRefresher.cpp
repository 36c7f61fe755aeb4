/*
 * Rebuilds the object's mesh collider on request and does nothing when it has none.
 */
#include "platform/packages/MeshColliderRefresher.h"

#include "platform/physics/MeshCollider.h"
#include "platform/world/SceneObject.h"

namespace plat {

void MeshColliderRefresher::Refresh() {
    if (auto* mc = object().get<MeshCollider>()) mc->refresh();
}

}  // namespace plat
