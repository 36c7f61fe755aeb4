/*
 * Works out world poses on demand by walking up the parents. No world value is cached, so moving a
 * parent shows in the next reading of its descendants. The world setters convert into the parent's
 * space and store local values alone. setParent() relinks the tree, then brings the object's scene
 * and active state in line with the new parent.
 */
#include "platform/world/Transform.h"

#include <algorithm>

#include "platform/world/SceneObject.h"
#include "platform/world/World.h"

namespace plat {

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (auto* p = parent_; p; p = p->parent_) s = Vec3::scale(s, p->localScale_);
    return s;
}

Vec3 Transform::position() const {
    if (!parent_) return localPos_;
    return parent_->transformPoint(localPos_);
}

void Transform::setPosition(Vec3 world) { localPos_ = parent_ ? parent_->inverseTransformPoint(world) : world; }

Quat Transform::rotation() const {
    Quat q = localRot_;
    for (auto* p = parent_; p; p = p->parent_) q = p->localRot_ * q;
    return q;
}

void Transform::setRotation(Quat world) {
    localRot_ = parent_ ? (parent_->rotation().inverse() * world).normalized() : world.normalized();
}

Vec3 Transform::transformPoint(Vec3 local) const {
    Vec3 p = local;
    // Each level scales, then rotates, then moves. With scale 2, no rotation and position (3,0,0),
    // the point (1,0,0) becomes (5,0,0) before the parent's level is applied.
    for (const Transform* t = this; t; t = t->parent_) p = t->localRot_ * Vec3::scale(p, t->localScale_) + t->localPos_;
    return p;
}

// Undoes transformPoint() from the root down, with the steps reversed: 5 becomes (5 - 3) / 2 = 1.
// An axis with scale 0 has no inverse and gives 0.
Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    Vec3 p = parent_ ? parent_->inverseTransformPoint(world) : world;
    p = localRot_.inverse() * (p - localPos_);
    auto div = [](float v, float s) { return s == 0.f ? 0.f : v / s; };
    return {div(p.x, localScale_.x), div(p.y, localScale_.y), div(p.z, localScale_.z)};
}

Vec3 Transform::inverseTransformDirection(Vec3 world) const { return rotation().inverse() * world; }

void Transform::lookAt(Vec3 worldPoint, Vec3 worldUp) {
    Vec3 dir = worldPoint - position();
    // A point closer than about 1e-6 gives no usable direction, so the rotation stays as it is.
    if (dir.sqrLength() < 1e-12f) return;
    setRotation(Quat::lookRotation(dir, worldUp));
}

void Transform::rotate(Vec3 degrees, bool worldSpace) {
    Quat r = Quat::euler(degrees);
    if (worldSpace)
        setRotation(r * rotation());
    else
        localRot_ = (localRot_ * r).normalized();
}

void Transform::translate(Vec3 delta, bool worldSpace) {
    setPosition(position() + (worldSpace ? delta : rotation() * delta));
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

Transform& Transform::child(int i) const {
    if (i < 0 || i >= childCount()) detail::throwIndex(i, childCount());
    return *children_[static_cast<std::size_t>(i)];
}

Transform* Transform::find(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (auto* c : children_) {
        if (c->owner_ && c->owner_->name == head) {
            if (slash == std::string_view::npos) return c;
            // Siblings may share a name, so when the rest of the path is not found under this one,
            // the next match is tried.
            if (auto* deeper = c->find(path.substr(slash + 1))) return deeper;
        }
    }
    return nullptr;
}

// The walk starts at this transform, which therefore counts as its own child; setParent() relies
// on that to refuse itself as parent.
bool Transform::isChildOf(const Transform& other) const {
    for (auto* p = this; p; p = p->parent_)
        if (p == &other) return true;
    return false;
}

int Transform::siblingIndex() const {
    if (!parent_) return 0;
    auto& c = parent_->children_;
    return static_cast<int>(std::find(c.begin(), c.end(), this) - c.begin());
}

void Transform::setParent(Transform* p, bool keepWorldPose) {
    if (p == parent_) return;
    if (p && p->isChildOf(*this)) throw Fault("setParent: " + path() + " cannot become a child of its own descendant");
    // The world pose is read before relinking, since afterwards it would be computed through the
    // new parent.
    Vec3 wp = position();
    Quat wr = rotation();
    Vec3 ws = lossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = p;
    if (p) p->children_.push_back(this);
    if (keepWorldPose) {
        setPosition(wp);
        setRotation(wr);
        if (p) {
            Vec3 ps = p->lossyScale();
            // World scale 6 under a parent of scale 2 is stored as 3. Under a parent scale of 0
            // the value is kept undivided.
            auto div = [](float v, float s) { return s == 0.f ? v : v / s; };
            localScale_ = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
        } else {
            localScale_ = ws;
        }
    }
    auto& o = object();
    auto& world = World::current();
    Scene* target = p ? p->object().scene()
                      : (world.activeScene() && o.scene() && !o.scene()->persistent() ? o.scene() : o.scene());
    if (target && target != o.scene()) world.sceneOf(o, target);
    bool parentActive = p ? p->object().activeInHierarchy() : true;
    // Comes last because it can run callbacks, which then see the new parent and scene.
    o.refreshActive(parentActive);
}

}  // namespace plat
