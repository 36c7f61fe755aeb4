/*
 * Builds world objects from scene and prefab JSON, and reports the first problem with its file and
 * place. Building takes two passes: the tree of objects and components is made first while their
 * fields are queued, then the fields are written, so a reference can reach an object further down
 * the file. Scenes come in by name through the installed source, or as text. Prefabs are cloned
 * from a compiled plan where one exists and built here otherwise. A template check runs the same
 * code without a world, so that it follows the same rules but makes no objects.
 */
#include "platform/data/SceneLoader.h"

#include <algorithm>
#include <map>
#include <set>

#include "platform/core/JsonText.h"
#include "platform/core/ProcessStatic.h"
#include "platform/data/Assets.h"
#include "platform/data/PrefabPlan.h"
#include "platform/world/Scene.h"
#include "platform/world/World.h"

namespace plat {
namespace {

// Marks resolver errors of a dry check, which has no objects to point at.
constexpr char kDry = '\x01';

// A null argument means the key is absent, which the message shows as (missing).
std::string formatError(const Json* format) {
    return ": unknown format " + (format ? describeJson(*format) : std::string("(missing)")) + ", expected 1";
}

// One component entry whose fields wait for the second pass. The component and the JSON are plain
// pointers: the builder's scratch_ list holds the component, and docs_ or the caller holds the
// document.
struct PendingFields {
    Component* component;
    const TypeInfo* type;
    const Json* json;
    std::string file;
    std::string pointer;
    SceneObject* scopeRoot;
    std::string scopeFile;  // the prefab "./" paths are inside ("" in a scene file)
};

// One build of a file and the prefabs it uses. With no world it only checks
// (templates): objects are not made, components are scratch copies.
class Builder {
public:
    // A null world selects the dry check. runtime is true when cloning into a running world, where
    // absolute paths are looked up in the world directly and not among this build's own roots
    // first.
    Builder(World* world, Assets& assets, bool runtime) : world_(world), assets_(assets), runtime_(runtime) {}

    std::string error;
    std::vector<SceneObject*> roots;
    // The first object made, with or without a parent. While deactivateFirst is set it stays
    // inactive, and firstActive remembers what the file wants for it until the build is done.
    SceneObject* firstRoot = nullptr;
    bool firstActive = true;
    bool deactivateFirst = false;

    bool fail(const std::string& file, const std::string& pointer, const std::string& msg) {
        // Only the first message is kept, since later ones may just follow from it. Returning
        // false lets callers report and leave in one statement.
        if (error.empty()) {
            // Messages start with ": " to follow a pointer. With no pointer that would give
            // "a.json: : bad", so the two characters are cut and it reads "a.json: bad".
            std::string at = pointer.empty() && msg.starts_with(": ") ? msg.substr(2) : pointer + msg;
            error = file + ": " + at;
        }
        return false;
    }

    bool buildObject(const Json& j, const std::string& file, const std::string& ptr, Transform* parent,
                     SceneObject* scopeRoot, bool prefabRoot, SceneObject** out) {
        *out = nullptr;
        // Success is told by the return value alone: in a dry check *out is null even when all is
        // well.
        if (!j.is_object()) return fail(file, ptr, expected("object", j));
        static const std::set<std::string, std::less<>> keys = {"name",     "tag",      "layer",    "active",
                                                                "position", "rotation", "scale",    "components",
                                                                "children", "prefab",   "overrides"};
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (keys.count(it.key()) || (prefabRoot && it.key() == "format")) continue;
            return fail(file, ptr + jsonPointerKey(it.key()),
                        ": unknown key (name, tag, layer, active, position, rotation, scale, components, children, "
                        "prefab, overrides)");
        }
        // An object with "prefab" takes another route, because the referenced file makes the
        // object and this entry only changes it.
        if (j.contains("prefab")) {
            if (prefabRoot) return fail(file, ptr + "/prefab", ": a prefab file cannot itself be a prefab instance");
            return buildInstance(j, file, ptr, parent, scopeRoot, out);
        }
        if (j.contains("overrides")) return fail(file, ptr + "/overrides", ": \"overrides\" needs \"prefab\"");
        std::string name = "Object";
        if (auto n = j.find("name"); n != j.end()) {
            if (!n->is_string()) return fail(file, ptr + "/name", expected("string", *n));
            name = n->get<std::string>();
        }
        SceneObject* o = create(std::move(name), parent);
        *out = o;
        if (!applyProps(o, j, file, ptr)) return false;
        // A prefab's root becomes the scope that "./" paths in its file start from. Other objects
        // pass on the scope they were given, which is null in a scene file.
        SceneObject* scope = prefabRoot ? o : scopeRoot;
        if (auto c = j.find("components"); c != j.end())
            if (!buildComponents(o, *c, file, ptr + "/components", scope, false)) return false;
        return buildChildren(o, j, file, ptr, scope);
    }

