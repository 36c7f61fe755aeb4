/*
 * Turns a "prefab:" string from a scene file into a Template that has passed a check, and later
 * clones it into the current world. Both steps go through a temporary SceneLoader built on the
 * Assets that the Template shares ownership of. A failed clone is recorded in CloneFailures before
 * the Fault is thrown, so the count stands even if the exception is caught further up.
 */
#include "platform/data/Template.h"

#include "platform/data/Assets.h"
#include "platform/data/SceneLoader.h"
#include "platform/world/World.h"

namespace plat {

SceneObject& instantiate(const Template& t, std::optional<Vec3> position, std::optional<Quat> rotation,
                         Transform* parent) {
    if (!t.isSet()) throw MissingReference("missing reference: template is not set");
    auto r = SceneLoader(t.assets()).instantiate(World::current(), t.path(), position, rotation, parent);
    if (!r) {
        *CloneFailures::last = "cannot clone prefab:" + t.path() + ": " + r.error();
        ++*CloneFailures::count;
        throw Fault(*CloneFailures::last);
    }
    return *r.value();
}

std::string Codec<Template>::write(Template& t, const Json& j, const ValueContext& ctx) {
    if (j.is_null()) {
        t = Template();
        return {};
    }
    if (!j.is_string() || !j.get_ref<const std::string&>().starts_with("prefab:"))
        return expected("template \"prefab:path.json\"", j);
    if (!ctx.assets) return ": templates cannot be loaded here, got " + describeJson(j);
    // The prefix "prefab:" is 7 characters, so "prefab:prefabs/crane.json" leaves
    // "prefabs/crane.json".
    std::string path = j.get<std::string>().substr(7);
    auto assets = ctx.assets->shared_from_this();
    // The target is assigned only after the check passes, so a refused value leaves the old
    // template in place.
    if (auto st = SceneLoader(assets).checkTemplate(path); !st) return ": in " + describeJson(j) + ": " + st.error();
    t = Template(assets, path);
    return {};
}

}  // namespace plat
