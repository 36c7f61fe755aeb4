/*
 * Steps three normalised positions by the signs of shared slider numbers and scrubs one animation
 * controller with each.
 */
#include "machines/TimelineCrane.h"

#include "platform/anim/AnimationController.h"
#include "platform/math/Mathf.h"
#include "platform/time/Time.h"

namespace game {

void TimelineCrane::onUpdate() {
    float dt = plat::Time::delta();
    float* vals[3] = {&H1Val, &H2Val, &H3Val};
    plat::Ref<plat::AnimationController>* anims[3] = {&H1Anim, &H2Anim, &H3Anim};
    for (int i = 0; i < 3; ++i) {
        float v = **t_[i].slider;
        float& h = *vals[i];
        if (v > 0) h += t_[i].rate * dt;
        if (v < 0) h -= t_[i].rate * dt;
        // Clamping stores no overshoot, so a reversed slider takes effect at once.
        h = plat::M::clamp01(h);
        (*anims[i])->scrub(0, h);
    }
}

}  // namespace game