    // Builds a prefab file as an object; messages inside it name the prefab's file.
    bool buildPrefab(std::string_view rel, Transform* parent, SceneObject** out, const std::string& fromFile,
                     const std::string& fromPtr) {
        *out = nullptr;
        std::string relS(rel);
        // stack_ lists the prefabs being built, outermost first. If a uses b and b uses a again,
        // the message shows a -> b -> a. Without this test the recursion would run on to the
        // nesting limit and give a less useful error.
        if (std::find(stack_.begin(), stack_.end(), relS) != stack_.end()) {
            std::string chain;
            for (auto& s : stack_) chain += s + " -> ";
            return fail(fromFile, fromPtr, ": prefab cycle " + chain + relS);
        }
        if (stack_.size() >= SceneLoader::kMaxPrefabNesting)
            return fail(fromFile, fromPtr,
                        ": prefabs nested deeper than " + std::to_string(SceneLoader::kMaxPrefabNesting));
        auto doc = assets_.document(rel);
        // An empty fromFile means code asked for the prefab and not another file, so there is no
        // place to point at and the document's own error is passed on unchanged.
        if (!doc) return fromFile.empty() ? (error = doc.error(), false) : fail(fromFile, fromPtr, ": " + doc.error());
        const Json& pj = *doc.value();
        std::string file = assets_.display(rel);
        if (!pj.is_object()) return fail(file, "", expected("JSON object", pj));
        auto format = pj.find("format");
        if (format == pj.end() || *format != 1)
            return fail(file, "/format", formatError(format == pj.end() ? nullptr : &*format));
        // The queued fields point into this JSON and are read only after this method has returned,
        // so the builder has to keep the document.
        docs_.push_back(doc.value());
        stack_.push_back(relS);
        bool ok = buildObject(pj, file, "", parent, nullptr, true, out);
        // Taken off on failure as well as success, and before an instance applies its own keys, so
        // those are recorded under the enclosing file.
        stack_.pop_back();
        // "./" paths mean the prefab as written, before an instance renames its parts.
        if (ok && *out) {
            // A child Arm holding Hand is recorded as "Arm" and "Arm/Hand". Of two siblings with
            // one name the first is kept, since emplace does not replace. Parts of nested
            // instances are recorded under the names this file has already given them.
            auto& paths = authored_[*out];
            auto walk = [&paths](auto& self, Transform& t, const std::string& prefix) -> void {
                for (auto* c : t.children()) {
                    std::string p = prefix.empty() ? c->object().name : prefix + "/" + c->object().name;
                    paths.emplace(p, &c->object());
                    self(self, *c, p);
                }
            };
            walk(walk, (*out)->transform(), "");
        }
        return ok;
    }

