#pragma once
#include "platform/core/ProcessStatic.h"

namespace plat {
template <class T>
class Schema;
}

namespace game {

// The slider panel: thirteen shared numbers, one per slider widget, the only
// channel between the on-screen sliders and the machines. Each widget's
// value-changed event is bound to the operation of its index, which copies
// the value in; the machines read the sign (and some a threshold), never the
// magnitude. Sliders 10-12 (pendulum and tower crane) also restart the crane
// sound from its beginning at every change.
//
// A static-only class: scene bindings target "SliderHandler" by type, so a
// slider in any control set can feed it. The numbers live for the whole run;
// they are 0 until a widget or a task spot writes them, and go back to 0 when
// a scene load is applied after the panel was used (a new level).
class SliderHandler {
public:
    static inline plat::ProcessStatic<float> Slider1Val{0.f}, Slider2Val{0.f}, Slider3Val{0.f}, Slider4Val{0.f},
        Slider5Val{0.f}, Slider6Val{0.f}, Slider7Val{0.f}, Slider8Val{0.f}, Slider9Val{0.f}, Slider10Val{0.f},
        Slider11Val{0.f}, Slider12Val{0.f}, Slider13Val{0.f};

    static void Slider1Value(float v);
    static void Slider2Value(float v);
    static void Slider3Value(float v);
    static void Slider4Value(float v);
    static void Slider5Value(float v);
    static void Slider6Value(float v);
    static void Slider7Value(float v);
    static void Slider8Value(float v);
    static void Slider9Value(float v);
    static void Slider10Value(float v);
    static void Slider11Value(float v);
    static void Slider12Value(float v);
    static void Slider13Value(float v);
    static void StopCraneSound();
    // Number `index` (1-13) of the panel; a Fault outside that range.
    static plat::ProcessStatic<float>& number(int index);
    // All thirteen numbers to 0 (the panel's first frame in a level).
    static void ResetSliders();

    static void describe(plat::Schema<SliderHandler>& s);

private:
    static void set(plat::ProcessStatic<float>& n, float v);
    static void restartCraneSound();
};

}  // namespace game
