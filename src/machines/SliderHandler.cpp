/*
 * Stores the thirteen control numbers that machines share across the process and returns them to
 * zero on scene loads. Panel callbacks write through set, which also makes sure the current world
 * has a SliderReset; other code reads or writes by index through number. Sliders 10 to 12 also
 * restart the crane sound.
 */
#include "machines/SliderHandler.h"

#include <memory>
#include <string>

#include "platform/core/Fault.h"
#include "platform/reflect/Reflection.h"
#include "platform/world/Subsystem.h"
#include "platform/world/World.h"
#include "sound/SoundManager.h"

namespace game {
namespace {

// Zeroes the numbers when the next scene load is applied in a world whose
// panel was used: each level starts with all sliders at rest.
class SliderReset final : public plat::Subsystem {
public:
    // Statics outlive a scene, so without this a slider left at 1 would still drive a machine in
    // the next level.
    void sceneLoaded() override { SliderHandler::ResetSliders(); }
};

void installReset() {
    // The lookup keeps repeated slider changes from adding a second reset to the same world. With
    // no current world, nothing is installed and the value is still stored.
    if (auto* w = plat::World::currentOrNull(); w && !w->subsystem<SliderReset>())
        w->addSubsystem(std::make_unique<SliderReset>());
}

}  // namespace

void SliderHandler::set(plat::ProcessStatic<float>& n, float v) {
    installReset();
    n = v;
}

void SliderHandler::restartCraneSound() {
    auto sm = SoundManager::Instance();
    // Stopping first makes the sound begin again from its start on each change.
    sm->CraneSound->stop();
    sm->CraneSound->play();
}

void SliderHandler::Slider1Value(float v) { set(Slider1Val, v); }
void SliderHandler::Slider2Value(float v) { set(Slider2Val, v); }
void SliderHandler::Slider3Value(float v) { set(Slider3Val, v); }
void SliderHandler::Slider4Value(float v) { set(Slider4Val, v); }
void SliderHandler::Slider5Value(float v) { set(Slider5Val, v); }
void SliderHandler::Slider6Value(float v) { set(Slider6Val, v); }
void SliderHandler::Slider7Value(float v) { set(Slider7Val, v); }
void SliderHandler::Slider8Value(float v) { set(Slider8Val, v); }
void SliderHandler::Slider9Value(float v) { set(Slider9Val, v); }
void SliderHandler::Slider10Value(float v) {
    set(Slider10Val, v);
    // A value of 0 restarts the sound too; silencing it takes StopCraneSound.
    restartCraneSound();
}
void SliderHandler::Slider11Value(float v) {
    set(Slider11Val, v);
    restartCraneSound();
}
void SliderHandler::Slider12Value(float v) {
    set(Slider12Val, v);
    restartCraneSound();
}
void SliderHandler::Slider13Value(float v) { set(Slider13Val, v); }

void SliderHandler::StopCraneSound() { SoundManager::Instance()->CraneSound->stop(); }

// Returns the stored number itself, so callers can assign to it, as the sand scripts do with
// number 9. Such writes bypass set and so do not install the reset.
plat::ProcessStatic<float>& SliderHandler::number(int index) {
    static plat::ProcessStatic<float>* const numbers[] = {
        &Slider1Val, &Slider2Val, &Slider3Val,  &Slider4Val,  &Slider5Val,  &Slider6Val, &Slider7Val,
        &Slider8Val, &Slider9Val, &Slider10Val, &Slider11Val, &Slider12Val, &Slider13Val};
    // Numbers count from 1: 9 gives entry 8 of the table, while 0 and 14 throw. Another slider
    // would need a table entry, a higher limit here and in ResetSliders, and its registration.
    if (index < 1 || index > 13) throw plat::IndexOutOfRange("slider number " + std::to_string(index) + " (1-13)");
    return *numbers[index - 1];
}

void SliderHandler::ResetSliders() {
    // Writes the numbers directly rather than through the callbacks, so a reset never starts the
    // crane sound.
    for (int i = 1; i <= 13; ++i) number(i) = 0.f;
}

void SliderHandler::describe(plat::Schema<SliderHandler>& s) {
    using S = SliderHandler;
    s.staticField("Slider1Val", &S::Slider1Val).staticField("Slider2Val", &S::Slider2Val);
    s.staticField("Slider3Val", &S::Slider3Val).staticField("Slider4Val", &S::Slider4Val);
    s.staticField("Slider5Val", &S::Slider5Val).staticField("Slider6Val", &S::Slider6Val);
    s.staticField("Slider7Val", &S::Slider7Val).staticField("Slider8Val", &S::Slider8Val);
    s.staticField("Slider9Val", &S::Slider9Val).staticField("Slider10Val", &S::Slider10Val);
    s.staticField("Slider11Val", &S::Slider11Val).staticField("Slider12Val", &S::Slider12Val);
    s.staticField("Slider13Val", &S::Slider13Val);
    s.op("Slider1Value", &S::Slider1Value).op("Slider2Value", &S::Slider2Value);
    s.op("Slider3Value", &S::Slider3Value).op("Slider4Value", &S::Slider4Value);
    s.op("Slider5Value", &S::Slider5Value).op("Slider6Value", &S::Slider6Value);
    s.op("Slider7Value", &S::Slider7Value).op("Slider8Value", &S::Slider8Value);
    s.op("Slider9Value", &S::Slider9Value).op("Slider10Value", &S::Slider10Value);
    s.op("Slider11Value", &S::Slider11Value).op("Slider12Value", &S::Slider12Value);
    s.op("Slider13Value", &S::Slider13Value);
    s.op("StopCraneSound", &S::StopCraneSound).op("ResetSliders", &S::ResetSliders);
}

GB_STATIC_CLASS(SliderHandler);

}  // namespace game
