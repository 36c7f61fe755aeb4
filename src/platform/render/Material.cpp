/*
 * Keeps one offset and scale per texture property in a map; reading an unset property gives the
 * defaults without adding an entry, while the first write creates one.
 */
#include "platform/render/Material.h"

namespace plat {

Vec2 Material::textureOffset(std::string_view property) const {
    auto it = placements_.find(property);
    return it == placements_.end() ? Vec2{0, 0} : it->second.offset;
}

void Material::setTextureOffset(std::string_view property, Vec2 offset) {
    auto it = placements_.find(property);
    // The new entry starts with scale (1, 1), so setting only an offset leaves the scale neutral.
    if (it == placements_.end()) it = placements_.emplace(std::string(property), Placement{}).first;
    it->second.offset = offset;
}

Vec2 Material::textureScale(std::string_view property) const {
    auto it = placements_.find(property);
    return it == placements_.end() ? Vec2{1, 1} : it->second.scale;
}

void Material::setTextureScale(std::string_view property, Vec2 scale) {
    auto it = placements_.find(property);
    if (it == placements_.end()) it = placements_.emplace(std::string(property), Placement{}).first;
    it->second.scale = scale;
}

}  // namespace plat
