/*
 * Generates the built-in shapes in code, centred on the origin, as indexed triangles. build()
 * picks the shape and Builder grows one mesh: vertex() appends a point and returns its index,
 * quad(), lathe() and disc() join indices, and their faces all end in triangle(), which settles
 * the winding from the normals. Corners may therefore be listed in either direction round a face,
 * but the normals must point outward.
 */
#include "app/window/PrimitiveMesh.h"

#include <array>
#include <cmath>
#include <numbers>

#include "platform/math/Vec3.h"

namespace plat {
namespace {
constexpr float kPi = std::numbers::pi_v<float>;

struct Builder {
    PrimitiveMesh mesh;

    std::uint32_t vertex(Vec3 p, Vec3 n) {
        // Normals may come in at any length; the cone relies on this.
        n = n.normalized();
        mesh.vertices.insert(mesh.vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
        return static_cast<std::uint32_t>(mesh.vertices.size() / 6 - 1);
    }
    Vec3 pos(std::uint32_t i) const {
        return {mesh.vertices[i * 6], mesh.vertices[i * 6 + 1], mesh.vertices[i * 6 + 2]};
    }
    Vec3 nrm(std::uint32_t i) const {
        return {mesh.vertices[i * 6 + 3], mesh.vertices[i * 6 + 4], mesh.vertices[i * 6 + 5]};
    }
    // Orders the corners so the face is clockwise seen from where its normals point.
    void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        Vec3 geo = Vec3::cross(pos(b) - pos(a), pos(c) - pos(a));
        if (geo.sqrLength() < 1e-14f) return;  // degenerate (a pole)
        // Outward by the usual cross-product rule is clockwise on our screen.
        if (Vec3::dot(geo, nrm(a) + nrm(b) + nrm(c)) < 0) std::swap(b, c);
        mesh.indices.insert(mesh.indices.end(), {a, b, c});
    }
    void quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        triangle(a, b, c);
        triangle(a, c, d);
    }
    // Revolves a profile of (radius, y, normal radius, normal y) about y.
    void lathe(const std::vector<std::array<float, 4>>& profile, int segments) {
        std::vector<std::uint32_t> prev, cur;
        for (std::size_t p = 0; p < profile.size(); ++p) {
            auto [r, y, nr, ny] = profile[p];
            cur.clear();
            // The last step repeats the first position, so the joining loop can use s + 1 without
            // wrapping: 20 segments make 21 vertices a ring.
            for (int s = 0; s <= segments; ++s) {
                float a = 2.f * kPi * static_cast<float>(s) / static_cast<float>(segments);
                float cx = std::cos(a), cz = std::sin(a);
                cur.push_back(vertex({r * cx, y, r * cz}, {nr * cx, ny, nr * cz}));
            }
            // The first ring has none before it to join. At a pole one triangle of each quad
            // collapses, and triangle() drops it.
            if (p > 0)
                for (int s = 0; s < segments; ++s) quad(prev[s], prev[s + 1], cur[s + 1], cur[s]);
            std::swap(prev, cur);
        }
    }
    void disc(float y, float r, float ny, int segments) {
        // The cap has vertices of its own, because its flat normal differs from the side's and
        // gives the rim a hard edge.
        std::uint32_t centre = vertex({0, y, 0}, {0, ny, 0});
        std::vector<std::uint32_t> rim;
        for (int s = 0; s <= segments; ++s) {
            float a = 2.f * kPi * static_cast<float>(s) / static_cast<float>(segments);
            rim.push_back(vertex({r * std::cos(a), y, r * std::sin(a)}, {0, ny, 0}));
        }
        for (int s = 0; s < segments; ++s) triangle(centre, rim[s], rim[s + 1]);
    }
};

// Makes a profile for lathe() from a circle round (0, cy), with the unit direction as the normal.
// arc(0, 0.5, -90, 90, 12) steps by 15 degrees and gives 13 points from y = -0.5 up to 0.5.
std::vector<std::array<float, 4>> arc(float cy, float r, float fromDeg, float toDeg, int steps) {
    std::vector<std::array<float, 4>> out;
    for (int i = 0; i <= steps; ++i) {
        float a = (fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / static_cast<float>(steps)) * kPi / 180.f;
        float c = std::cos(a), s = std::sin(a);
        out.push_back({r * c, cy + r * s, c, s});
    }
    return out;
}
}  // namespace

PrimitiveMesh PrimitiveMesh::build(PrimitiveShape shape, bool coarse) {
    Builder b;
    const int kSeg = coarse ? 10 : 20;   // around; 20 is enough for round wheels at greybox distances
    const int kRings = coarse ? 6 : 12;  // sphere, pole to pole
    switch (shape) {
        case PrimitiveShape::Box: {
            const Vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
            for (int a = 0; a < 3; ++a)
                for (float sign : {-1.f, 1.f}) {
                    Vec3 n = axes[a] * sign, u = axes[(a + 1) % 3] * 0.5f, v = axes[(a + 2) % 3] * 0.5f;
                    Vec3 c = n * 0.5f;
                    // C++ leaves the order of these vertex() calls open; that can change the
                    // storage order, but not which index stands for which corner.
                    b.quad(b.vertex(c - u - v, n), b.vertex(c + u - v, n), b.vertex(c + u + v, n),
                           b.vertex(c - u + v, n));
                }
            break;
        }
        case PrimitiveShape::Sphere: b.lathe(arc(0, 0.5f, -90, 90, kRings), kSeg); break;
        case PrimitiveShape::Cylinder:
            b.lathe({{0.5f, -1, 1, 0}, {0.5f, 1, 1, 0}}, kSeg);
            b.disc(1, 0.5f, 1, kSeg);
            b.disc(-1, 0.5f, -1, kSeg);
            break;
        case PrimitiveShape::Capsule: {
            // Both arcs have radius 0.5 where they meet, so joining the lower one's last ring to
            // the upper one's first makes the straight wall from y = -0.5 to 0.5. The whole
            // capsule is 2 high.
            auto profile = arc(-0.5f, 0.5f, -90, 0, kRings / 2);
            auto top = arc(0.5f, 0.5f, 0, 90, kRings / 2);
            profile.insert(profile.end(), top.begin(), top.end());
            b.lathe(profile, kSeg);
            break;
        }
        case PrimitiveShape::Plane: {
            Vec3 up{0, 1, 0};
            // The first triangle's cross product is (0, -100, 0), against up, so triangle() swaps
            // two of its corners.
            b.quad(b.vertex({-5, 0, -5}, up), b.vertex({5, 0, -5}, up), b.vertex({5, 0, 5}, up),
                   b.vertex({-5, 0, 5}, up));
            break;
        }
        case PrimitiveShape::Cone: {
            // Side normals lean up by the slope: radius 0.5 over height 1.
            float ny = 0.5f, nr = 1.f;
            // The side runs along (-0.5, 1), whose dot product with (1, 0.5) is 0, so the normal
            // is square to it.
            b.lathe({{0.5f, -0.5f, nr, ny}, {0.f, 0.5f, nr, ny}}, kSeg);
            b.disc(-0.5f, 0.5f, -1, kSeg);
            break;
        }
    }
    // A member of a local is not moved implicitly; without this the vectors would be copied.
    return std::move(b.mesh);
}

}  // namespace plat
