#pragma once
#include <string>

#include "platform/core/Handle.h"
#include "platform/core/ProcessStatic.h"
#include "platform/data/Template.h"
#include "platform/math/Vec3.h"
#include "platform/render/LineRenderer.h"
#include "platform/ui/Slider.h"
#include "platform/world/Behaviour.h"
#include "platform/world/SceneObject.h"
#include "platform/world/Transform.h"

namespace plat {
template <class T>
class Schema;
}  // namespace plat

namespace game {

// The hero's beam, shot while the fire button is held. Each press spawns the
// muzzle effect at StartPoint and the impact effect and line beam of the
// current style, and casts a ray from StartPoint along the hero's forward
// (the object this sits on: the hero's chest, facing where the hero looks).
// On a hit the line runs from the hero to the hit point, pulled back by
// beamEndOffset; a hit on a "stones" rock drives its breaking. Releasing
// destroys the three objects and takes the beam off the rock. With
// parentTrans set the ready-made beam there is only shown and hidden.
class MagicBeamScript : public plat::Behaviour {
public:
    static inline plat::ProcessStatic<plat::Keep<MagicBeamScript>> instance;

    plat::List<plat::Template> beamStartPrefab, beamEndPrefab, beamLineRendererPrefab;
    int currentBeam = 0;
    plat::Ref<plat::SceneObject> beamStart, beamEnd, beam;
    plat::Ref<plat::LineRenderer> line;
    float beamEndOffset = 1;
    float textureScrollSpeed = 8;
    float textureLengthScale = 3;
    plat::Ref<plat::Slider> endOffSetSlider, scrollSpeedSlider;
    plat::Ref<plat::Transform> StartPoint;
    plat::Ref<plat::Transform> parentTrans;

    void Shoot(bool status);
    void ShootBeamInDir(plat::Vec3 start, plat::Vec3 dir);
    void UpdateEndOffset();
    void UpdateScrollSpeed();

    static void describe(plat::Schema<MagicBeamScript>& s);
    std::string typeName() const override { return "MagicBeamScript"; }

protected:
    void onCreate() override;
};

}  // namespace game
