/*
 * Turns the sign of one slider into a timeline position each frame, poses the animation with it
 * and then moves the hook to the pivot. onStart fetches the hook's transform that onUpdate writes.
 */
#include "machines/CraneHuk.h"

#include "machines/SliderHandler.h"
#include "platform/anim/AnimationController.h"
#include "platform/math/Mathf.h"
#include "platform/reflect/Reflection.h"
#include "platform/time/Time.h"
#include "platform/world/Transform.h"
#include "play/GamePlayScript.h"

namespace game {

void CraneHuk::onStart() {
    hukTrans = plat::Ref<plat::Transform>(H3Anim->transform());
    auto& gp = *GamePlayScript::instance;
    gp->HideAllControls();
    gp->PendulamCrane->setActive(true);
    gp->HukSlider->setActive(true);
}

void CraneHuk::onUpdate() {
    float dt = plat::Time::delta();
    // How far the slider is pushed does not matter, and at 0 H3Val holds. A 0.02 s frame moves it
    // by 0.01, so from 0.005 the clamp stops it at 0.
    if (*SliderHandler::Slider13Val > 0) H3Val = plat::M::clamp(H3Val - 0.5f * dt, 0.f, max);
    if (*SliderHandler::Slider13Val < 0) H3Val = plat::M::clamp(H3Val + 0.5f * dt, 0.f, max);
    H3Anim->scrub(0, H3Val);
    hukTrans->setPosition(hukPivot->position());
}

void CraneHuk::describe(plat::Schema<CraneHuk>& s) {
    s.field("H3Anim", &CraneHuk::H3Anim).field("H3Val", &CraneHuk::H3Val);
    s.field("min", &CraneHuk::min).field("max", &CraneHuk::max);
    s.field("hukTrans", &CraneHuk::hukTrans).field("hukPivot", &CraneHuk::hukPivot);
}

GB_COMPONENT(CraneHuk);

}  // namespace game
