/*
 * Hands TimelineCrane a slider and a rate for each of its three timelines, and sets where those
 * timelines start.
 */
#include "machines/CraneHydrolicScript.h"

#include "machines/SliderHandler.h"
#include "platform/reflect/Reflection.h"

namespace game {

CraneHydrolicScript::CraneHydrolicScript()
    : TimelineCrane({&SliderHandler::Slider3Val, 0.42f}, {&SliderHandler::Slider4Val, 0.2f},
                    {&SliderHandler::Slider5Val, 0.26f}) {}

// Values the scene gave H1Val, H2Val and H3Val are overwritten here. sliderValue is static, so one
// crane starting resets it for the others too.
void CraneHydrolicScript::onStart() {
    H1Val = 0.5f;
    H2Val = 1.f;
    H3Val = 1.f;
    sliderValue = 0.f;
}

void CraneHydrolicScript::describe(plat::Schema<CraneHydrolicScript>& s) {
    using C = CraneHydrolicScript;
    s.field("H1Anim", &C::H1Anim).field("H2Anim", &C::H2Anim).field("H3Anim", &C::H3Anim);
    s.field("H1Val", &C::H1Val).field("H2Val", &C::H2Val).field("H3Val", &C::H3Val);
    s.staticField("sliderValue", &C::sliderValue);
}

GB_COMPONENT(CraneHydrolicScript);

}  // namespace game
