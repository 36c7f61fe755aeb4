#pragma once
#include <map>
#include <string>
#include <string_view>

#include "platform/math/Color.h"
#include "platform/math/Vec2.h"

namespace plat {

// Surface look of a renderer: a tint and per-property texture placement
// ("_MainTex" unless told otherwise). Greybox art has no textures yet; the
// offsets are kept so scrolling belts and blades read back what was written.
class Material {
public:
    std::string name;
    Color color = Color::white();

    Vec2 textureOffset(std::string_view property = "_MainTex") const;
    void setTextureOffset(std::string_view property, Vec2 offset);
    void setTextureOffset(Vec2 offset) { setTextureOffset("_MainTex", offset); }
    Vec2 textureScale(std::string_view property = "_MainTex") const;  // (1, 1) unless set
    void setTextureScale(std::string_view property, Vec2 scale);
    void setTextureScale(Vec2 scale) { setTextureScale("_MainTex", scale); }

private:
    struct Placement {
        Vec2 offset{0, 0};
        Vec2 scale{1, 1};
    };
    std::map<std::string, Placement, std::less<>> placements_;
};

}  // namespace plat
