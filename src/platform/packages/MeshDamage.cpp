/*
 * Turns one damage number into dented collider points. The start callback copies the undamaged
 * points, and each later change recomputes the shape from that copy, so repeated damage and repair
 * do not drift. Before the start a change alters only the number, which the start then applies.
 */
#include "platform/packages/MeshDamage.h"

#include "platform/math/Mathf.h"
#include "platform/packages/MeshColliderRefresher.h"
#include "platform/physics/MeshCollider.h"
#include "platform/world/SceneObject.h"

namespace plat {

void MeshDamage::onStart() {
    if (auto* mc = object().get<MeshCollider>()) {
        original_ = mc->points;
        haveOriginal_ = true;
    }
    damage = M::clamp01(damage);
    applyToCollider();
}

void MeshDamage::addDamage(float amount) {
    damage = M::clamp01(damage + amount);
    applyToCollider();
}

void MeshDamage::Repair(float amount) {
    damage = M::clamp01(damage - amount);
    applyToCollider();
}

void MeshDamage::applyToCollider() {
    auto* mc = objectOrNull() ? object().get<MeshCollider>() : nullptr;
    if (!mc || !haveOriginal_ || original_.empty()) return;
    Vec3 centre{};
    for (auto& p : original_) centre += p;
    centre = centre / static_cast<float>(original_.size());
    float k = damage * dentDepth;
    mc->points.resize(original_.size());
    // With damage 0.5 and dentDepth 0.2, k is 0.1: a point 2 m from the centre ends 1.8 m away.
    for (std::size_t i = 0; i < original_.size(); ++i) mc->points[i] = original_[i] + (centre - original_[i]) * k;
    // With a collider refresher the collider is rebuilt when it is asked to; without one, at once.
    if (!object().get<MeshColliderRefresher>()) mc->refresh();
}

}  // namespace plat
