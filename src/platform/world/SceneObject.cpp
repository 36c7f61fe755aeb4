/*
 * Keeps an object's active state in step with its ancestors and attaches components to it. Both
 * paths end in the world's objectActivationChanged(), which runs the callbacks; while the scene is
 * being built only flags and lists change.
 */
#include "platform/world/SceneObject.h"

#include "platform/world/Scene.h"
#include "platform/world/World.h"

namespace plat {

SceneObject::SceneObject() = default;
SceneObject::~SceneObject() = default;

void SceneObject::setActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    auto* p = transform_ ? transform_->parent() : nullptr;
    refreshActive(p ? p->object().activeInHierarchy() : true);
}

void SceneObject::refreshActive(bool parentActive) {
    bool now = parentActive && activeSelf_;
    // Children depend on this value, so an unchanged result ends the walk. Switching on a child of
    // an inactive parent stops here.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (!destroyed_ && !(scene_ && scene_->building_)) World::current().objectActivationChanged(*this, now);
    auto kids = transform_->children();
    for (auto* c : kids)
        if (c->owner_) c->owner_->refreshActive(activeInHierarchy_);
}

bool SceneObject::persistent() const noexcept { return scene_ && scene_->persistent(); }

std::string SceneObject::path() const {
    std::string p = name;
    for (auto* t = transform_ ? transform_->parent() : nullptr; t; t = t->parent())
        p = (t->objectOrNull() ? t->objectOrNull()->name : std::string("?")) + "/" + p;
    return p;
}

Component& SceneObject::attach(std::shared_ptr<Component> c) {
    if (destroyed_) throw MissingReference("missing reference: add component to a destroyed object");
    c->owner_ = this;
    components_.push_back(c);
    auto& w = World::current();
    w.registerComponent(*c);
    if (scene_ && scene_->building_) return *c;
    // The whole object is passed again; components already created and enabled are skipped by
    // their own flags.
    if (activeInHierarchy_) w.objectActivationChanged(*this, true);
    return *c;
}

void SceneObject::throwMissingComponent(const char* type) const {
    throw MissingReference(std::string("missing reference: no component ") + type + " on " + path());
}

}  // namespace plat
