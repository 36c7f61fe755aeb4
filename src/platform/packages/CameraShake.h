#pragma once
#include <string>

#include "platform/math/Vec3.h"
#include "platform/world/Behaviour.h"

namespace plat {

// Shakes its own object (the camera or a parent of it) by trauma: stress in
// 0..1 decays by `decay` per second; each late frame the object is offset
// from where it would be by maxOffset x stress² and turned by maxAngle x
// stress² along smooth pseudo-noise. The offset of the last frame is taken
// back first, so rigs that move the object keep working.
class CameraShake : public Behaviour {
public:
    float decay = 1.f;       // stress per second
    float maxOffset = 0.3f;  // metres at full stress
    float maxAngle = 3.f;    // degrees at full stress
    float frequency = 18.f;  // Hz of the noise

    void addStress(float amount);
    float stress() const noexcept { return stress_; }
    // The offset applied this frame (local units).
    Vec3 offset() const noexcept { return offset_; }

    std::string typeName() const override { return "CameraShake"; }

protected:
    void onLateUpdate() override;
    void onDisable() override;

private:
    void takeBack();
    float stress_ = 0.f, time_ = 0.f;
    Vec3 offset_{}, angles_{};
};

}  // namespace plat
