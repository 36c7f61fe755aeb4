// Reflection of the terrain components for scene files:
//
//   { "type": "Terrain", "size": [100, 20, 100], "resolution": 129 }, { "type": "TerrainCollider" }
//
// The Terrain and the TerrainCollider on one object share one TerrainData.
#include <memory>
#include <string>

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

void describeTerrain(Schema<Terrain>& s) {
    terrainFields(s);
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
