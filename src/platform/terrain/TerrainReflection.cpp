// Reflection of the terrain components for scene files:
//
//   { "type": "Terrain", "size": [100, 20, 100], "resolution": 129 }, { "type": "TerrainCollider" }
//
// The Terrain and the TerrainCollider on one object share one TerrainData.
// A height map comes as "heights": one string per row (sample z), each sample
// four hex digits (0000 = the base, ffff = the full height size.y); the row
// count sets the resolution.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/physics/ColliderReflection.h"
#include "platform/reflect/Reflection.h"
#include "platform/terrain/Terrain.h"
#include "platform/terrain/TerrainCollider.h"
#include "platform/world/SceneObject.h"
#include "platform/world/Transform.h"

namespace plat {
namespace {
using detail::colliderBase;
using detail::computed;

constexpr int kMaxResolution = 4097;  // samples per side

// The data a read shows (none yet: the defaults a first write would make).
std::shared_ptr<const TerrainData> peekTerrainData(const SceneObject& o) {
    auto* t = o.get<Terrain>();
    auto* c = o.get<TerrainCollider>();
    if (t && t->data) return t->data;
    if (c && c->data()) return c->data();
    static const auto defaults = std::make_shared<const TerrainData>(33, Vec3{100, 20, 100});
    return defaults;
}

std::shared_ptr<TerrainData> sharedTerrainData(SceneObject& o) {
    auto* t = o.get<Terrain>();
    auto* c = o.get<TerrainCollider>();
    std::shared_ptr<TerrainData> d = t && t->data ? t->data : (c ? c->data() : nullptr);
    if (!d) d = std::make_shared<TerrainData>(33, Vec3{100, 20, 100});
    if (t && t->data != d) t->data = d;
    if (c && c->data() != d) c->setData(d);
    return d;
}

// Replaces the shared data with a flat map of another resolution (heights are not resampled).
void setSharedResolution(SceneObject& o, int resolution) {
    if (peekTerrainData(o)->resolution() == resolution) return;  // keeps heights read before
    Vec3 size = sharedTerrainData(o)->size();
    auto d = std::make_shared<TerrainData>(resolution, size);
    if (auto* t = o.get<Terrain>()) t->data = d;
    if (auto* c = o.get<TerrainCollider>()) c->setData(d);
}

template <class C>
void terrainFields(Schema<C>& s) {
    computed<Vec3>(
        s, "size", [](const C& c) { return peekTerrainData(c.object())->size(); },
        [](C& c, Vec3 v) -> std::string {
            if (!(v.x > 0 && v.z > 0 && v.y >= 0))
                return expected("a size [x > 0, y >= 0, z > 0]", Json::array({v.x, v.y, v.z}));
            sharedTerrainData(c.object())->setSize(v);
            if constexpr (std::is_same_v<C, TerrainCollider>)
                c.refresh();
            else if (auto* col = c.object().template get<TerrainCollider>())
                col->refresh();
            return {};
        });
    computed<int>(
        s, "resolution", [](const C& c) { return peekTerrainData(c.object())->resolution(); },
        [](C& c, int r) -> std::string {
            if (r < 2 || r > kMaxResolution) return expected("a resolution of 2 to 4097 samples", r);
            setSharedResolution(c.object(), r);
            return {};
        });
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::vector<std::string> encodeHeights(const TerrainData& d) {
    static const char* hex = "0123456789abcdef";
    const int n = d.resolution();
    std::vector<std::string> rows(static_cast<std::size_t>(n));
    for (int z = 0; z < n; ++z) {
        auto& row = rows[static_cast<std::size_t>(z)];
        row.reserve(static_cast<std::size_t>(n) * 4);
        for (int x = 0; x < n; ++x) {
            auto v = static_cast<unsigned>(std::lround(d.normalizedAt(x, z) * 65535.f));
            for (int k = 3; k >= 0; --k) row.push_back(hex[(v >> (4 * k)) & 15u]);
        }
    }
    return rows;
}

// Reads rows of hex samples into a fresh map of that resolution and the current size.
std::string decodeHeights(Terrain& t, const std::vector<std::string>& rows) {
    const int n = static_cast<int>(rows.size());
    if (n < 2 || n > kMaxResolution) return ": expected 2 to 4097 rows of samples, got " + std::to_string(n);
    auto d = std::make_shared<TerrainData>(n, peekTerrainData(t.object())->size());
    TerrainData::Patch patch(static_cast<std::size_t>(n), std::vector<float>(static_cast<std::size_t>(n)));
    for (int z = 0; z < n; ++z) {
        const std::string& row = rows[static_cast<std::size_t>(z)];
        if (row.size() != static_cast<std::size_t>(n) * 4)
            return "/" + std::to_string(z) + ": expected " + std::to_string(n * 4) + " hex digits (" +
                   std::to_string(n) + " samples of 4), got " + std::to_string(row.size());
        for (int x = 0; x < n; ++x) {
            unsigned v = 0;
            for (int k = 0; k < 4; ++k) {
                int h = hexDigit(row[static_cast<std::size_t>(x * 4 + k)]);
                if (h < 0) return "/" + std::to_string(z) + ": sample " + std::to_string(x) + " is not four hex digits";
                v = v * 16 + static_cast<unsigned>(h);
            }
            patch[static_cast<std::size_t>(z)][static_cast<std::size_t>(x)] = static_cast<float>(v) / 65535.f;
        }
    }
    d->setHeights(0, 0, patch);
    t.data = d;
    if (auto* c = t.object().get<TerrainCollider>()) c->setData(d);
    return {};
}

void describeTerrain(Schema<Terrain>& s) {
    terrainFields(s);
    computed<std::vector<std::string>>(
        s, "heights", [](const Terrain& t) { return encodeHeights(*peekTerrainData(t.object())); },
        [](Terrain& t, std::vector<std::string> rows) { return decodeHeights(t, rows); });
    // The base corner is the object's position.
    computed<Vec3>(
        s, "position", [](const Terrain& t) { return t.position(); },
        [](Terrain& t, Vec3 p) {
            t.transform().setPosition(p);
            return std::string();
        });
}
void describeTerrainCollider(Schema<TerrainCollider>& s) {
    colliderBase(s);
    terrainFields(s);
}

const bool registered = [] {
    Reflection::registerComponent<Terrain>("Terrain", &describeTerrain);
    Reflection::registerComponent<TerrainCollider>("TerrainCollider", &describeTerrainCollider);
    return true;
}();

}  // namespace
}  // namespace plat
