#pragma once
#include <string>

#include "machines/rotateCutterBlade.h"
#include "platform/anim/AnimationController.h"
#include "platform/core/Handle.h"
#include "platform/core/ProcessStatic.h"
#include "platform/data/Template.h"
#include "platform/time/Routine.h"
#include "platform/world/Behaviour.h"
#include "platform/world/SceneObject.h"

namespace plat {
template <class T>
class Schema;
}  // namespace plat

namespace game {

// The stone cutter. Its button (ActiveCutter) switches the disc on and off;
// the arm (H1Anim, scrubbed by H1Val) goes down at 0.2 per second while on
// and back up at the same rate while off. A rock piece ("drop") that touches
// the machine is retagged at once (it is cut once), sparks fly at the head,
// and one second later it is cut loose: a free rigid body that falls, one
// hit point off its rock (`StonesDestroy` on its parent, hero levels, reached
// by name), dust, a camera shake and a medium haptic impact, scaled to its
// rock's size, and removed 3.5 s later. A touched piece is cut even when the
// cutter is switched off within that second.
class RotateCutter : public plat::Behaviour {
public:
    static inline plat::ProcessStatic<plat::Keep<RotateCutter>> instance;
    static inline plat::ProcessStatic<int> StonesCount{0};

    plat::Template DestroyParti;
    plat::Ref<plat::SceneObject> ParticelEffect;
    plat::Template MetalicEffect;
    plat::Ref<plat::SceneObject> mat;
    plat::Ref<plat::Transform> EffectTrans;
    float size = 1.f;
    float wt = 1.f;  // seconds from the touch to the cut
    plat::Ref<plat::AnimationController> H1Anim;
    plat::Ref<rotateCutterBlade> CutterBlade;
    bool isActive = false;
    float H1Val = 0;

    static constexpr float kArmRate = 0.2f;    // per second
    static constexpr float kEffectLife = 2.f;  // seconds
    static constexpr float kPieceLife = 3.5f;  // seconds after the cut

    void ActiveCutter();

    static void describe(plat::Schema<RotateCutter>& s);
    std::string typeName() const override { return "RotateCutter"; }

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(plat::Collider& other) override;

private:
    plat::Routine<> cut(plat::Ref<plat::SceneObject> piece);
};

}  // namespace game