    // Call this once the whole tree is built. Entries are written in the order they were queued,
    // and a prefab's own entries are queued before those of the instance using it, so an override
    // of the same field wins by being written last.
    bool applyFields() {
        for (std::size_t i = 0; i < pending_.size(); ++i) {
            const PendingFields p = pending_[i];
            ValueContext ctx = context(p.scopeRoot, p.scopeFile);
            void* inst = p.type->cast(p.component);
            for (auto it = p.json->begin(); it != p.json->end(); ++it) {
                if (it.key() == "type") continue;
                const FieldInfo* f = p.type->field(it.key());
                if (!f) {
                    // A static field does exist on the type, so it gets its own message instead of
                    // being called unknown.
                    if (p.type->staticField(it.key()))
                        return fail(
                            p.file, p.pointer + jsonPointerKey(it.key()),
                            ": " + p.type->name + "." + it.key() + " is static; scene files set instance fields");
                    return fail(p.file, p.pointer + jsonPointerKey(it.key()), ": unknown field of " + p.type->name);
                }
                std::string e = f->write(inst, it.value(), ctx);
                // Without a world a reference cannot be resolved, so an error carrying the marker
                // means only that this could not be decided, and it is let through. Errors without
                // the marker still count.
                if (e.empty() || (!world_ && e.find(kDry) != std::string::npos)) continue;
                return fail(p.file, p.pointer + jsonPointerKey(it.key()), e);
            }
        }
        return true;
    }

private:
    SceneObject* create(std::string name, Transform* parent) {
        // The null is passed along as the object through the whole dry check, which is why the
        // other methods test it before they change anything.
        if (!world_) return nullptr;
        SceneObject& o = world_->createObject(std::move(name), parent);
        if (!firstRoot) {
            firstRoot = &o;
            // Done before any component is attached, so nothing starts up on a partly built clone.
            if (deactivateFirst) o.setActive(false);
        }
        // Only objects without a parent are listed; the path lookup for scenes starts from these.
        if (!parent) roots.push_back(&o);
        return &o;
    }

    bool buildInstance(const Json& j, const std::string& file, const std::string& ptr, Transform* parent,
                       SceneObject* scopeRoot, SceneObject** out) {
        const Json& pj = j["prefab"];
        if (!pj.is_string()) return fail(file, ptr + "/prefab", expected("prefab path \"prefabs/x.json\"", pj));
        std::string rel = pj.get<std::string>();
        // The prefix is optional and 7 characters long: "prefab:prefabs/x.json" and
        // "prefabs/x.json" name the same file.
        if (rel.starts_with("prefab:")) rel = rel.substr(7);
        SceneObject* o = nullptr;
        if (!buildPrefab(rel, parent, &o, file, ptr + "/prefab")) return false;
        *out = o;
        // The instance's own keys override the prefab, in the instance's file and scope.
        if (!applyProps(o, j, file, ptr)) return false;
        // The prefab has been built and its own scope is closed, so "./" in these fields starts
        // from the prefab around this instance, not from the instance itself.
        if (auto c = j.find("components"); c != j.end())
            if (!buildComponents(o, *c, file, ptr + "/components", scopeRoot, true)) return false;
        if (!buildChildren(o, j, file, ptr, scopeRoot)) return false;
        auto ov = j.find("overrides");
        if (ov == j.end()) return true;
        if (!ov->is_object()) return fail(file, ptr + "/overrides", expected("object of \"path\": {...}", *ov));
        static const std::set<std::string, std::less<>> keys = {
            "name", "tag", "layer", "active", "position", "scale", "rotation", "components", "children"};
        // Each key is a path below the instance's root. The lookup uses the tree as it stands,
        // after the instance's own keys and earlier entries were applied, so a rename there
        // changes which path finds the object.
        for (auto it = ov->begin(); it != ov->end(); ++it) {
            std::string at = ptr + "/overrides" + jsonPointerKey(it.key());
            if (!it->is_object()) return fail(file, at, expected("object", *it));
            for (auto k = it->begin(); k != it->end(); ++k)
                if (!keys.count(k.key()))
                    return fail(
                        file, at + jsonPointerKey(k.key()),
                        ": unknown key (name, tag, layer, active, position, rotation, scale, components, children)");
            SceneObject* part = nullptr;
            // In a dry check there is no tree to search, so the path is not looked up, but the
            // keys and values of the entry are still checked.
            if (o) {
                Transform* t = o->transform().find(it.key());
                if (!t) return fail(file, at, ": no object \"" + it.key() + "\" inside " + rel);
                part = &t->object();
            }
            if (!applyProps(part, *it, file, at)) return false;
            if (auto c = it->find("components"); c != it->end())
                if (!buildComponents(part, *c, file, at + "/components", scopeRoot, true)) return false;
            // A load riding on a machine part (pipes on a truck deck) is added there.
            if (!buildChildren(part, *it, file, at, scopeRoot)) return false;
        }
        return true;
    }

