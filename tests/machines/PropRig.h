#pragma once
// A level for the prop and cutter tests: the hero rig (controller, HUD, ground,
// scratch prefabs, paid completions) plus the camera shake, the level's spark
// and wood-chip effects and a count of haptic impacts.
#include <string>

#include "../hero/HeroRig.h"
#include "platform/packages/CameraShake.h"
#include "platform/render/ParticleSystem.h"
#include "platform/services/RecordingHaptics.h"
#include "platform/services/Services.h"

namespace game::testing {

class PropRig : public HeroRig {
public:
    ScratchPrefabs prefabs;
    plat::Template dust;

    PropRig() {
        gp->CamShake = plat::Ref<plat::CameraShake>(h.object("CamShake").add<plat::CameraShake>());
        gp->Chingariyan = plat::Ref<plat::SceneObject>(effect("Chingariyan"));
        gp->WoodParticles = plat::Ref<plat::SceneObject>(effect("WoodParticles"));
        dust = prefabs.make("Dust");
    }
    plat::SceneObject& effect(const std::string& name) {
        auto& o = h.object(name);
        o.add<plat::ParticleSystem>().playOnEnable = false;
        return o;
    }
    int impacts() {
        auto* rec = dynamic_cast<plat::RecordingHaptics*>(h.world().services().haptics.get());
        return rec ? rec->count(plat::Haptics::Impact::Medium) : 0;
    }
    // Physics steps, one per frame.
    void steps(int n) { h.frames(n); }
};

}  // namespace game::testing
