#pragma once
#include <string_view>
#include <vector>

#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "platform/world/Component.h"

namespace plat {

// Pose of an object relative to its parent; every object's first component.
// Euler readings lie in [0, 360).
class Transform final : public Component {
public:
    Vec3 position() const;
    void setPosition(Vec3 world);
    Vec3 localPosition() const noexcept { return localPos_; }
    void setLocalPosition(Vec3 p) noexcept { localPos_ = p; }
    Quat rotation() const;
    void setRotation(Quat world);
    Quat localRotation() const noexcept { return localRot_; }
    void setLocalRotation(Quat q) noexcept { localRot_ = q.normalized(); }
    Vec3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(Vec3 e) { setRotation(Quat::euler(e)); }
    Vec3 localEulerAngles() const { return localRot_.eulerAngles(); }
    void setLocalEulerAngles(Vec3 e) { setLocalRotation(Quat::euler(e)); }
    Vec3 localScale() const noexcept { return localScale_; }
    void setLocalScale(Vec3 s) noexcept { localScale_ = s; }
    // Product of the scales up the chain (ignores shear).
    Vec3 lossyScale() const;

    Vec3 forward() const { return rotation() * Vec3::forward(); }
    Vec3 right() const { return rotation() * Vec3::right(); }
    Vec3 up() const { return rotation() * Vec3::up(); }
    Vec3 transformDirection(Vec3 d) const { return rotation() * d; }
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;
    Vec3 inverseTransformDirection(Vec3 world) const;
    void lookAt(Vec3 worldPoint, Vec3 worldUp = Vec3::up());
    // Degrees about own (default) or world axes.
    void rotate(Vec3 degrees, bool worldSpace = false);
    void translate(Vec3 delta, bool worldSpace = true);

    Transform* parent() const noexcept { return parent_; }
    // Keeps the world pose unless told otherwise. A cycle is a Fault.
    void setParent(Transform* p, bool keepWorldPose = true);
    Transform& root();
    int childCount() const noexcept { return static_cast<int>(children_.size()); }
    Transform& child(int i) const;  // throws IndexOutOfRange
    const std::vector<Transform*>& children() const noexcept { return children_; }
    // Direct child by name, inactive ones too; "a/b" walks down.
    Transform* find(std::string_view path) const;
    bool isChildOf(const Transform& other) const;
    int siblingIndex() const;

    // Shows or hides the object (what a scene binding of a "close" control calls).
    void setObjectActive(bool on);

    std::string typeName() const override { return "Transform"; }

private:
    friend class SceneObject;
    friend class World;
    Vec3 localPos_{};
    Quat localRot_{};
    Vec3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace plat
