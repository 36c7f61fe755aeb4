/*
 * Describes the terrain data to physics as a height field, or as a default shape without data.
 */
#include "platform/terrain/TerrainCollider.h"

namespace plat {

ColliderShape TerrainCollider::shape() const {
    ColliderShape s;
    if (!data_) return s;
    s.kind = ColliderShape::Kind::HeightField;
    s.heights = data_->samples();
    s.resolution = data_->resolution();
    s.size = data_->size();
    return s;
}

}  // namespace plat
