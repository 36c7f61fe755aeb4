/*
 * Clones prefabs from a compiled form, so repeated spawns need not walk the JSON again. The lookup
 * reuses a cached plan or has compile flatten the object tree into a list with parents ahead of
 * children. instantiate then creates the objects in that order, attaches their components, and
 * writes the fields last. A plan without nodes marks a prefab this route does not handle; the
 * lookup returns null for it and the caller falls back to the general builder. Field entries point
 * into the JSON document, which the plan therefore keeps alive.
 */
#include "platform/data/PrefabPlan.h"

#include "platform/data/Assets.h"
#include "platform/reflect/ReflectionGeneration.h"
#include "platform/world/World.h"

namespace plat {
namespace {

// "prefab" and "overrides" are left out of the list on purpose of the fallback: finding either one
// makes compile give up, which sends nested instances to the general builder.
bool objectKey(std::string_view k, bool root) {
    static constexpr std::string_view keys[] = {"name",     "tag",   "layer",      "active",  "position",
                                                "rotation", "scale", "components", "children"};
    for (auto key : keys)
        if (k == key) return true;
    return root && k == "format";
}

}  // namespace

std::shared_ptr<const PrefabPlan> PrefabPlan::of(Assets& assets, std::string_view prefabPath) {
    auto doc = assets.document(prefabPath);
    if (!doc) return nullptr;
    auto& plans = assets.prefabPlans();
    auto it = plans.find(prefabPath);
    // Documents are compared by pointer. The plan holds its old document, so a newly read one
    // cannot turn up at the same address and pass for it. The generation covers the type and field
    // pointers in the same way.
    if (it == plans.end() || it->second->doc_ != doc.value() || it->second->generation_ != Reflection::generation()) {
        auto plan = std::make_shared<PrefabPlan>();
        plan->doc_ = doc.value();
        plan->generation_ = Reflection::generation();
        plan->file_ = assets.display(prefabPath);
        const Json& j = *plan->doc_;
        auto format = j.is_object() ? j.find("format") : j.end();
        bool ok = j.is_object() && format != j.end() && *format == 1 && plan->compile(assets, j, -1, "", "");
        // The empty plan is cached too, so a prefab that needs the builder is not compiled again
        // on each spawn, only after its document or the types change. Clearing also drops the
        // nodes added before compile gave up.
        if (!ok) plan->nodes_.clear();  // left to the scene builder
        it = plans.insert_or_assign(std::string(prefabPath), std::move(plan)).first;
    }
    return it->second->nodes_.empty() ? nullptr : it->second;
}

// Mirrors the scene builder's checks; anything it would refuse, or a part it
// alone handles, gives up so the builder runs and words the error.
bool PrefabPlan::compile(Assets& assets, const Json& j, int parent, const std::string& ptr, std::string_view path) {
    if (!j.is_object()) return false;
    for (auto it = j.begin(); it != j.end(); ++it)
        if (!objectKey(it.key(), parent < 0)) return false;
    Node n;
    n.parent = parent;
    // Vectors and rotations are decoded without assets or object lookups, so an empty context is
    // enough.
    ValueContext none;
    if (auto v = j.find("name"); v != j.end()) {
        if (!v->is_string()) return false;
        n.name = v->get<std::string>();
    }
    if (auto v = j.find("tag"); v != j.end()) {
        if (!v->is_string()) return false;
        n.tag = v->get<std::string>();
    }
    if (auto v = j.find("layer"); v != j.end()) {
        if (v->is_string())
            n.layer = assets.layers().index(v->get<std::string>());
        else if (v->is_number_integer() && v->get<long long>() >= 0 && v->get<long long>() < 32)
            n.layer = v->get<int>();
        // One test covers each way to miss: an unknown layer name, a number outside 0 to 31, and a
        // value of the wrong kind, where layer keeps its initial -1.
        if (n.layer < 0) return false;
    }
    if (auto v = j.find("position"); v != j.end())
        if (!Codec<Vec3>::write(n.position.emplace(), *v, none).empty()) return false;
    if (auto v = j.find("rotation"); v != j.end())
        if (!Codec<Quat>::write(n.rotation.emplace(), *v, none).empty()) return false;
    if (auto v = j.find("scale"); v != j.end())
        if (!Codec<Vec3>::write(n.scale.emplace(), *v, none).empty()) return false;
    if (auto v = j.find("active"); v != j.end()) {
        if (!v->is_boolean()) return false;
        n.active = v->get<bool>();
    }
    if (auto cs = j.find("components"); cs != j.end()) {
        if (!cs->is_array()) return false;
        for (std::size_t i = 0; i < cs->size(); ++i) {
            const Json& c = (*cs)[i];
            if (!c.is_object()) return false;
            auto type = c.find("type");
            if (type == c.end() || !type->is_string()) return false;
            const TypeInfo* t = Reflection::find(type->get_ref<const std::string&>());
            // create and cast are both called without a check while cloning, so a type lacking
            // either has to be turned away here.
            if (!t || !t->component || !t->create || !t->cast) return false;
            Part part{t, {}};
            std::string at = ptr + "/components/" + std::to_string(i);
            for (auto f = c.begin(); f != c.end(); ++f) {
                if (f.key() == "type") continue;
                const FieldInfo* info = t->field(f.key());
                if (!info || !info->write) return false;
                // Keeps the address of the value inside the document, not a copy. The pointer text
                // is worked out now, so that a failed write can name the place, such as a field
                // under /children/0/components/1.
                part.fields.push_back({info, &f.value(), at + jsonPointerKey(f.key())});
            }
            n.parts.push_back(std::move(part));
        }
    }
    // The index is taken before the children are compiled, so a parent's index is always lower
    // than theirs. Cloning relies on this to find the parent already made.
    int self = static_cast<int>(nodes_.size());
    nodes_.push_back(std::move(n));
    auto ch = j.find("children");
    if (ch == j.end()) return true;
    if (!ch->is_array()) return false;
    for (std::size_t i = 0; i < ch->size(); ++i) {
        const Json& c = (*ch)[i];
        std::string name = "Object";
        if (c.is_object())
            if (auto v = c.find("name"); v != c.end() && v->is_string()) name = v->get<std::string>();
        std::string childPath = path.empty() ? name : std::string(path) + "/" + name;
        // The child is pushed before its own children, so the current size is the index it will
        // get. A root with children A and C, where A holds B, gives A = 1, A/B = 2 and C = 3.
        paths_.emplace(childPath, static_cast<int>(nodes_.size()));
        if (!compile(assets, c, self, ptr + "/children/" + std::to_string(i), childPath)) return false;
    }
    return true;
}

SceneObject* PrefabPlan::resolve(std::string_view path, const std::vector<SceneObject*>& objects, World& world,
                                 std::string& err) const {
    // objects runs parallel to nodes_, so the front is the root and the indexes in paths_ fit it
    // directly.
    SceneObject* root = objects.front();
    if (path == "." || path.starts_with("./")) {
        if (path == "." || path == "./") return root;
        // "./" paths mean the prefab as written, before anything renames its parts.
        if (auto it = paths_.find(path.substr(2)); it != paths_.end() && !objects[it->second]->destroyed())
            return objects[it->second];
        // Reached when the path is not in the file or its object has been destroyed; the clone's
        // current tree then decides.
        Transform* t = root->transform().find(path.substr(2));
        if (!t) err = "no such object inside the prefab";
        return t ? &t->object() : nullptr;
    }
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    if (SceneObject* o = world.findPath(path)) return o;
    err = "no such object";
    return nullptr;
}

Result<SceneObject*> PrefabPlan::instantiate(World& world, Assets& assets, std::optional<Vec3> position,
                                             std::optional<Quat> rotation, Transform* parent) const {
    std::vector<SceneObject*> objects;
    objects.reserve(nodes_.size());
    struct Made {
        Component* component;
        const Part* part;
    };
    std::vector<Made> made;
    // The root stays inactive until every part is built and set, so callbacks see a whole clone.
    for (const Node& n : nodes_) {
        Transform* p = n.parent < 0 ? parent : &objects[static_cast<std::size_t>(n.parent)]->transform();
        SceneObject& o = world.createObject(n.name, p);
        // The list is empty only for node 0, the root.
        if (objects.empty()) o.setActive(false);
        objects.push_back(&o);
        if (n.tag) o.setTag(*n.tag);
        if (n.layer >= 0) o.setLayer(n.layer);
        if (n.position) o.transform().setLocalPosition(*n.position);
        if (n.rotation) o.transform().setLocalRotation(*n.rotation);
        if (n.scale) o.transform().setLocalScale(*n.scale);
        // The root's own flag is skipped here and applied at the very end; setting it now would
        // wake a half-built clone.
        if (n.active && n.parent >= 0) o.setActive(*n.active);
        for (const Part& part : n.parts) made.push_back({&o.attach(part.type->create()), &part});
    }
    ValueContext ctx;
    ctx.assets = &assets;
    ctx.resolveObject = [this, &objects, &world](std::string_view path, std::string& err) -> SceneObject* {
        return resolve(path, objects, world, err);
    };
    // Fields wait until all objects and components exist, so a field can refer to an object that
    // comes later in the file.
    for (const Made& m : made) {
        void* inst = m.part->type->cast(m.component);
        for (const Field& f : m.part->fields) {
            std::string e = f.info->write(inst, *f.value, ctx);
            if (e.empty()) continue;
            // The root is the ancestor of everything made here, so destroying it removes the
            // partial clone.
            world.destroyImmediate(*objects.front());
            return Result<SceneObject*>::failure(file_ + ": " + f.pointer + e);
        }
    }
    SceneObject* root = objects.front();
    // The caller's pose is set after the file's, so it wins; without one the file's pose stands.
    if (position) root->transform().setPosition(*position);
    if (rotation) root->transform().setRotation(*rotation);
    root->setActive(nodes_.front().active.value_or(true));
    return root;
}

}  // namespace plat