    bool buildChildren(SceneObject* o, const Json& j, const std::string& file, const std::string& ptr,
                       SceneObject* scope) {
        auto ch = j.find("children");
        if (ch == j.end()) return true;
        if (!ch->is_array()) return fail(file, ptr + "/children", expected("array", *ch));
        for (std::size_t i = 0; i < ch->size(); ++i) {
            SceneObject* child = nullptr;
            // The child hangs on its parent as soon as it is made, so the handle it returns is not
            // needed here. A null o is the dry check.
            if (!buildObject((*ch)[i], file, ptr + "/children/" + std::to_string(i), o ? &o->transform() : nullptr,
                             scope, false, &child))
                return false;
        }
        return true;
    }

    // Used for new objects, instances and overrides alike. Only keys that are present change
    // anything, so an override leaves the other properties as the prefab set them. Values are
    // checked even when o is null, which is what makes the dry check useful.
    bool applyProps(SceneObject* o, const Json& j, const std::string& file, const std::string& ptr) {
        ValueContext none;
        if (auto n = j.find("name"); n != j.end()) {
            if (!n->is_string()) return fail(file, ptr + "/name", expected("string", *n));
            if (o) o->name = n->get<std::string>();
        }
        if (auto t = j.find("tag"); t != j.end()) {
            if (!t->is_string()) return fail(file, ptr + "/tag", expected("string", *t));
            if (o) o->setTag(t->get<std::string>());
        }
        if (auto l = j.find("layer"); l != j.end()) {
            int index = -1;
            if (l->is_string()) {
                index = assets_.layers().index(l->get<std::string>());
                if (index < 0)
                    return fail(file, ptr + "/layer",
                                ": unknown layer " + describeJson(*l) + " (assets/config/layers.json)");
            } else if (l->is_number_integer() && l->get<long long>() >= 0 && l->get<long long>() < 32) {
                index = l->get<int>();
            } else {
                return fail(file, ptr + "/layer", expected("layer name", *l));
            }
            if (o) o->setLayer(index);
        }
        Vec3 v;
        if (auto p = j.find("position"); p != j.end()) {
            if (auto e = Codec<Vec3>::write(v, *p, none); !e.empty()) return fail(file, ptr + "/position", e);
            if (o) o->transform().setLocalPosition(v);
        }
        if (auto r = j.find("rotation"); r != j.end()) {
            Quat q;
            if (auto e = Codec<Quat>::write(q, *r, none); !e.empty()) return fail(file, ptr + "/rotation", e);
            if (o) o->transform().setLocalRotation(q);
        }
        if (auto s = j.find("scale"); s != j.end()) {
            if (auto e = Codec<Vec3>::write(v, *s, none); !e.empty()) return fail(file, ptr + "/scale", e);
            if (o) o->transform().setLocalScale(v);
        }
        if (auto a = j.find("active"); a != j.end()) {
            if (!a->is_boolean()) return fail(file, ptr + "/active", expected("true or false", *a));
            // The root of a runtime clone must not wake yet, so its flag is only remembered. An
            // instance's key arrives after the prefab's and replaces it.
            if (o && o == firstRoot && deactivateFirst)
                firstActive = a->get<bool>();
            else if (o)
                o->setActive(a->get<bool>());
        }
        return true;
    }

