/*
 * Polls the shared slider numbers each frame and moves the turret, boom and hook independently, so
 * several can move at once. Each joint starts from its transform's current pose, not from the
 * stored value, and steps by speed times frame time. The stored values record what was last
 * written.
 */
#include "machines/PendulamCrane.h"

#include "machines/CraneJoint.h"
#include "machines/SliderHandler.h"
#include "platform/math/Mathf.h"
#include "platform/reflect/Reflection.h"
#include "platform/time/Time.h"
#include "platform/world/Transform.h"
#include "play/GamePlayScript.h"

namespace game {

void PendulamCrane::onStart() {
    sliderValue = 0.f;
    auto& gp = *GamePlayScript::instance;
    gp->HideAllControls();
    gp->PendulamCrane->setActive(true);
    filler = gp->filler;
}

void PendulamCrane::onUpdate() {
    float dt = plat::Time::delta();
    // Threshold for the boom slider on both sides. It starts at 0, where every reading other than
    // 0 moves the boom.
    float s = sliderValue;
    // Turret: the raw reading in [0, 360) moves on, so it turns past a full circle.
    float y = CraneCenter->localEulerAngles().y;
    // A positive slider lowers the yaw. With dt 0.02 the step is 0.3 degrees: from 0.1 it writes
    // -0.2, which reads back as 359.8, so the turn goes on.
    if (*SliderHandler::Slider12Val > 0) {
        charAngle = plat::M::clamp(y - 15.f * dt, -360.f, 360.f);
        CraneCenter->setLocalEulerAngles({0.f, charAngle, 0.f});
    }
    if (*SliderHandler::Slider12Val < 0) {
        // Near the top, 359.9 + 0.3 is clamped to 360, the same heading as 0, so the clamp does
        // not stop the turn.
        charAngle = plat::M::clamp(y + 15.f * dt, -360.f, 360.f);
        CraneCenter->setLocalEulerAngles({0.f, charAngle, 0.f});
    }
    // A positive slider lowers the pitch; the full range of 30 degrees takes 3 s.
    if (*SliderHandler::Slider10Val > s) {
        Arm1Val = CraneJoint::pitch(*Arm1, -10.f * dt, 30.f, 60.f);
        isPlaySound = true;
    }
    if (*SliderHandler::Slider10Val < -s) {
        Arm1Val = CraneJoint::pitch(*Arm1, 10.f * dt, 30.f, 60.f);
        isPlaySound = true;
    }
    // Hook: a band of +-0.1 around rest does nothing.
    float sign = *SliderHandler::Slider11Val > 0.1f ? 1.f : *SliderHandler::Slider11Val < -0.1f ? -1.f : 0.f;
    if (sign != 0) {
        plat::Vec3 p = Arm2->localPosition();
        // At dt 0.02 a step is 0.002, so 0.199 going up stops at 0.2. The whole travel of 0.17
        // takes 1.7 s; x and z are kept.
        Arm2Val = plat::M::clamp(p.y + sign * 0.1f * dt, 0.03f, 0.2f);
        Arm2->setLocalPosition({p.x, Arm2Val, p.z});
        isPlaySound = true;
    }
}

void PendulamCrane::describe(plat::Schema<PendulamCrane>& s) {
    using P = PendulamCrane;
    s.field("CraneCenter", &P::CraneCenter).field("Arm1", &P::Arm1).field("Arm2", &P::Arm2);
    s.field("CraneHand", &P::CraneHand).field("smoothVal", &P::smoothVal).field("charAngle", &P::charAngle);
    s.field("Arm1Val", &P::Arm1Val).field("Arm2Val", &P::Arm2Val).field("CraneHandVal", &P::CraneHandVal);
    s.field("filler", &P::filler).field("ispark", &P::ispark).field("isPlaySound", &P::isPlaySound);
    s.staticField("sliderValue", &P::sliderValue);
}

GB_COMPONENT(PendulamCrane);

}  // namespace game
