#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/core/ProcessStatic.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "platform/reflect/Reflection.h"

namespace plat {

class Assets;
class SceneObject;
class Transform;

// A prefab file that game code clones into the running scene. Scene files
// write it as "prefab:prefabs/machines/crane.json"; the file is checked when
// the scene loads (types, fields, values other than references).
class Template {
public:
    Template() = default;
    Template(std::shared_ptr<Assets> assets, std::string path) : assets_(std::move(assets)), path_(std::move(path)) {}

    const std::string& path() const noexcept { return path_; }
    const std::shared_ptr<Assets>& assets() const noexcept { return assets_; }
    bool isSet() const noexcept { return assets_ != nullptr && !path_.empty(); }
    explicit operator bool() const noexcept { return isSet(); }
    bool operator==(const Template& o) const noexcept { return path_ == o.path_; }

private:
    std::shared_ptr<Assets> assets_;
    std::string path_;
};

// Clones that failed on a broken file, counted so a caller can tell whether a
// step it ran left a part out (the fault itself is logged where it is caught).
struct CloneFailures {
    static inline ProcessStatic<int> count{0};
    static inline ProcessStatic<std::string> last{};
};

// Clones `t` into the active scene (or under `parent`): at `position` /
// `rotation` in world space when given, else at the prefab's own pose. "./"
// references inside the clone point into the clone. The clone's callbacks run
// once it is complete (onCreate/onEnable of every part before any of them is
// used). An unset template is a MissingReference; a broken file a Fault.
SceneObject& instantiate(const Template& t, std::optional<Vec3> position = std::nullopt,
                         std::optional<Quat> rotation = std::nullopt, Transform* parent = nullptr);

template <>
struct Codec<Template> {
    static Json read(const Template& t) { return t.isSet() ? Json("prefab:" + t.path()) : Json(nullptr); }
    static std::string write(Template& t, const Json& j, const ValueContext& ctx);
    static std::string kind() { return "Template"; }
};

}  // namespace plat