    bool buildComponents(SceneObject* o, const Json& arr, const std::string& file, const std::string& ptr,
                         SceneObject* scope, bool overriding) {
        if (!arr.is_array()) return fail(file, ptr, expected("array of components", arr));
        // Keeps two entries from landing on the same component. When overriding an object that has
        // two components of one type, the first entry of that type takes the first and the next
        // entry takes the second.
        std::set<Component*> claimed;
        for (std::size_t i = 0; i < arr.size(); ++i) {
            const Json& c = arr[i];
            std::string at = ptr + "/" + std::to_string(i);
            if (!c.is_object()) return fail(file, at, expected("component {\"type\": \"Name\", ...}", c));
            auto type = c.find("type");
            if (type == c.end() || !type->is_string())
                return fail(file, at + "/type", expected("component type name", type == c.end() ? Json() : *type));
            const TypeInfo* t = Reflection::find(type->get<std::string>());
            if (!t || !t->component || !t->create)
                return fail(file, at + "/type", ": unknown component type " + describeJson(*type));
            Component* comp = nullptr;
            // Without an object there is nothing to match against, so a dry check uses a fresh
            // component for each entry.
            if (overriding && o) {
                for (auto& existing : o->components())
                    if (t->isInstance(existing.get()) && !claimed.count(existing.get())) {
                        comp = existing.get();
                        break;
                    }
            }
            // An override that finds no unclaimed match adds a component, so an instance can
            // extend its prefab as well as change it.
            if (!comp) {
                auto made = t->create();
                if (o)
                    comp = &o->attach(made);
                else
                    comp = made.get();
                // In a dry check nothing else owns the component, and the queued entry below holds
                // only a plain pointer. Dropping this would leave the second pass writing to a
                // destroyed object.
                scratch_.push_back(made);
            }
            claimed.insert(comp);
            // The top of the stack is the prefab whose file is being read, and the stack is empty
            // in a scene file. It is recorded now because the stack has been unwound by the time
            // the fields are written.
            pending_.push_back({comp, t, &c, file, at, scope, stack_.empty() ? std::string() : stack_.back()});
        }
        return true;
    }

    ValueContext context(SceneObject* scopeRoot, const std::string& scopeFile) {
        ValueContext ctx;
        ctx.assets = &assets_;
        // scopeRoot and scopeFile are captured by value, so the resolver does not depend on this
        // method's arguments once it has returned.
        ctx.resolveObject = [this, scopeRoot, scopeFile](std::string_view path, std::string& err) -> SceneObject* {
            if (!world_) {
                // A dry check has no objects, but "./" paths are known from the prefab as written.
                err = std::string(1, kDry);
                // The marker is the starting answer, and the next two tests replace it with a real
                // error where the files alone prove one. The size test lets "." and "./" through,
                // as both mean the root itself.
                bool inside = path == "." || path.starts_with("./");
                if (inside && scopeFile.empty()) err = "\"./\" paths work only inside a prefab";
                if (inside && !scopeFile.empty() && path.size() > 2 && !authoredPaths(scopeFile).count(path.substr(2)))
                    err = "no such object inside the prefab";
                return nullptr;
            }
            if (path == "." || path.starts_with("./")) {
                // Objects written directly in a scene file have no prefab around them, so there is
                // no root to start from.
                if (!scopeRoot) {
                    err = "\"./\" paths work only inside a prefab";
                    return nullptr;
                }
                if (path == "." || path == "./") return scopeRoot;
                // Names as written are tried before current ones, so a reference inside a prefab
                // still works when an instance has renamed the part. A destroyed object is passed
                // over and the current tree is searched instead.
                if (auto a = authored_.find(scopeRoot); a != authored_.end())
                    if (auto it = a->second.find(path.substr(2)); it != a->second.end() && !it->second->destroyed())
                        return it->second;
                Transform* t = scopeRoot->transform().find(path.substr(2));
                if (!t) err = "no such object inside the prefab";
                return t ? &t->object() : nullptr;
            }
            if (!path.empty() && path.front() == '/') path.remove_prefix(1);
            // A scene looks among its own roots first, so a path finds this scene's object even if
            // another loaded scene has one of the same name.
            if (!runtime_) {
                auto slash = path.find('/');
                // "Truck/Wheel" splits into the root name Truck and the rest Wheel. Without a
                // slash the whole path is the head and the root itself is the answer.
                std::string_view head = path.substr(0, slash);
                for (auto* r : roots) {
                    if (r->name != head) continue;
                    if (slash == std::string_view::npos) return r;
                    // A root with the right name but without the rest of the path does not end the
                    // search; a later root of the same name may have it.
                    if (auto* t = r->transform().find(path.substr(slash + 1))) return &t->object();
                }
            }
            if (SceneObject* o = world_->findPath(path)) return o;
            err = "no such object";
            return nullptr;
        };
        return ctx;
    }

