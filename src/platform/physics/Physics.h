#pragma once
#include <limits>
#include <vector>

#include "platform/physics/Layers.h"
#include "platform/physics/RaycastHit.h"

namespace plat {

// Queries against the current world's simulation as it stood after the last
// physics step: colliders added or moved since are seen from the next step.
namespace Physics {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Nearest collider along the ray within maxDistance whose object's layer is in
// the mask. Trigger colliders count unless hitTriggers is false. A collider
// the ray starts inside is not hit. Wheels are never hit.
bool raycast(Vec3 origin, Vec3 direction, RaycastHit* hit = nullptr, float maxDistance = kInfinity,
             LayerMask mask = Layers::kDefaultQuery, bool hitTriggers = true);
// Every collider touching the sphere, in creation order, each once.
std::vector<Collider*> overlapSphere(Vec3 centre, float radius, LayerMask mask = Layers::kAll, bool hitTriggers = true);

Vec3 gravity();
void setGravity(Vec3 g);

}  // namespace Physics
}  // namespace plat
