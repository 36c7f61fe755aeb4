#pragma once
#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/world/Behaviour.h"
#include "platform/world/SceneObject.h"
#include "platform/world/Transform.h"

namespace plat {
template <class T>
class Schema;
class BoxCollider;
}  // namespace plat

namespace game {

class FixBox;
class SteelBarPickPoint;

// The free mode's yard has no slots, so a load goes down where the player
// lowers it. A crate on the forks, once lifted clear, is set down when it
// comes back within ForkReach of the ground under it: it leaves the forks, rests
// here among the props, level and on the ground, and is taken again when the
// forks, backed out of it, are driven into it anew. A pallet hung on a hook
// is set down when it comes down within HookReach of the ground, or hangs
// there slower than SettleSpeed for SettleTime: its pick point goes back on
// it, it rests, and once the hook has come up ClearDistance out of it (or
// gone that far aside) the hook may take a pallet again.
// Nothing is counted towards anything: `setDown` only says how many went down.
class FreeModeSetDown : public plat::Behaviour {
public:
    // Metres between the load's underside and the ground. The forks hold a
    // crate by its underside and go no lower than about half a metre: down,
    // they sit in the gap of a crate on the ground.
    float ForkReach = 0.6f;
    float HookReach = 0.3f;
    // A crate counts as lifted this much above ForkReach, so the forks'
    // bounce while the forklift brakes does not set it down.
    float LiftClear = 0.5f;
    float SettleSpeed = 0.6f;    // metres per second
    float SettleTime = 0.25f;    // seconds
    float ClearDistance = 1.8f;  // metres between the fork or hook and the load it let go
    int setDown = 0;

    static void describe(plat::Schema<FreeModeSetDown>& s);
    std::string typeName() const override { return "FreeModeSetDown"; }

protected:
    void onFixedUpdate() override;

private:
    struct Carried {
        plat::Ref<plat::SceneObject> load;
        bool lifted = false;  // been lifted clear since it was taken
        float settled = 0;    // seconds near the ground and slow
        bool seen = false;    // held this step
    };
    // A load let go that its fork or hook has not yet left.
    struct LetGo {
        plat::Ref<plat::SceneObject> load;
        plat::Ref<plat::Transform> holder;  // the fork or the hook
        plat::Ref<plat::Transform> point;   // what of the load it holds by
        bool hook = false;
    };

    Carried& carried(plat::SceneObject& load);
    void watchForks();
    void watchHooks();
    void watchLetGo();
    void setDownCrate(plat::SceneObject& crate, FixBox& fork, float gap);
    void setDownPallet(SteelBarPickPoint& pick, float gap);
    // Puts `load` level on the ground `gap` below it, turned as `heading`, with `local` after it.
    void rest(plat::SceneObject& load, float gap, const plat::Transform& heading, plat::Quat local);

    std::vector<Carried> carried_;
    std::vector<LetGo> letGo_;
};

}  // namespace game
