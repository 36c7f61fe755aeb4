#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Result.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "platform/reflect/Reflection.h"

namespace plat {

class Assets;
class SceneObject;
class Transform;
class World;

// A prefab file read once into what cloning it needs: its objects in build
// order with their names, poses and flags decoded, component types and field
// setters looked up, and "./" paths mapped to objects of the clone by index.
// Cloning walks the plan instead of the JSON, so a game spawning the same
// prefab many times pays for the file only once.
class PrefabPlan {
public:
    // The plan for assets/<prefabPath>, made on first use and again when the
    // document or the registered types change. Null when the file needs the
    // general scene builder: nested prefab instances, or anything it would
    // refuse (the builder then gives the message).
    static std::shared_ptr<const PrefabPlan> of(Assets& assets, std::string_view prefabPath);

    // Clones the prefab as SceneLoader::instantiate does; a field that fails
    // to apply destroys the partial clone and names file, pointer and cause.
    Result<SceneObject*> instantiate(World& world, Assets& assets, std::optional<Vec3> position,
                                     std::optional<Quat> rotation, Transform* parent) const;

    std::size_t objectCount() const noexcept { return nodes_.size(); }

private:
    struct Field {
        const FieldInfo* info;
        const Json* value;
        std::string pointer;
    };
    struct Part {
        const TypeInfo* type;
        std::vector<Field> fields;
    };
    struct Node {
        std::string name = "Object";
        int parent = -1;  // index into nodes_; -1 for the root
        std::optional<std::string> tag;
        int layer = -1;
        std::optional<Vec3> position, scale;
        std::optional<Quat> rotation;
        std::optional<bool> active;
        std::vector<Part> parts;
    };

    bool compile(Assets& assets, const Json& j, int parent, const std::string& ptr, std::string_view path);
    SceneObject* resolve(std::string_view path, const std::vector<SceneObject*>& objects, World& world,
                         std::string& err) const;

    std::shared_ptr<const Json> doc_;
    std::uint64_t generation_ = 0;
    std::string file_;
    std::vector<Node> nodes_;
    // Paths below the root as written -> node (the first of equal names wins).
    std::map<std::string, int, std::less<>> paths_;
};

}  // namespace plat
