// Terrains: a mesh per Terrain component, rebuilt when its data or size
// changes and patched where its heights changed.

#include <algorithm>

#include "app/window/SceneRenderer.h"
#include "platform/render/Camera.h"
#include "platform/terrain/Terrain.h"
#include "platform/world/World.h"

namespace plat {
namespace {

// Samples x0..x1, z0..z1 (inclusive); empty when z1 < 0.
struct ChangedBox {
    int x0, x1, z0, z1;
};

// The data tells that it changed, not where: compare with what was uploaded,
// take the changed rows in, and return the box around the changed samples.
ChangedBox takeChangedRows(const float* now, std::vector<float>& uploaded, int n) {
    ChangedBox box{n, -1, n, -1};
    for (int z = 0; z < n; ++z) {
        const float* a = now + static_cast<std::size_t>(z) * static_cast<std::size_t>(n);
        float* b = uploaded.data() + static_cast<std::size_t>(z) * static_cast<std::size_t>(n);
        if (std::equal(a, a + n, b)) continue;
        box.z0 = std::min(box.z0, z);
        box.z1 = std::max(box.z1, z);
        for (int x = 0; x < n; ++x)
            if (a[x] != b[x]) {
                box.x0 = std::min(box.x0, x);
                box.x1 = std::max(box.x1, x);
            }
        std::copy(a, a + n, b);
    }
    return box;
}

// The data names the box its writes since `version` touched: take just those
// rows in. Falls back to comparing every sample when it no longer remembers.
ChangedBox takeWrittenRows(const TerrainData& d, std::uint64_t version, std::vector<float>& uploaded) {
    const int n = d.resolution();
    auto region = d.changedSince(version);
    if (!region) return takeChangedRows(d.samples(), uploaded, n);
    if (region->empty()) return {n, -1, n, -1};
    for (int z = region->z0; z <= region->z1; ++z) {
        auto row = static_cast<std::size_t>(z) * static_cast<std::size_t>(n);
        std::copy(d.samples() + row + region->x0, d.samples() + row + region->x1 + 1,
                  uploaded.begin() + static_cast<std::ptrdiff_t>(row) + region->x0);
    }
    return {region->x0, region->x1, region->z0, region->z1};
}

}  // namespace

void SceneRenderer::syncTerrains(World& world) {
    for (auto& [t, live] : liveTerrains_) live->seen = false;
    for (Terrain* t : world.findAll<Terrain>()) {
        if (!t->data) continue;
        auto& slot = liveTerrains_[t];
        if (!slot) slot = std::make_unique<LiveTerrain>();
        LiveTerrain& lt = *slot;
        lt.seen = true;
        lt.layer = t->object().layer();
        const TerrainData& d = *t->data;
        const int n = d.resolution();
        const auto count = static_cast<std::size_t>(n) * static_cast<std::size_t>(n);
        Vec3 origin = t->position();
        bool rebuild =
            lt.data != t->data || lt.heights.size() != count || !(lt.size == d.size()) || !(lt.origin == origin);
        if (rebuild) {
            lt.data = t->data;
            lt.size = d.size();
            lt.origin = origin;
            lt.version = d.version();
            lt.heights.assign(d.samples(), d.samples() + count);
            lt.mesh.setHeights(n, lt.size, origin, lt.heights);
            terrainRows_ += n;
            continue;
        }
        if (lt.version == d.version()) continue;
        ChangedBox box = takeWrittenRows(d, lt.version, lt.heights);
        lt.version = d.version();
        if (box.z1 < 0) continue;
        lt.mesh.updateRegion(box.x0, box.z0, box.x1 - box.x0 + 1, box.z1 - box.z0 + 1, lt.heights);
        terrainRows_ += std::min(n, box.z1 + 2) - std::max(0, box.z0 - 1);  // the edit and a ring for the normals
    }
    std::erase_if(liveTerrains_, [](const auto& e) { return !e.second->seen; });
}

void SceneRenderer::drawTerrains(const View& v, RenderStats& stats) {
    if (terrains_.empty() && liveTerrains_.empty()) return;
    // One instance of identity, from constant attributes (the terrain's own
    // vertex array leaves the instance attributes off).
    auto draw = [&](const TerrainMesh& mesh) {
        if (mesh.empty()) return;
        const float cols[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
        for (int i = 0; i < 4; ++i) glVertexAttrib4fv(static_cast<GLuint>(2 + i), cols[i]);
        glVertexAttrib3f(6, 1, 0, 0);
        glVertexAttrib3f(7, 0, 1, 0);
        glVertexAttrib3f(8, 0, 0, 1);
        glVertexAttrib4f(9, 1, 1, 1, 1);
        mesh.draw();
        ++stats.drawCalls;
    };
    for (auto& [key, mesh] : terrains_) draw(*mesh);
    for (auto& [t, lt] : liveTerrains_)
        if (!v.camera || v.camera->drawsLayer(lt->layer)) draw(lt->mesh);
    glVertexAttrib4f(10, 1, 1, 1, 1);
}

}  // namespace plat
