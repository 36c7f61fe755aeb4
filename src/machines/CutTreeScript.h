#pragma once
#include <string>

#include "platform/anim/AnimationController.h"
#include "platform/core/Handle.h"
#include "platform/core/ProcessStatic.h"
#include "platform/render/Renderer.h"
#include "platform/time/Routine.h"
#include "platform/world/Behaviour.h"
#include "platform/world/SceneObject.h"

namespace plat {
template <class T>
class Schema;
}  // namespace plat

namespace game {

// The one who cuts trees (a chainsaw machine or a worker). Reaching a tree's
// spot ("plant") fades the view and sets it on the spot, held still
// (kinematic) until the tree falls. The cut button (CutTreeFun) runs the saw:
// while held the blade shows and its texture scrolls, the saw's timeline runs
// up at 1.5 per second and the cutting pose (layer "Tree") weighs in at 1 per
// second up to 0.5; both run down at the same rates when released.
class CutTreeScript : public plat::Behaviour {
public:
    static inline plat::ProcessStatic<plat::Keep<CutTreeScript>> instance;

    plat::Ref<plat::SceneObject> Cutter;  // the blade, tagged "cutter"
    plat::Ref<plat::Renderer> cutterMat;  // the blade's renderer (its material scrolls)
    float offset = 0;
    bool checkStatus = false;
    plat::Ref<plat::AnimationController> chainSawAnim;
    plat::Ref<plat::AnimationController> characterAnim;
    float chainsawVal = 0;
    float characterVal = 0;

    static constexpr float kSawRate = 1.5f;  // per second
    static constexpr float kPoseRate = 1.f;  // per second
    static constexpr float kPoseMax = 0.5f;

    void CutTreeFun(bool status);

    static void describe(plat::Schema<CutTreeScript>& s);
    std::string typeName() const override { return "CutTreeScript"; }

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(plat::Collider& other) override;

private:
    plat::Routine<> placing(plat::Ref<plat::SceneObject> spot);
    int treeLayer() const;
};

}  // namespace game
