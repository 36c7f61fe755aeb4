#pragma once
#include "machines/CraneScript.h"

namespace game {

// The pro mobile crane: CraneScript with faster booms (18 degrees per second,
// first boom limits [-55, -2]), a bar rising at 0.2 per second, a reversed
// hand with fixed limits [-40, 90] at the scene's smoothVal, its own dead
// band, a "truckhand" hint instead of "plant" spots, and a park snap that
// keeps the crane's own height.
class ProCraneScript : public CraneScript {
public:
    float smoothVal = 30.f;  // hand speed, degrees per second (scene-set)
    static inline plat::ProcessStatic<float> sliderValue{0.f};

    ProCraneScript();

    static void describe(plat::Schema<ProCraneScript>& s);
    std::string typeName() const override { return "ProCraneScript"; }

protected:
    void onStart() override;
    float deadBand() const override { return *sliderValue; }
    float handSpeed() const override { return smoothVal; }
    void enterVolume(plat::Collider& other) override;
};

}  // namespace game
