#pragma once
#include <string>

#include "platform/render/Renderer.h"

namespace plat {

// Built-in shapes, all centred on the object's origin, in metres before scale:
// Box 1×1×1; Sphere 1 across; Cylinder and Capsule 1 across and 2 tall (along y);
// Plane 10×10 at y = 0 facing up; Cone 1 across at the base, 1 tall.
enum class PrimitiveShape { Box, Sphere, Cylinder, Capsule, Plane, Cone };

// A primitive drawn at the object's pose and scale.
class MeshRenderer : public Renderer {
public:
    PrimitiveShape shape = PrimitiveShape::Box;
    bool castShadows = true;

    std::string typeName() const override { return "MeshRenderer"; }
};

}  // namespace plat
