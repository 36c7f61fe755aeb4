/*
 * Turns truck body entries into two dumps and lets the bar's animation decide when each load
 * counts. An entry first goes to scoop, then starts firstDump or secondDump depending on halfFill.
 * Each dump tweens the bar through fillar, which sets halfFill at the half mark and completes the
 * level at full. Derived classes fill the bucket and vary the dumps through their Row and hooks.
 */
#include "machines/SandScriptBase.h"

#include "machines/SliderHandler.h"
#include "platform/physics/Collider.h"
#include "platform/world/ScaleTween.h"
#include "play/GamePlayScript.h"
#include "play/Tags.h"

namespace game {

namespace {
constexpr float kLoadSeconds = 2.f;   // the truck's bar animation
constexpr float kScaleSeconds = 3.f;  // bucket empties, truck load grows
}  // namespace

void SandScriptBase::takeFiller() { filler = GamePlayScript::instance->Stonefiller; }

void SandScriptBase::onTriggerEnter(plat::Collider& other) {
    scoop(other);
    if (!other.object().compareTag(Tags::truckbody)) return;
    if (!halfFill) {
        firstDump();
        return;
    }
    // An enabled renderer stands for a loaded bucket, so returning empty after the half mark dumps
    // nothing.
    if (!completeFill && rendere->enabled()) secondDump();
}

void SandScriptBase::firstDump() {
    beforeDump(true);
    *SliderHandler::number(9) = -1.f;  // the bucket opens
    Arrow1->setActive(true);
    Arrow2->setActive(false);
    sandParticles->play();
    plat::tweenScale(sandrendrer->transform(), {0, 0, 0}, kScaleSeconds);
    growLoad(false);
    float from = filler->fillAmount();
    // From an empty bar this runs 0 to 0.5. halfFill is set by fillar at the end value, not when
    // the dump begins.
    plat::tweenValue(object(), from, from + 0.5f, kLoadSeconds)
        .ease(plat::Ease::Linear)
        .onUpdate([this](float v) { fillar(v); })
        .label("fillar");
    if (row_.rendererOffAfterFirstDump) rendere->setEnabled(false);
    sandpick = true;
}

void SandScriptBase::secondDump() {
    beforeDump(false);
    *SliderHandler::number(9) = -1.f;
    Arrow2->setActive(false);
    sandParticles->play();
    plat::tweenScale(sandrendrer->transform(), {0, 0, 0}, kScaleSeconds);
    growLoad(true);
    // With the bar at 0.5 the target is 1.5, so the linear run passes 1 halfway, after 1 s.
    plat::tweenValue(object(), 0.5f, filler->fillAmount() + 1.f, kLoadSeconds)
        .ease(plat::Ease::Linear)
        .onUpdate([this](float v) { fillar(v); })
        .label("fillar");
}

void SandScriptBase::growLoad(bool second) {
    plat::Transform& load = SandObject->transform();
    plat::Vec3 s = load.localScale();
    // The four-unit growth starts from the current height, so 1 becomes 5 and then 9 once the
    // first tween has finished. The other form uses fixed heights of 1 and 2 and keeps width and
    // depth.
    plat::Vec3 to = row_.loadGrowsByFour ? plat::Vec3{1, s.y + 4.f, 1} : plat::Vec3{s.x, second ? 2.f : 1.f, s.z};
    plat::tweenScale(load, to, kScaleSeconds);
}

void SandScriptBase::fillar(float val) {
    filler->setFillAmount(val);
    // The tests use the fill read back from the image, not val, since the second dump's tween aims
    // beyond a full bar.
    float fill = filler->fillAmount();
    if (fill == 0.5f && !halfFill) {
        halfFill = true;
        GamePlayScript::instance->ShowText("Fill Again...");
    }
    if (fill == 1.f && !completeFill) {
        completeFill = true;
        filler->setFillAmount(0);
        GamePlayScript::instance->ShowGameComplete();
    }
}

void SandScriptBase::describe(plat::Schema<SandScriptBase>& s) {
    s.field("filler", &SandScriptBase::filler);
    s.field("halfFill", &SandScriptBase::halfFill);
    s.field("completeFill", &SandScriptBase::completeFill);
    s.field("sandParticles", &SandScriptBase::sandParticles);
    s.field("SandObject", &SandScriptBase::SandObject);
    s.field("sandrendrer", &SandScriptBase::sandrendrer);
    s.field("rendere", &SandScriptBase::rendere);
    s.field("Arrow1", &SandScriptBase::Arrow1);
    s.field("Arrow2", &SandScriptBase::Arrow2);
    s.field("sandpick", &SandScriptBase::sandpick);
    s.op("fillar", &SandScriptBase::fillar);
}

}  // namespace game
