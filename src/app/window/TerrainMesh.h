#pragma once
#include <vector>

#include <epoxy/gl.h>

#include "platform/math/Vec3.h"

namespace plat {

// A height map drawn as a lit, height-coloured grid. Heights are the terrain
// data's own: resolution × resolution samples in [0, 1], row = z, column = x,
// scaled by size.y; the grid spans size.x × size.z metres from `origin`
// (its corner at the smallest x and z). Edits re-upload only the rows they touch.
class TerrainMesh {
public:
    TerrainMesh() = default;
    TerrainMesh(const TerrainMesh&) = delete;
    TerrainMesh& operator=(const TerrainMesh&) = delete;
    ~TerrainMesh();

    void setHeights(int resolution, Vec3 size, Vec3 origin, const std::vector<float>& heights);
    // The samples [x, x + w) × [z, z + h) changed in `heights` (the whole array as before).
    void updateRegion(int x, int z, int w, int h, const std::vector<float>& heights);
    bool empty() const noexcept { return indexCount_ == 0; }
    // Draws with the lit program bound (attribute 0 position, 1 normal, 10 colour).
    void draw() const;

private:
    void fillVertex(int x, int z, const std::vector<float>& heights, float* out) const;

    int resolution_ = 0;
    Vec3 size_{}, origin_{};
    GLuint vao_ = 0, vbo_ = 0, ebo_ = 0;
    GLsizei indexCount_ = 0;
};

}  // namespace plat
