/*
 * Expires old points from the front, then records the object's position once it has moved far
 * enough; expiry goes on while emission is off.
 */
#include "platform/render/TrailRenderer.h"

#include "platform/world/SceneObject.h"
#include "platform/world/World.h"

namespace plat {

void TrailRenderer::onLateUpdate() {
    double now = World::current().simTime();
    while (!points_.empty() && now - points_.front().born > time) points_.pop_front();
    if (!emitting) return;
    Vec3 p = transform().position();
    if (points_.empty() || Vec3::distance(points_.back().position, p) >= minVertexDistance) points_.push_back({p, now});
}

}  // namespace plat
