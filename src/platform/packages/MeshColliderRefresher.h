#pragma once
#include <string>

#include "platform/world/Behaviour.h"

namespace plat {

// Rebuilds the MeshCollider on its object from its current points.
class MeshColliderRefresher : public Behaviour {
public:
    void Refresh();
    std::string typeName() const override { return "MeshColliderRefresher"; }
};

}  // namespace plat