    // Paths below the root of the prefab file `rel` as written (its nested
    // prefabs' parts too), for checking "./" references without building it.
    const std::set<std::string, std::less<>>& authoredPaths(const std::string& rel) {
        // The entry is made before the file is read and is then reused, so each prefab is
        // collected once per builder. A file that cannot be read leaves an empty set.
        auto [it, fresh] = dryPaths_.try_emplace(rel);
        if (fresh) {
            auto doc = assets_.document(rel);
            if (doc) collectAuthored(*doc.value(), "", it->second, 0);
        }
        return it->second;
    }
    void collectAuthored(const Json& j, const std::string& prefix, std::set<std::string, std::less<>>& out, int depth) {
        // depth counts child levels as well as nested prefabs, hence the factor of 64. The limit
        // makes the walk end even on files that refer to each other.
        if (!j.is_object() || depth > static_cast<int>(SceneLoader::kMaxPrefabNesting) * 64) return;
        const Json* nested = nullptr;
        if (auto p = j.find("prefab"); p != j.end() && p->is_string()) {
            std::string rel = p->get<std::string>();
            if (rel.starts_with("prefab:")) rel = rel.substr(7);
            if (auto doc = assets_.document(rel)) {
                nested = doc.value().get();
                docs_.push_back(doc.value());
                // The instance and the root of its prefab are one object, so the prefab's parts go
                // under the same prefix with no extra path step.
                collectAuthored(*nested, prefix, out, depth + 1);
            }
        }
        if (auto ch = j.find("children"); ch != j.end() && ch->is_array()) {
            for (const Json& c : *ch) {
                if (!c.is_object()) continue;
                // Follows what a real build would name the child: its own name first, then the
                // name in the root of its prefab, and "Object" if neither gives one.
                std::string name = "Object";
                if (auto n = c.find("name"); n != c.end() && n->is_string()) {
                    name = n->get<std::string>();
                } else if (auto p = c.find("prefab"); p != c.end() && p->is_string()) {
                    std::string rel = p->get<std::string>();
                    if (rel.starts_with("prefab:")) rel = rel.substr(7);
                    if (auto doc = assets_.document(rel); doc && doc.value()->is_object())
                        if (auto pn = doc.value()->find("name"); pn != doc.value()->end() && pn->is_string())
                            name = pn->get<std::string>();
                }
                std::string path = prefix.empty() ? name : prefix + "/" + name;
                out.insert(path);
                collectAuthored(c, path, out, depth + 1);
            }
        }
        // A part renamed by an override answers to its new name too.
        if (auto ov = j.find("overrides"); nested && ov != j.end() && ov->is_object()) {
            for (auto it = ov->begin(); it != ov->end(); ++it) {
                auto n = it->is_object() ? it->find("name") : it->end();
                if (!it->is_object() || n == it->end() || !n->is_string()) continue;
                std::string from = prefix.empty() ? it.key() : prefix + "/" + it.key();
                // With the key Arm/Hand and the new name Claw, the part up to the last slash is
                // kept and gives Arm/Claw, so Arm/Hand/Tip also becomes Arm/Claw/Tip. Without a
                // slash rfind gives npos, and adding 1 wraps to 0, so nothing is kept.
                std::string to = from.substr(0, from.rfind('/') + 1) + n->get<std::string>();
                // Collected aside first, because paths put into out during the loop could be
                // visited by it as well. The old paths stay in the set beside the new ones.
                std::vector<std::string> renamed;
                for (auto& q : out)
                    if (q == from || q.starts_with(from + "/")) renamed.push_back(to + q.substr(from.size()));
                out.insert(renamed.begin(), renamed.end());
            }
        }
    }

    World* world_;
    Assets& assets_;
    bool runtime_;
    std::vector<std::string> stack_;
    std::vector<std::shared_ptr<const Json>> docs_;
    std::vector<std::shared_ptr<Component>> scratch_;
    std::vector<PendingFields> pending_;
    // Keyed by the root object of each prefab built, with the paths below it as they stood before
    // the instance changed them.
    std::map<SceneObject*, std::map<std::string, SceneObject*, std::less<>>> authored_;
    std::map<std::string, std::set<std::string, std::less<>>, std::less<>> dryPaths_;
};

// Scenes a file asked to load beside it, not yet built: name -> (world, asking scene).
std::map<std::string, std::pair<World*, std::string>, std::less<>>& besideRequests() {
    // Shared by all loaders, because the request is left by one build and picked up in a later
    // one, which runs on a different SceneLoader.
    static ProcessStatic<std::map<std::string, std::pair<World*, std::string>, std::less<>>> requests;
    return requests.get();
}

}  // namespace

