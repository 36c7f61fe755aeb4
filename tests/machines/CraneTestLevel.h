#pragma once
// A level with the HUD the cranes touch: the controller's fixture plus the
// crane control sets, the camera button and the crane sound.
#include "../play/GamePlayScriptTest.h"
#include "platform/anim/AnimationController.h"
#include "platform/world/Transform.h"

namespace game::testing {

class CraneLevel : public LevelFixture {
public:
    plat::AudioSource* craneSound = nullptr;

    CraneLevel() {
        craneSound = &h.object("CraneSound", &sm->transform()).add<plat::AudioSource>();
        craneSound->clip = std::make_shared<plat::AudioClip>(plat::AudioClip{"crane", 4.f});
        sm->CraneSound = plat::Ref<plat::AudioSource>(*craneSound);
        startPlaying();
        for (auto* n : {"PendulamCrane", "HukSlider", "CraneHandSlider", "CamGlow"}) {
            auto& o = h.object(n, &h.at("HUD").transform());
            o.setActive(false);
        }
        gp->PendulamCrane = h.at("HUD/PendulamCrane");
        gp->HukSlider = h.at("HUD/HukSlider");
        gp->CraneHandSlider = h.at("HUD/CraneHandSlider");
        gp->CamGlow = h.at("HUD/CamGlow");
        auto& cam = h.object("CamBtn", &h.at("HUD").transform());
        auto& anim = cam.add<plat::AnimationController>();
        anim.setEnabled(false);
        gp->CamBtn = cam;
    }

    // A joint chain object under `parent` (the crane's root when null).
    plat::Transform& joint(const std::string& name, plat::Transform* parent = nullptr) {
        return h.object(name, parent).transform();
    }
};

}  // namespace game::testing
