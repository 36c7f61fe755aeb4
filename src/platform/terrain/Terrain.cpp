/*
 * Finds ground height by shifting a world point into the terrain's frame; without data, the base
 * height.
 */
#include "platform/terrain/Terrain.h"

#include "platform/world/Transform.h"

namespace plat {

Vec3 Terrain::position() const { return transform().position(); }

float Terrain::sampleHeight(Vec3 world) const {
    Vec3 p = position();
    if (!data) return p.y;
    return p.y + data->interpolatedHeight(world.x - p.x, world.z - p.z);
}

}  // namespace plat
