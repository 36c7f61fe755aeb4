#pragma once
#include <string>

#include "platform/core/Handle.h"
#include "platform/core/ProcessStatic.h"
#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
class Image;
class Transform;
}  // namespace plat

namespace game {

// Turret crane with a hanging hook, worked with sliders 10-12: the turret
// (12) turns without limit at 15 degrees per second, the boom (10) pitches at
// 10 degrees per second within [30, 60] (signed, beyond the dead band), the
// hook carriage (11) rides its local y at 0.1 per second within [0.03, 0.2]
// once the slider leaves the band [-0.1, 0.1].
class PendulamCrane : public plat::Behaviour {
public:
    plat::Ref<plat::Transform> CraneCenter, Arm1, Arm2, CraneHand;
    float smoothVal = 0.f;  // not read
    float charAngle = 0.f;  // last turret yaw written, degrees
    float Arm1Val = 0.f;    // last boom pitch written, degrees
    float Arm2Val = 0.f;    // last hook height written
    float CraneHandVal = 0.f;
    plat::Ref<plat::Image> filler;
    bool ispark = false;
    bool isPlaySound = false;  // set whenever the boom or hook moves

    static inline plat::ProcessStatic<float> sliderValue{0.f};

    static void describe(plat::Schema<PendulamCrane>& s);
    std::string typeName() const override { return "PendulamCrane"; }

protected:
    void onStart() override;
    void onUpdate() override;
};

}  // namespace game
