#pragma once
#include <cstdint>
#include <vector>

#include "platform/render/MeshRenderer.h"

namespace plat {

// Triangles of a built-in shape: interleaved position (3) and normal (3)
// floats; every triangle wound clockwise seen from outside (the renderer's
// front face, see Mat4.h on handedness).
struct PrimitiveMesh {
    std::vector<float> vertices;
    std::vector<std::uint32_t> indices;

    int vertexCount() const { return static_cast<int>(vertices.size() / 6); }
    // Full detail for drawing; coarse (a third of the triangles) for the
    // shadow pass, where a 7 cm shadow texel hides the facets.
    static PrimitiveMesh build(PrimitiveShape shape, bool coarse = false);
};

}  // namespace plat
