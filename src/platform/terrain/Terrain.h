#pragma once
#include <memory>

#include "platform/terrain/TerrainData.h"
#include "platform/world/Component.h"

namespace plat {

// A height-map terrain whose base corner sits at its object's position
// (rotation and scale are not applied). Pointing it at other data (a clone)
// does not move its collider: set the collider's data too.
class Terrain final : public Component {
public:
    std::shared_ptr<TerrainData> data;

    // World position of the sample corner (0, 0).
    Vec3 position() const;
    // Ground height in world y under a world point (bilinear); the base height off the map edges.
    float sampleHeight(Vec3 world) const;

    std::string typeName() const override { return "Terrain"; }
};

}  // namespace plat
