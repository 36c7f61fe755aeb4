#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Result.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "platform/reflect/Reflection.h"

namespace plat {

class Assets;
class World;
class SceneObject;
class Transform;

// Builds scenes and prefabs from JSON files under assets/:
//
//   { "format": 1, "scene": "GamePlay", "loadBeside": ["GameEnv"],
//     "objects": [
//       { "name": "Level", "tag": "Untagged", "layer": "Default", "active": true,
//         "position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
//         "components": [ { "type": "GamePlayScript", "TimeText": "@UI/HUD/TimeText:Text" } ],
//         "children": [ ... ] },
//       { "prefab": "prefabs/crane.json", "name": "Crane", "position": [0, 0, 12],
//         "components": [ { "type": "CraneScript", "speed": 3 } ],     fields of its CraneScript
//         "overrides": { "Arm/Hook": { "active": false } },             parts inside the prefab
//         "children": [ ... ] } ] }                                      extra children
//
// A prefab file is one object description with "format": 1 beside its keys.
// References ("@path", "@path:Type", "./path" inside a prefab) are resolved
// after every object of the file exists. Any error refuses the whole file:
// "assets/scenes/A.json: /objects/4/components/0/TotalObjectsCount: expected integer, got \"three\"".
class SceneLoader {
public:
    // Prefab instances inside prefabs inside ...: far more than any real
    // machine uses, so the builder's recursion stays small whatever the files say.
    static constexpr std::size_t kMaxPrefabNesting = 16;

    explicit SceneLoader(std::shared_ptr<Assets> assets) : assets_(std::move(assets)) {}

    // Scenes not defined in code come from assets/scenes/<name>.json.
    static void install(std::shared_ptr<Assets> assets);

    // Fills the scene `world` is building (call from a scene builder).
    Status buildScene(World& world, std::string_view sceneName);
    Status buildDocument(World& world, const Json& doc, std::string_view file, std::string_view sceneName);
    // Parses and builds a scene text; `file` names it in messages.
    Status buildText(World& world, std::string_view text, std::string_view file, std::string_view sceneName);

    // Clones assets/<prefabPath> (see plat::instantiate).
    Result<SceneObject*> instantiate(World& world, std::string_view prefabPath, std::optional<Vec3> position,
                                     std::optional<Quat> rotation, Transform* parent);
    // Checks a template's file without building it; each file is checked once.
    Status checkTemplate(std::string_view prefabPath);

private:
    std::shared_ptr<Assets> assets_;
};

}  // namespace plat
