// Transform in reflection, so scene controls can show and hide any object:
//   "onClick": [ { "target": "@UI/StorePanel:Transform", "op": "setActive", "arg": true } ]
// It is not a component scene files can add: every object already has one.
#include "platform/reflect/Reflection.h"
#include "platform/world/SceneObject.h"
#include "platform/world/Transform.h"

namespace plat {
namespace {

void setActive(Transform& t, bool on) { t.object().setActive(on); }

const bool registered = [] {
    TypeInfo info;
    info.name = "Transform";
    info.component = false;
    info.cast = [](Object* o) -> void* { return dynamic_cast<Transform*>(o); };
    OpInfo op;
    op.name = "setActive";
    op.argKind = "bool";
    op.checkArg = [](const Json& j, const ValueContext& c) {
        bool v = false;
        return Codec<bool>::write(v, j, c);
    };
    op.call = [](void* p, const Json* arg, const ValueContext& c, Json*) -> std::string {
        if (!arg) return ": needs an argument (bool)";
        bool v = false;
        if (auto e = Codec<bool>::write(v, *arg, c); !e.empty()) return e;
        setActive(*static_cast<Transform*>(p), v);
        return {};
    };
    info.ops.push_back(std::move(op));
    // Read-only pose, for play scripts and the inspector (joint angles, where a load hangs).
    auto pose = [&info](std::string name, Vec3 (*get)(const Transform&)) {
        FieldInfo f;
        f.name = std::move(name);
        f.kind = "Vec3";
        f.readOnly = true;
        f.read = [get](const void* p) { return Codec<Vec3>::read(get(*static_cast<const Transform*>(p))); };
        f.write = [n = f.name](void*, const Json&, const ValueContext&) { return ": " + n + " is read-only"; };
        info.fields.push_back(std::move(f));
    };
    pose("position", [](const Transform& t) { return t.position(); });
    pose("localPosition", [](const Transform& t) { return t.localPosition(); });
    pose("localEulerAngles", [](const Transform& t) { return t.localEulerAngles(); });
    return Reflection::add(std::move(info));
}();

}  // namespace
}  // namespace plat
