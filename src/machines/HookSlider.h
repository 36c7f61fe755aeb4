#pragma once
#include "platform/ui/Slider.h"
#include "platform/world/SceneObject.h"
#include "play/GamePlayScript.h"

namespace game {

// The hook slider widget of the level HUD: the HukSlider object itself or the
// slider inside it (the HUD wraps it in a panel). A panel without one is a fault.
inline plat::Slider& hookSlider(GamePlayScript& gp) {
    if (auto* s = gp.HukSlider->getInChildren<plat::Slider>(true)) return *s;
    return gp.HukSlider->require<plat::Slider>();
}

}  // namespace game
