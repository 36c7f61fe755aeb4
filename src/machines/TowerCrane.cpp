/*
 * Ties three shared slider numbers to the timelines that TimelineCrane runs, and sets up the
 * controls and the level camera on the first frame. onStart leaves early when the camera has no
 * vehicle rig or no CabView is given; what it has set by then stays.
 */
#include "machines/TowerCrane.h"

#include "machines/SliderHandler.h"
#include "platform/anim/AnimationController.h"
#include "platform/packages/VehicleCameraRig.h"
#include "platform/reflect/Reflection.h"
#include "play/GamePlayScript.h"

namespace game {

// The sign of a rate sets the direction: at -0.26 a positive slider takes H3Val from 1 to 0 in
// about 3.8 s (1 / 0.26).
TowerCrane::TowerCrane()
    : TimelineCrane({&SliderHandler::Slider12Val, 0.07f}, {&SliderHandler::Slider10Val, 0.13f},
                    {&SliderHandler::Slider11Val, -0.26f}) {}

void TowerCrane::onStart() {
    sliderValue = 0.f;
    auto& gp = *GamePlayScript::instance;
    gp->PendulamCrane->setActive(true);
    gp->CarControls->setActive(false);
    gp->CamBtn->require<plat::AnimationController>().setEnabled(true);
    gp->CamGlow->setActive(true);
    // No vehicle drives here for the level camera to chase: it frames the crane itself.
    auto* rig = gp->CarCam->get<plat::VehicleCameraRig>();
    if (!rig) return;
    // Set before the CabView test, so the camera gets the crane as its target even without a cab
    // view.
    rig->target = plat::Ref<plat::Transform>(transform());
    // The lit camera button needs something to switch to.
    if (!CabView) return;
    rig->hoodAnchor = CabView;
    gp->CamBtn->setActive(true);
}

void TowerCrane::describe(plat::Schema<TowerCrane>& s) {
    s.field("H1Anim", &TowerCrane::H1Anim).field("H2Anim", &TowerCrane::H2Anim).field("H3Anim", &TowerCrane::H3Anim);
    s.field("H1Val", &TowerCrane::H1Val).field("H2Val", &TowerCrane::H2Val).field("H3Val", &TowerCrane::H3Val);
    s.field("FakeCrane", &TowerCrane::FakeCrane);
    s.field("CabView", &TowerCrane::CabView);
    s.staticField("sliderValue", &TowerCrane::sliderValue);
}

GB_COMPONENT(TowerCrane);

}  // namespace game