void SceneLoader::install(std::shared_ptr<Assets> assets) {
    Scenes::setSource([assets](std::string_view name) -> SceneBuilderFn {
        // A slash would reach outside the flat scenes folder, so such names are not scenes. An
        // empty function tells the caller that this source does not have the scene.
        if (name.empty() || name.find('/') != std::string_view::npos) return {};
        if (!assets->exists("scenes/" + std::string(name) + ".json")) return {};
        // The name is copied because the view may be gone by the time the builder runs. The
        // captured assets keep the loader's data alive as long as the builder exists.
        return [assets, n = std::string(name)](World& w) { return SceneLoader(assets).buildScene(w, n); };
    });
}

Status SceneLoader::buildScene(World& world, std::string_view sceneName) {
    // A scene another file asked for beside it must not be there already (a
    // cycle of loadBeside would otherwise add copies for ever).
    if (auto it = besideRequests().find(sceneName); it != besideRequests().end()) {
        // Copies both values out of the entry, since the erase below destroys it and the message
        // still needs the name of the asking scene.
        auto [requester, from] = it->second;
        // A request counts once. Removing it before the test means a later, ordinary load of the
        // same scene is not held to it.
        besideRequests().erase(it);
        // A request made for another world says nothing about this one, so the scene is then built
        // as usual.
        if (requester == &world && world.findScene(sceneName))
            return failure("scene \"" + std::string(sceneName) + "\" is already loaded (loadBeside of \"" + from +
                           "\")");
    }
    std::string rel = "scenes/" + std::string(sceneName) + ".json";
    auto doc = assets_->document(rel);
    if (!doc) return failure(doc.error());
    return buildDocument(world, *doc.value(), assets_->display(rel), sceneName);
}

Status SceneLoader::buildText(World& world, std::string_view text, std::string_view file, std::string_view sceneName) {
    // The parsed JSON lives until this method returns, which covers both passes over it.
    auto j = parseJsonText(text, file);
    if (!j) return failure(j.error());
    return buildDocument(world, j.value(), file, sceneName);
}

