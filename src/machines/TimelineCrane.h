#pragma once
#include "platform/anim/AnimationController.h"
#include "platform/core/Handle.h"
#include "platform/core/ProcessStatic.h"
#include "platform/world/Behaviour.h"

namespace game {

// A crane moved through three animation timelines: each frame every
// timeline position moves by its rate per second in the direction of its
// slider's sign, is clamped to [0, 1], and its controller shows the current
// state of the first layer at that position (every frame, moved or not).
// TowerCrane and CraneHydrolicScript differ only in their table and first frame.
class TimelineCrane : public plat::Behaviour {
public:
    plat::Ref<plat::AnimationController> H1Anim, H2Anim, H3Anim;
    float H1Val = 0.f, H2Val = 0.f, H3Val = 0.f;  // normalised timeline positions

protected:
    struct Timeline {
        plat::ProcessStatic<float>* slider;
        float rate;  // per second for a positive slider (negative: runs backwards)
    };
    TimelineCrane(Timeline t1, Timeline t2, Timeline t3) : t_{t1, t2, t3} {}
    void onUpdate() override;

private:
    Timeline t_[3];
};

}  // namespace game
