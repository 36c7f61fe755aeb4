/*
 * Lists a scene's live root objects and keeps the process-wide table of scene builders. find() is
 * the one lookup: a name defined in code wins, then the installed source is asked, and an empty
 * function means there is no such scene. The functions that load, activate and query scenes keep
 * no state here and pass the name on to the current world, so a world has to exist before they are
 * called.
 */
#include "platform/world/Scene.h"

#include <map>

#include "platform/core/ProcessStatic.h"
#include "platform/world/SceneObject.h"
#include "platform/world/World.h"

namespace plat {

std::vector<SceneObject*> Scene::roots() const {
    std::vector<SceneObject*> out;
    for (auto& o : objects_)
        if (!o->destroyed() && !o->transform().parent()) out.push_back(o.get());
    return out;
}

namespace Scenes {
namespace {
struct Registry {
    std::map<std::string, SceneBuilderFn, std::less<>> defined;
    std::function<SceneBuilderFn(std::string_view)> source;
};
Registry& registry() {
    // The cleanup is registered on the first call. It empties the members and leaves the registry
    // itself in place, so builders can be defined again afterwards.
    static Registry r;
    static bool once = [] {
        registerProcessStatic([] { registry().defined.clear(), registry().source = nullptr; });
        return true;
    }();
    (void)once;
    return r;
}
}  // namespace

void define(std::string name, SceneBuilderFn build) { registry().defined[std::move(name)] = std::move(build); }
bool defined(std::string_view name) { return static_cast<bool>(find(name)); }
void setSource(std::function<SceneBuilderFn(std::string_view)> source) { registry().source = std::move(source); }

SceneBuilderFn find(std::string_view name) {
    auto& r = registry();
    if (auto it = r.defined.find(name); it != r.defined.end()) return it->second;
    if (r.source) return r.source(name);
    return {};
}

void load(std::string_view name) { World::current().requestLoad(name, false); }
void loadBeside(std::string_view name) { World::current().requestLoad(name, true); }
bool setActive(std::string_view name) { return World::current().setActiveScene(name); }
std::string activeName() {
    auto* s = World::current().activeScene();
    return s ? s->name() : std::string();
}
bool isLoaded(std::string_view name) { return World::current().findScene(name) != nullptr; }
}  // namespace Scenes

}  // namespace plat
