/*
 * Moves a pipe through two trigger events: touching the hook swaps the waiting pipe for the
 * carried one, and touching a slot fixes the carried one and reports it to the level. Both paths
 * play the connect sound and set the hook slider's number to 1. After placing, the script removes
 * itself and its rigid body.
 */
#include "machines/PipeScript.h"

#include "machines/HookSlider.h"

#include "machines/ObjectsManager.h"
#include "machines/SliderHandler.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/reflect/Reflection.h"
#include "platform/ui/Slider.h"
#include "platform/world/World.h"
#include "play/GamePlayScript.h"
#include "play/Tags.h"
#include "sound/SoundManager.h"

namespace game {
using namespace plat;

namespace {
// Seconds the hook slider stays locked after hooking.
constexpr float kHookLock = 2.f;
// The pipe hangs this far under the hook, turned across it.
const Vec3 kHangOffset{0, -0.4f, 0};
const Vec3 kHangEuler{0, 90, 0};

void playConnect() {
    Ref<SoundManager> sm = SoundManager::Instance();
    sm->PlaySfx(sm->ConnectHuk);
}
}  // namespace

void PipeScript::onEnable() { FakePipe->setActive(false); }

void PipeScript::onTriggerEnter(Collider& other) {
    // Destruction waits for the end of the step, so another trigger event can still arrive; this
    // keeps a pipe from being placed and counted twice.
    if (placed_) return;
    if (other.object().compareTag(Tags::bucket)) {
        if (!transform().isChildOf(other.transform())) hook(other.transform());
    } else if (other.object().compareTag(Tags::PipePos)) {
        place(other.object());
    }
}

void PipeScript::hook(Transform& hookT) {
    playConnect();
    // Deactivation comes before PipeToPlace is activated. Where both are the same object, the
    // reverse order would leave the pipe hidden.
    object().setActive(false);
    FakePipe->setActive(false);
    PipeToPlace->setActive(true);

    GamePlayScript& gp = **GamePlayScript::instance;
    hookSlider(gp).interactable = false;
    SliderHandler::Slider13Val = 1.f;
    callLater(&PipeScript::ResetHukSlide, kHookLock, "ResetHukSlide");

    Transform& pipe = PipeToPlace->transform();
    // Parented first, so that the offset and angles below are relative to the hook.
    pipe.setParent(&hookT);
    pipe.setLocalPosition(kHangOffset);
    pipe.setLocalEulerAngles(kHangEuler);
}

void PipeScript::place(SceneObject& slot) {
    placed_ = true;
    playConnect();
    destroy(*this);  // at the end of the step
    // Without its tag, the pipe no longer matches handlers that look for the old one.
    object().setTag(Tags::Untagged);

    GamePlayScript& gp = **GamePlayScript::instance;
    gp.CheckCount();

    Transform& pipe = PipeToPlace->transform();
    pipe.setParent(&slot.transform());
    pipe.setLocalPosition({0, 0, 0});
    pipe.setLocalRotation(Quat::identity());

    // The rigid body is optional; a pipe without one is placed the same way.
    if (auto* rb = object().get<RigidBody>()) destroy(*rb);
    setEnabled(false);
    // For a carried pipe that is its own PipeToPlace, this undoes the parenting above once it has
    // taken the slot's pose, so it is no longer the slot's child when the slot is destroyed.
    transform().setParent(nullptr);

    (*ObjectsManager::instance)->ShowText();

    destroy(slot);
    SliderHandler::Slider13Val = 1.f;
}

void PipeScript::ResetHukSlide() { hookSlider(**GamePlayScript::instance).interactable = true; }

void PipeScript::describe(Schema<PipeScript>& s) {
    s.field("FakePipe", &PipeScript::FakePipe);
    s.field("PipeToPlace", &PipeScript::PipeToPlace);
    s.op("ResetHukSlide", &PipeScript::ResetHukSlide);
}
GB_COMPONENT(PipeScript);

}  // namespace game
