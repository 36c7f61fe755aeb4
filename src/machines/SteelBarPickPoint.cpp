#include "machines/SteelBarPickPoint.h"

#include "machines/HookSlider.h"

#include "machines/SliderHandler.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/reflect/Reflection.h"
#include "platform/ui/Slider.h"
#include "platform/world/SceneObject.h"
#include "play/GamePlayScript.h"
#include "play/Tags.h"

namespace game {
using namespace plat;

namespace {
// Seconds the hook slider stays locked after hooking.
constexpr float kHookLock = 4.f;
}  // namespace

void SteelBarPickPoint::onTriggerEnter(Collider& other) {
    if (!other.object().compareTag(Tags::bucket)) return;
    GamePlayScript& gp = **GamePlayScript::instance;
    if (gp.SteelBarConnect) return;  // one bar on the hook at a time

    gp.SteelBarConnect = true;
    object().require<AudioSource>().play();

    transform().setParent(&other.transform());
    transform().setLocalPosition({0, 0, 0});

    rb->setKinematic(false);

    setEnabled(false);
    transform().child(1).object().setActive(false);

    hookSlider(gp).interactable = false;
    // The hook and boom follow these slider numbers until the player moves those sliders.
    SliderHandler::Slider13Val = slider13val;
    SliderHandler::Slider10Val = slider10val;
    callLater(&SteelBarPickPoint::ResetHukSlide, kHookLock, "ResetHukSlide");
}

void SteelBarPickPoint::ResetHukSlide() { hookSlider(**GamePlayScript::instance).interactable = true; }

void SteelBarPickPoint::describe(Schema<SteelBarPickPoint>& s) {
    s.field("rb", &SteelBarPickPoint::rb);
    s.field("slider13val", &SteelBarPickPoint::slider13val);
    s.field("slider10val", &SteelBarPickPoint::slider10val);
    s.op("ResetHukSlide", &SteelBarPickPoint::ResetHukSlide);
}
GB_COMPONENT(SteelBarPickPoint);

}  // namespace game
