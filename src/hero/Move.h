#pragma once
#include <string>

#include "platform/core/Handle.h"
#include "platform/data/Template.h"
#include "platform/math/Vec3.h"
#include "platform/world/Behaviour.h"
#include "platform/world/SceneObject.h"

namespace plat {
template <class T>
class Schema;
}  // namespace plat

namespace game {

// Eases a prop (a building patch, a plank) towards a target point and
// rotation: every physics step its position is lerped and its rotation
// nlerped by the fraction `speed` of the remaining way (not scaled by time),
// so it never overshoots. The hero levels write entry 0 of `points` and
// `orients`, `currentObject` and `DummyTarget`, then enable it.
//
// With `accuracy` > 0 a target counts as reached when the squared distance is
// below it, and the next one is taken by the index rule of nextIndex(); with
// the default 0 the prop simply eases to its first target. `SmokeParti` is
// spawned once each time the prop arrives on its target.
class Move : public plat::Behaviour {
public:
    plat::List<plat::Ref<plat::SceneObject>> points;
    plat::List<plat::Ref<plat::SceneObject>> orients;  // at least as many as points
    float accuracy = 0;
    float speed = 0.01f;  // fraction of the remaining way per physics step
    plat::Vec3 currentPosiition{};
    plat::Vec3 targetPos{};
    plat::Vec3 targetOr{};  // pitch, yaw, roll
    int indexp = 0, indexo = 0;
    plat::Ref<plat::SceneObject> DummyTarget;
    plat::Ref<plat::SceneObject> currentObject;
    plat::Ref<plat::SceneObject> newObject;
    bool Isinstiate = false;
    plat::Template SmokeParti;

    // Entry 0 of both arrays := currentObject; with Isinstiate also leaves an
    // empty object under the patch's parent and moves the patch under the
    // first child of currentObject's grandparent.
    void SetNewTarget();
    // The hand-over of the hero levels: entry 0 of points and orients,
    // currentObject and DummyTarget := target; the mover is enabled.
    void handTo(plat::SceneObject& target);

    // The index rule: at the last entry the next index is 0 and `i` stays;
    // otherwise `i` steps on and is the next index.
    static int nextIndex(int& i, int n);

    static void describe(plat::Schema<Move>& s);
    std::string typeName() const override { return "Move"; }

protected:
    void onStart() override;
    void onFixedUpdate() override;

private:
    bool onTarget_ = false;
};

}  // namespace game
