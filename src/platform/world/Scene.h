#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Result.h"

namespace plat {

class SceneObject;
class World;

// One loaded scene: its objects in creation order.
class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    const std::string& name() const noexcept { return name_; }
    // Root objects in order.
    std::vector<SceneObject*> roots() const;
    const std::vector<std::shared_ptr<SceneObject>>& objects() const noexcept { return objects_; }
    bool persistent() const noexcept { return persistent_; }

private:
    friend class World;
    friend class SceneObject;
    friend class Transform;
    std::string name_;
    std::vector<std::shared_ptr<SceneObject>> objects_;
    bool persistent_ = false;
    bool building_ = false;  // objects get no callbacks until the scene is committed
};

// Where scenes come from by name. The builder fills the scene through
// World::createObject (objects go into the scene being built); an error
// refuses the load and leaves the running scenes as they were.
using SceneBuilderFn = std::function<Status(World&)>;

namespace Scenes {
// Scenes made in code (tests, tools).
void define(std::string name, SceneBuilderFn build);
bool defined(std::string_view name);
// A source asked for names not defined in code (the scene-file loader).
// Returns an empty function when it has no such scene.
void setSource(std::function<SceneBuilderFn(std::string_view name)> source);
SceneBuilderFn find(std::string_view name);

// On the current world: replace every non-persistent scene after this frame.
void load(std::string_view name);
// Additive load after this frame.
void loadBeside(std::string_view name);
// Clones and new objects go into the active scene.
bool setActive(std::string_view name);
std::string activeName();
bool isLoaded(std::string_view name);
}  // namespace Scenes

}  // namespace plat
