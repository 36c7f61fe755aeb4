/*
 * Turns a square height map into one indexed triangle grid on the GPU and draws it. setHeights()
 * builds all vertices and indices and must succeed before anything is drawn; updateRegion() then
 * rewrites part of the vertex buffer in place. Both go through fillVertex(), so edited and freshly
 * built vertices come out the same. indexCount_ doubles as the "has a mesh" flag that drawing and
 * updating test first. All but empty() and fillVertex() may call GL and need its context current.
 */
#include "app/window/TerrainMesh.h"

#include <algorithm>
#include <cstdint>

namespace plat {
namespace {
constexpr int kFloats = 10;  // position 3, normal 3, colour 4

// Earth low down to grass high up, in the game's palette, by 0..1 height.
void heightColour(float h, float* c) {
    const float earth[3] = {0x8B / 255.f, 0x6B / 255.f, 0x4A / 255.f};
    const float grass[3] = {0x6E / 255.f, 0x8B / 255.f, 0x3D / 255.f};
    // Pure earth up to 0.05 and pure grass from 0.30, blended between: 0.175 gives t = 0.5, an
    // even mix.
    float t = std::clamp((h - 0.05f) / 0.25f, 0.f, 1.f);
    for (int i = 0; i < 3; ++i) c[i] = earth[i] + (grass[i] - earth[i]) * t;
    c[3] = 1.f;
}
}  // namespace

// A mesh that never got a valid height map still has zero names, and makes no GL call here.
TerrainMesh::~TerrainMesh() {
    if (ebo_) glDeleteBuffers(1, &ebo_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

// Writes the kFloats values of one vertex. Needs a resolution of at least 2, as the spacing
// divides by n - 1; both callers check this first.
void TerrainMesh::fillVertex(int x, int z, const std::vector<float>& hs, float* out) const {
    int n = resolution_;
    auto h = [&](int cx, int cz) {
        // Beyond the border the edge sample stands in for the missing neighbour.
        cx = std::clamp(cx, 0, n - 1);
        cz = std::clamp(cz, 0, n - 1);
        return hs[static_cast<std::size_t>(cz * n + cx)] * size_.y;
    };
    float dx = size_.x / static_cast<float>(n - 1), dz = size_.z / static_cast<float>(n - 1);
    // The slope comes from the neighbours on both sides. With dx = 1, 2 m on the left and 4 m on
    // the right, x is (2 - 4) / 2 = -1, so the normal leans downhill, to the left.
    Vec3 normal =
        Vec3{(h(x - 1, z) - h(x + 1, z)) / (2 * dx), 1.f, (h(x, z - 1) - h(x, z + 1)) / (2 * dz)}.normalized();
    out[0] = origin_.x + dx * static_cast<float>(x);
    out[1] = origin_.y + h(x, z);
    out[2] = origin_.z + dz * static_cast<float>(z);
    out[3] = normal.x;
    out[4] = normal.y;
    out[5] = normal.z;
    // Coloured by the unscaled sample, so size.y does not shift the colours.
    heightColour(hs[static_cast<std::size_t>(z * n + x)], out + 6);
}

void TerrainMesh::setHeights(int resolution, Vec3 size, Vec3 origin, const std::vector<float>& heights) {
    resolution_ = resolution;
    size_ = size;
    origin_ = origin;
    // Cleared first, so a rejected height map leaves the mesh empty instead of drawing the old
    // grid.
    indexCount_ = 0;
    if (resolution < 2 || heights.size() != static_cast<std::size_t>(resolution * resolution)) return;
    std::vector<float> v(static_cast<std::size_t>(resolution * resolution * kFloats));
    for (int z = 0; z < resolution; ++z)
        for (int x = 0; x < resolution; ++x)
            fillVertex(x, z, heights, &v[static_cast<std::size_t>((z * resolution + x) * kFloats)]);
    std::vector<std::uint32_t> idx;
    idx.reserve(static_cast<std::size_t>((resolution - 1) * (resolution - 1) * 6));
    for (int z = 0; z + 1 < resolution; ++z)
        for (int x = 0; x + 1 < resolution; ++x) {
            // a and b are neighbours in one row, c and d the ones below them in the next. At
            // resolution 3 the cell x = 1, z = 0 has a 1, b 2, c 4, d 5 and gives the triangles 1
            // 4 5 and 1 5 2.
            auto a = static_cast<std::uint32_t>(z * resolution + x), b = a + 1;
            auto c = a + static_cast<std::uint32_t>(resolution), d = c + 1;
            // Clockwise seen from above (+y) in our handedness.
            idx.insert(idx.end(), {a, c, d, a, d, b});
        }
    if (!vao_) {
        glGenVertexArrays(1, &vao_);
        glGenBuffers(1, &vbo_);
        glGenBuffers(1, &ebo_);
    }
    // Bound before the index buffer, since the vertex array remembers that binding and the
    // attribute layout; draw() binds nothing else.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(float)), v.data(), GL_DYNAMIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * 4), idx.data(), GL_STATIC_DRAW);
    // 40 bytes per vertex, with the normal at byte 12 and the colour at byte 24.
    const GLsizei stride = kFloats * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(10);
    glVertexAttribPointer(10, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
    glBindVertexArray(0);
    indexCount_ = static_cast<GLsizei>(idx.size());
}

void TerrainMesh::updateRegion(int x, int z, int w, int h, const std::vector<float>& heights) {
    int n = resolution_;
    if (empty() || heights.size() != static_cast<std::size_t>(n * n)) return;
    // Normals of the ring around the edit change too.
    int x0 = std::max(0, x - 1), x1 = std::min(n, x + w + 1);
    // The upper bounds are exclusive. An edit of z = 10, h = 4 covers rows 9 to 14, cut to the
    // grid at its borders.
    int z0 = std::max(0, z - 1), z1 = std::min(n, z + h + 1);
    if (x0 >= x1 || z0 >= z1) return;
    std::vector<float> row(static_cast<std::size_t>((x1 - x0) * kFloats));
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    for (int cz = z0; cz < z1; ++cz) {
        for (int cx = x0; cx < x1; ++cx)
            fillVertex(cx, cz, heights, &row[static_cast<std::size_t>((cx - x0) * kFloats)]);
        // One upload per row, since the touched parts of two rows are not adjacent in the buffer.
        // With n = 65, row 2 from column 9 starts at vertex 139, byte 5560.
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>((cz * n + x0) * kFloats * sizeof(float)),
                        static_cast<GLsizeiptr>(row.size() * sizeof(float)), row.data());
    }
}

void TerrainMesh::draw() const {
    if (empty()) return;
    glBindVertexArray(vao_);
    glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}

}  // namespace plat
