#pragma once
#include <string>

#include "platform/core/Handle.h"
#include "platform/ui/Image.h"
#include "platform/world/Behaviour.h"
#include "platform/world/SceneObject.h"
#include "platform/world/Transform.h"

namespace plat {
class Collider;
template <class T>
class Schema;
}  // namespace plat

namespace game {

// A wall segment that rises while the concrete bucket (a "bucket" volume)
// stays in it: `child` climbs by 0.7 units per second of physics time while
// its local y is at most `riseUntil`; once it reaches `doneAt` the wall is
// finished in that same step: collider off, counted, marker (first child)
// gone, `child` made a root object, the bucket's concrete (its first child)
// hidden and this object deactivated, which ends its trigger callbacks.
// IncreaseNewWallUpperFloor is the same with its own row (total 4, lower heights).
class IncreaseNewWall : public plat::Behaviour {
public:
    struct Variant {
        bool fixedTotal;  // TotalCount = 4 and the text "4", else " / " + TotalCount
        float riseUntil;  // local y, units
        float doneAt;     // local y, units
    };

    IncreaseNewWall();

    plat::Ref<plat::Transform> child;                // the wall body that rises
    plat::Ref<plat::Image> filler;                   // GamePlayScript.Stonefiller, taken at the first frame
    plat::Ref<plat::SceneObject> ConcreteParticles;  // kept for scene data

    const Variant& variant() const noexcept { return variant_; }

    static void describe(plat::Schema<IncreaseNewWall>& s);
    std::string typeName() const override { return "IncreaseNewWall"; }

protected:
    explicit IncreaseNewWall(const Variant& v) : variant_(v) {}
    void onStart() override;
    void onTriggerStay(plat::Collider& other) override;

private:
    Variant variant_;
    bool done_ = false;
};

}  // namespace game
