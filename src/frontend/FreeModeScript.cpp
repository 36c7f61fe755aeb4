/*
 * Switches the yard between the entries of Slots and passes the HUD's buttons on to the one in
 * use. Creation takes over the level controller, then the start step hands StartSlot's pick to
 * SelectSlot. Next and Hero go through SelectSlot too, so putting away, releasing input, showing
 * and framing happen in one order. The hero's stick is kept as three held flags, which heroStick
 * turns into movement whenever one changes or a slot is selected.
 */
#include "frontend/FreeModeScript.h"

#include "machines/SliderHandler.h"
#include "platform/core/Log.h"
#include "platform/packages/ThirdPersonCharacter.h"
#include "platform/packages/VehicleCameraRig.h"
#include "platform/reflect/Reflection.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"
#include "platform/world/Scene.h"
#include "platform/world/World.h"
#include "play/ProSelectionFinalizer1.h"
#include "store/Selection.h"

namespace game {
using namespace plat;

namespace {
constexpr float kLoadingSeconds = 2.f;
}  // namespace

void FreeModeScript::onCreate() {
    instance = Keep<FreeModeScript>(*this);
    if (Controller) {
        // Disabled before its object wakes; the other way round the controller would still be
        // enabled at the moment the object becomes active.
        Controller->setEnabled(false);
        Controller->object().setActive(true);
    }
    // Nothing counts down here; a level finished before must not read as over.
    GamePlayScript::GameStart = false;
    GamePlayScript::GameComplete = false;
    Time::setScale(1);
}

void FreeModeScript::onStart() { SelectSlot(StartSlot()); }

// Returns the first match in list order: with vehicle indices 0 and 3 followed by the hero, a
// stored index of 3 gives slot 1.
int FreeModeScript::StartSlot() const {
    const int n = static_cast<int>(Slots.size());
    for (int i = 0; i < n; ++i) {
        const FreeModeSlot* s = Slots[i].tryGet();
        if (!s) continue;
        // The hero is ruled out of the vehicle match explicitly, since its index of -1 could
        // otherwise equal a stored -1.
        if (*Selection::IsSuperHero ? s->isHero : (!s->isHero && s->vehicleIndex == *Selection::PreviousNum)) return i;
    }
    // An empty list also ends here; SelectSlot then logs the 0 and current stays -1.
    return 0;
}

void FreeModeScript::SelectSlot(int slot) {
    // Checked before anything is touched, so a bad index leaves the slot in use as it was.
    if (slot < 0 || slot >= static_cast<int>(Slots.size())) {
        log("FreeModeScript: no slot " + std::to_string(slot) + " of " + std::to_string(Slots.size()));
        return;
    }
    FreeModeSlot& next = *Slots[slot];
    // Put everything away first: control sets and cameras are shared between slots.
    for (auto& s : Slots) {
        for (auto& c : s->Controls) c->setActive(false);
        if (s->Camera) s->Camera->setActive(false);
    }
    // On the first call current is -1 and nothing is put away. Selecting the slot already in use
    // keeps its object active and only refreshes controls, camera and held input.
    if (current >= 0 && current < static_cast<int>(Slots.size()) && current != slot)
        Slots[current]->object().setActive(false);
    // A slider or brake still held belongs to the machine just put away.
    SliderHandler::ResetSliders();
    GamePlayScript::isPressureBrake = false;
    ThirdPersonCharacter::sprint = false;
    forward_ = left_ = right_ = false;

    current = slot;
    next.object().setActive(true);
    for (auto& c : next.Controls) c->setActive(true);
    if (next.Camera) next.Camera->setActive(true);
    frameCamera(next);
    if (NameText) NameText->text = next.Label;
    // Carries the cleared flags over to the character, now that the new slot's object is on.
    heroStick();
}

// Points the shared vehicle rig at the slot's model. The target is cleared first, so a slot that
// does not frame itself, or has no model to show, does not leave the rig on the previous machine.
void FreeModeScript::frameCamera(FreeModeSlot& slot) {
    VehicleCameraRig* rig = CarCam ? CarCam->get<VehicleCameraRig>() : nullptr;
    if (!rig) return;
    rig->target = Ref<Transform>();
    rig->exitHoodView();  // the cab it looked from may be put away
    if (!slot.frameItself) return;
    // On its first use the machine frames itself at its first frame; afterwards
    // its model is the one its vehicle slot switched on, else the active child.
    Transform* model = nullptr;
    if (auto* finalizer = slot.object().get<ProSelectionFinalizer1>(); finalizer && finalizer->Vehicle)
        model = &finalizer->Vehicle->transform();
    // Runs only while no model is set, so the finalizer's vehicle wins over the children and the
    // first active child ends the search.
    for (int i = 0; !model && i < slot.transform().childCount(); ++i)
        if (slot.transform().child(i).object().activeSelf()) model = &slot.transform().child(i);
    if (model) rig->target = Ref<Transform>(*model);
}

void FreeModeScript::NextClicked() {
    // An empty list would make the modulo below divide by zero.
    if (Slots.empty()) return;
    // With three slots, 1 leads to 2 and 2 wraps to 0; an initial -1 gives 0.
    SelectSlot((current + 1) % static_cast<int>(Slots.size()));
}

void FreeModeScript::HeroClicked() {
    for (int i = 0; i < static_cast<int>(Slots.size()); ++i)
        if (Slots[i]->isHero) {
            SelectSlot(i);
            return;
        }
    log("FreeModeScript: no hero slot");
}

void FreeModeScript::HomeClicked() {
    Time::setScale(1);
    Selection::ischoicemode = false;
    startRoutine(LoadMainMenu(), "LoadMainMenu");
}

Routine<> FreeModeScript::LoadMainMenu() {
    // Shown before the wait, so the overlay covers the whole delay; without one the delay still
    // runs.
    if (Loading) Loading->setActive(true);
    co_await seconds(kLoadingSeconds);
    Scenes::load("MainMenu");
}

void FreeModeScript::HeroForward(bool held) {
    forward_ = held;
    heroStick();
}
void FreeModeScript::HeroLeft(bool held) {
    left_ = held;
    heroStick();
}
void FreeModeScript::HeroRight(bool held) {
    right_ = held;
    heroStick();
}

void FreeModeScript::HeroJump() {
    if (auto* hero = findFirst<ThirdPersonCharacter>()) hero->Jump();
}

// Rebuilds both axes from the flags, so the order of presses and releases does not matter: right
// alone gives 1, left alone -1, both together 0. With no character found the flags are kept for
// the next call.
void FreeModeScript::heroStick() {
    auto* hero = findFirst<ThirdPersonCharacter>();
    if (!hero) return;
    hero->moveZ = forward_ ? 1.f : 0.f;
    hero->moveX = (right_ ? 1.f : 0.f) - (left_ ? 1.f : 0.f);
}

void FreeModeScript::describe(Schema<FreeModeScript>& s) {
    using F = FreeModeScript;
    s.staticField("instance", &instance);
    s.field("Controller", &F::Controller);
    s.field("Slots", &F::Slots);
    s.field("NameText", &F::NameText);
    s.field("CarCam", &F::CarCam);
    s.field("Loading", &F::Loading);
    s.field("current", &F::current);
    s.op("StartSlot", &F::StartSlot);
    s.op("SelectSlot", &F::SelectSlot);
    s.op("NextClicked", &F::NextClicked);
    s.op("HeroClicked", &F::HeroClicked);
    s.op("HomeClicked", &F::HomeClicked);
    s.op("HeroForward", &F::HeroForward);
    s.op("HeroLeft", &F::HeroLeft);
    s.op("HeroRight", &F::HeroRight);
    s.op("HeroJump", &F::HeroJump);
}
GB_COMPONENT(FreeModeScript);

}  // namespace game
