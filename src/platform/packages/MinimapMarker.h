#pragma once
#include <string>

#include "platform/math/Color.h"
#include "platform/world/Component.h"

namespace plat {

// A mark the minimap shows at its object's position.
class MinimapMarker : public Component {
public:
    Color color{1, 0.8f, 0, 1};
    std::string icon;  // name of the mark's picture; empty draws a dot

    std::string typeName() const override { return "MinimapMarker"; }
};

}  // namespace plat