Status SceneLoader::buildDocument(World& world, const Json& doc, std::string_view fileView,
                                  std::string_view sceneName) {
    Builder b(&world, *assets_, false);
    std::string file(fileView);
    // Reads the error only when called. In the returns below the comma operator runs fail first,
    // which stores the message, and then turns it into the returned status.
    auto refuse = [&] { return failure(b.error); };
    if (!doc.is_object()) return b.fail(file, "", expected("JSON object", doc)), refuse();
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "format" && it.key() != "scene" && it.key() != "loadBeside" && it.key() != "objects")
            return b.fail(file, jsonPointerKey(it.key()), ": unknown key (format, scene, loadBeside, objects)"),
                   refuse();
    auto format = doc.find("format");
    if (format == doc.end() || *format != 1)
        return b.fail(file, "/format", formatError(format == doc.end() ? nullptr : &*format)), refuse();
    if (auto s = doc.find("scene"); s != doc.end()) {
        if (!s->is_string()) return b.fail(file, "/scene", expected("scene name", *s)), refuse();
        // An empty sceneName means the caller gave none to compare with, so any name in the file
        // is accepted.
        if (!sceneName.empty() && s->get<std::string>() != sceneName)
            return b.fail(
                       file, "/scene",
                       ": names scene " + describeJson(*s) + " but was loaded as \"" + std::string(sceneName) + "\""),
                   refuse();
    }
    // Names are only gathered here and requested after the objects and fields have succeeded, so a
    // scene that is refused loads nothing beside it.
    std::vector<std::string> beside;
    if (auto lb = doc.find("loadBeside"); lb != doc.end()) {
        if (!lb->is_array()) return b.fail(file, "/loadBeside", expected("array of scene names", *lb)), refuse();
        for (std::size_t i = 0; i < lb->size(); ++i) {
            if (!(*lb)[i].is_string())
                return b.fail(file, "/loadBeside/" + std::to_string(i), expected("scene name", (*lb)[i])), refuse();
            std::string name = (*lb)[i].get<std::string>();
            std::string at = "/loadBeside/" + std::to_string(i);
            // A scene beside itself loaded a new copy every frame.
            if (!sceneName.empty() && name == sceneName)
                return b.fail(file, at, ": a scene cannot load itself beside itself"), refuse();
            // Requests are stored by scene name, so a second mention could not have an entry of
            // its own.
            if (std::find(beside.begin(), beside.end(), name) != beside.end())
                return b.fail(file, at, ": scene " + describeJson((*lb)[i]) + " is named twice"), refuse();
            if (!Scenes::find(name))
                return b.fail(file, at, ": no scene " + describeJson((*lb)[i]) + " (assets/scenes/<name>.json)"),
                       refuse();
            beside.push_back(std::move(name));
        }
    }
    if (auto objs = doc.find("objects"); objs != doc.end()) {
        if (!objs->is_array()) return b.fail(file, "/objects", expected("array of objects", *objs)), refuse();
        for (std::size_t i = 0; i < objs->size(); ++i) {
            SceneObject* o = nullptr;
            if (!b.buildObject((*objs)[i], file, "/objects/" + std::to_string(i), nullptr, nullptr, false, &o))
                return refuse();
        }
    }
    // Waits for the last object of the scene, so references do not depend on the order of the
    // objects in the file.
    if (!b.applyFields()) return refuse();
    for (auto& n : beside) {
        // Recorded before the load is requested, so the entry is already there when the builder
        // for that name runs.
        besideRequests()[n] = {&world, std::string(sceneName)};
        world.requestLoad(n, true);
    }
    return success();
}

Result<SceneObject*> SceneLoader::instantiate(World& world, std::string_view prefabPath, std::optional<Vec3> position,
                                              std::optional<Quat> rotation, Transform* parent) {
    // Plain prefabs clone from their compiled plan; the builder handles the rest and words every error.
    if (auto plan = PrefabPlan::of(*assets_, prefabPath))
        return plan->instantiate(world, *assets_, position, rotation, parent);
    Builder b(&world, *assets_, true);
    b.deactivateFirst = true;
    SceneObject* root = nullptr;
    // Both file arguments are empty because no file refers to this prefab. Fields are written only
    // if the whole tree was built.
    bool ok = b.buildPrefab(prefabPath, parent, &root, "", "") && b.applyFields();
    if (!ok) {
        // There may be nothing to remove if the build failed before making an object. Otherwise
        // the first object is the ancestor of all the others, so destroying it clears the partial
        // clone.
        if (b.firstRoot) world.destroyImmediate(*b.firstRoot);
        return Result<SceneObject*>::failure(b.error);
    }
    // Set after the file's pose and the fields, so the caller's values win; those left out keep
    // what the file gave.
    if (position) root->transform().setPosition(*position);
    if (rotation) root->transform().setRotation(*rotation);
    // The clone wakes only here, when it is complete and in place. firstActive stays true if no
    // file set "active".
    root->setActive(b.firstActive);
    return root;
}

Status SceneLoader::checkTemplate(std::string_view prefabPath) {
    auto& checks = assets_->templateChecks();
    // An entry without a status belongs to a check that is still running further up the call
    // chain. Answering success ends the loop, and the outer call still reports any real problem.
    if (auto it = checks.find(prefabPath); it != checks.end()) return it->second ? *it->second : success();
    checks[std::string(prefabPath)] = std::nullopt;  // in progress: a template naming itself is fine
    // The null world makes this a dry run: files, keys, types and values are checked, but no
    // object is made.
    Builder b(nullptr, *assets_, false);
    SceneObject* none = nullptr;
    bool ok = b.buildPrefab(prefabPath, nullptr, &none, "", "") && b.applyFields();
    Status st = ok ? success() : failure(b.error);
    // Replaces the in-progress mark. Failures are kept as well, so asking again gives the same
    // error without another build.
    checks[std::string(prefabPath)] = st;
    return st;
}

}  // namespace plat
